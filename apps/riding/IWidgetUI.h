#pragma once

#include "home/shell/features/riding/RidingApp.h"

namespace dirudu {

// The riding panels by type.
enum class EActionType {
    None = 0,
    HomPageWidget = 1,
    SelectPathWidget = 2,
    EarthWidget = 3,
    ReadyRideWidget = 4,
    PreviewViewWidget = 5,
    PlayerVideoViewWidget = 6,
    TriangleWidget = 7,
    RidingWidget = 8,
    RidingBottomWidget = 9,
    RidingRightWidget = 10,
    RideCompleteWidget = 11,
    CyclePassportWidget = 12,
    CaloriesMilestoneWidget = 13,
    TimeMilestoneWidget = 14,
    CaloriesMilestoneCompleteWidget = 15,
    TimeMilestoneCompleteWidget = 16,
    RemindForwardWidget = 17,
    RidingAnimalWidget = 18,
    Length = 19,
};

// A riding panel: a component identified by its type, opened, closed and disposed by the panel
// manager's callers (the riding window sees it as its RidingWidgetPanel, which holds the
// transform, Open and Close).
class IWidgetUI : public RidingWidgetPanel {
public:
    // The panel's EActionType.
    virtual int ID() const = 0;
    virtual bool IsOpen() const = 0;
    virtual void Dispose() {}
};

}  // namespace dirudu
