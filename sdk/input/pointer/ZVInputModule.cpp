/*
 * Drives the pointer events of the registered raycasters from one process-wide state. Process()
 * and UpdateModule() both lead to ProcessRaycast(), which lets one pass through per frame.
 * RaycastAll() then casts each raycaster, copies the hit and pose into its hover and button
 * records, and runs the press, move and drag steps on them. The records carry press and drag state
 * from frame to frame, so each step relies on what earlier ones left there.
 */
#include "sdk/input/pointer/ZVInputModule.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayer.h"
#include "engine/time/Time.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/pointer/ZVExecutePointerEvents.h"
#include "sdk/input/pointer/ZVPointerEventData.h"

namespace dirudu {

using engine::ExecuteEvents;
using engine::Ref;
using engine::SceneObject;

namespace {

// The instance reads as absent once its object is destroyed, which lets Initialize() look for or
// make another while the raycaster list lives on.
struct ModuleState {
    std::vector<Ref<ZVPointerRaycaster>> raycasters;
    bool isApplicationQuitting = false;
    Ref<ZVInputModule> instance;
};

ModuleState& State() {
    static ModuleState s_State;
    return s_State;
}

// Gives none for a root object as well as for none, which is what ends the upward walks in
// HandlePressExitAndEnter().
Ref<SceneObject> ParentOf(const Ref<SceneObject>& object) {
    if (!object) return Ref<SceneObject>();
    Ref<engine::Transform> parent = object->transform()->parent();
    return parent ? parent->sceneObject() : Ref<SceneObject>();
}

// Whether target lies at or below ancestor.
bool IsAtOrBelow(const Ref<SceneObject>& target, const Ref<SceneObject>& ancestor) {
    return target && ancestor && target->transform()->IsChildOf(ancestor->transform());
}

// The angle of a rotation change in degrees; 0 when the engine calls it identity.
float AngleOf(const engine::Quaternion& delta) {
    if (delta == engine::Quaternion::identity) return 0.0f;
    // A quaternion and its negative are the same rotation, so the absolute dot picks the shorter
    // angle, and the min below keeps a dot rounded above 1 from turning acos into NaN. For a
    // quarter turn the dot is about 0.7071, acos gives 0.7854, and doubling and converting yields
    // 90.
    const float dot = std::fabs(engine::Quaternion::Dot(engine::Quaternion::identity, delta));
    return 2.0f * std::acos(std::min(dot, 1.0f)) * 57.29578f;
}

}  // namespace

const ZVPointerRaycaster::Comparer ZVInputModule::defaultRaycastComparer = &ZVInputModule::RaycastComparer;

Ref<ZVInputModule> ZVInputModule::Instance() {
    Initialize();
    return State().instance;
}

// Reads the state without calling Initialize(), so asking never creates a module.
bool ZVInputModule::Active() { return static_cast<bool>(State().instance); }

engine::Vector2 ZVInputModule::ScreenCenterPoint() {
    return engine::Vector2(static_cast<float>(engine::Screen::width()) * 0.5f,
                           static_cast<float>(engine::Screen::height()) * 0.5f);
}

void ZVInputModule::Initialize() {
    ModuleState& state = State();
    // Once the quit flag is set nothing is created, so a late Instance() or AddRaycaster() call
    // cannot build a new event system during shutdown.
    if (state.instance || state.isApplicationQuitting) return;
    std::vector<Ref<ZVInputModule>> found = engine::Object::FindObjectsOfType<ZVInputModule>();
    if (!found.empty()) {
        state.instance = found.front();
        if (found.size() > 1) ZVDebugger::Warning("Multiple ZVInputModule not supported!");
        return;
    }
    Ref<engine::EventSystem> system = engine::EventSystem::current();
    // Searches the scene before making an event system, so no second one appears beside one that
    // merely is not current.
    if (!system) system = engine::Object::FindObjectOfType<engine::EventSystem>();
    if (!system) {
        Ref<SceneObject> holder = SceneObject::Create("[EventSystem]");
        system = holder->AddComponent<engine::EventSystem>();
    }
    if (!system) {
        ZVDebugger::Warning("EventSystem not found or create fail!");
        return;
    }
    state.instance = system->sceneObject()->AddComponent<ZVInputModule>();
    // Only a module made here is marked to survive scene loads; one found in the scene has already
    // returned above.
    engine::Object::DontDestroyOnLoad(system->sceneObject());
}

void ZVInputModule::AddRaycaster(const Ref<ZVPointerRaycaster>& raycaster) {
    if (!raycaster) return;
    Initialize();
    // Listed even when Initialize() left no instance, so a module that appears later picks the
    // raycaster up.
    State().raycasters.push_back(raycaster);
}

void ZVInputModule::RemoveRaycaster(const Ref<ZVPointerRaycaster>& raycaster) {
    ModuleState& state = State();
    // Runs the pass while the raycaster is still listed, so it gets this frame's events before it
    // goes. When a handler removes a raycaster during the pass, the frame is already stamped and
    // only the erase happens.
    if (state.instance) state.instance->ProcessRaycast();
    auto found = std::find(state.raycasters.begin(), state.raycasters.end(), raycaster);
    if (found != state.raycasters.end()) state.raycasters.erase(found);
}

const std::vector<Ref<ZVPointerRaycaster>>& ZVInputModule::Raycasters() { return State().raycasters; }

void ZVInputModule::Reset() { State() = ModuleState(); }

// Goes from coarse to fine and returns at the first criterion that differs; camera depth and
// raycaster priorities count only between different raycasters. Higher camera depth, priority,
// sorting layer, sorting order and graphic depth come first, but the smaller distance and index
// do. Camera depths 2 and 5, for example, return 1, which puts the right-hand result first.
int ZVInputModule::RaycastComparer(const engine::RaycastResult& lhs, const engine::RaycastResult& rhs) {
    const engine::BaseRaycaster* lhsModule = lhs.module.Get();
    const engine::BaseRaycaster* rhsModule = rhs.module.Get();
    if (lhsModule != rhsModule) {
        Ref<engine::Camera> lhsCamera = lhsModule ? lhsModule->eventCamera() : Ref<engine::Camera>();
        Ref<engine::Camera> rhsCamera = rhsModule ? rhsModule->eventCamera() : Ref<engine::Camera>();
        if (lhsCamera && rhsCamera && lhsCamera->depth() != rhsCamera->depth())
            return lhsCamera->depth() < rhsCamera->depth() ? 1 : -1;
        if (lhsModule && rhsModule) {
            if (lhsModule->sortOrderPriority() != rhsModule->sortOrderPriority())
                return rhsModule->sortOrderPriority() > lhsModule->sortOrderPriority() ? 1 : -1;
            if (lhsModule->renderOrderPriority() != rhsModule->renderOrderPriority())
                return rhsModule->renderOrderPriority() > lhsModule->renderOrderPriority() ? 1 : -1;
        }
    }
    if (lhs.sortingLayer != rhs.sortingLayer) {
        // The IDs only tell layers apart; their order comes from the layer values, and equal
        // values fall through to the sorting order.
        const int rhsValue = engine::SortingLayer::GetLayerValueFromID(rhs.sortingLayer);
        const int lhsValue = engine::SortingLayer::GetLayerValueFromID(lhs.sortingLayer);
        if (rhsValue != lhsValue) return rhsValue > lhsValue ? 1 : -1;
    }
    if (lhs.sortingOrder != rhs.sortingOrder) return rhs.sortingOrder > lhs.sortingOrder ? 1 : -1;
    // Nearly equal distances count as a tie, so graphics on one plane are ordered by depth and
    // then by index.
    if (!engine::Mathf::Approximately(lhs.distance, rhs.distance)) return lhs.distance < rhs.distance ? -1 : 1;
    if (lhs.depth != rhs.depth) return rhs.depth > lhs.depth ? 1 : -1;
    if (lhs.index != rhs.index) return lhs.index < rhs.index ? -1 : 1;
    return 0;
}

void ZVInputModule::UpdateModule() {
    Initialize();
    // Steps in only while another module is the event system's current one; when this module is
    // current, Process() does the pass.
    if (isActiveAndEnabled() && eventSystem() && eventSystem()->currentInputModule() != Ref<BaseInputModule>(this))
        ProcessRaycast();
}

void ZVInputModule::Process() {
    Initialize();
    if (!isActiveAndEnabled()) return;
    // The selected text field takes the keyboard's typing before the laser moves the selection.
    SendUpdateEventToSelectedObject();
    ProcessRaycast();
}

void ZVInputModule::OnApplicationQuit() { State().isApplicationQuitting = true; }

void ZVInputModule::ProcessRaycast() {
    const int frame = engine::Time::frameCount();
    if (m_ProcessedFrame == frame) return;
    // Stamped before the pass starts, so a handler that comes back here by removing a raycaster
    // returns at once instead of starting a nested pass.
    m_ProcessedFrame = frame;
    RaycastAll();
}

void ZVInputModule::RaycastAll() {
    // Handlers may add or remove raycasters (a carried item disables its raycaster).
    m_Pass = State().raycasters;
    const engine::Vector2 center = ScreenCenterPoint();
    for (const Ref<ZVPointerRaycaster>& raycaster : m_Pass) {
        // A handler of an earlier raycaster in this pass may have destroyed this one; the copied
        // list still has its entry.
        if (!raycaster) continue;
        raycaster->Raycast();
        const engine::RaycastResult first = raycaster->FirstRaycastResult();
        const engine::Vector2 scroll = raycaster->GetScrollDelta();
        // The first break point is the origin of the ray just cast; a raycaster that recorded none
        // is taken to start at its own position.
        const engine::Vector3 start = raycaster->BreakPoints().empty() ? raycaster->transform()->position()
                                                                        : raycaster->BreakPoints().front();
        const engine::Quaternion rotation = raycaster->transform()->rotation();
        ZVPointerEventData* hover = raycaster->HoverEventData();
        if (hover == nullptr) continue;

        hover->Reset();
        hover->delta = engine::Vector2();
        hover->scrollDelta = scroll;
        hover->position = center;
        hover->pointerCurrentRaycast = first;
        // Both deltas must be taken before the stored pose is overwritten. A start that goes from
        // x = 1.0 to x = 1.5 gives a delta of 0.5.
        hover->position3DDelta = start - hover->position3D;
        hover->position3D = start;
        hover->rotationDelta = engine::Quaternion::Inverse(hover->rotation) * rotation;
        hover->rotation = rotation;

        const auto& records = raycaster->ButtonEventDataList();
        for (const auto& record : records) {
            // The hover record can also be in this list; resetting it again would undo the
            // preparation above.
            if (!record || record.get() == hover) continue;
            record->Reset();
            record->delta = engine::Vector2();
            record->scrollDelta = scroll;
            record->position = center;
            record->pointerCurrentRaycast = first;
            // Copied from the hover record rather than computed, so all records of one raycaster
            // see the same movement.
            record->position3DDelta = hover->position3DDelta;
            record->position3D = hover->position3D;
            record->rotationDelta = hover->rotationDelta;
            record->rotation = hover->rotation;
        }

        // Press runs before drag so that a release has already ended the drag, and no drag event
        // follows the end-drag one.
        ProcessPress(*hover);
        ProcessMove(*hover);
        ProcessDrag(*hover);

        // The raycaster may be gone after its handlers ran.
        if (!raycaster) continue;
        // The size and the entry are read anew each round, because the handlers run in between may
        // change the list.
        for (std::size_t i = 1; i < raycaster->ButtonEventDataList().size(); ++i) {
            ZVPointerEventData* record = raycaster->ButtonEventDataList()[i].get();
            if (record == nullptr || record == hover) continue;
            // Button records take over the hover record's entered object instead of running
            // ProcessMove() themselves. ProcessPressUp() compares it with the hit object and sends
            // exit and enter only if they differ.
            record->pointerEnter = hover->pointerEnter;
            ProcessPress(*record);
            ProcessDrag(*record);
        }
    }
}

void ZVInputModule::ProcessMove(ZVPointerEventData& eventData) {
    const Ref<SceneObject> target = eventData.pointerCurrentRaycast.gameObject;
    if (eventData.pointerEnter != target) HandlePointerExitAndEnter(eventData, target);
}

void ZVInputModule::ProcessPress(ZVPointerEventData& eventData) {
    if (eventData.GetPress()) {
        // pressPrecessed remembers that the down was handled, so a button held for many frames
        // gives one down and, on release, one up.
        if (!eventData.pressPrecessed) ProcessPressDown(eventData);
        HandlePressExitAndEnter(eventData, eventData.pointerCurrentRaycast.gameObject);
    } else if (eventData.pressPrecessed) {
        ProcessPressUp(eventData);
        HandlePressExitAndEnter(eventData, Ref<SceneObject>());
    }
}

void ZVInputModule::ProcessPressDown(ZVPointerEventData& eventData) {
    const Ref<SceneObject> target = eventData.pointerCurrentRaycast.gameObject;
    eventData.pressPrecessed = true;
    eventData.eligibleForClick = true;
    eventData.delta = engine::Vector2();
    eventData.useDragThreshold = true;
    eventData.dragging = false;
    eventData.pressPosition = eventData.position;
    eventData.pressPosition3D = eventData.position3D;
    eventData.pressRotation = eventData.rotation;
    // Kept so that ShouldStartDrag() can measure the pointer's travel at the depth of the pressed
    // point.
    eventData.pressDistance = eventData.pointerCurrentRaycast.distance;
    eventData.pointerPressRaycast = eventData.pointerCurrentRaycast;

    // Must come before the down event; otherwise it could clear a selection that the down handler
    // has just made.
    DeselectIfSelectionChanged(target, eventData);

    Ref<SceneObject> pressed = ExecuteEvents::ExecuteHierarchy(target, eventData, ExecuteEvents::pointerDownHandler);
    // When nothing up the hierarchy takes the down, the press goes to the object that would take
    // the click, so ProcessPressUp() can still match the two.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<engine::IPointerClickHandler>(target);

    const float now = engine::Time::unscaledTime();
    // Repeated presses are timed from down to down in unscaled time, so a changed time scale does
    // not affect them. With an interval of 0.3, presses on one object at 1.0, 1.2 and 1.6 count 1,
    // 2 and 1, as 1.6 is past 1.2 + 0.3.
    if (pressed == eventData.lastPress()) {
        if (eventData.raycaster && now < eventData.clickTime + ZVInput::ClickInterval())
            ++eventData.clickCount;
        else
            eventData.clickCount = 1;
        eventData.clickTime = now;
    } else {
        eventData.clickCount = 1;
    }
    eventData.SetPointerPress(pressed);
    eventData.rawPointerPress = target;
    eventData.clickTime = now;

    // The drag target is fixed at the press and stays the same wherever the pointer goes until the
    // release.
    eventData.pointerDrag = ExecuteEvents::GetEventHandler<engine::IDragHandler>(target);
    if (eventData.pointerDrag)
        ExecuteEvents::Execute(eventData.pointerDrag, eventData, ExecuteEvents::initializePotentialDrag);
}

void ZVInputModule::ProcessPressUp(ZVPointerEventData& eventData) {
    const Ref<SceneObject> target = eventData.pointerCurrentRaycast.gameObject;
    const Ref<SceneObject> pressed = eventData.pointerPress();
    ExecuteEvents::Execute(pressed, eventData, ExecuteEvents::pointerUpHandler);
    const Ref<SceneObject> clickHandler = ExecuteEvents::GetEventHandler<engine::IPointerClickHandler>(target);
    // A click needs the release to lead to the same click handler as the press, and it is lost
    // once ProcessDrag() has cleared eligibleForClick. Only when there is no click can a running
    // drag drop on the object under the pointer.
    if (pressed && pressed == clickHandler && eventData.eligibleForClick) {
        ExecuteEvents::Execute(pressed, eventData, ExecuteEvents::pointerClickHandler);
    } else if (eventData.pointerDrag && eventData.dragging) {
        ExecuteEvents::ExecuteHierarchy(target, eventData, ExecuteEvents::dropHandler);
    }
    eventData.pressPrecessed = false;
    eventData.eligibleForClick = false;
    eventData.SetPointerPress(Ref<SceneObject>());
    eventData.rawPointerPress = Ref<SceneObject>();

    // Sent after the drop, so the drop target reacts before the dragged object ends its drag. The
    // drag fields are cleared only afterwards, since both handlers receive this record.
    if (eventData.pointerDrag && eventData.dragging)
        ExecuteEvents::Execute(eventData.pointerDrag, eventData, ExecuteEvents::endDragHandler);
    eventData.dragging = false;
    eventData.pointerDrag = Ref<SceneObject>();

    // A release over an object that is not yet entered updates the hover here, ahead of
    // ProcessMove(), in two steps: out to nothing, then into the hit object.
    if (target != eventData.pointerEnter) {
        HandlePointerExitAndEnter(eventData, Ref<SceneObject>());
        HandlePointerExitAndEnter(eventData, target);
    }
}

void ZVInputModule::ProcessDrag(ZVPointerEventData& eventData) {
    // Turning in place counts as movement because it swings the ray; a pointer that neither moves
    // nor turns sends no drag events.
    const bool moved = !(engine::Mathf::Approximately(eventData.position3DDelta.SqrMagnitude(), 0.0f) &&
                         engine::Mathf::Approximately(AngleOf(eventData.rotationDelta), 0.0f));
    if (moved && eventData.pointerDrag && !eventData.dragging && ShouldStartDrag(eventData)) {
        ExecuteEvents::Execute(eventData.pointerDrag, eventData, ExecuteEvents::beginDragHandler);
        eventData.dragging = true;
    }
    if (eventData.dragging && moved && eventData.pointerDrag) {
        // When another object than the pressed one takes the drag, such as a list dragged by a
        // button inside it, the pressed object gets its up now and loses the click. When both are
        // the same object, the press stays and can still end in a click.
        if (eventData.pointerPress() != eventData.pointerDrag) {
            ExecuteEvents::Execute(eventData.pointerPress(), eventData, ExecuteEvents::pointerUpHandler);
            eventData.eligibleForClick = false;
            eventData.SetPointerPress(Ref<SceneObject>());
            eventData.rawPointerPress = Ref<SceneObject>();
        }
        ExecuteEvents::Execute(eventData.pointerDrag, eventData, ExecuteEvents::dragHandler);
    }
}

bool ZVInputModule::ShouldStartDrag(const ZVPointerEventData& eventData) const {
    if (!eventData.useDragThreshold || !eventData.raycaster) return true;
    // Compares the points at the press distance along the ray then and now, so both moving and
    // turning count. At a distance of 2, a turn of 3 degrees shifts the point by about 0.105,
    // enough for a threshold of 0.1.
    const engine::Vector3 now = eventData.position3D + eventData.rotation * engine::Vector3::forward * eventData.pressDistance;
    const engine::Vector3 then =
        eventData.pressPosition3D + eventData.pressRotation * engine::Vector3::forward * eventData.pressDistance;
    const float threshold = ZVInput::DragThreshold();
    return (now - then).SqrMagnitude() >= threshold * threshold;
}

void ZVInputModule::HandlePressExitAndEnter(ZVPointerEventData& eventData, const Ref<SceneObject>& newEnterTarget) {
    if (eventData.pressEnter == newEnterTarget) return;
    Ref<SceneObject> commonRoot;
    // Sends exits upwards from the old target until an object also contains the new one; the
    // second loop sends enters from the new target up to that object, leaving it out. Going from
    // one child of a panel to another exits the first and enters the second, and the panel hears
    // nothing. With no new target the exits run up to the root.
    for (Ref<SceneObject> object = eventData.pressEnter; object; object = ParentOf(object)) {
        if (IsAtOrBelow(newEnterTarget, object)) {
            commonRoot = object;
            break;
        }
        ExecuteEvents::Execute(object, eventData, ZVExecutePointerEvents::PressExitHandler);
    }
    eventData.pressEnter = newEnterTarget;
    for (Ref<SceneObject> object = newEnterTarget; object && object != commonRoot; object = ParentOf(object))
        ExecuteEvents::Execute(object, eventData, ZVExecutePointerEvents::PressEnterHandler);
}

void ZVInputModule::DeselectIfSelectionChanged(const Ref<SceneObject>& currentOverGo, engine::BaseEventData& pointerEvent) {
    // Pressing a child of the selected object finds the same select handler and keeps the
    // selection; pressing empty space finds none and clears it.
    const Ref<SceneObject> selectHandler = ExecuteEvents::GetEventHandler<engine::ISelectHandler>(currentOverGo);
    Ref<engine::EventSystem> system = eventSystem();
    if (system && selectHandler != system->currentSelectedGameObject()) system->SetSelectedGameObject(Ref<SceneObject>(), pointerEvent);
}

}  // namespace dirudu
