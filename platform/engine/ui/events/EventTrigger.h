/*
 * Declares a component that exposes UI events as data: a list of event types with callbacks that
 * can be edited at run time. Because it implements the handler interfaces itself, ExecuteEvents
 * finds it like any other handler, and its overrides funnel into the private Execute. Dispatch
 * reads the same vector that Add and triggers() change, so a new entry needs no further
 * registration.
 */
#pragma once

#include <vector>

#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIEvent.h"
#include "engine/ui/events/EventInterfaces.h"

namespace engine {

// The numbers are written out and 11 is left unused, so a kind can be inserted into the list
// without shifting the others.
enum class EventTriggerType {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    Drop = 6,
    Scroll = 7,
    UpdateSelected = 8,
    Select = 9,
    Deselect = 10,
    InitializePotentialDrag = 12,
    BeginDrag = 13,
    EndDrag = 14,
};

// Receives every event and calls the callbacks of the entries of that event type, in entry order.
class EventTrigger : public UIBehaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler,
                     public IUpdateSelectedHandler,
                     public ISelectHandler,
                     public IDeselectHandler {
public:
    using TriggerEvent = UIEvent<BaseEventData&>;
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        TriggerEvent callback;
    };

    // Hands out the live vector, not a copy. Growing it or erasing from it invalidates references
    // obtained from Add.
    std::vector<Entry>& triggers() { return m_Triggers; }
    // Adds an entry with one listener and returns it.
    Entry& Add(EventTriggerType type, TriggerEvent::Listener listener);

    // While enabled, the component counts as a handler for each of these events even when no entry
    // matches. ExecuteEvents::ExecuteHierarchy therefore stops at this object, for example on a
    // scroll, and its parents do not receive the event.
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnDrop(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;
    void OnUpdateSelected(BaseEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

private:
    void Execute(EventTriggerType id, BaseEventData& eventData);

    std::vector<Entry> m_Triggers;
};

} // namespace engine
