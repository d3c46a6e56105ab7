/*
 * Components opt in to UI events by deriving from these one-method interfaces. Pointer, drag and
 * scroll events carry PointerEventData, while the selection events carry only the base data.
 */
#pragma once

namespace engine {

class BaseEventData;
class PointerEventData;

// Handler interfaces. A component receives an event by implementing its interface; the event
// system finds handlers among the active and enabled components of the target object.
class IEventSystemHandler {
public:
    // Being virtual, this makes the interfaces polymorphic, which dynamic_cast needs to get from
    // this base to a handler; static_cast cannot go down from a virtual base.
    virtual ~IEventSystemHandler() = default;
};

// The base is inherited virtually here and below, so a component with several handler interfaces
// holds one IEventSystemHandler and converts to it without ambiguity.
class IPointerEnterHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class IPointerDownHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
class IDropHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrop(PointerEventData& eventData) = 0;
};
class IScrollHandler : public virtual IEventSystemHandler {
public:
    virtual void OnScroll(PointerEventData& eventData) = 0;
};
// A handler that calls Use() on the event makes BaseInputModule::SendUpdateEventToSelectedObject
// return true.
class IUpdateSelectedHandler : public virtual IEventSystemHandler {
public:
    virtual void OnUpdateSelected(BaseEventData& eventData) = 0;
};
class ISelectHandler : public virtual IEventSystemHandler {
public:
    virtual void OnSelect(BaseEventData& eventData) = 0;
};
// Sent while the event system still reports the old object as selected; the select event follows
// once the new one is stored.
class IDeselectHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDeselect(BaseEventData& eventData) = 0;
};

} // namespace engine
