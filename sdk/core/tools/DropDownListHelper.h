#pragma once

#include "engine/ui/controls/Dropdown.h"

namespace dirudu {

// A drop-down list whose opened list carries no canvas or raycaster of its own: after the
// control opens it on a click, every canvas and graphic raycaster on this object and below goes.
class DropDownListHelper : public engine::Dropdown {
public:
    void OnPointerClick(engine::PointerEventData& eventData) override;
};

}  // namespace dirudu
