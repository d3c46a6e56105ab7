/*
 * Derives visibility and fade time from one hover flag, reversed for the main bar.
 */
#include "home/shell/window/VodWidgetFadeCanvasElement.h"

#include "framework/input/PointableItem.h"

namespace dirudu {

bool VodWidgetFadeCanvasElement::IsVisible() const {
    return IsMainBar ? !interactiveItem->IsHovering : interactiveItem->IsHovering;
}

// Both kinds take the same time for one hover change: fadeOutDuration when hovering starts,
// fadeInDuration when it ends.
float VodWidgetFadeCanvasElement::DurationTo(bool visible) const {
    if (IsMainBar) return visible ? fadeInDuration : fadeOutDuration;
    return visible ? fadeOutDuration : fadeInDuration;
}

}  // namespace dirudu
