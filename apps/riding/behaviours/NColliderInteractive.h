#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/events/EventInterfaces.h"

namespace dirudu {

// A riding panel's pointable part: the laser's click, enter and exit reach the hooks below, which
// do nothing here.
class NColliderInteractive : public engine::Behaviour,
                             public engine::IPointerClickHandler,
                             public engine::IPointerEnterHandler,
                             public engine::IPointerExitHandler {
public:
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

    virtual void OnPointerClickEvent() {}
    virtual void OnPointerEnterEvent() {}
    virtual void OnPointerExitEvent() {}
};

}  // namespace dirudu
