/*
 * Turns clicks and long presses on an object into trigger texts for the tutorial. Start attaches
 * to one event source, while the pointer callbacks and Update time a hold on their own; both
 * routes meet in OnClick and OnLongPress.
 */
#include "home/dialogs/tutorial/TutorialButton.h"

#include "engine/time/Time.h"
#include "engine/ui/controls/Button.h"
#include "home/dialogs/tutorial/TutorialTriggerManager.h"
#include "sdk/input/ARInteractiveItem.h"

namespace dirudu {

void TutorialButton::Start() {
    engine::Ref<TutorialButton> self(this);
    if (engine::Ref<engine::Button> button = GetComponent<engine::Button>()) {
        button->onClick().AddListener([self] {
            if (self) self->OnClick();
        });
    } else if (engine::Ref<ARInteractiveItem> item = GetComponent<ARInteractiveItem>()) {
        item->OnClick.Subscribe([self] {
            if (self) self->OnClick();
        });
        item->OnLongPress.Subscribe([self] {
            if (self) self->OnLongPress();
        });
    }
}

void TutorialButton::OnClick() { TutorialTriggerManager::Instance().Tirgger(key); }

void TutorialButton::OnLongPress() {
    // With the key "App" the text sent is "LongPressApp".
    TutorialTriggerManager::Instance().Tirgger("LongPress" + key);
    onLongPress.Invoke();
}

void TutorialButton::OnPointerDown(engine::PointerEventData&) {
    isPointerDown = true;
    longPressTriggered = false;
    timePressStarted = engine::Time::time();
}

void TutorialButton::OnPointerUp(engine::PointerEventData&) { isPointerDown = false; }

// Leaving the object cancels the hold, so coming back needs a new press.
void TutorialButton::OnPointerExit(engine::PointerEventData&) { isPointerDown = false; }

void TutorialButton::Update() {
    if (!isPointerDown || longPressTriggered) return;
    if (engine::Time::time() - timePressStarted > durationThreshold) {
        // Set before the call so that one press raises one long press here; the next pointer-down
        // clears it.
        longPressTriggered = true;
        OnLongPress();
    }
}

}  // namespace dirudu
