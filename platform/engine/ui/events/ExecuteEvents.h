#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/events/EventInterfaces.h"

namespace engine {

class BaseEventData;
class PointerEventData;

// Sends events to handlers. An event function calls one handler interface with the event data;
// custom events define their own interface derived from IEventSystemHandler and a function.
class ExecuteEvents {
public:
    template <class T>
    using EventFunction = void (*)(T& handler, BaseEventData& eventData);

    static const EventFunction<IPointerEnterHandler> pointerEnterHandler;
    static const EventFunction<IPointerExitHandler> pointerExitHandler;
    static const EventFunction<IPointerDownHandler> pointerDownHandler;
    static const EventFunction<IPointerUpHandler> pointerUpHandler;
    static const EventFunction<IPointerClickHandler> pointerClickHandler;
    static const EventFunction<IInitializePotentialDragHandler> initializePotentialDrag;
    static const EventFunction<IBeginDragHandler> beginDragHandler;
    static const EventFunction<IDragHandler> dragHandler;
    static const EventFunction<IEndDragHandler> endDragHandler;
    static const EventFunction<IDropHandler> dropHandler;
    static const EventFunction<IScrollHandler> scrollHandler;
    static const EventFunction<IUpdateSelectedHandler> updateSelectedHandler;
    static const EventFunction<ISelectHandler> selectHandler;
    static const EventFunction<IDeselectHandler> deselectHandler;

    // The pointer data of an event; an event of another kind is refused with an exception.
    static PointerEventData& ValidatePointerEventData(BaseEventData& data);

    // Calls every active and enabled handler of T on target; true when there was one.
    template <class T>
    static bool Execute(const Ref<SceneObject>& target, BaseEventData& eventData, EventFunction<T> functor)
    {
        std::vector<Ref<Component>> handlers = GetEventList<T>(target);
        for (const auto& h : handlers) {
            if (T* handler = dynamic_cast<T*>(h.Get()))
                Invoke(*handler, eventData, functor, h.Get());
        }
        return !handlers.empty();
    }

    // Executes on the first object from root up its parents that handles T; returns it.
    template <class T>
    static Ref<SceneObject> ExecuteHierarchy(const Ref<SceneObject>& root, BaseEventData& eventData,
                                             EventFunction<T> functor)
    {
        for (Ref<SceneObject> go = root; go; go = ParentOf(go)) {
            if (Execute<T>(go, eventData, functor))
                return go;
        }
        return Ref<SceneObject>();
    }

    template <class T>
    static bool CanHandleEvent(const Ref<SceneObject>& go)
    {
        return !GetEventList<T>(go).empty();
    }

    // The nearest object from root up its parents with a handler of T.
    template <class T>
    static Ref<SceneObject> GetEventHandler(const Ref<SceneObject>& root)
    {
        for (Ref<SceneObject> go = root; go; go = ParentOf(go))
            if (CanHandleEvent<T>(go))
                return go;
        return Ref<SceneObject>();
    }

private:
    static Ref<SceneObject> ParentOf(const Ref<SceneObject>& go);
    static bool ShouldSend(Component* c);
    static void Report(const Component* where);

    template <class T>
    static std::vector<Ref<Component>> GetEventList(const Ref<SceneObject>& go)
    {
        std::vector<Ref<Component>> out;
        SceneObject* obj = go.Get();
        if (obj == nullptr)
            return out;
        for (std::size_t i = 0; i < obj->componentCount(); ++i) {
            Ref<Component> c = obj->GetComponentAt(i);
            if (dynamic_cast<T*>(c.Get()) != nullptr && ShouldSend(c.Get()))
                out.push_back(c);
        }
        return out;
    }

    template <class T>
    static void Invoke(T& handler, BaseEventData& eventData, EventFunction<T> functor, const Component* where)
    {
        try {
            functor(handler, eventData);
        } catch (...) {
            Report(where);
        }
    }
};

} // namespace engine
