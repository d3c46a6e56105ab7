/*
 * Decides from two hover flags whether the element shows; both references must be set, as neither
 * is checked here.
 */
#include "home/shell/window/PhotoWidgetFadeCanvasElement.h"

#include "framework/input/PointableItem.h"

namespace dirudu {

bool PhotoWidgetFadeCanvasElement::IsVisible() const {
    return PhotoInterItem->IsHovering && !interactiveItem->IsHovering;
}

}  // namespace dirudu
