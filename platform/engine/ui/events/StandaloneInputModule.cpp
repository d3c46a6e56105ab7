/*
 * Reads the mouse once per Process call and feeds it to the pointer logic of the base class as
 * three records, one per button. Only the left record is measured and raycast; the other two copy
 * its result. UpdateModule maintains the two stored positions that ShouldActivateModule compares,
 * while event deltas come from the left record itself. Losing focus stops all processing, and
 * deactivation drops the records and the selection.
 */
#include "engine/ui/events/StandaloneInputModule.h"

#include "engine/math/Mathf.h"
#include "engine/ui/events/BaseInput.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/ExecuteEvents.h"

namespace engine {

namespace {

PointerEventData::FramePressState StateOf(const BaseInput& input, int button)
{
    const bool down = input.GetMouseButtonDown(button);
    const bool up = input.GetMouseButtonUp(button);
    if (down && up)
        return PointerEventData::FramePressState::PressedAndReleased;
    if (down)
        return PointerEventData::FramePressState::Pressed;
    if (up)
        return PointerEventData::FramePressState::Released;
    return PointerEventData::FramePressState::NotChanged;
}

} // namespace

void StandaloneInputModule::UpdateModule()
{
    Ref<BaseInput> in = input();
    // The old position must be saved before it is overwritten, or the movement test in
    // ShouldActivateModule would always see zero.
    m_LastMousePosition = m_MousePosition;
    m_MousePosition = in->mousePosition();
}

bool StandaloneInputModule::ShouldActivateModule()
{
    if (!BaseInputModule::ShouldActivateModule())
        return false;
    Ref<BaseInput> in = input();
    bool active = false;
    for (int b = 0; b < 3; ++b)
        active = active || in->GetMouseButtonDown(b);
    active = active || (m_MousePosition - m_LastMousePosition).SqrMagnitude() > 0.0f;
    // A present mouse is enough by itself; button presses and movement matter when none is
    // reported.
    return active || in->mousePresent();
}

void StandaloneInputModule::ActivateModule()
{
    BaseInputModule::ActivateModule();
    m_MousePosition = input()->mousePosition();
    // Equal positions keep the jump since the last update from counting as movement.
    m_LastMousePosition = m_MousePosition;
}

void StandaloneInputModule::DeactivateModule()
{
    BaseInputModule::DeactivateModule();
    ClearSelection();
}

void StandaloneInputModule::Process()
{
    Ref<EventSystem> system = eventSystem();
    if (!system || !system->isFocused())
        return;
    // Independent of the mouse, so the selected object keeps getting updates when no mouse is
    // present.
    SendUpdateEventToSelectedObject();
    if (input()->mousePresent())
        ProcessMouseEvent();
}

void StandaloneInputModule::ProcessMouseEvent()
{
    Ref<BaseInput> in = input();
    Ref<EventSystem> system = eventSystem();

    PointerEventData* left = nullptr;
    const bool created = GetPointerData(kMouseLeftId, left, true);
    left->Reset();
    const Vector2 pos = in->mousePosition();
    // A new record has no earlier position to measure from. With the mouse at (400, 300) its first
    // delta is (0, 0); a move to (405, 300) then gives (5, 0).
    if (created)
        left->position = pos;
    left->delta = pos - left->position;
    left->position = pos;
    left->scrollDelta = in->mouseScrollDelta();
    left->button = PointerEventData::InputButton::Left;
    // The raycast takes the record as input, so the position has to be current by now.
    system->RaycastAll(*left, m_RaycastResultCache);
    left->pointerCurrentRaycast = FindFirstRaycast(m_RaycastResultCache);
    m_RaycastResultCache.clear();

    // The right and middle buttons share the left one's position and hit.
    PointerEventData* right = nullptr;
    GetPointerData(kMouseRightId, right, true);
    right->Reset();
    CopyFromTo(*left, *right);
    right->button = PointerEventData::InputButton::Right;
    PointerEventData* middle = nullptr;
    GetPointerData(kMouseMiddleId, middle, true);
    middle->Reset();
    CopyFromTo(*left, *middle);
    middle->button = PointerEventData::InputButton::Middle;

    // The order must match the button indices given to StateOf: 0 left, 1 right, 2 middle.
    PointerEventData* records[3] = {left, right, middle};
    for (int b = 0; b < 3; ++b) {
        m_Buttons[b].state = StateOf(*in, b);
        m_Buttons[b].data = records[b];
    }

    ProcessPress(m_Buttons[0]);
    // Hover follows the left record alone, so one mouse does not send enter events three times.
    ProcessMove(*left);
    ProcessDrag(*left);
    ProcessPress(m_Buttons[1]);
    ProcessDrag(*right);
    ProcessPress(m_Buttons[2]);
    ProcessDrag(*middle);

    if (!Mathf::Approximately(left->scrollDelta.SqrMagnitude(), 0.0f)) {
        const Ref<SceneObject> scrollHandler =
            ExecuteEvents::GetEventHandler<IScrollHandler>(left->pointerCurrentRaycast.gameObject);
        // Starts at the handler just found; if there was none, the empty root makes this call do
        // nothing.
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(scrollHandler, *left, ExecuteEvents::scrollHandler);
    }
}

} // namespace engine
