/*
 * Each pointer handler ignores its event data and invokes the matching public event, with exit
 * going to onPointerOut.
 */
#include "sdk/extensions/samples/ZVInteractiveItem.h"

namespace dirudu {

void ZVInteractiveItem::OnPointerClick(engine::PointerEventData&) { onPointerClick.Invoke(); }

void ZVInteractiveItem::OnPointerEnter(engine::PointerEventData&) { onPointerEnter.Invoke(); }

void ZVInteractiveItem::OnPointerExit(engine::PointerEventData&) { onPointerOut.Invoke(); }

}  // namespace dirudu
