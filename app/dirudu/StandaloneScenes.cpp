/*
 * Keeps one list of named scene builders and offers it to the scene manager. Scenes() makes the
 * list on first use; Names() copies the names out of it in the same order, and Exists() searches
 * those names. Register() wraps each builder so that the SDK's objects are built before the
 * scene's own content. The start-up templates must be registered before such a scene is built, as
 * BuildSdkObjects instantiates three of them.
 */
#include "app/dirudu/StandaloneScenes.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "apps/browser/vd/AWebViewTest.h"
#include "apps/photos/photo/example/PhotoListView.h"
#include "apps/riding/behaviours/TestLoad.h"
#include "devtools/diagnostics/DiagnosticScenes.h"
#include "devtools/diagnostics/LoadAssetsScript.h"
#include "devtools/sdk_samples/hub/HubSampleScenes.h"
#include "devtools/sdk_samples/SdkSampleScenes.h"
#include "devtools/sdk_samples/display/DisplaySampleScenes.h"
#include "devtools/sdk_samples/input/HandAndTrackableSampleScenes.h"
#include "devtools/sdk_samples/overlay/OverlaySampleScenes.h"
#include "devtools/sdk_samples/sensors/SensorSampleScenes.h"
#include "devtools/sdk_samples/streaming/StreamingSampleScenes.h"
#include "devtools/sdk_samples/tracking/TrackingSampleScenes.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/templates/Templates.h"
#include "framework/settings/SharedSettings.h"
#include "home/dialogs/test/TestDialogScene.h"
#include "home/icons/launcher/PackageLauncherScene.h"
#include "home/icons/pages/ScrolleControllerExample.h"
#include "home/shell/startup/LoadingScene.h"
#include "home/shell/startup/StartupTemplates.h"
#include "sdk/input/interaction/CustomiseVirtualController.h"

namespace dirudu {
namespace {

// Switched on as the loading scene switches them on: they are built inactive.
void BuildSdkObjects() {
    // Each result is tested before use, so an object that could not be instantiated is skipped and
    // the others are still set up.
    engine::Ref<engine::SceneObject> slam = engine::Templates::Instantiate(StartupTemplates::SlamAndRendererObj);
    engine::Ref<engine::SceneObject> input = engine::Templates::Instantiate(StartupTemplates::InputObj);
    engine::Ref<engine::SceneObject> display = engine::Templates::Instantiate(StartupTemplates::VirtualDisplayObj);
    if (input) input->SetActive(true);
    // The carrier decides whether the display object stays. With the virtual display it is
    // switched on before the session and renderer object. With any other carrier the input object
    // gets the customised controller instead, and the display object is removed.
    if (SharedSettings::Carrier() == LoadingScene::VirtualDisplayCarrier) {
        if (display) display->SetActive(true);
        if (slam) slam->SetActive(true);
    } else {
        if (input) input->AddComponent<CustomiseVirtualController>();
        if (slam) slam->SetActive(true);
        // Destroyed immediately and not at a later point in the frame, so it is already gone when
        // the scene's own builder runs after this function.
        if (display) engine::Object::DestroyImmediate(display);
    }
}

// The icon pages' test scene, the package launcher, the example photo list, the display web view's, the dialogs', the
// riding app's, then the SDK's samples and the developer tools' diagnostics.
const std::vector<std::pair<std::string, std::function<void()>>>& Scenes() {
    // The lambda runs once, on the first call, and later calls return the same vector. The
    // reference therefore stays valid for callers that keep it or iterate over it.
    static const std::vector<std::pair<std::string, std::function<void()>>> scenes = [] {
        std::vector<std::pair<std::string, std::function<void()>>> all = {
            {ScrolleControllerExample::SCENE_NAME, [] { ScrolleControllerExample::BuildScene(); }},
            {PackageLauncherScene::SCENE_NAME, [] { PackageLauncherScene::BuildScene(); }},
            {photo::example::PhotoListView::SCENE_NAME, [] { photo::example::PhotoListView::BuildScene(); }},
            {AWebViewTest::SCENE_NAME, [] { AWebViewTest::BuildScene(); }},
            {TestDialogScene::SCENE_NAME, [] { TestDialogScene::BuildScene(); }},
            {TestLoad::SCENE_NAME, [] { TestLoad::BuildScene(); }},
        };
        // A further group of samples needs only a loop here, since the names, the existence check
        // and the registration all read this list. The order of the loops is the order of Names().
        // Duplicate names are not filtered out.
        for (const SdkSampleScenes::Scene& sample : SdkSampleScenes::Scenes()) all.push_back(sample);
        for (const TrackingSampleScenes::Scene& sample : TrackingSampleScenes::Scenes()) all.push_back(sample);
        for (const DisplaySampleScenes::Scene& sample : DisplaySampleScenes::Scenes()) all.push_back(sample);
        for (const SensorSampleScenes::Scene& sample : SensorSampleScenes::Scenes()) all.push_back(sample);
        for (const HandAndTrackableSampleScenes::Scene& sample : HandAndTrackableSampleScenes::Scenes()) all.push_back(sample);
        for (const OverlaySampleScenes::Scene& sample : OverlaySampleScenes::Scenes()) all.push_back(sample);
        for (const StreamingSampleScenes::Scene& sample : StreamingSampleScenes::Scenes()) all.push_back(sample);
        for (const HubSampleScenes::Scene& sample : HubSampleScenes::Scenes()) all.push_back(sample);
        for (const DiagnosticScenes::Scene& diagnostic : DiagnosticScenes::Scenes()) all.push_back(diagnostic);
        return all;
    }();
    return scenes;
}

}  // namespace

const std::vector<std::string>& StandaloneScenes::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const auto& scene : Scenes()) all.push_back(scene.first);
        return all;
    }();
    return names;
}

bool StandaloneScenes::Exists(const std::string& name) {
    // An exact, case-sensitive comparison. Both calls of Names() return the same static vector, so
    // the two iterators belong together.
    return std::find(Names().begin(), Names().end(), name) != Names().end();
}

void StandaloneScenes::Register() {
    for (const auto& [name, build] : Scenes()) {
        // Nothing is built yet: the lambda runs when the scene manager calls it. It holds its own
        // copy of the builder, and the initialiser form is needed because a structured binding
        // cannot be captured by its plain name before C++20. The scene passed in is not used.
        engine::SceneManager::AddScene(name, [build = build](engine::Scene) {
            BuildSdkObjects();
            build();
        });
    }
    // What the asset-loading diagnostic's bundles name: its cube's template and the scene "Light".
    LoadAssetsScript::RegisterBundleContent();
}

}  // namespace dirudu
