/*
 * Turns each UI event into a lookup over one list of entries. The overrides differ only in the
 * EventTriggerType they pass on; Execute then scans m_Triggers and invokes the callbacks whose
 * eventID matches. Add fills that list, and so can a caller through triggers(), since both work on
 * the same storage.
 */
#include "engine/ui/events/EventTrigger.h"

#include "engine/ui/events/PointerEventData.h"

namespace engine {

// The returned reference points into m_Triggers. A later Add can reallocate the vector and leave
// it dangling, so finish using it before adding another entry.
EventTrigger::Entry& EventTrigger::Add(EventTriggerType type, TriggerEvent::Listener listener)
{
    Entry& entry = m_Triggers.emplace_back();
    entry.eventID = type;
    entry.callback.AddListener(std::move(listener));
    return entry;
}

// Entries with the same id are not merged, so two Drag entries both fire. With no matching entry
// the event has no effect here.
void EventTrigger::Execute(EventTriggerType id, BaseEventData& eventData)
{
    // Index loop: a callback may add entries.
    for (std::size_t i = 0; i < m_Triggers.size(); ++i)
        if (m_Triggers[i].eventID == id)
            m_Triggers[i].callback.Invoke(eventData);
}

void EventTrigger::OnPointerEnter(PointerEventData& e) { Execute(EventTriggerType::PointerEnter, e); }
void EventTrigger::OnPointerExit(PointerEventData& e) { Execute(EventTriggerType::PointerExit, e); }
void EventTrigger::OnPointerDown(PointerEventData& e) { Execute(EventTriggerType::PointerDown, e); }
void EventTrigger::OnPointerUp(PointerEventData& e) { Execute(EventTriggerType::PointerUp, e); }
void EventTrigger::OnPointerClick(PointerEventData& e) { Execute(EventTriggerType::PointerClick, e); }
void EventTrigger::OnInitializePotentialDrag(PointerEventData& e) { Execute(EventTriggerType::InitializePotentialDrag, e); }
void EventTrigger::OnBeginDrag(PointerEventData& e) { Execute(EventTriggerType::BeginDrag, e); }
void EventTrigger::OnDrag(PointerEventData& e) { Execute(EventTriggerType::Drag, e); }
void EventTrigger::OnEndDrag(PointerEventData& e) { Execute(EventTriggerType::EndDrag, e); }
void EventTrigger::OnDrop(PointerEventData& e) { Execute(EventTriggerType::Drop, e); }
void EventTrigger::OnScroll(PointerEventData& e) { Execute(EventTriggerType::Scroll, e); }
void EventTrigger::OnUpdateSelected(BaseEventData& e) { Execute(EventTriggerType::UpdateSelected, e); }
void EventTrigger::OnSelect(BaseEventData& e) { Execute(EventTriggerType::Select, e); }
void EventTrigger::OnDeselect(BaseEventData& e) { Execute(EventTriggerType::Deselect, e); }

} // namespace engine
