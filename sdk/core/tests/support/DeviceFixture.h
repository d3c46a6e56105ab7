/*
 * Gives each test a clean start on state that outlives it: the simulator, the device, the session
 * manager and the log level are shared by the process, so SetUp resets them and TearDown does so
 * again. The phone is made anew for each test, while the host and log capture live as long as the
 * fixture object. Tests then build a session with MakeSession, run frames, and read the
 * simulator's recorded calls.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/tests/support/EngineTestSupport.h"
#include "engine/tests/support/TempFolder.h"
#include "foundation/tests/support/LogCapture.h"
#include "phone/Phone.h"
#include "phone/app/ActivityState.h"
#include "sdk/core/DIRoraveUpdater.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/core/ZVHMDPoseTracker.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/core/config/ZVSessionConfig.h"
#include "sdk/core/session/ZVSessionBehaviour.h"
#include "zvapi/Simulator.h"

namespace dirudu::testing {

// The SDK's own glasses device on fresh simulated glasses (manual clock), a simulated phone and a
// host; the session has no parts but the device.
class DeviceFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // A failure returns from this function only, so a derived SetUp that calls it still
        // carries on; m_Phone is then null.
        ASSERT_TRUE(Glasses("Kestrel"));
        ZVDevice::Reset();
        Manager().Reset();
        Manager().Parts() = {};
        phone::PhoneOptions options;
        options.dataFolder = m_Folder.path / "phone";
        m_Phone = std::make_unique<phone::Phone>(options);
        DIRoraveUpdater::Initialize();
        ZVDebugger::SetLogLevel(LogLevel::Info);
    }

    void TearDown() override {
        // The session goes first, then the device, then the simulated glasses under both. Host is
        // still alive here, as members are destroyed after TearDown.
        Manager().DestroySession();
        ZVDevice::Reset();
        Sim().Reset();
        Manager().Reset();
        m_Phone.reset();
        ZVDebugger::SetLogLevel(LogLevel::Warning);
    }

    static zvsim::Simulator& Sim() { return zvsim::Simulator::Instance(); }
    static ZVSessionManager& Manager() { return ZVSessionManager::Instance(); }
    static bool Glasses(const std::string& profile, bool attached = true) {
        zvsim::SimulatorOptions options;
        options.profile = profile;
        options.clock = zvsim::ClockMode::Manual;
        options.attached = attached;
        // Resetting replaces the glasses SetUp made, so a test can call this again for another
        // profile or for detached glasses.
        return Sim().Reset(options);
    }

    // The functions called so far, oldest first.
    static std::vector<std::string> CallNames() {
        std::vector<std::string> names;
        for (const zvsim::ApiCall& call : Sim().Calls()) names.emplace_back(call.function);
        return names;
    }
    // The thread of the first call of a function, or none.
    static std::thread::id ThreadOf(const char* function) {
        for (const zvsim::ApiCall& call : Sim().Calls())
            if (std::strcmp(call.function, function) == 0) return call.thread;
        // A default id equals no running thread, so a test expecting a different thread should
        // also check that the call was made.
        return {};
    }

    // A camera rig with the pose tracker and the session component, made for the glasses' model.
    engine::Ref<ZVSessionBehaviour> MakeSession(bool forceKillWhileGlassSwitchMode = true) {
        auto config = std::make_shared<ZVSessionConfig>();
        config->ForceKillWhileGlassSwitchMode = forceKillWhileGlassSwitchMode;
        config->ProjectConfig = std::make_shared<ZVProjectConfig>();
        config->ProjectConfig->targetDeviceTypes = {ZVDeviceType::ZelvoKestrel, ZVDeviceType::ZelvoPlover};
        engine::Ref<engine::SceneObject> rig = engine::SceneObject::Create("Rig");
        // Kept inactive while the components are added, so that the session component has its
        // SessionConfig before it wakes.
        rig->SetActive(false);
        rig->AddComponent<ZVHMDPoseTracker>();
        engine::Ref<ZVSessionBehaviour> session = rig->AddComponent<ZVSessionBehaviour>();
        session->SessionConfig = config;
        rig->SetActive(true);
        return session;
    }

    bool RunUntil(const std::function<bool()>& done) { return engine::testing::RunFramesUntil(Host, done); }

    phone::ActivityState& Activity() { return m_Phone->Activity(); }

    // Members are destroyed in reverse order: Logs goes before the Host it listens to, and m_Phone
    // before the folder holding its data.
    engine::Host Host;
    LogCapture Logs;
    engine::testing::TempFolder m_Folder;
    std::unique_ptr<phone::Phone> m_Phone;
};

}  // namespace dirudu::testing
