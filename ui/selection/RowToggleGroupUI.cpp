/*
 * Links a row's toggles to hover events and one highlight edge. Awake runs Init, which collects
 * the toggles and gives each a pointer-enter trigger. Entering the row shows the edge, entering a
 * toggle moves it there, and leaving the row hides it.
 */
#include "ui/selection/RowToggleGroupUI.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/events/EventTrigger.h"

namespace dirudu {

void RowToggleGroupUI::Awake() { Init(); }

void RowToggleGroupUI::Init() {
    for (const engine::Ref<engine::Toggle>& toggle : GetComponentsInChildren<engine::Toggle>(false)) {
        m_ToggleList.push_back(toggle);
        RegisterHoverInEvent(toggle);
    }
    // The edge starts hidden because the pointer has not yet entered the row.
    SetEdgeShown(false);
}

void RowToggleGroupUI::RegisterHoverInEvent(const engine::Ref<engine::Toggle>& toggle) {
    if (!toggle) return;
    // The callback tests this reference before use, as the trigger lives on the toggle's object
    // and may outlive the group.
    const engine::Ref<RowToggleGroupUI> self(this);
    toggle->sceneObject()->AddComponent<engine::EventTrigger>()->Add(
        engine::EventTriggerType::PointerEnter, [self, toggle](engine::BaseEventData&) {
            if (self) self->OnTogglePointerEnterEvent(toggle);
        });
}

void RowToggleGroupUI::OnTogglePointerEnterEvent(const engine::Ref<engine::Toggle>& toggle) {
    if (m_HighLightEdge && toggle) m_HighLightEdge->SetPosition(toggle->transform()->position());
    OnHoverToggle.Invoke(toggle);
}

void RowToggleGroupUI::OnPointerEnter(engine::PointerEventData&) {
    // Set before the event, so listeners already read the new state.
    IsHovering = true;
    OnHoverIn.Invoke();
    SetEdgeShown(true);
}

void RowToggleGroupUI::OnPointerExit(engine::PointerEventData&) {
    IsHovering = false;
    OnHoverOut.Invoke();
    SetEdgeShown(false);
}

void RowToggleGroupUI::SetEdgeShown(bool shown) {
    if (m_HighLightEdge) m_HighLightEdge->sceneObject()->SetActive(shown);
}

}  // namespace dirudu
