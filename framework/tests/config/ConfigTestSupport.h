#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/bundles/AssetBundleWriter.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/tests/support/EngineTestSupport.h"
#include "framework/config/ConfigManager.h"
#include "framework/resources/ResourceManager.h"
#include <DiruduSourceDir.h>

namespace dirudu::testing {

// A host whose resources folder holds the shipped bundles, packed for the test, plus any bundle
// sources the test adds; the resource manager is started the way the home module starts it.
class BundleFixture : public ::testing::Test {
protected:
    class Runner : public engine::Behaviour {};

    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "dirudu-config-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_Folder = pattern;
        std::filesystem::copy(std::filesystem::path(DIRUDU_SOURCE_DIR) / "assets/bundles", m_Folder / "sources",
                              std::filesystem::copy_options::recursive);
    }
    void TearDown() override {
        m_Log.reset();
        m_Runner = nullptr;
        m_Host.reset();
        ConfigManager::SetAppConfigPath(ConfigManager::DefaultAppConfigPath);
        std::error_code ignored;
        std::filesystem::remove_all(m_Folder, ignored);
    }

    // A file of a bundle source of the default root ("configs/extra/settings.json").
    void WriteBundleFile(const std::string& relative, const std::string& text) {
        const std::filesystem::path file = m_Folder / "sources/main" / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    // Packs the sources, starts the host and the resource manager.
    void Start() {
        std::string error;
        ASSERT_TRUE(engine::AssetBundleWriter::PackFolder((m_Folder / "sources").string(),
                                                          (m_Folder / "persistent/resources").string(), &error))
            << error;
        engine::HostOptions options;
        options.persistentFolder = (m_Folder / "persistent").string();
        m_Host = std::make_unique<engine::Host>(options);
        m_Log = std::make_unique<engine::testing::LogCapture>();
        m_Runner = engine::SceneObject::Create("Runner")->AddComponent<Runner>();
        ASSERT_TRUE(RunToEnd(ResourceManager::Instance()->Initialize()));
    }

    // Frames until the condition holds; bundle files are read on the transfer thread, so this
    // waits for it between frames (up to 20 s).
    bool RunUntil(const std::function<bool()>& done) {
        return engine::testing::RunFramesUntil(*m_Host, done);
    }
    bool RunToEnd(engine::Routine routine) {
        engine::RoutineHandle handle = m_Runner->StartCoroutine(std::move(routine));
        return RunUntil([&] { return !handle.IsRunning(); });
    }

    engine::testing::LogCapture& Log() { return *m_Log; }

    std::filesystem::path m_Folder;
    std::unique_ptr<engine::Host> m_Host;
    std::unique_ptr<engine::testing::LogCapture> m_Log;
    engine::Ref<Runner> m_Runner;
};

}  // namespace dirudu::testing
