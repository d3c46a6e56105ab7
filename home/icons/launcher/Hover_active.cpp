/*
 * Switches popupinfo on and off with the pointer's enter and exit events; an unset popupinfo is
 * ignored.
 */
#include "home/icons/launcher/Hover_active.h"

#include "engine/core/SceneObject.h"

namespace dirudu {

void Hover_active::OnPointerEnter(engine::PointerEventData&) {
    if (popupinfo) popupinfo->SetActive(true);
}

void Hover_active::OnPointerExit(engine::PointerEventData&) {
    if (popupinfo) popupinfo->SetActive(false);
}

}  // namespace dirudu
