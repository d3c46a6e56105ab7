/*
 * Polls for the HOME release each frame and passes it on as a pointer click executed on the
 * button's scene object; without a button, a trigger or the focus nothing happens.
 */
#include "sdk/input/interaction/BackButtonFocusReceiver.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "engine/ui/events/PointerEventData.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/interaction/FocusTrigger.h"

namespace dirudu {

void BackButtonFocusReceiver::Awake() {
    // A button set beforehand is kept; only an empty reference is filled from the same object.
    if (!backBtn) backBtn = GetComponent<engine::Button>();
}

void BackButtonFocusReceiver::Update() {
    if (focusTrigger && focusTrigger->IsFocusing() && ZVInput::GetButtonUp(ControllerButton::HOME)) TriggerBackButton();
}

void BackButtonFocusReceiver::TriggerBackButton() {
    if (!backBtn) return;
    engine::PointerEventData eventData(engine::EventSystem::current());
    engine::ExecuteEvents::Execute(backBtn->sceneObject(), eventData, engine::ExecuteEvents::pointerClickHandler);
}

}  // namespace dirudu
