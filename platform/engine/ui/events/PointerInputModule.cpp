/*
 * Turns per-frame pointer state into hover, down, up, click, drag and drop events. One record per
 * pointer id lives in m_PointerData and carries press, click and drag state from frame to frame.
 * ProcessPress opens a press and closes it through ReleasePointer; ProcessDrag relies on the
 * pointerDrag and pressPosition stored by the press, so the press has to be handled first.
 * Position, delta and the current raycast must be filled in before these steps run.
 */
#include "engine/ui/events/PointerInputModule.h"

#include "engine/time/Time.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/ExecuteEvents.h"

namespace engine {

namespace {
// Compared with the time between consecutive presses, because clickTime is renewed on each press.
// Presses on one object at 10.0, 10.2 and 10.6 give click counts 1, 2 and 1.
constexpr float kDoubleClickTime = 0.3f;
}

// PressedAndReleased counts here and in ReleasedThisFrame, so a button that goes down and up
// within one frame still gets both halves of ProcessPress.
bool PointerInputModule::ButtonState::PressedThisFrame() const
{
    return state == PointerEventData::FramePressState::Pressed ||
           state == PointerEventData::FramePressState::PressedAndReleased;
}

bool PointerInputModule::ButtonState::ReleasedThisFrame() const
{
    return state == PointerEventData::FramePressState::Released ||
           state == PointerEventData::FramePressState::PressedAndReleased;
}

// False means either found or absent without create, so check data to tell them apart. The map
// owns the record through unique_ptr: the raw pointer survives other insertions, but not
// RemovePointerData or ClearSelection.
bool PointerInputModule::GetPointerData(int id, PointerEventData*& data, bool create)
{
    auto it = m_PointerData.find(id);
    if (it != m_PointerData.end()) {
        data = it->second.get();
        return false;
    }
    if (!create) {
        data = nullptr;
        return false;
    }
    auto created = std::make_unique<PointerEventData>(eventSystem());
    created->pointerId = id;
    data = created.get();
    m_PointerData[id] = std::move(created);
    return true;
}

PointerEventData* PointerInputModule::GetLastPointerEventData(int id)
{
    PointerEventData* data = nullptr;
    GetPointerData(id, data, false);
    return data;
}

void PointerInputModule::RemovePointerData(int id) { m_PointerData.erase(id); }

bool PointerInputModule::IsPointerOverGameObject(int pointerId)
{
    PointerEventData* last = GetLastPointerEventData(pointerId);
    return last != nullptr && static_cast<bool>(last->pointerEnter);
}

bool PointerInputModule::ShouldStartDrag(const Vector2& pressPos, const Vector2& currentPos, float threshold,
                                         bool useDragThreshold)
{
    if (!useDragThreshold)
        return true;
    // Comparing squares avoids a square root. With a threshold of 10, a move of (6, 8) gives 36 +
    // 64 = 100, which is enough to start.
    return (pressPos - currentPos).SqrMagnitude() >= threshold * threshold;
}

// Copies only what the buttons of one mouse share. Press, click and drag fields are left alone, so
// each button keeps its own press.
void PointerInputModule::CopyFromTo(const PointerEventData& from, PointerEventData& to)
{
    to.position = from.position;
    to.delta = from.delta;
    to.scrollDelta = from.scrollDelta;
    to.pointerCurrentRaycast = from.pointerCurrentRaycast;
    to.pointerEnter = from.pointerEnter;
}

void PointerInputModule::ProcessMove(PointerEventData& pointerEvent)
{
    HandlePointerExitAndEnter(pointerEvent, pointerEvent.pointerCurrentRaycast.gameObject);
}

void PointerInputModule::ProcessDrag(PointerEventData& pointerEvent)
{
    if (!pointerEvent.IsPointerMoving() || !pointerEvent.pointerDrag)
        return;
    Ref<EventSystem> system = eventSystem();
    const float threshold = system ? static_cast<float>(system->pixelDragThreshold()) : 10.0f;
    if (!pointerEvent.dragging &&
        ShouldStartDrag(pointerEvent.pressPosition, pointerEvent.position, threshold, pointerEvent.useDragThreshold)) {
        // Sent before dragging is set, so a begin-drag handler still reads dragging as false. The
        // flag then keeps this event from repeating during the same drag.
        ExecuteEvents::Execute<IBeginDragHandler>(pointerEvent.pointerDrag, pointerEvent, ExecuteEvents::beginDragHandler);
        pointerEvent.dragging = true;
    }
    if (!pointerEvent.dragging)
        return;
    // On later drag frames the pressed object is already empty, and Execute finds no handlers on
    // an empty target, so pointer-up is not repeated. If the drag object is also the pressed one,
    // this block is skipped and the press stays eligible for a click.
    if (pointerEvent.pointerPress() != pointerEvent.pointerDrag) {
        // The drag takes over: the pressed object is released and will not be clicked.
        ExecuteEvents::Execute<IPointerUpHandler>(pointerEvent.pointerPress(), pointerEvent, ExecuteEvents::pointerUpHandler);
        pointerEvent.eligibleForClick = false;
        pointerEvent.SetPointerPress(Ref<SceneObject>());
        pointerEvent.rawPointerPress = Ref<SceneObject>();
    }
    ExecuteEvents::Execute<IDragHandler>(pointerEvent.pointerDrag, pointerEvent, ExecuteEvents::dragHandler);
}

void PointerInputModule::ProcessPress(ButtonState& button)
{
    PointerEventData& pointerEvent = *button.data;
    const Ref<SceneObject> currentOverGo = pointerEvent.pointerCurrentRaycast.gameObject;
    if (button.PressedThisFrame()) {
        pointerEvent.eligibleForClick = true;
        // With a zero delta, a ProcessDrag later in this frame returns early, so the press itself
        // cannot begin a drag.
        pointerEvent.delta = Vector2();
        pointerEvent.dragging = false;
        pointerEvent.useDragThreshold = true;
        pointerEvent.pressPosition = pointerEvent.position;
        pointerEvent.pointerPressRaycast = pointerEvent.pointerCurrentRaycast;

        // Done before the pointer-down handlers run, so a selection they make is not cleared by
        // this step.
        DeselectIfSelectionChanged(currentOverGo, pointerEvent);

        Ref<SceneObject> newPressed =
            ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(currentOverGo, pointerEvent, ExecuteEvents::pointerDownHandler);
        const Ref<SceneObject> newClick = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);
        // An object that handles clicks but not pointer-down still becomes the pressed object, and
        // so takes part in click counting and pointer-up.
        if (!newPressed)
            newPressed = newClick;

        const float now = Time::unscaledTime();
        // Must come before SetPointerPress below, which changes lastPress. The previous release
        // emptied the press and thereby moved that object into lastPress.
        if (newPressed && newPressed == pointerEvent.lastPress()) {
            pointerEvent.clickCount = now - pointerEvent.clickTime < kDoubleClickTime ? pointerEvent.clickCount + 1 : 1;
        } else {
            pointerEvent.clickCount = 1;
        }
        pointerEvent.SetPointerPress(newPressed);
        pointerEvent.rawPointerPress = currentOverGo;
        pointerEvent.pointerClick = newClick;
        pointerEvent.clickTime = now;

        pointerEvent.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(currentOverGo);
        // Sent at press time, before any movement. Since useDragThreshold was reset to true above,
        // a handler can turn it off here for this press only.
        if (pointerEvent.pointerDrag)
            ExecuteEvents::Execute<IInitializePotentialDragHandler>(pointerEvent.pointerDrag, pointerEvent,
                                                                    ExecuteEvents::initializePotentialDrag);
    }
    // Not an else branch: a press and release in the same frame must run both parts, in this
    // order.
    if (button.ReleasedThisFrame())
        ReleasePointer(pointerEvent, currentOverGo);
}

void PointerInputModule::ReleasePointer(PointerEventData& pointerEvent, const Ref<SceneObject>& currentOverGo)
{
    ExecuteEvents::Execute<IPointerUpHandler>(pointerEvent.pointerPress(), pointerEvent, ExecuteEvents::pointerUpHandler);

    // A click needs press and release on the same click handler, with no drag in between.
    const Ref<SceneObject> clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);
    if (pointerEvent.eligibleForClick && pointerEvent.pointerClick && pointerEvent.pointerClick == clickHandler)
        ExecuteEvents::Execute<IPointerClickHandler>(pointerEvent.pointerClick, pointerEvent, ExecuteEvents::pointerClickHandler);
    else if (pointerEvent.pointerDrag && pointerEvent.dragging)
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(currentOverGo, pointerEvent, ExecuteEvents::dropHandler);

    pointerEvent.eligibleForClick = false;
    pointerEvent.SetPointerPress(Ref<SceneObject>());
    pointerEvent.rawPointerPress = Ref<SceneObject>();
    pointerEvent.pointerClick = Ref<SceneObject>();

    // The press fields are already empty at this point, but pointerDrag and dragging are cleared
    // only afterwards, so an end-drag handler can still read them.
    if (pointerEvent.pointerDrag && pointerEvent.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(pointerEvent.pointerDrag, pointerEvent, ExecuteEvents::endDragHandler);
    pointerEvent.dragging = false;
    pointerEvent.pointerDrag = Ref<SceneObject>();

    // The object under the pointer was not entered while the press held the hover elsewhere.
    if (currentOverGo != pointerEvent.pointerEnter) {
        HandlePointerExitAndEnter(pointerEvent, Ref<SceneObject>());
        HandlePointerExitAndEnter(pointerEvent, currentOverGo);
    }
}

void PointerInputModule::ClearSelection()
{
    BaseEventData& data = GetBaseEventData();
    // The exit events need the records, so they go out before the map is cleared. Pointers
    // obtained earlier from GetPointerData dangle after that.
    for (auto& [id, pointer] : m_PointerData)
        HandlePointerExitAndEnter(*pointer, Ref<SceneObject>());
    m_PointerData.clear();
    if (Ref<EventSystem> system = eventSystem())
        system->SetSelectedGameObject(Ref<SceneObject>(), data);
}

// Only clears; choosing a new selection is left to others. A press over nothing yields an empty
// select handler, which differs from an existing selection and so removes it.
void PointerInputModule::DeselectIfSelectionChanged(const Ref<SceneObject>& currentOverGo, BaseEventData& pointerEvent)
{
    const Ref<SceneObject> selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
    Ref<EventSystem> system = eventSystem();
    if (system && selectHandler != system->currentSelectedGameObject())
        system->SetSelectedGameObject(Ref<SceneObject>(), pointerEvent);
}

} // namespace engine
