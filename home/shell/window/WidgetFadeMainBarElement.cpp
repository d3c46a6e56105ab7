/*
 * Works out whether the main bar shows: input focus wins outright, and otherwise the window must
 * be pointed at while the bar's item is not hovered.
 */
#include "home/shell/window/WidgetFadeMainBarElement.h"

#include "framework/input/PointableItem.h"
#include "home/shell/window/MovableWidget.h"
#include "home/shell/window/WidgetComponentAdapter.h"

namespace dirudu {

bool WidgetFadeMainBarElement::CanDecide() const {
    return widgetComponentAdapter && widgetComponentAdapter->RelatedWidget();
}

bool WidgetFadeMainBarElement::IsVisible() const {
    // A bar without an item counts as not hovered.
    const bool barHovered = interactiveItem && interactiveItem->IsHovering;
    return (widgetComponentAdapter->RelatedWidget()->isBeingPointAt() && !barHovered) || m_IsInputFocused;
}

}  // namespace dirudu
