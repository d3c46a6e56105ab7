#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "foundation/tests/support/LogCapture.h"
#include "sdk/core/DIRoraveUpdater.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/core/ZVVirtualDisplayer.h"
#include "sdk/core/display/PhoneScreenProviders.h"
#include "sdk/core/display/ZVDisplaySubsystem.h"
#include "sdk/core/subsystems/ZVSubsystemManager.h"
#include "sdk/core/tests/support/DisplayDoubles.h"
#include "zvapi/Simulator.h"

namespace dirudu::testing {

// Fresh simulated glasses on the manual clock with the SDK's own device, a host posing as a chosen
// platform, and a default phone screen provider that records what it is asked.
class DisplayFixture : public ::testing::Test {
protected:
    void SetUp() override {
        zvsim::SimulatorOptions options;
        options.clock = zvsim::ClockMode::Manual;
        ASSERT_TRUE(Sim().Reset(options));
        RestartHost(engine::RuntimePlatform::Android);
        ZVSessionManager::Instance().Reset();
        ZVDevice::Reset();
        PhoneScreenProviders::RegisterDefault([this] {
            auto provider = std::make_shared<RecordingProvider>(Log, "default" + std::to_string(Defaults.size() + 1));
            Defaults.push_back(provider);
            return provider;
        });
        *ZVVirtualDisplayer::SystemButtonState() = SystemInputState{};
        ZVDebugger::SetLogLevel(LogLevel::Info);
    }

    void TearDown() override {
        // Destroying the host's objects stops their displays.
        Logs.reset();
        Host.reset();
        StopDisplays();
        PhoneScreenProviders::RegisterDefault(nullptr);
        ZVDevice::Reset();
        ZVSessionManager::Instance().Reset();
        ZVVirtualDisplayer::SetRunInBackground(true);
        ZVDebugger::SetLogLevel(LogLevel::Warning);
        Sim().Reset();
    }

    static zvsim::Simulator& Sim() { return zvsim::Simulator::Instance(); }

    // A new host (the old one's objects are gone) posing as the platform.
    void RestartHost(engine::RuntimePlatform platform) {
        Logs.reset();
        Host.reset();
        StopDisplays();
        engine::HostOptions options;
        options.platform = platform;
        Host = std::make_unique<engine::Host>(options);
        // The log belongs to the running host.
        Logs = std::make_unique<LogCapture>();
        DIRoraveUpdater::Initialize();
    }

    // A displayer on its own object, set up by `configure` before it wakes; it starts in the
    // next frame.
    template <class Configure>
    engine::Ref<ZVVirtualDisplayer> MakeDisplayer(Configure configure) {
        engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("VirtualDisplayer");
        object->SetActive(false);
        engine::Ref<ZVVirtualDisplayer> displayer = object->AddComponent<ZVVirtualDisplayer>();
        configure(displayer);
        object->SetActive(true);
        return displayer;
    }
    engine::Ref<ZVVirtualDisplayer> MakeDisplayer() {
        return MakeDisplayer([](const engine::Ref<ZVVirtualDisplayer>&) {});
    }

    std::unique_ptr<engine::Host> Host;
    std::unique_ptr<LogCapture> Logs;
    CallLog Log;
    std::vector<std::shared_ptr<RecordingProvider>> Defaults;
};

}  // namespace dirudu::testing
