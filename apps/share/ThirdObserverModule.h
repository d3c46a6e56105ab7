#pragma once
#include <memory>
#include <vector>

#include "framework/modules/Module.h"

namespace mvc {
class Facade;
}

namespace dirudu {

namespace observer {
class IMessageFactory;
}

// The third-person observer's feature module, loaded once by the home module: the session's
// commands, data and mediator on the facade "THIRDOBSERVERMODULE", and the room link's message
// factories.
class ThirdObserverModule : public Module {
public:
    static constexpr const char* NAME = "ThirdObserverModule";
    // Set while the wearer has accepted an observer and the session's status panel is open; share
    // invitations are refused meanwhile. Main thread.
    static inline bool InShareTaking = false;

    static std::shared_ptr<mvc::Facade> GetFacade();

protected:
    void OnLoad() override;
    void OnUnload() override;

private:
    std::vector<std::shared_ptr<observer::IMessageFactory>> m_Factories;
};

}  // namespace dirudu
