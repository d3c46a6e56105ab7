/*
 * Turns the event system's pointer calls into hooks without arguments, so subclasses such as
 * ButtonInteractive override only what they react to.
 */
#include "apps/riding/behaviours/NColliderInteractive.h"

namespace dirudu {

void NColliderInteractive::OnPointerClick(engine::PointerEventData& eventData) {
    (void)eventData;
    OnPointerClickEvent();
}

void NColliderInteractive::OnPointerEnter(engine::PointerEventData& eventData) {
    (void)eventData;
    OnPointerEnterEvent();
}

void NColliderInteractive::OnPointerExit(engine::PointerEventData& eventData) {
    (void)eventData;
    OnPointerExitEvent();
}

}  // namespace dirudu
