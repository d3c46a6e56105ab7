#pragma once

#include <memory>

#include "framework/modules/Module.h"

namespace mvc {
class Facade;
}

namespace dirudu {

// Builds the magnifier's lens under "Root" and its mediator; the home module loads it.
class MagnifierModule : public Module {
public:
    static constexpr const char* NAME = "MagnifierModule";

    std::shared_ptr<mvc::Facade> Facade;

protected:
    void OnLoad() override;
    void OnUnload() override {}
};

}  // namespace dirudu
