#pragma once

#include <memory>

#include "framework/modules/Module.h"

namespace mvc {
class Facade;
}

namespace dirudu {

// The developer's debug tool as a feature module: loading it puts the object "DebugTool" with
// its text field into the scene. Nothing of the home loads it by itself.
class DebugToolModule : public Module {
public:
    static constexpr const char* NAME = "DebugToolModule";

    // The module's facade, made on first request.
    std::shared_ptr<mvc::Facade> Facade() const;

protected:
    void OnLoad() override;
    void OnUnload() override {}
};

}  // namespace dirudu
