#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/events/EventInterfaces.h"

namespace dirudu {

// Watches a row of toggles: reports the pointer entering and leaving the row and the toggle it
// is over, and moves a highlight edge to that toggle. Which toggle is on stays with the toggles.
class RowToggleGroupUI : public engine::UIBehaviour,
                         public engine::IPointerEnterHandler,
                         public engine::IPointerExitHandler {
public:
    engine::Ref<engine::Transform> m_HighLightEdge;
    engine::Event<engine::Ref<engine::Toggle>> OnHoverToggle;
    engine::Event<> OnHoverIn;
    engine::Event<> OnHoverOut;
    // True while the pointer is inside the row.
    bool IsHovering = false;

    // Takes the toggles active on its object and below at that moment, in hierarchy order.
    void Init();
    // Makes the pointer entering the toggle's object move the edge to it.
    void RegisterHoverInEvent(const engine::Ref<engine::Toggle>& toggle);
    void OnTogglePointerEnterEvent(const engine::Ref<engine::Toggle>& toggle);
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

    const std::vector<engine::Ref<engine::Toggle>>& toggles() const { return m_ToggleList; }

    void Awake() override;

private:
    void SetEdgeShown(bool shown);

    std::vector<engine::Ref<engine::Toggle>> m_ToggleList;
};

}  // namespace dirudu
