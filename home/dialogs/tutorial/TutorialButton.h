#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/events/EventInterfaces.h"
#include "home/dialogs/tutorial/TutorialItemBase.h"

namespace dirudu {

// A tutorial item that is also a button: a click sends its key to the running node, a long
// press "LongPress" + key, then raises onLongPress. It listens to the object's UI button, or
// else to its pointable item; a pointer held past durationThreshold is a long press too.
class TutorialButton : public TutorialItemBase,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IPointerExitHandler {
public:
    float durationThreshold = 1.0f;
    engine::Event<> onLongPress;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

    void Start() override;
    void Update() override;

    void OnClick();
    void OnLongPress();

private:
    bool isPointerDown = false;
    bool longPressTriggered = false;
    float timePressStarted = 0.0f;
};

}  // namespace dirudu
