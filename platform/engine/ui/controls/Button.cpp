/*
 * Lets a left click through to Press, which raises onClick only if the button is both active and
 * interactable.
 */
#include "engine/ui/controls/Button.h"

#include "engine/ui/events/PointerEventData.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.button != PointerEventData::InputButton::Left)
        return;
    Press();
}

void Button::Press()
{
    if (!IsActive() || !IsInteractable())
        return;
    m_OnClick.Invoke();
}

} // namespace engine
