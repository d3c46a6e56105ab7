/*
 * Decides visibility from two tests that must both match their wanted values: the window being
 * pointed at and the item being hovered. Without an item the first test alone decides.
 */
#include "home/shell/window/WidgetFadeCanvasElement.h"

#include "framework/input/PointableItem.h"
#include "home/shell/window/MovableWidget.h"
#include "home/shell/window/WidgetComponentAdapter.h"

namespace dirudu {

bool WidgetFadeCanvasElement::CanDecide() const {
    return widgetComponentAdapter && widgetComponentAdapter->RelatedWidget();
}

// Uses the adapter and its window unchecked, so CanDecide must have returned true first.
bool WidgetFadeCanvasElement::IsVisible() const {
    if (widgetComponentAdapter->RelatedWidget()->isBeingPointAt() != conditionWidgetPointAt) return false;
    return !interactiveItem || interactiveItem->IsHovering == conditionItemHovering;
}

}  // namespace dirudu
