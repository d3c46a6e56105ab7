/*
 * Supplies the non-template half of event dispatch. The templates in the header collect the
 * handlers on an object, and each call goes through a function pointer such as those defined here,
 * which checks the data type where needed and calls one interface method. The private helpers
 * decide which components take part, how a walk reaches the parent, and what becomes of an
 * exception from a handler.
 */
#include "engine/ui/events/ExecuteEvents.h"

#include <exception>
#include <stdexcept>

#include "engine/app/Debug.h"
#include "engine/ui/events/PointerEventData.h"

namespace engine {

namespace {

// The method is a template argument rather than a run-time value, so each instantiation is a plain
// function that fits the EventFunction pointer type.
template <class T, void (T::*Method)(PointerEventData&)>
void PointerCall(T& handler, BaseEventData& data)
{
    (handler.*Method)(ExecuteEvents::ValidatePointerEventData(data));
}

template <class T, void (T::*Method)(BaseEventData&)>
void BaseCall(T& handler, BaseEventData& data)
{
    (handler.*Method)(data);
}

} // namespace

const ExecuteEvents::EventFunction<IPointerEnterHandler> ExecuteEvents::pointerEnterHandler =
    &PointerCall<IPointerEnterHandler, &IPointerEnterHandler::OnPointerEnter>;
const ExecuteEvents::EventFunction<IPointerExitHandler> ExecuteEvents::pointerExitHandler =
    &PointerCall<IPointerExitHandler, &IPointerExitHandler::OnPointerExit>;
const ExecuteEvents::EventFunction<IPointerDownHandler> ExecuteEvents::pointerDownHandler =
    &PointerCall<IPointerDownHandler, &IPointerDownHandler::OnPointerDown>;
const ExecuteEvents::EventFunction<IPointerUpHandler> ExecuteEvents::pointerUpHandler =
    &PointerCall<IPointerUpHandler, &IPointerUpHandler::OnPointerUp>;
const ExecuteEvents::EventFunction<IPointerClickHandler> ExecuteEvents::pointerClickHandler =
    &PointerCall<IPointerClickHandler, &IPointerClickHandler::OnPointerClick>;
const ExecuteEvents::EventFunction<IInitializePotentialDragHandler> ExecuteEvents::initializePotentialDrag =
    &PointerCall<IInitializePotentialDragHandler, &IInitializePotentialDragHandler::OnInitializePotentialDrag>;
const ExecuteEvents::EventFunction<IBeginDragHandler> ExecuteEvents::beginDragHandler =
    &PointerCall<IBeginDragHandler, &IBeginDragHandler::OnBeginDrag>;
const ExecuteEvents::EventFunction<IDragHandler> ExecuteEvents::dragHandler =
    &PointerCall<IDragHandler, &IDragHandler::OnDrag>;
const ExecuteEvents::EventFunction<IEndDragHandler> ExecuteEvents::endDragHandler =
    &PointerCall<IEndDragHandler, &IEndDragHandler::OnEndDrag>;
const ExecuteEvents::EventFunction<IDropHandler> ExecuteEvents::dropHandler =
    &PointerCall<IDropHandler, &IDropHandler::OnDrop>;
const ExecuteEvents::EventFunction<IScrollHandler> ExecuteEvents::scrollHandler =
    &PointerCall<IScrollHandler, &IScrollHandler::OnScroll>;
const ExecuteEvents::EventFunction<IUpdateSelectedHandler> ExecuteEvents::updateSelectedHandler =
    &BaseCall<IUpdateSelectedHandler, &IUpdateSelectedHandler::OnUpdateSelected>;
const ExecuteEvents::EventFunction<ISelectHandler> ExecuteEvents::selectHandler =
    &BaseCall<ISelectHandler, &ISelectHandler::OnSelect>;
const ExecuteEvents::EventFunction<IDeselectHandler> ExecuteEvents::deselectHandler =
    &BaseCall<IDeselectHandler, &IDeselectHandler::OnDeselect>;

PointerEventData& ExecuteEvents::ValidatePointerEventData(BaseEventData& data)
{
    // The pointer form of dynamic_cast yields null on a mismatch, which becomes an exception here.
    // When Invoke made the call, it catches and reports that exception, so the handler is skipped
    // and the sender carries on.
    auto* pointer = dynamic_cast<PointerEventData*>(&data);
    if (pointer == nullptr)
        throw std::invalid_argument("Invalid type: event data is not PointerEventData");
    return *pointer;
}

// Needs a non-null go; the loops in the header test it before calling. A missing transform or
// parent gives an empty Ref, which ends those loops.
Ref<SceneObject> ExecuteEvents::ParentOf(const Ref<SceneObject>& go)
{
    Transform* t = go->transformPtr();
    Transform* p = t ? t->parentPtr() : nullptr;
    return p ? p->sceneObject() : Ref<SceneObject>();
}

// Only a Behaviour can be switched off here; other components that implement the interface receive
// events unconditionally.
bool ExecuteEvents::ShouldSend(Component* c)
{
    if (auto* b = dynamic_cast<Behaviour*>(c))
        return b->isActiveAndEnabled();
    return true;
}

// Call this only while a catch block is active, since std::current_exception is null otherwise.
// Invoke returns normally afterwards, so the remaining handlers still run and Execute still
// returns true.
void ExecuteEvents::Report(const Component* where)
{
    std::string context = where ? where->name() : std::string("event handler");
    Debug::LogException(std::current_exception(), context);
}

} // namespace engine
