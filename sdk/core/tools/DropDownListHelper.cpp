/*
 * Strips the canvases and raycasters only after the base control has handled the click, so that
 * those it adds while handling it are found and destroyed too.
 */
#include "sdk/core/tools/DropDownListHelper.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"

namespace dirudu {

void DropDownListHelper::OnPointerClick(engine::PointerEventData& eventData) {
    engine::Dropdown::OnPointerClick(eventData);
    for (const engine::Ref<engine::Canvas>& canvas : GetComponentsInChildren<engine::Canvas>(true))
        engine::Object::Destroy(canvas);
    for (const engine::Ref<engine::GraphicRaycaster>& raycaster : GetComponentsInChildren<engine::GraphicRaycaster>(true))
        engine::Object::Destroy(raycaster);
}

}  // namespace dirudu
