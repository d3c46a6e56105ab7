/*
 * Passes presses, releases and hovers on to the TriggerEvent callback and swaps the sprite of the
 * image found in Start(); callback and sprites are optional.
 */
#include "sdk/input/ZVButton.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/events/PointerEventData.h"

namespace dirudu {

void ZVButton::Start() { m_ButtonImage = GetComponent<engine::Image>(); }

void ZVButton::OnPointerDown(engine::PointerEventData& eventData) {
    if (TriggerEvent) TriggerEvent(Enter, sceneObject(), eventData.pointerCurrentRaycast);
    if (ImageHover && m_ButtonImage) m_ButtonImage->SetSprite(ImageHover);
}

void ZVButton::OnPointerUp(engine::PointerEventData& eventData) {
    if (TriggerEvent) TriggerEvent(Exit, sceneObject(), eventData.pointerCurrentRaycast);
    if (ImageNormal && m_ButtonImage) m_ButtonImage->SetSprite(ImageNormal);
}

void ZVButton::OnHover(const engine::RaycastResult& raycastResult) {
    // Unlike a press or release, a hover also needs the image, so nothing is reported before
    // Start() has found one.
    if (TriggerEvent && m_ButtonImage) TriggerEvent(Hover, sceneObject(), raycastResult);
}

}  // namespace dirudu
