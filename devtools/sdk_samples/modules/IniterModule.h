#pragma once

#include <memory>

#include "framework/modules/Module.h"
#include "mvc/Facade.h"

namespace dirudu::Examples::TestModules {

// Shows how modules meet: loading it loads AppStoreModule, sends a queue message that module's
// broker mediator receives, and registers the scene's FooMediator with a facade of its own.
class IniterModule : public Module {
public:
    static constexpr const char* ROOT_PATH = "/Root";
    static constexpr const char* FOO_MEDIATOR = "FooMediator";

    std::shared_ptr<mvc::Facade> Facade;

    void OnLoad() override;
    void OnUnload() override {}
};

}  // namespace dirudu::Examples::TestModules
