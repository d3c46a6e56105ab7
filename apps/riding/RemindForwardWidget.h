#pragma once

#include "home/shell/features/riding/RidingApp.h"

namespace dirudu {

// The look-forward reminder shown while the riding window is held.
class RemindForwardWidget : public RidingWidgetPanel {
public:
    static constexpr const char* TEMPLATE = "BicyclePrefabs/RemindForwardWidget";

    engine::Ref<engine::Transform> SelfTransform() override;
    void Open() override;
    void Close() override;
};

}  // namespace dirudu
