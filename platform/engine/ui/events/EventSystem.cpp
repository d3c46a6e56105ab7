/*
 * Enabled event systems share one list, and only the system at its front does work in Update. Each
 * frame it records the touches, updates its modules, settles which one is current and lets that
 * one process. Modules call back into it for sorted raycast hits and for selection changes, which
 * notify the old and the new object in turn.
 */
#include "engine/ui/events/EventSystem.h"

#include <algorithm>

#include "engine/app/Debug.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/events/BaseEventData.h"
#include "engine/ui/events/BaseInputModule.h"
#include "engine/ui/events/BaseRaycaster.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/events/RaycasterManager.h"

namespace engine {

namespace {
std::vector<Ref<EventSystem>>& Systems()
{
    static std::vector<Ref<EventSystem>> list;
    return list;
}
} // namespace

Ref<EventSystem> EventSystem::current()
{
    auto& list = Systems();
    std::erase_if(list, [](const Ref<EventSystem>& e) { return !e; });
    return list.empty() ? Ref<EventSystem>() : list.front();
}

void EventSystem::SetCurrent(const Ref<EventSystem>& value)
{
    auto& list = Systems();
    // Removes the system before inserting it, so it is listed once: with A, B, C, making C current
    // gives C, A, B. A null value leaves the order of the live systems as it was.
    std::erase_if(list, [&](const Ref<EventSystem>& e) { return !e || e == value; });
    if (value)
        list.insert(list.begin(), value);
}

// Joins at the end, so enabling a second system does not displace the current one.
void EventSystem::OnEnable()
{
    auto& list = Systems();
    Ref<EventSystem> self(this);
    if (std::find(list.begin(), list.end(), self) == list.end())
        list.push_back(self);
}

void EventSystem::OnDisable()
{
    if (m_CurrentInputModule) {
        m_CurrentInputModule->DeactivateModule();
        m_CurrentInputModule = Ref<BaseInputModule>();
    }
    // A finger still down when the system is enabled again counts as first seen then.
    m_Touches.clear();
    Ref<EventSystem> self(this);
    std::erase_if(Systems(), [&](const Ref<EventSystem>& e) { return !e || e == self; });
}

void EventSystem::UpdateModules()
{
    // Rebuilt in the order GetComponents returns, which decides which module Update tries first.
    m_SystemInputModules.clear();
    for (auto& module : GetComponents<BaseInputModule>())
        if (module && module->IsActive())
            m_SystemInputModules.push_back(module);
}

void EventSystem::SetSelectedGameObject(const Ref<SceneObject>& selected, BaseEventData& pointer)
{
    // Deselect and select handlers run inside this call and may try to select something
    // themselves; the guard refuses that, even for the object already selected. Each path past
    // this point must clear the guard, or later selections would all be refused.
    if (m_SelectionGuard) {
        Debug::LogError("Attempting to select " + (selected ? selected->name() : std::string("null")) +
                        " while already selecting an object.");
        return;
    }
    m_SelectionGuard = true;
    if (selected == m_CurrentSelected) {
        m_SelectionGuard = false;
        return;
    }
    // The old object hears first, while it is still the current selection; the new one is stored
    // before its own handler runs.
    ExecuteEvents::Execute<IDeselectHandler>(m_CurrentSelected, pointer, ExecuteEvents::deselectHandler);
    m_CurrentSelected = selected;
    ExecuteEvents::Execute<ISelectHandler>(m_CurrentSelected, pointer, ExecuteEvents::selectHandler);
    m_SelectionGuard = false;
}

void EventSystem::SetSelectedGameObject(const Ref<SceneObject>& selected)
{
    if (!m_DummyData)
        m_DummyData = std::make_unique<BaseEventData>(Ref<EventSystem>(this));
    m_DummyData->Reset();
    SetSelectedGameObject(selected, *m_DummyData);
}

int EventSystem::RaycastComparer(const RaycastResult& lhs, const RaycastResult& rhs)
{
    // Cameras and raycaster priorities can only separate hits of different raycasters. Hits of the
    // same one go straight to the sorting layer.
    if (lhs.module != rhs.module && lhs.module && rhs.module) {
        Ref<Camera> lc = lhs.module->eventCamera();
        Ref<Camera> rc = rhs.module->eventCamera();
        // Depth decides only when both raycasters have a camera: depths 1 and 0 give -1, so the
        // left hit comes first. Equal depths or a missing camera leave it to the priorities.
        if (lc && rc && lc->depth() != rc->depth())
            return lc->depth() > rc->depth() ? -1 : 1;
        if (lhs.module->sortOrderPriority() != rhs.module->sortOrderPriority())
            return lhs.module->sortOrderPriority() > rhs.module->sortOrderPriority() ? -1 : 1;
        if (lhs.module->renderOrderPriority() != rhs.module->renderOrderPriority())
            return lhs.module->renderOrderPriority() > rhs.module->renderOrderPriority() ? -1 : 1;
    }
    if (lhs.sortingLayer != rhs.sortingLayer) {
        // Layers are ranked by their value, not their ID; different IDs with equal values fall
        // through to the sorting order.
        const int l = SortingLayer::GetLayerValueFromID(lhs.sortingLayer);
        const int r = SortingLayer::GetLayerValueFromID(rhs.sortingLayer);
        if (l != r)
            return l > r ? -1 : 1;
    }
    if (lhs.sortingOrder != rhs.sortingOrder)
        return lhs.sortingOrder > rhs.sortingOrder ? -1 : 1;
    // Graphics of one canvas lie in one plane; rounding must not outrank their depth.
    if (!Mathf::Approximately(lhs.distance, rhs.distance))
        return lhs.distance < rhs.distance ? -1 : 1;
    if (lhs.depth != rhs.depth)
        return lhs.depth > rhs.depth ? -1 : 1;
    if (lhs.index != rhs.index)
        return lhs.index < rhs.index ? -1 : 1;
    return 0;
}

void EventSystem::RaycastAll(PointerEventData& eventData, std::vector<RaycastResult>& raycastResults)
{
    // Raycasters append to the list, so hits left from an earlier call must go first.
    raycastResults.clear();
    for (const auto& raycaster : RaycasterManager::GetRaycasters()) {
        if (!raycaster || !raycaster->IsActive())
            continue;
        raycaster->Raycast(eventData, raycastResults);
    }
    // Stable, so hits that compare equal stay in the order the raycasters added them.
    std::stable_sort(raycastResults.begin(), raycastResults.end(),
                     [](const RaycastResult& a, const RaycastResult& b) { return RaycastComparer(a, b) < 0; });
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const
{
    return m_CurrentInputModule && m_CurrentInputModule->IsPointerOverGameObject(pointerId);
}

bool EventSystem::IsTouchOverGameObject(int fingerId) const
{
    const auto found = m_Touches.find(fingerId);
    return found != m_Touches.end() && found->second.over;
}

bool EventSystem::TouchStartedOverGameObject(int fingerId) const
{
    const auto found = m_Touches.find(fingerId);
    return found != m_Touches.end() && found->second.startedOver;
}

void EventSystem::TrackTouches()
{
    if (Input::touchCount() == 0) {
        m_Touches.clear();
        return;
    }
    // Built afresh from the touches Input reports now, so a lifted finger drops out when this map
    // replaces the old one.
    std::map<int, TouchRecord> seen;
    PointerEventData data{Ref<EventSystem>(this)};
    std::vector<RaycastResult> hits;
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch touch = Input::GetTouch(i);
        data.pointerId = touch.fingerId;
        data.position = touch.position;
        RaycastAll(data, hits);
        const bool over = std::any_of(hits.begin(), hits.end(), [](const RaycastResult& hit) { return static_cast<bool>(hit.gameObject); });
        // A finger first seen after it came down (the system was not running) starts where it is now.
        const auto known = m_Touches.find(touch.fingerId);
        // Began also restarts a known finger, since an ID can be used again. A finger that comes
        // down on a button records true for both flags; once it slides off, over turns false and
        // startedOver stays true.
        const bool fresh = known == m_Touches.end() || touch.phase == TouchPhase::Began;
        seen[touch.fingerId] = TouchRecord{over, fresh ? over : known->second.startedOver};
    }
    m_Touches = std::move(seen);
}

void EventSystem::TickModules()
{
    for (const auto& module : m_SystemInputModules)
        if (module)
            module->UpdateModule();
}

void EventSystem::ChangeEventModule(const Ref<BaseInputModule>& module)
{
    if (m_CurrentInputModule == module)
        return;
    // The old module shuts down before the new one starts, and currentInputModule() still returns
    // the old one until both calls are done.
    if (m_CurrentInputModule)
        m_CurrentInputModule->DeactivateModule();
    if (module)
        module->ActivateModule();
    m_CurrentInputModule = module;
}

void EventSystem::Update()
{
    // Other enabled systems wait; their touch records and modules are not updated here.
    if (current() != Ref<EventSystem>(this))
        return;
    // Runs before the modules, so they can ask about this frame's touches.
    TrackTouches();
    TickModules();
    bool changedModule = false;
    // The first supported module that wants to run wins, and later ones are not asked. When none
    // wants to, the current module stays.
    for (const auto& module : m_SystemInputModules) {
        if (module && module->IsModuleSupported() && module->ShouldActivateModule()) {
            if (m_CurrentInputModule != module) {
                ChangeEventModule(module);
                changedModule = true;
            }
            break;
        }
    }
    // With no current module at all, the first supported one is taken even though it did not ask
    // to run.
    if (!m_CurrentInputModule) {
        for (const auto& module : m_SystemInputModules) {
            if (module && module->IsModuleSupported()) {
                ChangeEventModule(module);
                changedModule = true;
                break;
            }
        }
    }
    // A module that has just been activated skips this frame and gets its first Process on the
    // next update.
    if (!changedModule && m_CurrentInputModule)
        m_CurrentInputModule->Process();
}

} // namespace engine
