/*
 * Input modules share this code to find their input source, move the hover between objects and
 * send the selected object its update. Events go out through ExecuteEvents, and the pointer's own
 * event data carries the hover state from one call to the next. Enabling or disabling a module
 * makes the event system on the same object rebuild its module list.
 */
#include "engine/ui/events/BaseInputModule.h"

#include <algorithm>

#include "engine/ui/events/BaseEventData.h"
#include "engine/ui/events/BaseInput.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "engine/ui/events/PointerEventData.h"

namespace engine {

namespace {
Ref<SceneObject> ParentObject(const Ref<SceneObject>& go)
{
    Transform* parent = go ? go->transformPtr()->parentPtr() : nullptr;
    return parent ? parent->sceneObject() : Ref<SceneObject>();
}
} // namespace

BaseInputModule::BaseInputModule() = default;
BaseInputModule::~BaseInputModule() = default;

Ref<BaseInput> BaseInputModule::input()
{
    // Checked on every call, so clearing the override falls back to the default, which is kept
    // once found.
    if (m_InputOverride)
        return m_InputOverride;
    if (!m_DefaultInput) {
        m_DefaultInput = GetComponent<BaseInput>();
        if (!m_DefaultInput)
            m_DefaultInput = sceneObject()->AddComponent<BaseInput>();
    }
    return m_DefaultInput;
}

Ref<EventSystem> BaseInputModule::eventSystem() const { return GetComponent<EventSystem>(); }

void BaseInputModule::OnEnable()
{
    if (auto system = eventSystem())
        system->UpdateModules();
}

void BaseInputModule::OnDisable()
{
    if (auto system = eventSystem())
        system->UpdateModules();
}

// Keeps the order of the candidates, so the answer is the front-most hit only when they come
// sorted, as from EventSystem::RaycastAll.
RaycastResult BaseInputModule::FindFirstRaycast(const std::vector<RaycastResult>& candidates)
{
    for (const auto& c : candidates)
        if (c.gameObject)
            return c;
    return RaycastResult();
}

// Climbs from g1 and tests each step against the whole chain of g2, so the first match is the
// nearest. When g1 is itself an ancestor of g2, the answer is g1.
Ref<SceneObject> BaseInputModule::FindCommonRoot(const Ref<SceneObject>& g1, const Ref<SceneObject>& g2)
{
    if (!g1 || !g2)
        return Ref<SceneObject>();
    for (Transform* t1 = g1->transformPtr(); t1 != nullptr; t1 = t1->parentPtr())
        for (Transform* t2 = g2->transformPtr(); t2 != nullptr; t2 = t2->parentPtr())
            if (t1 == t2)
                return t1->sceneObject();
    return Ref<SceneObject>();
}

void BaseInputModule::HandlePointerExitAndEnter(PointerEventData& data, const Ref<SceneObject>& newEnterTarget)
{
    if (!newEnterTarget || !data.pointerEnter) {
        // Lost the target (or never had one): everything hovered is left.
        std::vector<Ref<SceneObject>> hovered = data.hovered;
        // Walks a copy, since an exit handler that changed data.hovered would otherwise break the
        // loop.
        for (const auto& h : hovered)
            ExecuteEvents::Execute<IPointerExitHandler>(h, data, ExecuteEvents::pointerExitHandler);
        data.hovered.clear();
        if (!newEnterTarget) {
            data.pointerEnter = Ref<SceneObject>();
            return;
        }
    }
    if (data.pointerEnter == newEnterTarget)
        return;

    // Null when nothing was hovered or the two share no ancestor; enter events then run up to the
    // root. Moving from a panel to a button inside it makes the panel the common root, so the
    // panel gets no exit and only objects below it get an enter.
    Ref<SceneObject> commonRoot = FindCommonRoot(data.pointerEnter, newEnterTarget);
    if (data.pointerEnter) {
        for (Ref<SceneObject> go = data.pointerEnter; go;) {
            if (commonRoot && go == commonRoot)
                break;
            // Read before the handler runs, because the handler may move the object to another
            // parent.
            Ref<SceneObject> next = ParentObject(go);
            ExecuteEvents::Execute<IPointerExitHandler>(go, data, ExecuteEvents::pointerExitHandler);
            std::erase(data.hovered, go);
            go = next;
        }
    }
    data.pointerEnter = newEnterTarget;
    for (Ref<SceneObject> go = newEnterTarget; go && go != commonRoot;) {
        Ref<SceneObject> next = ParentObject(go);
        ExecuteEvents::Execute<IPointerEnterHandler>(go, data, ExecuteEvents::pointerEnterHandler);
        data.hovered.push_back(go);
        go = next;
    }
}

bool BaseInputModule::SendUpdateEventToSelectedObject()
{
    Ref<EventSystem> system = eventSystem();
    if (!system || !system->currentSelectedGameObject())
        return false;
    BaseEventData& data = GetBaseEventData();
    ExecuteEvents::Execute<IUpdateSelectedHandler>(system->currentSelectedGameObject(), data,
                                                   ExecuteEvents::updateSelectedHandler);
    return data.used();
}

// One event object serves all calls and is reset each time, so a caller must read used() before
// the next call.
BaseEventData& BaseInputModule::GetBaseEventData()
{
    if (!m_BaseEventData)
        m_BaseEventData = std::make_unique<BaseEventData>(eventSystem());
    m_BaseEventData->Reset();
    return *m_BaseEventData;
}

} // namespace engine
