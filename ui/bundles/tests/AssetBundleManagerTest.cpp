/*
 * Runs the bundle manager against real bundle files: small source folders are packed into a
 * temporary folder, and the engine host is run frame by frame until the queued operations end. The
 * fixture holds the folders, the host and a repository, and most of its tests first install the
 * repository as the source of bundles and then load the manifest. That order matters, because the
 * manifest bundle comes through the same source. The tests at the end check the repository, its
 * operation and the platform names without the manager.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "engine/app/Application.h"
#include "engine/bundles/AssetBundleManifest.h"
#include "engine/bundles/AssetBundleWriter.h"
#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/resources/TextAsset.h"
#include "engine/scene/SceneManager.h"
#include "engine/tests/support/EngineTestSupport.h"
#include "engine/tests/support/TempFolder.h"
#include "ui/bundles/AssetBundleDownloadFromWebOperation.h"
#include "ui/bundles/AssetBundleLoadManifestOperation.h"
#include "ui/bundles/AssetBundleManager.h"
#include "ui/bundles/AssetBundleOpenFromRepositoryOperation.h"
#include "ui/bundles/AssetBundleRepository.h"
#include "ui/bundles/LoadedAssetBundle.h"
#include "ui/bundles/Utility.h"

namespace dirudu {
namespace {

namespace fs = std::filesystem;
using engine::LogType;
using engine::testing::LogCapture;
using Mode = AssetBundleManager::LogMode;

using Folder = engine::testing::TempFolder;

// Shared setup of the manager tests. Members are destroyed in reverse order, so the host goes
// before the folders whose bundle files it may still have open.
struct AssetBundleManagerTest : ::testing::Test {
    Folder sources;
    Folder bundles;  // <bundles>/main/<bundle name>
    engine::Host host;
    std::shared_ptr<AssetBundleRepository> repository = std::make_shared<AssetBundleRepository>();

    // Packs one bundle for each "main/<name>" folder. Bundle a depends on shared and lists the
    // scene Light, broken depends on missing, avatars comes in the variants girls and kids, and
    // robots only as kids. These differences are what the tests below rely on.
    AssetBundleManagerTest() {
        sources.Write("main/shared/bundle.json", "{}");
        sources.Write("main/shared/common.txt", "common");
        sources.Write("main/a/bundle.json", R"({"dependencies": ["shared"], "scenes": ["Light"]})");
        sources.Write("main/a/x.txt", "x of a");
        sources.Write("main/broken/bundle.json", R"({"dependencies": ["missing"]})");
        sources.Write("main/missing/bundle.json", "{}");
        sources.Write("main/avatars.girls/bundle.json", "{}");
        sources.Write("main/avatars.girls/face.txt", "girl");
        sources.Write("main/avatars.kids/bundle.json", "{}");
        sources.Write("main/avatars.kids/face.txt", "kid");
        sources.Write("main/robots.kids/bundle.json", "{}");
        sources.Write("main/robots.kids/face.txt", "robot kid");
        std::string error;
        EXPECT_TRUE(engine::AssetBundleWriter::PackFolder(sources.path.string(), bundles.path.string(), &error)) << error;
        // A manifest entry without a file: its fetch fails.
        fs::remove(bundles.path / "main/missing");
        repository->AddSearchPath(bundles.path.string(), false);
    }

    // The handler holds its own shared pointer to the repository, so it does not depend on the
    // fixture object. No base address is set along with it, so it has to be subscribed before the
    // first load, that of the manifest included.
    void UseRepository() {
        AssetBundleManager::SubscribeOverrideAssetBundleDownloadOperation(
            [repo = repository](const std::string& root, const std::string& name) -> std::shared_ptr<AssetBundleDownloadOperation> {
                return std::make_shared<AssetBundleOpenFromRepositoryOperation>(root, name, repo);
            });
    }
    // Operations are stepped by the host's frames, so waiting for one means running frames.
    // Callers check the result, since a false one means the condition was not reached.
    bool RunUntil(const std::function<bool()>& done) {
        return engine::testing::RunFramesUntil(host, done);
    }
    // An ASSERT failing in here returns from this helper only; the calling test goes on and may
    // then fail for lack of a manifest.
    void Initialize() {
        UseRepository();
        auto manifest = AssetBundleManager::Initialize();
        ASSERT_TRUE(RunUntil([&] { return manifest->IsDone(); }));
        ASSERT_TRUE(AssetBundleManager::AssetBundleManifestObject());
    }
    std::string Text(const std::shared_ptr<AssetBundleLoadAssetOperation>& operation) {
        EXPECT_TRUE(RunUntil([&] { return operation->IsDone(); }));
        engine::Ref<engine::TextAsset> asset = operation->GetAsset<engine::TextAsset>();
        return asset ? asset->text() : std::string("<none>");
    }
    // Reads the count through the public lookup, so 0 also stands for a bundle that is loaded
    // while one of its dependencies is not.
    int References(const std::string& name) {
        std::string error;
        auto bundle = AssetBundleManager::GetLoadedAssetBundle(name, error);
        return bundle ? bundle->m_ReferencedCount : 0;
    }
};

// Follows the reference count of a from 1 load up to 3 and back down to its unload. Two loads are
// queued before the bundle has arrived and one after, so both ways of taking a reference are
// covered.
TEST_F(AssetBundleManagerTest, AssetsLoadWithTheirDependenciesAndBundlesAreCountedUntilUnloaded) {
    // The "Loading" and "unloaded" messages checked below are information, which the default mode
    // JustErrors would drop.
    AssetBundleManager::SetLogMode(Mode::All);
    Initialize();
    // Initialize has made the hidden per-frame object; without it no queued operation would
    // advance.
    engine::Ref<AssetBundleManager> stepper = engine::Object::FindObjectOfType<AssetBundleManager>();
    ASSERT_TRUE(stepper);
    EXPECT_EQ(stepper->name(), "AssetBundleManager");

    LogCapture capture;
    auto first = AssetBundleManager::LoadAssetAsync<engine::TextAsset>("main", "a", "x");
    auto second = AssetBundleManager::LoadAssetAsync<engine::TextAsset>("main", "a", "x");  // while a is fetched
    EXPECT_EQ(Text(first), "x of a");
    EXPECT_EQ(Text(second), "x of a");
    EXPECT_TRUE(AssetBundleManager::IsAssetBundleDownloaded("shared"));
    // Both early requests count although a was still being fetched when the second one came in.
    EXPECT_EQ(References("a"), 2);
    EXPECT_TRUE(capture.Contains(LogType::Log, "[AssetBundleManager] Loading x from a bundle"));
    EXPECT_TRUE(capture.Contains(LogType::Log, "[AssetBundleManager] Loading Asset Bundle : a"));

    auto third = AssetBundleManager::LoadAssetAsync<engine::TextAsset>("main", "a", "x");
    EXPECT_EQ(Text(third), "x of a");
    EXPECT_EQ(References("a"), 3);

    std::string error;
    bool unloaded = false;
    // Subscribing while three references are held shows that the event waits for the last unload
    // and is not raised by the first two.
    AssetBundleManager::GetLoadedAssetBundle("a", error)->unload.Subscribe([&] { unloaded = true; });
    // Two unloads take the count from 3 to 1, so the bundle stays and the event stays silent.
    AssetBundleManager::UnloadAssetBundle("a");
    AssetBundleManager::UnloadAssetBundle("a");
    EXPECT_TRUE(AssetBundleManager::IsAssetBundleDownloaded("a"));
    EXPECT_FALSE(unloaded);
    // The third unload takes the count to 0, which removes the bundle and raises the event.
    AssetBundleManager::UnloadAssetBundle("a");
    EXPECT_FALSE(AssetBundleManager::IsAssetBundleDownloaded("a"));
    EXPECT_TRUE(unloaded);
    EXPECT_TRUE(capture.Contains(LogType::Log, "[AssetBundleManager] a has been unloaded successfully"));
    // The asset already loaded stays.
    EXPECT_TRUE(first->GetAsset<engine::TextAsset>());
}

// Checks that shared lives as long as a does: unloading one of two references to a must not take
// the dependency away from the other.
TEST_F(AssetBundleManagerTest, ADependencyStaysWhileItsBundleIsLoadedAndGoesWithItsLastUnload) {
    Initialize();
    auto first = AssetBundleManager::LoadAssetAsync<engine::TextAsset>("main", "a", "x");
    EXPECT_EQ(Text(first), "x of a");
    auto second = AssetBundleManager::LoadAssetAsync<engine::TextAsset>("main", "a", "x");  // a is loaded
    EXPECT_EQ(Text(second), "x of a");
    ASSERT_EQ(References("a"), 2);

    // The count of a goes from 2 to 1 here, so neither bundle may go yet.
    AssetBundleManager::UnloadAssetBundle("a");
    EXPECT_TRUE(AssetBundleManager::IsAssetBundleDownloaded("a"));
    EXPECT_TRUE(AssetBundleManager::IsAssetBundleDownloaded("shared")) << "a still needs it";
    std::string error;
    // The lookup gives a bundle only when its dependencies are loaded as well, so a non-null
    // result covers a and shared together.
    EXPECT_TRUE(AssetBundleManager::GetLoadedAssetBundle("a", error)) << "a stays usable with its dependency";

    AssetBundleManager::UnloadAssetBundle("a");
    EXPECT_FALSE(AssetBundleManager::IsAssetBundleDownloaded("a"));
    EXPECT_FALSE(AssetBundleManager::IsAssetBundleDownloaded("shared")) << "released with a's last unload";
}

// Only the repository is installed here and Initialize is not called, so there is no manifest when
// the first load is made.
TEST_F(AssetBundleManagerTest, TheMainRootNeedsTheManifestOtherRootsDoNot) {
    UseRepository();
    LogCapture capture;
    auto waiting = AssetBundleManager::LoadAssetImmediateAsync<engine::TextAsset>("main", "a", "x");
    EXPECT_TRUE(capture.Contains(LogType::Error,
                                 "[AssetBundleManager] Please initialize AssetBundleManifest by calling AssetBundleManager.Initialize()"));
    // The load is neither failed nor finished: after five frames it is still waiting for a
    // manifest.
    host.RunFrames(5);
    EXPECT_FALSE(waiting->IsDone());

    // Another root has no manifest and no dependency handling: the bundle alone is opened.
    fs::create_directories(bundles.path / "extra");
    fs::copy_file(bundles.path / "main/shared", bundles.path / "extra/shared");
    // Bundle names are one set for all roots, so this works as a check of "extra" only because
    // shared has not been loaded before. Without a manifest its dependency could not have been
    // fetched under "main".
    auto extra = AssetBundleManager::LoadAssetImmediateAsync<engine::TextAsset>("extra", "shared", "common");
    EXPECT_EQ(Text(extra), "common");
}

// Checks which variant a name is mapped to. A variant is the part after the dot, so "avatars" may
// become "avatars.girls" or "avatars.kids".
TEST_F(AssetBundleManagerTest, VariantsRemapToTheBestActiveOneAndWarnWhenNoneMatches) {
    AssetBundleManager::SetLogMode(Mode::All);
    Initialize();
    // No bundle has the variant boys, so girls is the best active match for avatars. Nothing
    // active matches robots, so its one variant kids is taken with a warning. Names without
    // variants in the manifest, shared and unknown.x, come back unchanged.
    AssetBundleManager::SetActiveVariants({"boys", "girls"});
    struct Case {
        std::string asked;
        std::string expected;
        bool warns;
    };
    const std::vector<Case> cases = {
        {"avatars", "avatars.girls", false},
        {"avatars.kids", "avatars.girls", false},
        {"robots", "robots.kids", true},
        {"shared", "shared", false},
        {"unknown.x", "unknown.x", false},
    };
    for (const Case& c : cases) {
        // A new capture for each row keeps a message of one row from being counted for another.
        LogCapture capture;
        EXPECT_EQ(AssetBundleManager::RemapVariantName(c.asked), c.expected) << c.asked;
        EXPECT_EQ(capture.Contains(LogType::Warning,
                                   "[AssetBundleManager] Ambigious asset bundle variant chosen because there was no "
                                   "matching active variant: " + c.expected),
                  c.warns)
            << c.asked;
    }
    // The result "girl" shows that LoadAssetAsync remaps by itself, without the caller using
    // RemapVariantName first.
    EXPECT_EQ(Text(AssetBundleManager::LoadAssetAsync<engine::TextAsset>("main", "avatars", "face")), "girl");
    // Without remapping the name is taken as given.
    EXPECT_EQ(Text(AssetBundleManager::LoadAssetImmediateAsync<engine::TextAsset>("main", "avatars.kids", "face")), "kid");
}

// Takes one bundle through three states: no file, a damaged file, and a good file. Each fetch must
// replace what the previous one recorded, and an operation must end even when its bundle cannot be
// had.
TEST_F(AssetBundleManagerTest, FailuresAreRecordedPerBundleReplacedByLaterOnesAndEndTheOperations) {
    Initialize();
    LogCapture capture;
    // A dependency without a file.
    auto dependent = AssetBundleManager::LoadAssetAsync<engine::TextAsset>("main", "broken", "x");
    // The load of broken has to end although its dependency never arrives; otherwise its caller
    // would wait forever.
    ASSERT_TRUE(RunUntil([&] { return dependent->IsDone(); }));
    EXPECT_FALSE(dependent->GetAsset<engine::TextAsset>());
    // Without a file in the folders the streaming-assets copy is asked for, and is not there.
    const std::string streaming = "file://" + engine::Application::streamingAssetsPath() + "/Android/main/missing";
    // The text stops at ": " because the rest is the request's own message, so the checks below
    // compare the beginning only.
    const std::string missing = "Failed downloading bundle missing from " + streaming + ": ";
    EXPECT_TRUE(capture.Contains(LogType::Error, "[AssetBundleManager] " + missing));
    std::string error;
    // The lookup asks for broken but reports the failure of missing: an error of a dependency is
    // passed on to the bundle that needs it.
    EXPECT_EQ(AssetBundleManager::GetLoadedAssetBundle("broken", error), nullptr);
    EXPECT_EQ(error.rfind(missing, 0), 0u) << error;
    const std::string firstError = error;

    // The next fetch of the same bundle finds a damaged file: its error replaces the first one.
    // Until that fetch ends, lookups still give the first error.
    std::ofstream(bundles.path / "main/missing") << "not a bundle";
    auto again = AssetBundleManager::LoadAssetImmediateAsync<engine::TextAsset>("main", "missing", "x");
    // The file now exists in a search folder, so SearchFile finds it there and the address is no
    // longer the streaming-assets one.
    const std::string url = "file://" + (bundles.path / "main/missing").string();
    // Each lookup writes into error, which still holds the first text, so the loop ends once the
    // second fetch has recorded its own failure.
    ASSERT_TRUE(RunUntil([&] {
        AssetBundleManager::GetLoadedAssetBundle("missing", error);
        return error != firstError;
    }));
    EXPECT_TRUE(again->IsDone());
    // The address appears twice: first as the source of the download, then in the "fail to load"
    // text that FinishDownload builds when the request succeeds but yields no bundle.
    EXPECT_EQ(error, "Failed downloading bundle missing from " + url + ": fail to load " + url);

    // Once the file is a real bundle its fetch clears the failure.
    engine::AssetBundleWriter writer("missing");
    // The asset is written as "x.txt" and asked for as "x", without the extension.
    writer.AddAsset("x.txt", {'o', 'k'});
    ASSERT_TRUE(writer.Write((bundles.path / "main/missing").string()));
    AssetBundleManager::LoadAssetImmediateAsync<engine::TextAsset>("main", "missing", "x");
    // The returned operation is dropped, so the test waits for the bundle itself.
    ASSERT_TRUE(RunUntil([&] { return AssetBundleManager::IsAssetBundleDownloaded("missing"); }));
    // The variable still holds the damaged-file error; clearing it lets the check below show that
    // the lookup reports none.
    error.clear();
    EXPECT_NE(AssetBundleManager::GetLoadedAssetBundle("missing", error), nullptr);
    EXPECT_EQ(error, "");
    EXPECT_EQ(Text(AssetBundleManager::LoadAssetImmediateAsync<engine::TextAsset>("main", "missing", "x")), "ok");
}

// No download handler is subscribed, so the base address decides. The root "extra" avoids the need
// for a manifest.
TEST_F(AssetBundleManagerTest, AddressesTheLoaderCannotUseAreRefused) {
    AssetBundleManager::SetBaseDownloadingURL("ODR://bundles");
    auto operation = AssetBundleManager::LoadAssetImmediateAsync<engine::TextAsset>("extra", "a", "x");
    std::string error;
    // The refusal is recorded during the call itself, so the error can be read before any frame
    // has run.
    EXPECT_EQ(AssetBundleManager::GetLoadedAssetBundle("a", error), nullptr);
    EXPECT_NE(error.find("cannot be loaded from ODR://bundles"), std::string::npos) << error;
    // The operation learns of the failure only when it is stepped, hence one frame before it
    // counts as done.
    host.RunFrames(1);
    EXPECT_TRUE(operation->IsDone());

    // The first non-empty answer of the base-address handlers wins over the base address.
    AssetBundleManager::SubscribeOverrideBaseDownloadingURL([](const std::string&) { return std::optional<std::string>(); });
    AssetBundleManager::SubscribeOverrideBaseDownloadingURL(
        [](const std::string& name) { return std::optional<std::string>("res://" + name); });
    AssetBundleManager::LoadAssetImmediateAsync<engine::TextAsset>("extra", "b", "x");
    EXPECT_EQ(AssetBundleManager::GetLoadedAssetBundle("b", error), nullptr);
    EXPECT_NE(error.find("cannot be loaded from res://b"), std::string::npos) << error;
}

// Covers the path without a download handler, in which the manager builds the address itself from
// the base address and the bundle name.
TEST_F(AssetBundleManagerTest, WithoutAnOverrideBundlesAreFetchedFromTheBaseAddress) {
    // The address names the "main" folder itself, because the root is not added to it. It is given
    // without a final slash, and the expected error below shows one between folder and bundle
    // name.
    AssetBundleManager::SetBaseDownloadingURL("file://" + (bundles.path / "main").string());
    auto manifest = AssetBundleManager::Initialize();
    ASSERT_TRUE(RunUntil([&] { return manifest->IsDone(); }));
    EXPECT_EQ(Text(AssetBundleManager::LoadAssetAsync<engine::TextAsset>("main", "a", "x")), "x of a");

    std::ofstream(bundles.path / "main/plain") << "plain";
    // The root "other" does not show up in the address: plain is still fetched from the "main"
    // folder. The file is plain text, so the download works and opening it as a bundle fails.
    auto plain = AssetBundleManager::LoadAssetImmediateAsync<engine::TextAsset>("other", "plain", "x");
    ASSERT_TRUE(RunUntil([&] { return plain->IsDone(); }));
    std::string error;
    AssetBundleManager::GetLoadedAssetBundle("plain", error);
    EXPECT_EQ(error, "Failed downloading bundle plain from file://" + (bundles.path / "main/plain").string() +
                         ": plain is not a valid asset bundle.");

    // A web operation without a request is refused in its constructor. FAIL returns from the test
    // when nothing is thrown, and an exception of another type would fail it too.
    try {
        AssetBundleDownloadFromWebOperation("x", nullptr);
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "www");
    }
}

// Loads a scene that the bundle lists and one that it does not.
TEST_F(AssetBundleManagerTest, ScenesLoadFromTheirBundleAndAnUnlistedSceneEndsWithAnError) {
    bool built = false;
    engine::SceneManager::AddScene("Light", [&](engine::Scene) { built = true; });
    // Dark is known to the engine, so the error below can only come from its absence in bundle a,
    // whose list holds Light alone.
    engine::SceneManager::AddScene("Dark", [](engine::Scene) {});
    Initialize();
    // The last argument asks for a single load, which replaces the current scene; this is what
    // puts the per-frame object's survival to the test.
    auto light = AssetBundleManager::LoadLevelAsync("main", "a", "Light", false);
    ASSERT_TRUE(RunUntil([&] { return light->IsDone(); }));
    // One more frame is run after the operation has ended, before the builder's flag is checked.
    host.RunFrames(1);
    EXPECT_TRUE(built);
    // The per-frame object survives the single scene load.
    EXPECT_TRUE(engine::Object::FindObjectOfType<AssetBundleManager>());

    LogCapture capture;
    auto dark = AssetBundleManager::LoadLevelAsync("main", "a", "Dark", true);
    // An unlisted scene must still end its operation, with the error in the log.
    ASSERT_TRUE(RunUntil([&] { return dark->IsDone(); }));
    EXPECT_TRUE(capture.Contains(LogType::Error, "[AssetBundleManager] There is no scene Dark in the a bundle"));
}

// Checks the defaults and the address helpers, then that a second host shares none of these
// settings.
TEST_F(AssetBundleManagerTest, LogModeBaseAddressesAndAFreshStatePerHost) {
    LogCapture capture;
    AssetBundleManager::Log(AssetBundleManager::LogType::Info, "quiet");
    AssetBundleManager::Log(AssetBundleManager::LogType::Warning, "quiet");
    AssetBundleManager::Log(AssetBundleManager::LogType::Error, "loud");
    // Three messages go in and one comes out, as the default mode passes errors only.
    EXPECT_EQ(capture.entries().size(), 1u);
    EXPECT_TRUE(capture.Contains(LogType::Error, "[AssetBundleManager] loud"));

    AssetBundleManager::SetSourceAssetBundleURL("http://127.0.0.1:7888");
    EXPECT_EQ(AssetBundleManager::BaseDownloadingURL(), "http://127.0.0.1:7888/Android/");
    // With or without a final slash the result is the same, so the slash is not doubled. "Android"
    // is the platform of the fixture's host.
    AssetBundleManager::SetSourceAssetBundleURL("http://127.0.0.1:7888/");
    EXPECT_EQ(AssetBundleManager::BaseDownloadingURL(), "http://127.0.0.1:7888/Android/");
    // No text resource with the server address exists here, so the call logs an error.
    AssetBundleManager::SetDevelopmentAssetBundleServer();
    EXPECT_TRUE(capture.Contains(LogType::Error, "[AssetBundleManager] Development Server URL could not be found."));

    AssetBundleManager::SetActiveVariants({"girls"});
    AssetBundleManager::SetLogMode(Mode::All);
    // The new host becomes the current one while the fixture's host still exists, so the getters
    // below read its untouched state and not the values set above.
    engine::Host next;
    EXPECT_TRUE(AssetBundleManager::ActiveVariants().empty());
    EXPECT_EQ(AssetBundleManager::logMode(), Mode::JustErrors);
    EXPECT_EQ(AssetBundleManager::BaseDownloadingURL(), "");
}

// Checks the search order with b in both folders, c in the second only, and d in neither.
TEST(AssetBundleRepositoryTest, FoldersAreSearchedInOrderAndTheFileBecomesAFileAddress) {
    engine::Host host;
    Folder first;
    Folder second;
    first.Write("main/b", "first");
    second.Write("main/b", "second");
    second.Write("main/c", "second");
    AssetBundleRepository repository;
    EXPECT_TRUE(repository.AddSearchPath(second.path.string(), false));
    EXPECT_TRUE(repository.AddSearchPath(first.path.string(), true));
    // The folder is already listed, so asking for the front neither moves it nor adds it again.
    EXPECT_FALSE(repository.AddSearchPath(second.path.string(), true));
    EXPECT_EQ(repository.searchPaths(), (std::vector<std::string>{first.path.string(), second.path.string()}));

    EXPECT_EQ(repository.SearchFile("main", "b", true), first.path.string() + "/main/b");
    EXPECT_EQ(repository.SearchFile("main", "c", true), second.path.string() + "/main/c");
    EXPECT_EQ(repository.SearchFile("main", "d", true), std::nullopt);
    // The file would exist at "<folder>/main/../main/b", so the empty result comes from the check
    // of the name and not from a missing file.
    EXPECT_EQ(repository.SearchFile("main", "../main/b", true), std::nullopt);
    // The fallback path is returned without a look at the disk; nothing exists there.
    EXPECT_EQ(repository.SearchFile("main", "d", false),
              engine::Application::streamingAssetsPath() + "/Android/main/d");

    EXPECT_TRUE(repository.RemoveSearchPath(first.path.string()));
    EXPECT_FALSE(repository.RemoveSearchPath(first.path.string()));
    EXPECT_EQ(repository.searchPaths(), std::vector<std::string>{second.path.string()});

    // A folder given with backslashes is requested as a "file://" address with forward slashes.
    first.Write("sub/main/e", "e");
    auto windows = std::make_shared<AssetBundleRepository>();
    // The repository stores the folder as given, backslash included; SearchFile turns it into a
    // slash when it builds the candidate.
    windows->AddSearchPath(first.path.string() + "\\sub", false);
    AssetBundleOpenFromRepositoryOperation found("main", "e", windows);
    EXPECT_EQ(found.GetSourceURL(), "file://" + first.path.string() + "/sub/main/e");
    EXPECT_EQ(found.error(), "");

    // No file and streaming assets ignored, or a name that climbs out: "fail search", no request.
    AssetBundleOpenFromRepositoryOperation absent("main", "../c", windows);
    // With no request there is nothing to wait for, so a single Update ends the operation. The
    // name has to be a refused one: the operation does not ignore streaming assets, so a merely
    // absent name would get the fallback address.
    EXPECT_FALSE(absent.Update());
    EXPECT_TRUE(absent.IsDone());
    EXPECT_EQ(absent.error(), "fail search");
    EXPECT_EQ(absent.assetBundle(), nullptr);
}

}  // namespace
}  // namespace dirudu

namespace dirudu {
namespace {

// Checks the folder name for players and editors, among them the Linux player with its empty name.
TEST(AssetBundlesUtilityTest, PlatformFolderNames) {
    using engine::RuntimePlatform;
    const std::vector<std::pair<RuntimePlatform, std::string>> cases = {
        {RuntimePlatform::Android, "Android"},         {RuntimePlatform::IPhonePlayer, "iOS"},
        {RuntimePlatform::OSXPlayer, "OSX"},           {RuntimePlatform::WindowsPlayer, "Windows"},
        {RuntimePlatform::LinuxPlayer, ""},            {RuntimePlatform::OSXEditor, "StandaloneOSX"},
        {RuntimePlatform::WindowsEditor, "StandaloneWindows"},
    };
    for (const auto& [platform, name] : cases) {
        // The platform is given when a host is made, so each row needs its own host, and it goes
        // before the next one is created.
        engine::HostOptions options;
        options.platform = platform;
        engine::Host host(options);
        EXPECT_EQ(AssetBundles::Utility::GetPlatformName(), name) << name;
    }
    EXPECT_STREQ(AssetBundles::Utility::AssetBundlesDefaultRootName, "main");
}

}  // namespace
}  // namespace dirudu
