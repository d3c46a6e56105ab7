/*
 * Checks the resource manager's start-up and its asset and scene loads on real bundles in a
 * temporary folder. A test usually packs bundle sources, starts a host on the same persistent
 * folder, runs the manager's start-up as a coroutine and then requests assets, in that order.
 * Requests finish over several frames, so the tests step the host until a callback or an operation
 * reports the end. The search paths, the active variants and the manifest that start-up sets
 * decide where later requests look and which bundle they get.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "engine/bundles/AssetBundleWriter.h"
#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/resources/TextAsset.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/SceneManager.h"
#include "engine/tests/support/EngineTestSupport.h"
#include "engine/tests/support/TempFolder.h"
#include "framework/paths/PathUtility.h"
#include "framework/resources/ResourceManager.h"
#include "framework/settings/Constant.h"
#include "ui/bundles/AssetBundleManager.h"
#include "ui/bundles/AssetBundleRepository.h"
#include <DiruduSourceDir.h>

namespace dirudu {
namespace {

namespace fs = std::filesystem;
using engine::testing::LogCapture;

// An otherwise empty component, needed because coroutines are started on a behaviour in the scene.
class Runner : public engine::Behaviour {};

using Folder = engine::testing::TempFolder;

// Members are destroyed in reverse order: the runner reference goes before the host it lives in,
// and the host before the folders it reads from.
struct ResourceManagerTest : ::testing::Test {
    Folder persistent;
    Folder sources;
    std::unique_ptr<engine::Host> host;
    engine::Ref<Runner> runner;

    void StartHost() {
        engine::HostOptions options;
        // The host gets the same folder that Pack writes to, which is how the packed bundles are
        // found.
        options.persistentFolder = persistent.path.string();
        host = std::make_unique<engine::Host>(options);
        runner = engine::SceneObject::Create("runner")->AddComponent<Runner>();
    }
    // Packs the bundle sources (the shipped ones by default) into the resources folder.
    void Pack(const fs::path& source = fs::path(DIRUDU_SOURCE_DIR) / "assets/bundles") {
        std::string error;
        ASSERT_TRUE(engine::AssetBundleWriter::PackFolder(source.string(), (persistent.path / "resources").string(), &error))
            << error;
    }
    // Frames until the condition holds; file requests finish on the transfer thread.
    bool RunUntil(const std::function<bool()>& done) {
        return engine::testing::RunFramesUntil(*host, done);
    }
    // Returns true once the start-up coroutine has ended, and false if it is still running when
    // the frames run out. It does not tell whether a manifest was loaded, so tests that need one
    // check it themselves.
    bool Initialize() {
        engine::RoutineHandle handle = runner->StartCoroutine(ResourceManager::Instance()->Initialize());
        return RunUntil([&] { return !handle.IsRunning(); });
    }
};

TEST_F(ResourceManagerTest, TheShippedAppConfigurationLoadsFromTheResourcesFolder) {
    Pack();
    StartHost();
    // The test looks for a loading message further down, so the manager is told to log everything.
    AssetBundleManager::SetLogMode(AssetBundleManager::LogMode::All);
    LogCapture capture;
    ASSERT_TRUE(Initialize());
    ASSERT_TRUE(AssetBundleManager::AssetBundleManifestObject());

    bool finished = false;
    std::string text;
    // The callback marks the end even when no asset came, so that a failed load shows up in the
    // checks below instead of as a wait that runs out.
    ResourceManager::LoadAssetAsync<engine::TextAsset>("configs/principal", "app", [&](engine::Ref<engine::TextAsset> asset) {
        finished = true;
        if (asset) text = asset->text();
    });
    ASSERT_TRUE(RunUntil([&] { return finished; }));
    // Parsing without exceptions gives a discarded value for bad text, so the next check fails and
    // prints the text.
    const nlohmann::json config = nlohmann::json::parse(text, nullptr, false);
    ASSERT_TRUE(config.is_object()) << text;
    EXPECT_EQ(config.value("name", ""), "Dirudu");
    EXPECT_TRUE(capture.Contains(engine::LogType::Log, "[AssetBundleManager] Loading app from configs/principal bundle"));

    // An asset the bundle lacks finishes with nothing.
    bool missingFinished = false;
    bool missingHadAsset = true;
    ResourceManager::LoadAssetAsync<engine::TextAsset>("configs/principal", "absent", [&](engine::Ref<engine::TextAsset> asset) {
        missingFinished = true;
        missingHadAsset = static_cast<bool>(asset);
    });
    ASSERT_TRUE(RunUntil([&] { return missingFinished; }));
    EXPECT_FALSE(missingHadAsset);
}

// Records whether the manifest is there at the very moment start-up returns to its caller; a
// start-up that ended too early would leave the flag false.
engine::Routine InitializeThenLook(bool& sawManifest) {
    co_await ResourceManager::Instance()->Initialize();
    sawManifest = static_cast<bool>(AssetBundleManager::AssetBundleManifestObject());
}

TEST_F(ResourceManagerTest, OnlyTheFirstStartUpConfiguresAndOverlappingOnesWaitForTheManifest) {
    Pack();
    StartHost();
    AssetBundleManager::SetLogMode(AssetBundleManager::LogMode::All);
    LogCapture capture;
    bool firstSaw = false;
    bool secondSaw = false;
    // Both coroutines start before a frame is run, so the second meets a start-up that is still in
    // progress.
    engine::RoutineHandle first = runner->StartCoroutine(InitializeThenLook(firstSaw));
    engine::RoutineHandle second = runner->StartCoroutine(InitializeThenLook(secondSaw));
    ASSERT_TRUE(RunUntil([&] { return !first.IsRunning() && !second.IsRunning(); }));
    EXPECT_TRUE(firstSaw);
    EXPECT_TRUE(secondSaw);
    std::size_t manifestLoads = 0;
    for (const auto& entry : capture.entries())
        manifestLoads += entry.message == "[AssetBundleManager] Loading Asset Bundle Manifest: main" ? 1 : 0;
    EXPECT_EQ(manifestLoads, 1u);

    // Once configured, a run ends at once.
    engine::RoutineHandle third = runner->StartCoroutine(ResourceManager::Instance()->Initialize());
    // Starting a coroutine runs it up to its first suspension. This one is already over when the
    // call returns, so it never had to wait for a frame.
    EXPECT_FALSE(third.IsRunning());
    EXPECT_EQ(AssetBundleManager::ActiveVariants(), (std::vector<std::string>{"boys", "girls"}));
    EXPECT_EQ(AssetBundleManager::BaseDownloadingURL(), ResourceManager::DevelopmentServerURL);
}

TEST_F(ResourceManagerTest, TheExternalDeveloperFolderIsSearchedFirstOnlyInDeveloperMode) {
    Pack();
    for (const bool developer : {false, true}) {
        StartHost();
        // The flag has to be set before start-up, which builds the list of search paths.
        Constant::EnableDebugView() = developer;
        ASSERT_TRUE(Initialize()) << developer;
        // The order of the list is the order of the search, so the external folder comes before
        // the resources folder in developer mode.
        const std::vector<std::string> expected =
            developer ? std::vector<std::string>{PathUtility::AssetBundlesExternalPath(), PathUtility::ResourcesPath()}
                      : std::vector<std::string>{PathUtility::ResourcesPath()};
        EXPECT_EQ(ResourceManager::Instance()->repository()->searchPaths(), expected) << developer;
        // Bundles missing from the external folder still come from the resources folder.
        EXPECT_TRUE(AssetBundleManager::AssetBundleManifestObject()) << developer;
        // The reference is let go before the host that holds its object, and the next pass begins
        // with a new host.
        runner = nullptr;
        host.reset();
    }
}

TEST_F(ResourceManagerTest, TheDefaultRootRemapsVariantsAndOtherRootsTakeNamesAsGiven) {
    // Start-up activates the variants boys and girls. Only girls and kids bundles exist here, so a
    // remapped request for kids ends at girls.
    sources.Write("main/avatars.girls/bundle.json", "{}");
    sources.Write("main/avatars.girls/face.txt", "girl");
    sources.Write("main/avatars.kids/bundle.json", "{}");
    sources.Write("main/avatars.kids/face.txt", "kid");
    // Bundle names are shared by all roots, so the other root has its own names.
    sources.Write("extra/robots.girls/bundle.json", "{}");
    sources.Write("extra/robots.girls/face.txt", "robot girl");
    sources.Write("extra/robots.kids/bundle.json", "{}");
    sources.Write("extra/robots.kids/face.txt", "robot kid");
    // This bundle only lists the scene's name; what the scene contains comes from the builder that
    // the test registers under the same name.
    sources.Write("main/scenes/light/bundle.json", R"({"scenes": ["Light"]})");
    Pack(sources.path);
    StartHost();
    ASSERT_TRUE(Initialize());

    std::map<std::string, std::string> got;
    auto keep = [&](const std::string& key) {
        // The key is copied into the callback, since it runs long after this helper has returned,
        // while the map is shared by reference.
        return [&got, key](engine::Ref<engine::TextAsset> asset) { got[key] = asset ? asset->text() : "<none>"; };
    };
    ResourceManager::LoadAssetAsync<engine::TextAsset>("avatars.kids", "face", keep("default"));
    // Naming the default root explicitly does not turn the remapping off: kids still gives "girl".
    // In the other root the name is taken as given and gives "robot kid", although a girls bundle
    // lies beside it.
    ResourceManager::LoadAssetAsync<engine::TextAsset>("main", "avatars.kids", "face", keep("main"));
    ResourceManager::LoadAssetAsync<engine::TextAsset>("extra", "robots.kids", "face", keep("extra"));
    ASSERT_TRUE(RunUntil([&] { return got.size() == 3; }));
    EXPECT_EQ(got["default"], "girl");
    EXPECT_EQ(got["main"], "girl");
    EXPECT_EQ(got["extra"], "robot kid");

    // The form without a callback returns the operation and takes the bundle name as given, even
    // in the default root, so the same request now gives "kid".
    auto immediate = ResourceManager::LoadAssetAsync<engine::TextAsset>("main", "avatars.kids", "face");
    ASSERT_TRUE(RunUntil([&] { return immediate->IsDone(); }));
    ASSERT_TRUE(immediate->GetAsset<engine::TextAsset>());
    EXPECT_EQ(immediate->GetAsset<engine::TextAsset>()->text(), "kid");

    // A scene from a bundle, with its completion callback.
    bool built = false;
    bool finished = false;
    // The builder is registered before the load, so that it is there when the scene of that name
    // is opened.
    engine::SceneManager::AddScene("Light", [&](engine::Scene) { built = true; });
    ResourceManager::LoadLevelAsync("scenes/light", "Light", true, [&] { finished = true; });
    ASSERT_TRUE(RunUntil([&] { return finished; }));
    EXPECT_TRUE(built);
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("Light").IsValid());
}

}  // namespace
}  // namespace dirudu
