#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/events/EventInterfaces.h"

namespace dirudu {

// Hands pointer presses on a child object (an icon's part with its own collider) to the nearest
// pointable item above it, so a press on the part counts as one on the frame. Main thread.
class DeliverEventToParent : public engine::Behaviour,
                             public engine::IPointerDownHandler,
                             public engine::IPointerUpHandler {
public:
    // Template settings.
    bool DeliverDownEvent = true;
    bool DeliverUpEvent = true;

    // The first pointable item from the parent up pressed or released; false without one, or when
    // that delivery is off.
    bool PointerDownHandler();
    bool PointerUpHandler();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
};

}  // namespace dirudu
