#include "sdk/input/ARInteractiveItem.h"

namespace dirudu {

bool ARInteractiveItem::Hover() {
    IsHovering = true;
    OnHover.Invoke();
    return true;
}

bool ARInteractiveItem::Out() {
    IsHovering = false;
    OnOut.Invoke();
    return true;
}

bool ARInteractiveItem::Down() {
    OnDown.Invoke();
    return true;
}

bool ARInteractiveItem::Up() {
    OnUp.Invoke();
    return true;
}

void ARInteractiveItem::OnPointerEnter(engine::PointerEventData&) { Hover(); }
void ARInteractiveItem::OnPointerExit(engine::PointerEventData&) { Out(); }
void ARInteractiveItem::OnPointerDown(engine::PointerEventData&) { Down(); }
void ARInteractiveItem::OnPointerUp(engine::PointerEventData&) { Up(); }

}  // namespace dirudu
