#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "android/AndroidNativeInterfaceService.h"
#include "engine/host/Host.h"
#include "foundation/logging/ZVLogger.h"
#include "foundation/tests/support/LogCapture.h"
#include "framework/android/AndroidServices.h"
#include "framework/events/CallbackUtil.h"
#include "phone/Phone.h"
#include "phone/PhoneLog.h"
#include <DiruduSourceDir.h>

namespace dirudu::testing {

// A simulated phone and a host in a fresh folder per test, with the Android facade registered for the
// framework and the main-thread queue of Android callbacks running.
class AndroidFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device random;
        m_Folder = std::filesystem::temp_directory_path() / ("android-test-" + std::to_string(random()));
        m_PhoneOptions.dataFolder = m_Folder / "phone";
        m_HostOptions.assetsFolder = (std::filesystem::path(DIRUDU_SOURCE_DIR) / "assets").string();
        m_HostOptions.persistentFolder = (m_Folder / "persistent").string();
        AndroidServices::Register(std::make_shared<AndroidNativeInterfaceService>());
    }
    void TearDown() override {
        m_Log.reset();
        m_Host.reset();
        m_Phone.reset();
        AndroidServices::Register(std::shared_ptr<IAndroidNativeInterface>());
        ZVLogger::SetLogLevel(LogLevel::Info);
        std::error_code ignored;
        std::filesystem::remove_all(m_Folder, ignored);
    }

    // The phone first, then the host; withPhone false runs the host alone.
    void Start(bool withPhone = true) {
        if (withPhone) m_Phone = std::make_unique<phone::Phone>(m_PhoneOptions);
        m_Host = std::make_unique<engine::Host>(m_HostOptions);
        m_Log = std::make_unique<LogCapture>();
        CallbackUtil::Init();
    }

    // Lets the phone's threads finish, then runs frames until the condition holds.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 300) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (condition()) return true;
            if (m_Phone) m_Phone->Sync();
            m_Host->Step(1.0f / 60.0f);
        }
        return condition();
    }
    void Settle(int frames = 5) {
        RunUntil([] { return false; }, frames);
    }

    // The phone's log lines that contain the text, in order.
    std::vector<std::string> PhoneLines(const std::string& text) const {
        std::vector<std::string> lines;
        for (const auto& line : m_Phone->Log().Lines())
            if (line.find(text) != std::string::npos) lines.push_back(line);
        return lines;
    }

    phone::Phone& Phone() { return *m_Phone; }
    engine::Host& Host() { return *m_Host; }
    LogCapture& Log() { return *m_Log; }

    std::filesystem::path m_Folder;
    phone::PhoneOptions m_PhoneOptions;
    engine::HostOptions m_HostOptions;
    std::unique_ptr<phone::Phone> m_Phone;
    std::unique_ptr<engine::Host> m_Host;
    std::unique_ptr<LogCapture> m_Log;
};

}  // namespace dirudu::testing
