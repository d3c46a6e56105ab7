#pragma once

#include "engine/ui/UIEvent.h"
#include "engine/ui/controls/Selectable.h"

namespace engine {

// Raises onClick when clicked with the left button while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    using ButtonClickedEvent = UIEvent<>;

    ButtonClickedEvent& onClick() { return m_OnClick; }
    void OnPointerClick(PointerEventData& eventData) override;

private:
    void Press();

    ButtonClickedEvent m_OnClick;
};

} // namespace engine
