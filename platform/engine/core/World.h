#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/FrameCallbacks.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine::detail {

class RoutineScheduler;

struct SceneRecord {
    int handle = 0;
    std::string name;
    std::string path;
    int buildIndex = -1;
    bool loaded = true;
    bool dontDestroyOnLoad = false;
    std::vector<Transform*> roots;
};

// Everything the running host owns: objects, scenes, the behaviour lists, deferred destroys,
// invokes and routines. Engine internal; one exists while a Host exists.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current() { return s_Current; }
    // The current world, or nullptr after logging that `what` needs a running host.
    static World* Require(std::string_view what);

    // Objects.
    Object* Register(std::unique_ptr<Object> obj);
    void Destroy(Object* obj, float delaySeconds);
    void DestroyImmediate(Object* obj);
    std::vector<Object*> FindObjects(Object::Matcher matcher, bool includeInactive, bool firstOnly);

    // Scenes.
    SceneRecord& CreateScene(std::string name, std::string path, int buildIndex);
    SceneRecord* FindScene(int handle);
    SceneRecord& DontDestroyScene();
    const std::vector<std::unique_ptr<SceneRecord>>& scenes() const { return m_Scenes; }
    int activeSceneHandle() const { return m_ActiveScene; }
    // New root objects go to this scene while it is set (a scene being built), else to the active one.
    void SetBuildingSceneHandle(int handle) { m_BuildingScene = handle; }
    void SetActiveSceneHandle(int handle) { m_ActiveScene = handle; }
    // Destroys every object of the scene (OnDisable, OnDestroy) and marks it unloaded.
    void UnloadSceneObjects(int handle);
    void RemoveScene(int handle);
    void DontDestroyOnLoad(Object* obj);

    // Hierarchy.
    void PlaceNewObject(SceneObject* obj, Transform* parent);
    bool Reparent(Transform* child, Transform* parent);
    void SetSiblingIndex(Transform* child, int index);
    int SiblingIndex(const Transform* child) const;
    void SetActive(SceneObject* obj, bool value);
    void ReplaceTransform(SceneObject* obj, std::unique_ptr<Transform> replacement);

    // Lifecycle.
    void OnComponentAdded(Component* component, FrameCallbackMask frameCallbacks);
    void SetEnabled(Behaviour* behaviour, bool value);
    void StopRoutinesOf(Behaviour* behaviour);
    void BeginBatch();
    // Ends a construction batch; the outermost end runs Awake/OnEnable of what it created.
    void EndBatch();
    // Objects created in the batch since a mark (for cleaning up after a failed builder).
    std::size_t BatchMark() const { return m_BatchCreated.size(); }
    std::vector<Ref<SceneObject>> BatchCreatedSince(std::size_t mark) const;

    // Invokes.
    void AddInvoke(Behaviour* owner, std::string name, std::function<void()> fn, float delay, float rate);
    void CancelInvokes(const Behaviour* owner, std::string_view name, bool all);
    bool IsInvoking(const Behaviour* owner, std::string_view name, bool any) const;

    // Frame steps, in the host's order.
    void RunPendingStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunInvokes();
    void RunLateUpdate();
    void ProcessDestroys();
    // Behaviours the pass calls, as of the last start point of the frame.
    std::size_t PassLength(FramePass pass) const;
    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationFocus(bool focused);
    void BroadcastApplicationQuit();

    RoutineScheduler& routines() { return *m_Routines; }

    // Tears down every scene object, then every remaining object.
    void DestroyEverything();

    // Reports an exception thrown by a callback of `where` (may be null) through the log.
    static void ReportException(std::exception_ptr error, const Object* where, const char* callback);

    // A frame pass's callback as one plain call on the behaviour.
    using FrameCall = void (*)(Behaviour*);
    static FrameCall ResolveFrameCall(Behaviour* b, FramePass pass);

private:
    struct Slot {
        std::unique_ptr<Object> object;
    };
    struct PendingDestroy {
        Ref<Object> object;
        double time;
    };
    struct InvokeEntry;
    // The behaviours a frame pass calls, in execution order; removed ones leave holes (null)
    // until the next start point, so a pass in progress keeps its indices.
    // Each entry holds the callback already resolved for its behaviour, so a pass reads one
    // array and calls: an object's memory is touched only by a callback that uses it.
    struct PassEntry {
        Behaviour* behaviour;
        FrameCall call;
    };
    struct Pass {
        std::vector<PassEntry> list;
        std::size_t holes = 0;
    };

    void FreeObject(Object* obj);
    void DestroySceneObject(SceneObject* obj);
    void DestroyComponent(Component* component);
    void Enable(Behaviour* b);
    void Disable(Behaviour* b);
    void AwakeAndEnable(Behaviour* b);
    void Schedule(Behaviour* b);
    void Unschedule(Behaviour* b);
    void MergePendingInserts();
    void RefreshActiveState(SceneObject* obj);
    void MoveToScene(Transform* node, int handle);
    void NotifyChildrenChanged(Transform* parent);
    void CollectSubtree(Transform* node, std::vector<Transform*>& out) const;
    std::vector<Transform*>* SiblingList(const Transform* node);
    void SyncSlotTable();

    static World* s_Current;

    std::vector<Slot> m_Slots;
    std::vector<int> m_SlotIds;
    std::vector<std::uint32_t> m_FreeSlots;

    std::vector<std::unique_ptr<SceneRecord>> m_Scenes;
    int m_NextSceneHandle = 1;
    int m_ActiveScene = 0;
    int m_DontDestroyHandle = 0;
    int m_BuildingScene = 0;

    Pass m_Passes[kFramePassCount];
    std::vector<Ref<Behaviour>> m_PendingStart;
    std::vector<Ref<Behaviour>> m_PendingInsert;
    std::uint64_t m_NextSequence = 0;

    int m_BatchDepth = 0;
    std::vector<Ref<Behaviour>> m_BatchBehaviours;
    std::vector<Ref<SceneObject>> m_BatchCreated;

    std::vector<PendingDestroy> m_PendingDestroys;
    std::vector<std::unique_ptr<InvokeEntry>> m_Invokes;
    std::uint64_t m_NextInvokeSequence = 0;

    std::unique_ptr<RoutineScheduler> m_Routines;
    bool m_TearingDown = false;
};

}  // namespace engine::detail
