#pragma once

#include <memory>

#include "framework/modules/Module.h"
#include "mvc/Facade.h"

namespace dirudu::Examples::TestModules {

// The module IniterModule loads: its facade holds the broker mediator that receives the message.
class AppStoreModule : public Module {
public:
    std::shared_ptr<mvc::Facade> Facade;

    void OnLoad() override;
    void OnUnload() override;
};

}  // namespace dirudu::Examples::TestModules
