#pragma once

#include "sdk/input/visuals/IControllerVisual.h"

namespace dirudu {

// The model of the glasses' own controller.
class ZelvoKestrelControllerVisual : public IControllerVisual {
public:
    void SetActive(bool isActive) override;
    void UpdateVisual(const ControllerState&) override {}
    void DestroySelf() override;
};

}  // namespace dirudu
