#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/events/EventInterfaces.h"

namespace dirudu {

// The base of every pointable object: turns the UI pointer events its object receives into
// hover, out, down and up. For now only what the framework uses of it; the input subsystem
// adds clicks, long presses and carrying. Main thread.
class ARInteractiveItem : public engine::Behaviour,
                          public engine::IPointerEnterHandler,
                          public engine::IPointerExitHandler,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler {
public:
    engine::Event<> OnHover;
    engine::Event<> OnOut;
    engine::Event<> OnDown;
    engine::Event<> OnUp;
    // True between hover and out.
    bool IsHovering = false;

    // The item operations; each raises its event and answers true.
    virtual bool Hover();
    virtual bool Out();
    virtual bool Down();
    virtual bool Up();

    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
};

}  // namespace dirudu
