#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/events/EventInterfaces.h"

namespace dirudu {

// The SDK samples' smallest pointable control: the pointer's click, entry and exit on its object
// become three events that the scene binds. The pointer's data is not read.
class ZVInteractiveItem : public engine::Behaviour,
                          public engine::IPointerClickHandler,
                          public engine::IPointerEnterHandler,
                          public engine::IPointerExitHandler {
public:
    engine::Event<> onPointerClick;
    engine::Event<> onPointerEnter;
    engine::Event<> onPointerOut;

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
};

}  // namespace dirudu
