#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "engine/host/Host.h"
#include "engine/net/WebRequest.h"
#include "foundation/logging/ZVLogger.h"
#include "foundation/tests/support/LogCapture.h"
#include "foundation/tests/support/LoopbackPort.h"
#include "framework/tests/android/AndroidDoubles.h"
#include "framework/settings/ApplicationCloser.h"
#include "framework/settings/SharedSettings.h"
#include "phone/Phone.h"
#include "sdk/core/ZVDevice.h"
#include <DiruduSourceDir.h>

namespace dirudu::testing {

// A host and a simulated phone in a fresh folder per test. The host's assets are the shipped ones
// unless a test writes its own (UseOwnAssets); the persistent folder is the test's.
class SettingsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device random;
        m_Folder = std::filesystem::temp_directory_path() / "settings-test";
        m_Folder += std::to_string(random());
        std::filesystem::create_directories(m_Folder / "persistent");
        m_HostOptions.assetsFolder = (std::filesystem::path(DIRUDU_SOURCE_DIR) / "assets").string();
        m_HostOptions.persistentFolder = (m_Folder / "persistent").string();
        m_PhoneOptions.dataFolder = m_Folder / "phone";
        // The embedded phone names the services' default port, which a running simulator may
        // hold: a test that wants answers starts its own server and names it.
        m_PhoneOptions.companionSettings[SharedSettings::k_Domain] = SilentLoopbackAddress();
        m_Android = std::make_unique<AndroidDoubles>();
    }

    void TearDown() override {
        m_Log.reset();
        m_Host.reset();
        m_Phone.reset();
        m_Android.reset();
        ZVLogger::SetLogLevel(LogLevel::Info);
        ZVDevice::RegisterDescriptor(nullptr);
        ApplicationCloser::Register(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(m_Folder, ignored);
    }

    // Assets of the test's own, with the shipped edition records copied in.
    void UseOwnAssets() {
        const std::filesystem::path assets = m_Folder / "assets";
        std::filesystem::create_directories(assets / "Configs");
        std::filesystem::copy(std::filesystem::path(DIRUDU_SOURCE_DIR) / "assets" / "AppSettingsConfig",
                              assets / "AppSettingsConfig", std::filesystem::copy_options::recursive);
        m_HostOptions.assetsFolder = assets.string();
    }
    void WriteFile(const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    void WriteAsset(const std::string& relative, const std::string& text) {
        WriteFile(std::filesystem::path(m_HostOptions.assetsFolder) / relative, text);
    }
    // The external configuration in the persistent folder.
    void WriteExternalConfig(const std::string& text) {
        WriteFile(m_Folder / "persistent" / "ZVResource" / "Config.json", text);
    }

    // The phone first (the host's objects talk to it from their creation), then the host.
    void Start(bool withPhone = true) {
        if (withPhone) m_Phone = std::make_unique<phone::Phone>(m_PhoneOptions);
        m_Host = std::make_unique<engine::Host>(m_HostOptions);
        m_Log = std::make_unique<LogCapture>();
    }

    // Steps frames, letting the phone's threads finish their work between them, until the
    // condition holds; false when it never does. Frames run while a web request is on its way do
    // not count against the bound (a busy machine's transfers take longer, not fewer frames), for
    // a generous minute at most.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 300) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        for (int frame = 0; frame < maxFrames;) {
            if (condition()) return true;
            const bool transferring =
                engine::WebRequest::UnansweredCount() > 0 && std::chrono::steady_clock::now() < deadline;
            if (m_Phone) m_Phone->Sync();
            m_Host->Step(1.0f / 60.0f);
            if (transferring)
                std::this_thread::yield();
            else
                ++frame;
        }
        return condition();
    }
    // Runs frames until the phone and the main thread have nothing left to do for a while.
    void Settle(int frames = 10) {
        for (int frame = 0; frame < frames; ++frame) {
            if (m_Phone) m_Phone->Sync();
            m_Host->Step(1.0f / 60.0f);
        }
    }

    LogCapture& Log() { return *m_Log; }
    phone::Phone& Phone() { return *m_Phone; }
    engine::Host& Host() { return *m_Host; }
    // The Android layer's doubles, registered for the test.
    AndroidDoubles& Android() { return *m_Android; }

    std::filesystem::path m_Folder;
    engine::HostOptions m_HostOptions;
    phone::PhoneOptions m_PhoneOptions;
    std::unique_ptr<phone::Phone> m_Phone;
    std::unique_ptr<engine::Host> m_Host;
    std::unique_ptr<LogCapture> m_Log;
    std::unique_ptr<AndroidDoubles> m_Android;
};

}  // namespace dirudu::testing
