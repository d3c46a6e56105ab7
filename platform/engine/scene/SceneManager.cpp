/*
 * Queues scene loads and unloads and carries them out at the frame-start phase, in a host service
 * that also holds the scene list and the events. The static methods check their input and push a
 * Request; Process takes requests in order and hands them to Activate or Unload, which change the
 * world and raise the events. Queries and SetActiveScene work on the current world directly, so a
 * queued load does not show in them until it has been processed.
 */
#include "engine/scene/SceneManager.h"

#include <deque>
#include <vector>

#include "engine/app/Debug.h"
#include "engine/core/World.h"
#include "engine/host/Host.h"
#include "engine/routine/AsyncOperation.h"

namespace engine {

namespace {

// Lets SceneService drive progress and completion, while callers only get the AsyncOperation base.
class SceneOperation : public AsyncOperation {
public:
    void Report(float progress) { SetProgress(progress); }
    void Finish() { Complete(); }
};

struct SceneService : HostService {
    struct Entry {
        std::string name;
        SceneManager::Builder builder;
    };
    // An unload uses sceneHandle; a load uses buildIndex and mode. The operation is null for a
    // plain LoadScene.
    struct Request {
        bool unload = false;
        int buildIndex = -1;
        int sceneHandle = 0;
        LoadSceneMode mode = LoadSceneMode::Single;
        std::shared_ptr<SceneOperation> operation;
    };

    // The position in this vector is the build index, so removing or reordering entries would
    // redirect queued loads.
    std::vector<Entry> buildList;
    std::deque<Request> queue;
    Event<Scene, LoadSceneMode> loaded;
    Event<Scene> unloaded;
    Event<Scene, Scene> activeChanged;

    SceneService() {
        Host::Current()->AddSystem("engine.scenes", FramePhase::FrameStart, [this] { Process(); }, -1000);
    }

    void Process() {
        // Loads queued by what this pass builds wait for the next frame.
        std::size_t budget = queue.size();
        // With two requests queued and a builder that queues a third, the budget of 2 runs out
        // after the second and the third stays in the queue.
        while (!queue.empty() && budget-- > 0) {
            Request& request = queue.front();
            if (request.unload) {
                // The request stays at the front while handlers run. They may queue more, since
                // push_back on a deque keeps references to its elements valid.
                Unload(request);
                queue.pop_front();
                continue;
            }
            if (request.operation) {
                // A held load stays at the front, so this is reported again on each pass until
                // activation is allowed. Unloads queued behind it wait too.
                request.operation->Report(0.9f);
                // Later loads wait behind one that is not allowed to activate yet.
                if (!request.operation->allowSceneActivation()) return;
            }
            // Taken off the queue before it runs, so the queue holds only outstanding work while
            // the builder and the event handlers execute.
            Request taken = std::move(request);
            queue.pop_front();
            Activate(taken);
        }
    }

    // Order matters: a Single load removes the old scenes first, then the new record is built
    // inside a batch, and the events come only after the batch has ended.
    void Activate(const Request& request) {
        detail::World* world = detail::World::Current();
        if (!world || request.buildIndex < 0 || request.buildIndex >= static_cast<int>(buildList.size())) return;
        // Copied because the builder may call AddScene, which can reallocate buildList.
        const Entry entry = buildList[static_cast<std::size_t>(request.buildIndex)];
        const Scene previous(world->activeSceneHandle());

        if (request.mode == LoadSceneMode::Single) {
            // Handles are collected first, because RemoveScene may change the list being walked.
            std::vector<int> handles;
            for (auto& scene : world->scenes())
                if (!scene->dontDestroyOnLoad) handles.push_back(scene->handle);
            for (int handle : handles) RemoveScene(*world, handle);
        }

        detail::SceneRecord& record = world->CreateScene(entry.name, "Scenes/" + entry.name, request.buildIndex);
        const Scene scene(record.handle);
        world->SetBuildingSceneHandle(record.handle);
        world->BeginBatch();
        try {
            if (entry.builder) entry.builder(scene);
        } catch (...) {
            // A builder that throws does not cancel the load: the scene keeps what was built so
            // far, can still become active, and loaded is still raised.
            detail::World::ReportException(std::current_exception(), nullptr, ("building scene '" + entry.name + "'").c_str());
        }
        world->SetBuildingSceneHandle(0);
        // An additive load takes over only when the active scene is not loaded, as with handle 0.
        // This comes before EndBatch, so code run by EndBatch already sees the new active scene.
        if (request.mode == LoadSceneMode::Single || !Scene(world->activeSceneHandle()).isLoaded())
            world->SetActiveSceneHandle(record.handle);
        world->EndBatch();
        // Raised before loaded. After a Single load, previous may refer to a scene that was just
        // removed, so handlers can compare it but not rely on its name.
        if (!(Scene(world->activeSceneHandle()) == previous)) activeChanged.Invoke(previous, Scene(world->activeSceneHandle()));
        loaded.Invoke(scene, request.mode);
        if (request.operation) request.operation->Finish();
    }

    // Checks again that the scene is loaded, since an earlier request may have removed it after
    // this one was queued. The operation completes either way.
    void Unload(const Request& request) {
        detail::World* world = detail::World::Current();
        if (world && Scene(request.sceneHandle).isLoaded()) {
            const bool wasActive = world->activeSceneHandle() == request.sceneHandle;
            RemoveScene(*world, request.sceneHandle);
            if (wasActive) {
                // The first remaining loaded scene takes over: if active scene 3 goes and 5 and 7
                // remain in that order, 5 becomes active. The break directly follows the event
                // because a handler may change the list.
                for (auto& scene : world->scenes()) {
                    if (scene->loaded && !scene->dontDestroyOnLoad) {
                        world->SetActiveSceneHandle(scene->handle);
                        activeChanged.Invoke(Scene(request.sceneHandle), Scene(scene->handle));
                        break;
                    }
                }
            }
        }
        if (request.operation) request.operation->Finish();
    }

    // The record goes last, so sceneUnloaded handlers can still look the scene up by its handle.
    void RemoveScene(detail::World& world, int handle) {
        world.UnloadSceneObjects(handle);
        unloaded.Invoke(Scene(handle));
        world.RemoveScene(handle);
    }
};

// Gives null when the world requirement is not met, so callers have to check the result.
SceneService* Service(std::string_view what) {
    if (!detail::World::Require(what)) return nullptr;
    return Host::CurrentService<SceneService>();
}

// Leaves out the scene kept across loads, so counts, indices and the last-scene check ignore it.
// Use the pointers at once; they are not meant to outlive a change to the scenes.
std::vector<detail::SceneRecord*> LoadedScenes() {
    std::vector<detail::SceneRecord*> result;
    if (detail::World* world = detail::World::Current())
        for (auto& scene : world->scenes())
            if (scene->loaded && !scene->dontDestroyOnLoad) result.push_back(scene.get());
    return result;
}

// AddScene refuses duplicate names, so the first match is the only one.
int Resolve(SceneService& service, std::string_view name) {
    for (std::size_t i = 0; i < service.buildList.size(); ++i)
        if (service.buildList[i].name == name) return static_cast<int>(i);
    return -1;
}

// Also catches the -1 that Resolve gives for an unknown name, so the error shows the name the
// caller asked for.
bool Known(SceneService& service, int buildIndex, std::string_view label) {
    if (buildIndex >= 0 && buildIndex < static_cast<int>(service.buildList.size())) return true;
    Debug::LogError("Scene '" + std::string(label) + "' couldn't be loaded because it has not been added to the scene list");
    return false;
}

// Returns null both for a refused load and for an accepted one that is not async, so null alone
// does not mean failure here.
std::shared_ptr<AsyncOperation> Queue(int buildIndex, LoadSceneMode mode, bool async, std::string_view label) {
    SceneService* service = Service("Loading a scene");
    if (!service || !Known(*service, buildIndex, label)) return nullptr;
    SceneService::Request request;
    request.buildIndex = buildIndex;
    request.mode = mode;
    if (async) request.operation = std::make_shared<SceneOperation>();
    // The queue gets a copy that shares the operation with the caller.
    service->queue.push_back(request);
    return request.operation;
}

template <class E>
E& Fallback() {
    // One event per event type, for calls without a service. Clearing it on each call keeps
    // handlers added earlier from piling up.
    static E s_Event;
    s_Event.Clear();
    return s_Event;
}

}  // namespace

int SceneManager::AddScene(std::string name, Builder builder) {
    SceneService* service = Service("SceneManager::AddScene");
    if (!service) return -1;
    if (Resolve(*service, name) >= 0) {
        Debug::LogError("A scene named '" + name + "' was already added");
        return -1;
    }
    service->buildList.push_back({std::move(name), std::move(builder)});
    return static_cast<int>(service->buildList.size()) - 1;
}

int SceneManager::sceneCountInBuildSettings() {
    SceneService* service = Service("SceneManager");
    return service ? static_cast<int>(service->buildList.size()) : 0;
}

int SceneManager::GetBuildIndex(std::string_view name) {
    SceneService* service = Service("SceneManager");
    return service ? Resolve(*service, name) : -1;
}

int SceneManager::sceneCount() { return static_cast<int>(LoadedScenes().size()); }

// The index counts loaded scenes, not build order, and can shift when a scene is loaded or
// unloaded.
Scene SceneManager::GetSceneAt(int index) {
    auto scenes = LoadedScenes();
    if (index < 0 || index >= static_cast<int>(scenes.size())) return Scene();
    return Scene(scenes[static_cast<std::size_t>(index)]->handle);
}

Scene SceneManager::GetActiveScene() {
    detail::World* world = detail::World::Current();
    return world ? Scene(world->activeSceneHandle()) : Scene();
}

bool SceneManager::SetActiveScene(Scene scene) {
    detail::World* world = detail::World::Require("SceneManager::SetActiveScene");
    SceneService* service = Service("SceneManager::SetActiveScene");
    if (!world || !service) return false;
    detail::SceneRecord* record = world->FindScene(scene.handle());
    if (!record || !record->loaded || record->dontDestroyOnLoad) {
        Debug::LogError("SetActiveScene needs a loaded scene");
        return false;
    }
    const Scene previous(world->activeSceneHandle());
    // Choosing the scene that is already active succeeds without raising the event.
    if (previous == scene) return true;
    world->SetActiveSceneHandle(scene.handle());
    service->activeChanged.Invoke(previous, scene);
    return true;
}

Scene SceneManager::GetSceneByName(std::string_view name) {
    for (auto* scene : LoadedScenes())
        if (scene->name == name) return Scene(scene->handle);
    return Scene();
}

Scene SceneManager::GetSceneByBuildIndex(int buildIndex) {
    // The test for a non-negative index keeps -1 from matching a scene whose own build index is
    // -1.
    for (auto* scene : LoadedScenes())
        if (scene->buildIndex == buildIndex && buildIndex >= 0) return Scene(scene->handle);
    return Scene();
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    Queue(buildIndex, mode, false, "#" + std::to_string(buildIndex));
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    SceneService* service = Service("Loading a scene");
    if (service) Queue(Resolve(*service, name), mode, false, name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    return Queue(buildIndex, mode, true, "#" + std::to_string(buildIndex));
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    SceneService* service = Service("Loading a scene");
    return service ? Queue(Resolve(*service, name), mode, true, name) : nullptr;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene) {
    SceneService* service = Service("Unloading a scene");
    if (!service) return nullptr;
    auto loaded = LoadedScenes();
    bool found = false;
    for (auto* record : loaded) found = found || record->handle == scene.handle();
    if (!found) {
        Debug::LogError("Unloading a scene that is not loaded");
        return nullptr;
    }
    // Unloads still in the queue count as done. With three scenes loaded, the first request passes
    // (3 - 0 = 3) and the second too (3 - 1 = 2), but a third is refused (3 - 2 = 1). Queued loads
    // are not counted.
    int pendingUnloads = 0;
    for (const auto& request : service->queue) pendingUnloads += request.unload ? 1 : 0;
    if (static_cast<int>(loaded.size()) - pendingUnloads <= 1) {
        Debug::LogError("Unloading the last loaded scene is not supported");
        return nullptr;
    }
    SceneService::Request request;
    request.unload = true;
    request.sceneHandle = scene.handle();
    request.operation = std::make_shared<SceneOperation>();
    service->queue.push_back(request);
    return request.operation;
}

// An unknown name becomes a default Scene, which the other overload logs and refuses.
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    return UnloadSceneAsync(GetSceneByName(name));
}

// Without a service the caller still gets a usable reference, but handlers added to it never hear
// of a scene load.
Event<Scene, LoadSceneMode>& SceneManager::sceneLoaded() {
    SceneService* service = Service("SceneManager::sceneLoaded");
    return service ? service->loaded : Fallback<Event<Scene, LoadSceneMode>>();
}

Event<Scene>& SceneManager::sceneUnloaded() {
    SceneService* service = Service("SceneManager::sceneUnloaded");
    return service ? service->unloaded : Fallback<Event<Scene>>();
}

Event<Scene, Scene>& SceneManager::activeSceneChanged() {
    SceneService* service = Service("SceneManager::activeSceneChanged");
    return service ? service->activeChanged : Fallback<Event<Scene, Scene>>();
}

}  // namespace engine
