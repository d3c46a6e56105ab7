#pragma once

#include "home/shell/features/riding/RidingApp.h"

namespace dirudu {

// The riding application behind the home shell's riding window.
class RidingAppService : public RidingApp {
public:
    void SetParent(const engine::Ref<engine::SceneObject>& parent) override;
    engine::Ref<RidingWidgetPanel> GetWidgetPanel(int type) override;
    void SetOpen(bool isOpen) override;
    float StartTime() const override;
    void OpenBicycleFromAppIcon() override;
    void CloseBicycle(float seconds) override;
};

}  // namespace dirudu
