#pragma once

#include "apps/riding/IWidgetUI.h"

namespace dirudu {

// The look-forward reminder shown while the riding window is held.
class RemindForwardWidget : public IWidgetUI {
public:
    static constexpr const char* TEMPLATE = "BicyclePrefabs/CorrectForward";

    int ID() const override { return static_cast<int>(EActionType::RemindForwardWidget); }
    bool IsOpen() const override;
    engine::Ref<engine::Transform> SelfTransform() override;
    void Open() override;
    void Close() override;
};

}  // namespace dirudu
