/*
 * Combines a hover test with a subscription made in Start, so selecting the photo starts the
 * fade-out directly.
 */
#include "home/shell/window/PhotoWidgetFadeMoveBtnElement.h"

#include "sdk/input/ARInteractiveItem.h"

namespace dirudu {

void PhotoWidgetFadeMoveBtnElement::Start() {
    WidgetFadeElement::Start();
    if (!PhotoInterItem) return;
    engine::Ref<PhotoWidgetFadeMoveBtnElement> self(this);
    PhotoInterItem->OnSelected.Subscribe([self] {
        // Tested at call time, as the event may fire after the element has gone.
        if (self) self->FadeTo(0.0f, self->fadeOutDuration);
    });
}

bool PhotoWidgetFadeMoveBtnElement::IsVisible() const {
    return interactiveItem->IsHovering && PhotoInterItem->IsHovering;
}

}  // namespace dirudu
