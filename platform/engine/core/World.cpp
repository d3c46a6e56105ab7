/*
 * Keeps engine objects in a slot table and drives their lives: registration, scene placement,
 * activation, frame callbacks, timed invokes and destruction. A new behaviour goes through
 * AwakeAndEnable and Enable into the start queue; RunPendingStarts then calls Start and merges it
 * into the sorted pass lists that the three Run...Update methods walk. Leaving a pass only blanks
 * the entry, and the next merge closes the gap. Destroy queues a request that ProcessDestroys
 * carries out later. User callbacks can destroy or disable nearly anything, so the code holds Refs
 * across them and reads the state flags again afterwards.
 */
#include "engine/core/World.h"

#include <cxxabi.h>

#include <algorithm>
#include <typeinfo>

#include "engine/app/Debug.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ExecutionOrder.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/MainThread.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Time.h"

namespace engine::detail {

// Raw view of the current world's m_SlotIds. It points into a vector that may reallocate when it
// grows, so SyncSlotTable has to run after each change of size.
const int* s_SlotIds = nullptr;
std::uint32_t s_SlotCount = 0;

// Set at the start of the constructor and cleared by the destructor only if it still names that
// world.
World* World::s_Current = nullptr;

namespace {

// Gives the dynamic type's readable name, or the raw one if demangling fails. __cxa_demangle
// allocates its result with malloc, so it is copied and then released with free, which accepts
// null.
std::string TypeName(const Object& obj) {
    const char* raw = typeid(obj).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(raw, nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : raw;
    std::free(demangled);
    return name;
}

// Equal orders count as neither less nor greater, so a stable sort leaves them as they stood in
// the list.
bool OrderLess(const Behaviour* a, const Behaviour* b) {
    if (a->executionOrder() != b->executionOrder()) return a->executionOrder() < b->executionOrder();
    return false;
}

// Stable sort by execution order (creation order breaks ties since lists are built in it).
void SortByOrder(std::vector<Ref<Behaviour>>& list) {
    std::stable_sort(list.begin(), list.end(), [](const Ref<Behaviour>& a, const Ref<Behaviour>& b) {
        const Behaviour* pa = a.Get();
        const Behaviour* pb = b.Get();
        // Dead references go behind the live ones, and two dead ones compare as equal, which keeps
        // this a valid ordering for the sort.
        if (!pa || !pb) return pa != nullptr && pb == nullptr;
        return OrderLess(pa, pb);
    });
}

// Runs a user callback and turns anything it throws into a logged error, so the loop or state
// change around it carries on with the next step.
template <class F>
void Guard(Object* where, const char* callback, F&& f) {
    try {
        f();
    } catch (...) {
        World::ReportException(std::current_exception(), where, callback);
    }
}

}  // namespace

void ReportHandlerException(std::exception_ptr error, const char* context) {
    Debug::LogException(error, context);
}

// With an object the context reads like "at Player.Update on 'Hero'", and the last part is dropped
// for an unnamed one. Without an object it is just "at Update".
void World::ReportException(std::exception_ptr error, const Object* where, const char* callback) {
    std::string context;
    if (where) {
        context = "at " + TypeName(*where) + "." + callback;
        if (!where->name().empty()) context += " on '" + where->name() + "'";
    } else {
        context = std::string("at ") + callback;
    }
    Debug::LogException(error, context);
}

// The first scene becomes the active one, so a root object created right away has somewhere to go.
World::World() : m_Routines(std::make_unique<RoutineScheduler>()) {
    s_Current = this;
    SceneRecord& first = CreateScene("Untitled", "", -1);
    m_ActiveScene = first.handle;
}

// Teardown comes first because it runs OnDisable and OnDestroy callbacks, which must still find a
// current world, and because it uses the scheduler. The global slot view is dropped last, once the
// vector behind it is empty.
World::~World() {
    DestroyEverything();
    m_Routines.reset();
    m_Slots.clear();
    m_SlotIds.clear();
    if (s_Current == this) s_Current = nullptr;
    s_SlotIds = nullptr;
    s_SlotCount = 0;
}

// Gate for calls that need a live world on the main thread. It logs the reason under the caller's
// name and returns null, so callers have to check the result.
World* World::Require(std::string_view what) {
    if (!s_Current) {
        Debug::LogError(std::string(what) + " needs a running engine host");
        return nullptr;
    }
    if (!MainThread::IsMainThread()) {
        Debug::LogError(std::string(what) + " is only allowed on the main thread");
        return nullptr;
    }
    return s_Current;
}

// ---------------------------------------------------------------- objects

void World::SyncSlotTable() {
    s_SlotIds = m_SlotIds.data();
    s_SlotCount = static_cast<std::uint32_t>(m_SlotIds.size());
}

// Takes ownership and returns a raw pointer that stays good until FreeObject. The slot freed last
// is reused first: after freeing 2 and then 4, the next object gets 4 and the one after it 2.
// m_Slots and m_SlotIds grow together, so one index fits both.
Object* World::Register(std::unique_ptr<Object> obj) {
    std::uint32_t slot;
    if (!m_FreeSlots.empty()) {
        slot = m_FreeSlots.back();
        m_FreeSlots.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(m_Slots.size());
        m_Slots.emplace_back();
        m_SlotIds.push_back(0);
    }
    Object* raw = obj.get();
    raw->m_Slot = slot;
    // Slots are reused, so a slot number alone does not identify an object. This table tells the
    // occupants apart, with 0 marking an empty slot.
    m_SlotIds[slot] = raw->m_InstanceID;
    m_Slots[slot].object = std::move(obj);
    SyncSlotTable();
    return raw;
}

// Last step of each destruction path. It calls neither OnDisable nor OnDestroy; DestroySceneObject
// and DestroyComponent do that before they come here.
void World::FreeObject(Object* obj) {
    const std::uint32_t slot = obj->m_Slot;
    // An object whose slot does not lead back to it is ignored, for instance when its own
    // destructor calls in again after the slot was emptied below.
    if (slot >= m_Slots.size() || m_Slots[slot].object.get() != obj) return;
    obj->m_Destroying = true;
    // The pass lists hold plain pointers, so the behaviour must leave them before its memory goes.
    if (auto* b = dynamic_cast<Behaviour*>(obj)) Unschedule(b);
    Guard(obj, "OnObjectDestroyed", [&] { obj->OnObjectDestroyed(); });
    // The slot is emptied and put back on the free list before the destructor runs. Code in the
    // destructor therefore no longer finds the object in the table, and may even register a new
    // one in the same slot.
    std::unique_ptr<Object> owned = std::move(m_Slots[slot].object);
    m_SlotIds[slot] = 0;
    obj->m_Slot = UINT32_MAX;
    m_FreeSlots.push_back(slot);
    owned.reset();
}

// Only queues the request. A delay of 2.5 at time 10 falls due at 12.5; zero or negative delays
// fall due at the next ProcessDestroys. The queue holds a Ref, so repeated requests, or an object
// that dies earlier by another route, do no harm.
void World::Destroy(Object* obj, float delaySeconds) {
    if (!obj || obj->m_Destroying) return;
    if (dynamic_cast<Transform*>(obj)) {
        Debug::LogError("Destroying the Transform component is not permitted; destroy the scene object instead");
        return;
    }
    const double delay = delaySeconds > 0.0f ? delaySeconds : 0.0;
    m_PendingDestroys.push_back(PendingDestroy{Ref<Object>(obj), Time::timeAsDouble() + delay});
}

// Chooses the path by kind. Scene objects take their whole subtree along, components leave their
// owner, and other objects are freed directly without lifecycle callbacks.
void World::DestroyImmediate(Object* obj) {
    if (!obj || obj->m_Destroying) return;
    if (auto* so = dynamic_cast<SceneObject*>(obj)) {
        DestroySceneObject(so);
    } else if (auto* component = dynamic_cast<Component*>(obj)) {
        if (dynamic_cast<Transform*>(component)) {
            Debug::LogError("Destroying the Transform component is not permitted; destroy the scene object instead");
            return;
        }
        DestroyComponent(component);
    } else {
        FreeObject(obj);
    }
}

void World::ProcessDestroys() {
    // A callback run here may call Destroy with no delay, and that request is due at once, so the
    // queue is split again. The limit of 64 rounds ends a chain that keeps feeding itself; what is
    // left waits for the next call.
    for (int pass = 0; pass < 64 && !m_PendingDestroys.empty(); ++pass) {
        const double now = Time::timeAsDouble();
        std::vector<PendingDestroy> due;
        std::vector<PendingDestroy> later;
        for (PendingDestroy& d : m_PendingDestroys) (d.time <= now ? due : later).push_back(std::move(d));
        // The queue is put back before anything is destroyed, so requests made by callbacks are
        // appended to it and not overwritten.
        m_PendingDestroys = std::move(later);
        if (due.empty()) return;
        for (PendingDestroy& d : due)
            if (Object* obj = d.object.Get()) DestroyImmediate(obj);
    }
}

// Lists a parent ahead of its children. DestroySceneObject relies on this when it walks the list
// backwards to free children first.
void World::CollectSubtree(Transform* node, std::vector<Transform*>& out) const {
    out.push_back(node);
    for (Transform* child : node->m_Children) CollectSubtree(child, out);
}

// Finds the list that holds the node: the parent's children, or the scene's roots for a node
// without parent. It reads m_Parent and the scene handle, so callers must use it before they
// change either. Null means the scene is unknown.
std::vector<Transform*>* World::SiblingList(const Transform* node) {
    if (node->m_Parent) return &node->m_Parent->m_Children;
    SceneRecord* scene = FindScene(node->m_SceneObject->m_SceneHandle);
    return scene ? &scene->roots : nullptr;
}

// Works in two stages: first the callbacks for the whole subtree, in execution order, then the
// unlinking and freeing. During the callbacks the objects of the subtree are thus still in memory.
void World::DestroySceneObject(SceneObject* obj) {
    std::vector<Transform*> nodes;
    CollectSubtree(obj->m_Transform, nodes);
    std::vector<Ref<Behaviour>> behaviours;
    for (Transform* node : nodes) {
        SceneObject* so = node->m_SceneObject;
        // Marked before any callback runs. Destroy, SetActive and Reparent test this flag, so a
        // callback cannot destroy, toggle or move a part of the dying subtree.
        so->m_Destroying = true;
        for (Component* c : so->m_Components) {
            c->m_Destroying = true;
            if (auto* b = dynamic_cast<Behaviour*>(c)) behaviours.emplace_back(b);
        }
    }
    SortByOrder(behaviours);
    for (auto& ref : behaviours)
        if (Behaviour* b = ref.Get(); b && b->m_EnableCalled) Disable(b);
    // Comes after all OnDisable calls, so coroutines and invokes started in OnDisable are stopped
    // as well.
    for (auto& ref : behaviours) {
        if (Behaviour* b = ref.Get()) {
            b->StopAllCoroutines();
            CancelInvokes(b, {}, true);
        }
    }
    // A behaviour that never had Awake gets no OnDestroy either.
    for (auto& ref : behaviours)
        if (Behaviour* b = ref.Get(); b && b->m_Awoken) Guard(b, "OnDestroy", [&] { b->OnDestroy(); });

    // The root may already be gone if a callback tore down an ancestor.
    if (!Ref<SceneObject>(obj)) return;
    Transform* root = obj->m_Transform;
    Transform* parent = root->m_Parent;
    // The sibling list is found through m_Parent, so the root must be taken out before that
    // pointer is cleared.
    if (auto* siblings = SiblingList(root)) std::erase(*siblings, root);
    root->m_Parent = nullptr;

    // The first list dates from before the callbacks, so the subtree is collected again as it
    // stands now.
    nodes.clear();
    CollectSubtree(root, nodes);
    // Backwards means children before parents. For A with children B and C, and D under B, the
    // list is A, B, D, C and the freeing order C, D, B, A. Components also go last to first, so
    // the transform at index 0 is freed after the others.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        SceneObject* so = (*it)->m_SceneObject;
        // The object lets go of its components before they are freed, so a hook that looks at it
        // finds an empty list and no pointers to freed memory.
        std::vector<Component*> components = std::move(so->m_Components);
        so->m_Components.clear();
        so->m_Transform = nullptr;
        for (auto c = components.rbegin(); c != components.rend(); ++c) FreeObject(*c);
        FreeObject(so);
    }
    if (parent && !parent->m_SceneObject->m_Destroying) NotifyChildrenChanged(parent);
}

// The callbacks may tear down the owning object and this component with it, so the Ref is tested
// after each of them before the component is touched again.
void World::DestroyComponent(Component* component) {
    component->m_Destroying = true;
    Ref<Component> ref(component);
    if (auto* b = dynamic_cast<Behaviour*>(component)) {
        if (b->m_EnableCalled) Disable(b);
        if (!ref) return;
        b->StopAllCoroutines();
        CancelInvokes(b, {}, true);
        if (b->m_Awoken) Guard(b, "OnDestroy", [&] { b->OnDestroy(); });
        if (!ref) return;
    }
    std::erase(component->m_SceneObject->m_Components, component);
    FreeObject(component);
}

// Results follow the hierarchy: scene by scene, an object, then its components, then its children.
// Objects that are neither come last. With firstOnly the result holds one entry at most.
std::vector<Object*> World::FindObjects(Object::Matcher matcher, bool includeInactive, bool firstOnly) {
    std::vector<Object*> found;
    bool stop = false;
    auto visit = [&](auto&& self, Transform* node) -> void {
        SceneObject* so = node->m_SceneObject;
        // The early returns below leave only one level of the recursion, so the stop flag is
        // tested on entry to make the pending siblings return too.
        if (stop || so->m_Destroying) return;
        // Skipping an inactive node skips its descendants as well, which cannot be active in the
        // hierarchy below it.
        if (!includeInactive && !so->m_ActiveInHierarchy) return;
        if (matcher(so)) {
            found.push_back(so);
            if (firstOnly) { stop = true; return; }
        }
        for (Component* c : so->m_Components) {
            if (matcher(c)) {
                found.push_back(c);
                if (firstOnly) { stop = true; return; }
            }
        }
        for (Transform* child : node->m_Children) self(self, child);
    };
    for (auto& scene : m_Scenes) {
        if (!scene->loaded) continue;
        for (Transform* root : scene->roots) visit(visit, root);
        if (stop) return found;
    }
    std::vector<Object*> others;
    for (Slot& slot : m_Slots) {
        Object* obj = slot.object.get();
        if (!obj || obj->m_Destroying) continue;
        if (dynamic_cast<SceneObject*>(obj) || dynamic_cast<Component*>(obj)) continue;
        if (matcher(obj)) others.push_back(obj);
    }
    // Slot order depends on which slots happened to be reused, so the instance id is used to give
    // a repeatable order.
    std::sort(others.begin(), others.end(),
              [](const Object* a, const Object* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    for (Object* obj : others) {
        found.push_back(obj);
        if (firstOnly) break;
    }
    return found;
}

// ---------------------------------------------------------------- scenes

SceneRecord& World::CreateScene(std::string name, std::string path, int buildIndex) {
    auto record = std::make_unique<SceneRecord>();
    record->handle = m_NextSceneHandle++;
    record->name = std::move(name);
    record->path = std::move(path);
    record->buildIndex = buildIndex;
    // Records live behind unique_ptr, so this reference stays valid while m_Scenes grows or
    // shifts, until RemoveScene drops the record.
    SceneRecord& ref = *record;
    // The kept-across-loads scene stays last.
    if (m_DontDestroyHandle != 0)
        m_Scenes.insert(m_Scenes.end() - 1, std::move(record));
    else
        m_Scenes.push_back(std::move(record));
    return ref;
}

SceneRecord* World::FindScene(int handle) {
    for (auto& scene : m_Scenes)
        if (scene->handle == handle) return scene.get();
    return nullptr;
}

SceneRecord& World::DontDestroyScene() {
    if (SceneRecord* existing = FindScene(m_DontDestroyHandle)) return *existing;
    SceneRecord& scene = CreateScene("DontDestroyOnLoad", "", -1);
    scene.dontDestroyOnLoad = true;
    // Stored only after CreateScene has returned. A handle set earlier would make CreateScene
    // insert this scene before the last one instead of at the end. Zero means there is no such
    // scene yet.
    m_DontDestroyHandle = scene.handle;
    return scene;
}

void World::UnloadSceneObjects(int handle) {
    // Callbacks may put new roots into the scene while it is emptied, so it is swept up to 16
    // times. The roots are copied into Refs because destroying one edits the list, and the scene
    // is looked up again each time because a callback may have removed it.
    for (int pass = 0; pass < 16; ++pass) {
        SceneRecord* scene = FindScene(handle);
        if (!scene || scene->roots.empty()) break;
        std::vector<Ref<SceneObject>> roots;
        for (Transform* root : scene->roots) roots.emplace_back(root->m_SceneObject);
        for (auto& root : roots)
            if (SceneObject* so = root.Get()) DestroySceneObject(so);
    }
    if (SceneRecord* scene = FindScene(handle)) scene->loaded = false;
}

// Drops the record only. Objects still listed in it would keep a handle that FindScene no longer
// resolves, so UnloadSceneObjects belongs before this.
void World::RemoveScene(int handle) {
    std::erase_if(m_Scenes, [&](const std::unique_ptr<SceneRecord>& s) { return s->handle == handle; });
    if (m_DontDestroyHandle == handle) m_DontDestroyHandle = 0;
}

void World::DontDestroyOnLoad(Object* obj) {
    SceneObject* so = dynamic_cast<SceneObject*>(obj);
    if (!so) {
        if (auto* c = dynamic_cast<Component*>(obj)) so = c->m_SceneObject;
    }
    if (!so) return;  // assets are not part of any scene
    if (so->m_Destroying) return;
    Transform* t = so->m_Transform;
    if (t->m_Parent) {
        Debug::LogWarning("DontDestroyOnLoad only works for root objects or components on root objects");
        return;
    }
    SceneRecord& target = DontDestroyScene();
    if (so->m_SceneHandle == target.handle) return;
    // Must happen before MoveToScene, since the old root list is found through the object's
    // current scene handle.
    if (auto* siblings = SiblingList(t)) std::erase(*siblings, t);
    target.roots.push_back(t);
    MoveToScene(t, target.handle);
}

// Each object stores its own scene handle, so a move has to rewrite the whole subtree.
void World::MoveToScene(Transform* node, int handle) {
    node->m_SceneObject->m_SceneHandle = handle;
    for (Transform* child : node->m_Children) MoveToScene(child, handle);
}

// ---------------------------------------------------------------- hierarchy

void World::PlaceNewObject(SceneObject* obj, Transform* parent) {
    Transform* t = obj->m_Transform;
    // Attaching to a dying parent would doom the new object too, so it becomes a root instead.
    if (parent && parent->m_SceneObject->m_Destroying) {
        Debug::LogWarning("'" + obj->name() + "' was not parented to '" + parent->m_SceneObject->name() +
                          "', which is being destroyed");
        parent = nullptr;
    }
    if (parent) {
        t->m_Parent = parent;
        parent->m_Children.push_back(t);
        obj->m_SceneHandle = parent->m_SceneObject->m_SceneHandle;
        obj->m_ActiveInHierarchy = parent->m_SceneObject->m_ActiveInHierarchy;
        t->MarkDirty();
    } else {
        // A root goes to the scene being built, else to the active one, else to the last loaded
        // ordinary scene in the list. If none exists, a fresh scene is made and becomes active.
        SceneRecord* scene = m_BuildingScene ? FindScene(m_BuildingScene) : nullptr;
        if (!scene) scene = FindScene(m_ActiveScene);
        if (!scene) {
            for (auto& candidate : m_Scenes)
                if (candidate->loaded && !candidate->dontDestroyOnLoad) scene = candidate.get();
        }
        if (!scene) {
            SceneRecord& fresh = CreateScene("Untitled", "", -1);
            m_ActiveScene = fresh.handle;
            scene = &fresh;
        }
        scene->roots.push_back(t);
        obj->m_SceneHandle = scene->handle;
        obj->m_ActiveInHierarchy = true;
    }
    if (m_BatchDepth > 0) m_BatchCreated.emplace_back(obj);
    if (parent) NotifyChildrenChanged(parent);
}

// Returns false when the move is refused, and also when the child did not survive the callbacks
// the move caused. The sibling position is not kept: the child goes to the end of its new list.
bool World::Reparent(Transform* child, Transform* parent) {
    SceneObject* so = child->m_SceneObject;
    if (so->m_Destroying) {
        Debug::LogError("Cannot change the parent of '" + so->name() + "' while it is being destroyed");
        return false;
    }
    if (parent && parent->m_SceneObject->m_Destroying) {
        Debug::LogError("Cannot parent '" + so->name() + "' to '" + parent->m_SceneObject->name() +
                        "', which is being destroyed");
        return false;
    }
    if (parent == child->m_Parent) return true;
    // Climbs from the new parent to the root to keep the hierarchy free of loops. With A over B
    // over C, putting A under C visits C, B and then A, and is refused.
    for (Transform* p = parent; p; p = p->m_Parent) {
        if (p == child) {
            Debug::LogError("Cannot parent '" + so->name() + "' to itself or one of its descendants");
            return false;
        }
    }
    Transform* old = child->m_Parent;
    // Has to precede the change of m_Parent, which decides the list being searched.
    if (auto* siblings = SiblingList(child)) std::erase(*siblings, child);
    child->m_Parent = parent;
    if (parent) {
        parent->m_Children.push_back(child);
        MoveToScene(child, parent->m_SceneObject->m_SceneHandle);
    } else if (SceneRecord* scene = FindScene(so->m_SceneHandle)) {
        scene->roots.push_back(child);
    }
    child->MarkDirty();
    // From here on Awake, OnEnable, OnDisable and the change notifications may run, and any of
    // them can destroy the child. The Ref carries that outcome into the return value.
    Ref<SceneObject> keep(so);
    RefreshActiveState(so);
    if (old && Ref<Transform>(old)) NotifyChildrenChanged(old);
    if (parent && Ref<Transform>(parent)) NotifyChildrenChanged(parent);
    return static_cast<bool>(keep);
}

// Zero stands for the first place and also for a node found in no list. The cast is only needed to
// reach SiblingList; nothing is modified.
int World::SiblingIndex(const Transform* child) const {
    auto* self = const_cast<World*>(this);
    auto* siblings = self->SiblingList(child);
    if (!siblings) return 0;
    auto it = std::find(siblings->begin(), siblings->end(), child);
    return it == siblings->end() ? 0 : static_cast<int>(it - siblings->begin());
}

void World::SetSiblingIndex(Transform* child, int index) {
    auto* siblings = SiblingList(child);
    if (!siblings) return;
    auto it = std::find(siblings->begin(), siblings->end(), child);
    if (it == siblings->end()) return;
    const auto oldIndex = it - siblings->begin();
    siblings->erase(it);
    // The index counts positions after the removal. Moving A to 2 in A, B, C, D first leaves B, C,
    // D and then gives B, C, A, D. An index of 99 becomes 3, the end, and a negative one becomes
    // 0.
    index = std::clamp(index, 0, static_cast<int>(siblings->size()));
    siblings->insert(siblings->begin() + index, child);
    // A new order of children is a change of the children (layout groups re-arrange).
    if (index != oldIndex && child->m_Parent) NotifyChildrenChanged(child->m_Parent);
}

// Stores the object's own wish; the effective state also depends on its ancestors. Under an
// inactive parent only the stored flag changes and no callback runs.
void World::SetActive(SceneObject* obj, bool value) {
    if (obj->m_ActiveSelf == value) return;
    if (obj->m_Destroying) return;
    obj->m_ActiveSelf = value;
    RefreshActiveState(obj);
}

void World::RefreshActiveState(SceneObject* obj) {
    Transform* t = obj->m_Transform;
    const bool parentActive = !t->m_Parent || t->m_Parent->m_SceneObject->m_ActiveInHierarchy;
    const bool state = parentActive && obj->m_ActiveSelf;
    if (state == obj->m_ActiveInHierarchy) return;

    // All flags in the subtree are updated before the first callback, so no callback sees a
    // half-switched hierarchy.
    std::vector<Transform*> changed;
    auto visit = [&](auto&& self, Transform* node, bool parentState) -> void {
        SceneObject* so = node->m_SceneObject;
        const bool s = parentState && so->m_ActiveSelf;
        // A child whose state stays the same ends the descent. If P is switched off and its child
        // A was already off by itself, nothing below A is visited, and nothing there gets
        // OnDisable twice.
        if (s == so->m_ActiveInHierarchy) return;
        so->m_ActiveInHierarchy = s;
        changed.push_back(node);
        for (Transform* child : node->m_Children) self(self, child, s);
    };
    visit(visit, t, parentActive);

    std::vector<Ref<Behaviour>> behaviours;
    for (Transform* node : changed)
        for (Component* c : node->m_SceneObject->m_Components)
            if (auto* b = dynamic_cast<Behaviour*>(c)) behaviours.emplace_back(b);
    SortByOrder(behaviours);

    if (state) {
        for (auto& ref : behaviours) {
            Behaviour* b = ref.Get();
            // Behaviours still in a batch are left to EndBatch, so they are not woken before the
            // batch is complete.
            if (!b || b->m_InBatch || b->m_Destroying) continue;
            // An earlier callback in this loop may have switched the object off again.
            if (!b->m_SceneObject->m_ActiveInHierarchy) continue;
            AwakeAndEnable(b);
        }
    } else {
        for (auto& ref : behaviours) {
            Behaviour* b = ref.Get();
            if (!b) continue;
            if (b->m_EnableCalled && !b->m_SceneObject->m_ActiveInHierarchy) Disable(b);
            // Looked up again because OnDisable may have destroyed the behaviour. This also covers
            // components that were not enabled: their coroutines end with the object, whereas
            // SetEnabled(false) does not stop coroutines here.
            if (Behaviour* still = ref.Get(); still && !still->m_SceneObject->m_ActiveInHierarchy)
                still->StopAllCoroutines();
        }
    }
}

// Tells the transform itself first, then the enabled behaviours on the same object; ancestors hear
// nothing. The behaviours are gathered beforehand because a handler may add or remove components.
void World::NotifyChildrenChanged(Transform* parent) {
    parent->OnChildrenChanged();
    std::vector<Ref<Behaviour>> behaviours;
    for (Component* c : parent->m_SceneObject->m_Components)
        if (auto* b = dynamic_cast<Behaviour*>(c); b && b->m_EnableCalled) behaviours.emplace_back(b);
    if (behaviours.empty()) return;
    SortByOrder(behaviours);
    for (auto& ref : behaviours)
        if (Behaviour* b = ref.Get(); b && b->m_EnableCalled)
            Guard(b, "OnTransformChildrenChanged", [&] { b->OnTransformChildrenChanged(); });
}

// Swaps the transform while the object keeps its place in the hierarchy, its local pose and its
// children. The transform sits at index 0 of m_Components, and this keeps it so.
void World::ReplaceTransform(SceneObject* obj, std::unique_ptr<Transform> replacement) {
    Transform* old = obj->m_Transform;
    Transform* t = replacement.get();
    t->m_SceneObject = obj;
    t->m_Parent = old->m_Parent;
    t->m_Children = std::move(old->m_Children);
    old->m_Children.clear();
    t->m_LocalPosition = old->m_LocalPosition;
    t->m_LocalRotation = old->m_LocalRotation;
    t->m_LocalScale = old->m_LocalScale;
    for (Transform* child : t->m_Children) child->m_Parent = t;
    // The old transform still has its parent link, so it can lead to the list. Replacing in place
    // keeps the sibling index.
    if (auto* siblings = SiblingList(old)) std::replace(siblings->begin(), siblings->end(), old, t);
    Register(std::move(replacement));
    obj->m_Components[0] = t;
    obj->m_Transform = t;
    t->m_WorldDirty = false;
    t->MarkDirty();
    // Freed only now that the children, the sibling list, the component list and the object all
    // point at the new transform.
    FreeObject(old);
    t->OnReplacedTransform();
}

// ---------------------------------------------------------------- lifecycle

void World::OnComponentAdded(Component* component, FrameCallbackMask frameCallbacks) {
    auto* b = dynamic_cast<Behaviour*>(component);
    if (!b) return;
    // Bit k stands for frame pass k. MergePendingInserts adds the behaviour only to passes whose
    // bit is set, so a mask of 0 means it is in none.
    b->m_FrameCallbacks = frameCallbacks;
    b->m_Order = ExecutionOrder::GetFor(component->m_TypeId);
    // Grows with each added behaviour and decides between equal execution orders in the pass
    // lists.
    b->m_Sequence = ++m_NextSequence;
    // Inside a batch Awake has to wait until the outermost EndBatch, when the whole group exists.
    if (m_BatchDepth > 0) {
        b->m_InBatch = true;
        m_BatchBehaviours.emplace_back(b);
        return;
    }
    if (component->m_SceneObject->m_ActiveInHierarchy) AwakeAndEnable(b);
}

// Awake runs once, even for a disabled behaviour, provided its object is active. The flag is set
// before the call, so a nested activation from within Awake does not run it again.
void World::AwakeAndEnable(Behaviour* b) {
    Ref<Behaviour> ref(b);
    if (!b->m_Awoken) {
        b->m_Awoken = true;
        Guard(b, "Awake", [&] { b->Awake(); });
        if (!ref) return;
    }
    // Read after Awake on purpose, since Awake may have disabled the behaviour, switched off its
    // object or already led to Enable.
    if (b->m_Enabled && !b->m_EnableCalled && !b->m_Destroying && b->m_SceneObject->m_ActiveInHierarchy) Enable(b);
}

// The flag and the queueing come before OnEnable. If OnEnable disables the behaviour, Disable then
// finds both in place and can undo them.
void World::Enable(Behaviour* b) {
    b->m_EnableCalled = true;
    Schedule(b);
    Guard(b, "OnEnable", [&] { b->OnEnable(); });
}

// The flag is cleared before OnDisable, so switching off again from inside the callback does not
// call it a second time.
void World::Disable(Behaviour* b) {
    b->m_EnableCalled = false;
    Unschedule(b);
    Guard(b, "OnDisable", [&] { b->OnDisable(); });
}

void World::SetEnabled(Behaviour* b, bool value) {
    if (b->m_Enabled == value) return;
    b->m_Enabled = value;
    // In a batch only the wish is recorded; EndBatch reads it through AwakeAndEnable.
    if (b->m_Destroying || b->m_InBatch) return;
    if (value) {
        if (b->m_SceneObject->m_ActiveInHierarchy) AwakeAndEnable(b);
    } else if (b->m_EnableCalled) {
        Disable(b);
    }
}

void World::StopRoutinesOf(Behaviour* behaviour) { behaviour->StopAllCoroutines(); }

void World::Schedule(Behaviour* b) {
    // A behaviour that has not started waits for Start and joins the passes afterwards. One that
    // is merely enabled again goes straight to the insert queue and gets no second Start. The
    // flags prevent double queueing.
    if (!b->m_Started) {
        if (!b->m_StartQueued) {
            b->m_StartQueued = true;
            m_PendingStart.emplace_back(b);
        }
    } else if (!b->m_Scheduled && !b->m_PendingInsert) {
        b->m_PendingInsert = true;
        m_PendingInsert.emplace_back(b);
    }
}

void World::Unschedule(Behaviour* b) {
    if (b->m_Scheduled) {
        b->m_Scheduled = false;
        // Entries are blanked and not erased, because this may be called while a pass is walking
        // the list, and erasing would shift the others and spoil their stored indices. An index of
        // -1 means the behaviour is not in that pass.
        for (int k = 0; k < kFramePassCount; ++k) {
            int& index = b->m_PassIndex[k];
            if (index < 0) continue;
            m_Passes[k].list[static_cast<std::size_t>(index)].behaviour = nullptr;
            ++m_Passes[k].holes;
            index = -1;
        }
    }
    // The Ref stays in the insert queue; with the flag cleared the merge passes over it.
    b->m_PendingInsert = false;
}

void World::RunPendingStarts() {
    // A Start may create or enable further behaviours, which then start in the next round of the
    // same call. After 64 rounds the rest waits for the next call.
    for (int pass = 0; pass < 64 && !m_PendingStart.empty(); ++pass) {
        std::vector<Ref<Behaviour>> list = std::move(m_PendingStart);
        m_PendingStart.clear();
        SortByOrder(list);
        for (auto& ref : list) {
            Behaviour* b = ref.Get();
            if (!b) continue;
            // Cleared even when Start is skipped below. A behaviour disabled before its Start can
            // then be queued again by the next Enable.
            b->m_StartQueued = false;
            if (!b->m_EnableCalled || b->m_Started) continue;
            b->m_Started = true;
            Guard(b, "Start", [&] { b->Start(); });
            // Start may have disabled its behaviour, or disabled and enabled it again, in which
            // case Schedule has already queued it.
            if (Behaviour* s = ref.Get(); s && s->m_EnableCalled && !s->m_Scheduled && !s->m_PendingInsert) {
                s->m_PendingInsert = true;
                m_PendingInsert.emplace_back(s);
            }
        }
    }
    MergePendingInserts();
}

// This shifts and reallocates the pass lists, so it must not run while a pass is being walked.
void World::MergePendingInserts() {
    std::vector<Behaviour*> added;
    if (!m_PendingInsert.empty()) {
        for (auto& ref : m_PendingInsert) {
            Behaviour* b = ref.Get();
            // Disabling and enabling before a merge leaves two Refs to one behaviour in the queue.
            // The first clears the flag and the second is skipped here.
            if (!b || !b->m_PendingInsert) continue;
            b->m_PendingInsert = false;
            if (!b->m_Scheduled && b->m_EnableCalled) {
                b->m_Scheduled = true;
                added.push_back(b);
            }
        }
        m_PendingInsert.clear();
    }
    auto less = [](const Behaviour* a, const Behaviour* b) {
        if (a->m_Order != b->m_Order) return a->m_Order < b->m_Order;
        return a->m_Sequence < b->m_Sequence;
    };
    std::sort(added.begin(), added.end(), less);
    const auto entryLess = [&less](const PassEntry& a, const PassEntry& b) { return less(a.behaviour, b.behaviour); };
    for (int k = 0; k < kFramePassCount; ++k) {
        Pass& pass = m_Passes[k];
        bool reindex = false;
        // Holes have to go first, because the comparison used by the merge dereferences both
        // entries.
        if (pass.holes > 0) {
            std::erase_if(pass.list, [](const PassEntry& entry) { return entry.behaviour == nullptr; });
            pass.holes = 0;
            reindex = true;
        }
        const std::size_t mid = pass.list.size();
        for (Behaviour* b : added)
            if (b->m_FrameCallbacks & (1u << k)) pass.list.push_back({b, ResolveFrameCall(b, static_cast<FramePass>(k))});
        if (pass.list.size() > mid) {
            // Both halves are already sorted, so a merge is enough. Orders -10, 0, 100 with 0 and
            // 50 added become -10, 0, 0, 50, 100, the newer 0 after the older one.
            std::inplace_merge(pass.list.begin(), pass.list.begin() + static_cast<std::ptrdiff_t>(mid),
                               pass.list.end(), entryLess);
            reindex = true;
        }
        // Unschedule finds entries through these indices, so they must match the positions
        // whenever the list has shifted.
        if (reindex)
            for (std::size_t i = 0; i < pass.list.size(); ++i)
                pass.list[i].behaviour->m_PassIndex[k] = static_cast<int>(i);
    }
}

namespace {

// The function a virtual callback of `b` lands in, taken from its class's table once, when the
// behaviour joins a pass; GCC hands it out for a bound member pointer. Elsewhere a small function
// makes the virtual call.
template <void (Behaviour::*Callback)()>
void CallVirtual(Behaviour* b) {
    (b->*Callback)();
}

template <void (Behaviour::*Callback)()>
World::FrameCall Resolve([[maybe_unused]] Behaviour* b) {
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
#pragma GCC diagnostic ignored "-Wold-style-cast"
    // The lookup uses the class that b has at this moment, so b must be fully constructed; inside
    // a base constructor it would yield the base's function.
    return (World::FrameCall)(b->*Callback);
#pragma GCC diagnostic pop
#else
    return &CallVirtual<Callback>;
#endif
}

}  // namespace

World::FrameCall World::ResolveFrameCall(Behaviour* b, FramePass pass) {
    switch (pass) {
    case kFixedUpdatePass: return Resolve<&Behaviour::FixedUpdate>(b);
    case kUpdatePass: return Resolve<&Behaviour::Update>(b);
    case kLateUpdatePass: return Resolve<&Behaviour::LateUpdate>(b);
    case kFramePassCount: break;
    }
    return &CallVirtual<&Behaviour::Update>;
}

// Blanked entries are not counted: 10 entries with 3 holes give 7.
std::size_t World::PassLength(FramePass pass) const { return m_Passes[pass].list.size() - m_Passes[pass].holes; }

// Walks one pass. A behaviour disabled earlier in the same pass is skipped, as its entry is
// already blank. The try block sits inside the loop, so one failing behaviour does not end the
// pass. If the callback blanked its own entry before throwing, the object may be gone, and the
// error is reported without it.
#define DIRUDU_RUN_PASS(pass, label)                                                                  \
    std::vector<PassEntry>& list = m_Passes[pass].list;                                                \
    for (std::size_t i = 0, n = list.size(); i < n; ++i) {                                             \
        const PassEntry entry = list[i];                                                               \
        if (!entry.behaviour) continue;                                                                \
        try {                                                                                          \
            entry.call(entry.behaviour);                                                               \
        } catch (...) {                                                                                \
            ReportException(std::current_exception(), list[i].behaviour == entry.behaviour ? entry.behaviour : nullptr, \
                            label);                                                                    \
        }                                                                                              \
    }

void World::RunFixedUpdate() { DIRUDU_RUN_PASS(kFixedUpdatePass, "FixedUpdate") }
void World::RunUpdate() { DIRUDU_RUN_PASS(kUpdatePass, "Update") }
void World::RunLateUpdate() { DIRUDU_RUN_PASS(kLateUpdatePass, "LateUpdate") }

#undef DIRUDU_RUN_PASS

// Batches nest, and only the outermost one starts with empty lists.
void World::BeginBatch() {
    if (m_BatchDepth++ == 0) {
        m_BatchBehaviours.clear();
        m_BatchCreated.clear();
    }
}

void World::EndBatch() {
    // Inner calls just count down, and a call without a matching BeginBatch does nothing.
    if (m_BatchDepth == 0 || --m_BatchDepth > 0) return;
    // Taken out of the member before any Awake runs, so a callback can open a batch of its own.
    std::vector<Ref<Behaviour>> list = std::move(m_BatchBehaviours);
    m_BatchBehaviours.clear();
    m_BatchCreated.clear();
    // Cleared for the whole group before the first Awake, because SetEnabled and
    // RefreshActiveState pass over behaviours that still carry the flag.
    for (auto& ref : list)
        if (Behaviour* b = ref.Get()) b->m_InBatch = false;
    SortByOrder(list);
    for (auto& ref : list) {
        Behaviour* b = ref.Get();
        // Behaviours on inactive objects are left alone; RefreshActiveState wakes them when their
        // object becomes active.
        if (!b || b->m_Destroying || !b->m_SceneObject->m_ActiveInHierarchy) continue;
        AwakeAndEnable(b);
    }
}

// The mark is an earlier length of the list. With 5 objects created and a mark of 3 the last two
// are returned; a mark at or past the end gives none.
std::vector<Ref<SceneObject>> World::BatchCreatedSince(std::size_t mark) const {
    if (mark >= m_BatchCreated.size()) return {};
    return {m_BatchCreated.begin() + static_cast<std::ptrdiff_t>(mark), m_BatchCreated.end()};
}

// ---------------------------------------------------------------- invokes

struct World::InvokeEntry {
    Ref<Behaviour> owner;
    // Used only for comparing owners and not dereferenced, so it may outlive the behaviour.
    const Behaviour* ownerPtr;
    std::string name;
    std::shared_ptr<std::function<void()>> fn;
    double time;
    double rate;
    std::uint64_t sequence;
    bool cancelled = false;
};

// A positive rate repeats the call and any other value runs it once. Without a positive delay it
// is due immediately, but still waits for RunInvokes.
void World::AddInvoke(Behaviour* owner, std::string name, std::function<void()> fn, float delay, float rate) {
    auto entry = std::make_unique<InvokeEntry>();
    entry->owner = owner;
    entry->ownerPtr = owner;
    entry->name = std::move(name);
    entry->fn = std::make_shared<std::function<void()>>(std::move(fn));
    entry->time = Time::timeAsDouble() + (delay > 0.0f ? delay : 0.0);
    entry->rate = rate;
    entry->sequence = ++m_NextInvokeSequence;
    m_Invokes.push_back(std::move(entry));
}

// Only flags the entries, since RunInvokes may be holding pointers to them. They are erased at the
// end of RunInvokes.
void World::CancelInvokes(const Behaviour* owner, std::string_view name, bool all) {
    for (auto& e : m_Invokes)
        if (e->ownerPtr == owner && (all || e->name == name)) e->cancelled = true;
}

bool World::IsInvoking(const Behaviour* owner, std::string_view name, bool any) const {
    for (auto& e : m_Invokes)
        if (!e->cancelled && e->ownerPtr == owner && e->owner && (any || e->name == name)) return true;
    return false;
}

void World::RunInvokes() {
    if (m_Invokes.empty()) return;
    const double now = Time::timeAsDouble();
    // The due entries are fixed before any call. The pointers survive growth of m_Invokes because
    // each entry has its own allocation, and invokes added by a callback wait for the next run.
    std::vector<InvokeEntry*> due;
    for (auto& e : m_Invokes)
        if (!e->cancelled && e->time <= now) due.push_back(e.get());
    std::sort(due.begin(), due.end(), [](const InvokeEntry* a, const InvokeEntry* b) {
        return a->time != b->time ? a->time < b->time : a->sequence < b->sequence;
    });
    for (InvokeEntry* e : due) {
        if (e->cancelled) continue;
        Behaviour* owner = e->owner.Get();
        if (!owner) {
            e->cancelled = true;
            continue;
        }
        // A share of its own keeps the function alive while it runs, whatever happens to the
        // entry.
        std::shared_ptr<std::function<void()>> fn = e->fn;
        // Moves on from the planned time and not from now, so late frames cause no drift. Planned
        // at 1.0 with a rate of 0.5 and run at 2.2, it runs once and is next due at 1.5, that is,
        // on the following call. A single invoke is marked finished before it runs, so IsInvoking
        // no longer reports it from inside.
        if (e->rate > 0.0)
            e->time += e->rate;
        else
            e->cancelled = true;
        Guard(owner, "Invoke", [&] { (*fn)(); });
    }
    std::erase_if(m_Invokes, [](const std::unique_ptr<InvokeEntry>& e) { return e->cancelled || !e->owner; });
}

// ---------------------------------------------------------------- application messages

namespace {
// Collects behaviours on active objects in execution order. It does not look at whether they are
// enabled; the broadcasts test that just before each call, as an earlier handler may have changed
// it.
std::vector<Ref<Behaviour>> AwakeBehaviours(World& world) {
    std::vector<Ref<Behaviour>> result;
    for (Object* obj : world.FindObjects(&Object::IsA<Behaviour>, false, false)) {
        auto* b = static_cast<Behaviour*>(obj);
        result.emplace_back(b);
    }
    SortByOrder(result);
    return result;
}
}  // namespace

void World::BroadcastApplicationPause(bool paused) {
    for (auto& ref : AwakeBehaviours(*this))
        if (Behaviour* b = ref.Get(); b && b->isActiveAndEnabled())
            Guard(b, "OnApplicationPause", [&] { b->OnApplicationPause(paused); });
}

void World::BroadcastApplicationFocus(bool focused) {
    for (auto& ref : AwakeBehaviours(*this))
        if (Behaviour* b = ref.Get(); b && b->isActiveAndEnabled())
            Guard(b, "OnApplicationFocus", [&] { b->OnApplicationFocus(focused); });
}

void World::BroadcastApplicationQuit() {
    for (auto& ref : AwakeBehaviours(*this))
        if (Behaviour* b = ref.Get(); b && b->isActiveAndEnabled())
            Guard(b, "OnApplicationQuit", [&] { b->OnApplicationQuit(); });
}

// ---------------------------------------------------------------- teardown

void World::DestroyEverything() {
    m_TearingDown = true;
    // Callbacks may create objects while scenes are emptied, in this or another scene, so the
    // sweep is repeated up to 8 times.
    for (int pass = 0; pass < 8; ++pass) {
        std::vector<int> handles;
        for (auto& scene : m_Scenes)
            if (!scene->roots.empty()) handles.push_back(scene->handle);
        if (handles.empty()) break;
        for (int handle : handles) UnloadSceneObjects(handle);
    }
    if (m_Routines) m_Routines->StopAll();
    // Whatever the callbacks queued is dropped here, so nothing is left waiting for objects freed
    // below.
    m_PendingDestroys.clear();
    m_Invokes.clear();
    m_PendingStart.clear();
    m_PendingInsert.clear();
    m_BatchBehaviours.clear();
    m_BatchCreated.clear();
    for (int pass = 0; pass < 8; ++pass) {
        std::vector<Object*> live;
        for (Slot& slot : m_Slots)
            if (slot.object) live.push_back(slot.object.get());
        if (live.empty()) break;
        // What remains is freed from the highest instance id down. Refs are taken first because
        // freeing one object may free others in the list.
        std::sort(live.begin(), live.end(),
                  [](const Object* a, const Object* b) { return a->GetInstanceID() > b->GetInstanceID(); });
        std::vector<Ref<Object>> refs(live.begin(), live.end());
        for (auto& ref : refs)
            if (Object* obj = ref.Get()) FreeObject(obj);
    }
    for (Pass& pass : m_Passes) {
        pass.list.clear();
        pass.holes = 0;
    }
    m_TearingDown = false;
}

}  // namespace engine::detail
