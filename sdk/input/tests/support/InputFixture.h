#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/render/Camera.h"
#include "foundation/tests/support/LogCapture.h"
#include "sdk/core/DIRoraveUpdater.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/core/ZVVirtualDisplayer.h"
#include "sdk/core/display/PhoneScreenProviders.h"
#include "sdk/core/tests/support/DisplayDoubles.h"
#include "sdk/input/ZVInput.h"
#include "zvapi/Simulator.h"

namespace dirudu::testing {

// A host on the manual clock with the SDK's updater, fresh simulated glasses (the Kestrel unless
// a test resets them otherwise), the SDK's own glasses device, which the input starts, and the
// input's process-wide state as at start.
class InputFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ResetGlasses("Kestrel"));
        Host = std::make_unique<engine::Host>();
        // The log belongs to the running host.
        Logs = std::make_unique<LogCapture>();
        ZVInput::Reset();
        ZVSessionManager::Instance().Reset();
        ZVDevice::Reset();
        *ZVVirtualDisplayer::SystemButtonState() = SystemInputState{};
        ZVDebugger::SetLogLevel(LogLevel::Info);
        DIRoraveUpdater::Initialize();
    }

    void TearDown() override {
        ZVInput::Reset();
        // The scene goes with the host, a virtual displayer's display with it.
        Logs.reset();
        Host.reset();
        StopDisplays();
        PhoneScreenProviders::RegisterDefault(nullptr);
        *ZVVirtualDisplayer::SystemButtonState() = SystemInputState{};
        ZVDevice::Reset();
        ZVSessionManager::Instance().Reset();
        ZVDebugger::SetLogLevel(LogLevel::Warning);
        sim().Reset();
    }

    static zvsim::Simulator& sim() { return zvsim::Simulator::Instance(); }
    static bool ResetGlasses(const std::string& profile) {
        zvsim::SimulatorOptions options;
        options.profile = profile;
        options.clock = zvsim::ClockMode::Manual;
        return sim().Reset(options);
    }

    // The input component on an object of its own, set up by `configure` before it awakes.
    engine::Ref<ZVInput> MakeInput(const std::function<void(ZVInput&)>& configure = nullptr) {
        engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("ZVInput");
        object->SetActive(false);
        engine::Ref<ZVInput> input = object->AddComponent<ZVInput>();
        if (configure) configure(*input);
        object->SetActive(true);
        return input;
    }

    // The head: a main camera of its own at the origin, looking along +z.
    static engine::Ref<engine::Transform> MakeHead() {
        engine::Ref<engine::Camera> camera = engine::SceneObject::Create("Head")->AddComponent<engine::Camera>();
        camera->sceneObject()->SetTag("MainCamera");
        return camera->transform();
    }

    // Frames of the given length on the manual clock.
    void Frames(int count, float seconds = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) Host->Step(seconds);
    }

    std::unique_ptr<engine::Host> Host;
    std::unique_ptr<LogCapture> Logs;
};

}  // namespace dirudu::testing
