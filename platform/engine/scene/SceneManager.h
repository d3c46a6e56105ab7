#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/scene/Scene.h"

namespace engine {

class AsyncOperation;

enum class LoadSceneMode { Single, Additive };

// Scenes are registered as builder functions (in build order: the first one added has build index
// 0) that create the scene's root objects. Loads take effect at the start of the next frame, as
// in the engine: LoadScene queues the load, LoadSceneAsync returns an operation whose progress
// stops at 0.9 until allowSceneActivation is true. Awake/OnEnable of the built objects run after
// the builder returns; then sceneLoaded is raised. A Single load first unloads every loaded scene
// except the one kept across loads. Registrations and events belong to the running host.
class SceneManager {
public:
    using Builder = std::function<void(Scene)>;

    // Returns the build index; a name added twice is refused (-1, logged).
    static int AddScene(std::string name, Builder builder);
    static int sceneCountInBuildSettings();
    // -1 when no scene of that name was added.
    static int GetBuildIndex(std::string_view name);

    // Loaded scenes, not counting the one kept across loads.
    static int sceneCount();
    static Scene GetSceneAt(int index);
    static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    static Scene GetSceneByName(std::string_view name);
    static Scene GetSceneByBuildIndex(int buildIndex);

    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // nullptr (logged) for an unknown scene.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    // nullptr (logged) for a scene that is not loaded, or for the last loaded scene.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

    static Event<Scene, LoadSceneMode>& sceneLoaded();
    static Event<Scene>& sceneUnloaded();
    // (previous active scene, new active scene)
    static Event<Scene, Scene>& activeSceneChanged();
};

}  // namespace engine
