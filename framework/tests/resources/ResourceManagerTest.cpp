#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/bundles/AssetBundleWriter.h"
#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/resources/TextAsset.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/SceneManager.h"
#include "engine/tests/support/EngineTestSupport.h"
#include "framework/paths/PathUtility.h"
#include "framework/resources/ResourceManager.h"
#include "framework/settings/Constant.h"
#include "ui/bundles/AssetBundleManager.h"
#include "ui/bundles/AssetBundleRepository.h"

namespace dirudu {
namespace {

namespace fs = std::filesystem;
using engine::testing::LogCapture;

class Runner : public engine::Behaviour {};

struct Folder {
    fs::path path;
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "dirudu-resources-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~Folder() { fs::remove_all(path); }
    void Write(const std::string& relative, const std::string& content) const {
        fs::create_directories((path / relative).parent_path());
        std::ofstream(path / relative, std::ios::binary) << content;
    }
};

struct ResourceManagerTest : ::testing::Test {
    Folder persistent;
    Folder sources;
    std::unique_ptr<engine::Host> host;
    engine::Ref<Runner> runner;

    void StartHost() {
        engine::HostOptions options;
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
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            host->RunFrames(1);
            std::this_thread::yield();
        }
        return true;
    }
    bool Initialize() {
        engine::RoutineHandle handle = runner->StartCoroutine(ResourceManager::Instance()->Initialize());
        return RunUntil([&] { return !handle.IsRunning(); });
    }
};

TEST_F(ResourceManagerTest, TheShippedAppConfigurationLoadsFromTheResourcesFolder) {
    Pack();
    StartHost();
    AssetBundleManager::SetLogMode(AssetBundleManager::LogMode::All);
    LogCapture capture;
    ASSERT_TRUE(Initialize());
    ASSERT_TRUE(AssetBundleManager::AssetBundleManifestObject());

    bool finished = false;
    std::string text;
    ResourceManager::LoadAssetAsync<engine::TextAsset>("configs/principal", "app", [&](engine::Ref<engine::TextAsset> asset) {
        finished = true;
        if (asset) text = asset->text();
    });
    ASSERT_TRUE(RunUntil([&] { return finished; }));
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

}  // namespace
}  // namespace dirudu
