#pragma once

#include "engine/core/Ref.h"
#include "home/shell/window/WidgetFadeElement.h"

namespace dirudu {

class MovableWidget;
class PointableItem;
class WidgetComponentAdapter;

// Shows a part of a window while the laser does (or does not) point at the window and, with an
// item, while that item is (or is not) hovered.
class WidgetFadeCanvasElement : public WidgetFadeElement {
public:
    // Any part of the window; it gives the window.
    engine::Ref<WidgetComponentAdapter> widgetComponentAdapter;
    engine::Ref<PointableItem> interactiveItem;
    bool conditionWidgetPointAt = true;
    bool conditionItemHovering = true;

protected:
    bool CanDecide() const override;
    bool IsVisible() const override;
};

}  // namespace dirudu
