#pragma once

#include "framework/modules/Module.h"

namespace dirudu {

// The quick-action wheel: its eight commands on the facade "WheelModule", the view "WheelView"
// under the head-following root view, and the mediator between them. No start-up path loads it;
// the simulator's control can (WheelControl).
class WheelModule : public Module {
public:
    static constexpr const char* NAME = "WheelModule";
    static constexpr const char* VIEW_TEMPLATE = "WheelView";

protected:
    void OnLoad() override;
    // Removes the commands; the view and the mediator stay.
    void OnUnload() override;
};

}  // namespace dirudu
