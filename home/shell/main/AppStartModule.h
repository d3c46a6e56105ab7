#pragma once
#include <memory>

#include "framework/modules/Module.h"
#include "mvc/Mediator.h"

namespace mvc {
class Facade;
}

namespace dirudu {

// The application-start module, loaded by the main object: its facade holds the application-start
// proxy and the mediator whose registration builds the home.
class AppStartModule : public Module {
public:
    static constexpr const char* NAME = "AppStartModule";
    std::shared_ptr<mvc::Facade> Facade;

protected:
    void OnLoad() override;
    void OnUnload() override {}
};

// Builds the home when registered: settings, home centre, frame module, themes, language, the
// service module, then the home module; the home counts as initialised when that returns.
class AppStartMediator : public mvc::Mediator {
public:
    static constexpr const char* NAME = "AppStartMediator";

    AppStartMediator() : mvc::Mediator(NAME) {}
    void OnRegister() override;
    void InitHome();

private:
    std::uint64_t m_LoadToken = 0;
    bool m_WaitsForLoad = false;
};

}  // namespace dirudu
