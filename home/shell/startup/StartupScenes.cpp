/*
 * Adds the loading and main scenes to the scene manager with the functions that build them. The
 * loading scene's builder instantiates three SDK objects that outlive the scene and hands them to
 * the LoadingScene component; the main scene is left to MainScene.
 */
#include "home/shell/startup/StartupScenes.h"

#include "engine/app/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/templates/Templates.h"
#include "home/shell/main/MainScene.h"
#include "home/shell/startup/LoadingScene.h"
#include "home/shell/startup/StartupTemplates.h"

namespace dirudu {
namespace {

// The SDK's objects live on into the main scene: the session, the input and the phone's display
// run for the whole application.
engine::Ref<engine::SceneObject> KeptSdkObject(const char* path) {
    engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(path);
    // Without this the object would go with the loading scene. A template that cannot be built
    // gives null, which ends up in the LoadingScene field.
    if (object) engine::Object::DontDestroyOnLoad(object);
    return object;
}

void BuildLoadingScene(engine::Scene) {
    engine::Ref<engine::SceneObject> slam = KeptSdkObject(StartupTemplates::SlamAndRendererObj);
    engine::Ref<engine::SceneObject> input = KeptSdkObject(StartupTemplates::InputObj);
    engine::Ref<engine::SceneObject> display = KeptSdkObject(StartupTemplates::VirtualDisplayObj);
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create(StartupScenes::LoadingSceneName);
    // Inactive while the component is added and its fields are set, so that it does not awake
    // before it has the SDK objects.
    object->SetActive(false);
    engine::Ref<LoadingScene> loading = object->AddComponent<LoadingScene>();
    loading->ZVSDKSlamAndRendererObj = slam;
    loading->ZVSDKInputObj = input;
    loading->ZVSDKVirtualDisplayObj = display;
    object->SetActive(true);
}

void BuildMainScene(engine::Scene) { MainScene::Build(); }

}  // namespace

bool StartupScenes::Register() {
    const int loading = engine::SceneManager::AddScene(LoadingSceneName, BuildLoadingScene);
    const int main = engine::SceneManager::AddScene(MainSceneName, BuildMainScene);
    // Indices follow the order of adding, so a scene added earlier by other code would shift both
    // and fail this check. Both scenes stay added even then.
    if (loading == 0 && main == LoadingScene::MainSceneIndex) return true;
    engine::Debug::LogError("[StartupScenes] The loading and main scenes must be the first two scenes.");
    return false;
}

}  // namespace dirudu
