#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/GL.h"
#include "engine/render/RenderSystem.h"
#include "sdk/capture/FrameCaptureContext.h"
#include "sdk/capture/ZVVideoCapture.h"
#include "sdk/capture/CaptureBehaviourBase.h"
#include "sdk/capture/ZVCaptureBehaviour.h"
#include "sdk/core/camera/CameraProxyFactory.h"
#include "zvapi/SimSensors.h"
#include "sdk/core/permissions/ZVAndroidPermissionsManager.h"
#include "sdk/core/tests/support/DeviceFixture.h"
#include "vendor/media_codec/MediaCodecControl.h"

namespace dirudu::testing {

// Simulated glasses (Kestrel unless a test picks another model) with their device started, the
// headless renderer, the recorder's template and a clean encoder log.
class CaptureFixture : public DeviceFixture {
protected:
    void SetUp() override {
        DeviceFixture::SetUp();
        ASSERT_TRUE(engine::RenderSystem::Configure({engine::RendererType::Headless, 64, 64}));
        ZVRecordBehaviour::RegisterTemplates();
        ZVCaptureBehaviour::RegisterTemplates();
        ZVDevice::Init();
        ZVAndroidPermissionsManager::Reset();
        vendor::media_codec::ClearCalls();
        vendor::media_codec::ClearFailures();
    }
    void TearDown() override {
        FrameCaptureContextFactory::DisposeAllContext();
        CameraProxyFactory::Clear();
        vendor::media_codec::ClearFailures();
        DeviceFixture::TearDown();
    }
    bool UseGlasses(const std::string& model) {
        if (!Glasses(model)) return false;
        ZVDevice::Reset();
        ZVDevice::Init();
        return true;
    }

    static CameraParameters Small(BlendMode blend, AudioState audio) {
        CameraParameters parameters(CamMode::VideoMode, blend);
        parameters.cameraResolutionWidth = 160;
        parameters.cameraResolutionHeight = 96;
        parameters.audioState = audio;
        return parameters;
    }

    // A capture in video mode, or none when the mode did not start.
    std::shared_ptr<ZVVideoCapture> InVideoMode(const CameraParameters& parameters) {
        std::shared_ptr<ZVVideoCapture> capture;
        ZVVideoCapture::CreateAsync(false, [&](std::shared_ptr<ZVVideoCapture> made) { capture = std::move(made); });
        std::optional<VideoCaptureResult> started;
        capture->StartVideoModeAsync(parameters, [&](VideoCaptureResult result) { started = result; }, false);
        if (!RunUntil([&] { return started.has_value(); }) || !started->success()) return nullptr;
        return capture;
    }
    // Starts recording and waits for the answer.
    std::optional<VideoCaptureResult> Record(ZVVideoCapture& capture, const std::string& path) {
        std::optional<VideoCaptureResult> answer;
        capture.StartRecordingAsync(path, [&](VideoCaptureResult result) { answer = result; });
        RunUntil([&] { return answer.has_value(); });
        return answer;
    }

    // Frames with the glasses' clock moved on by a camera period each, every capture due delivered
    // before the frame runs and all the frame handed the render thread (an encoder's start among
    // it) run before the next one.
    void CameraFrames(int frames) {
        for (int i = 0; i < frames; ++i) FrameAfter(34'000'000);
    }
    // Home frame number `frame` of 1/60 s, with the glasses' clock moved on in step, so that the
    // camera's pictures come at its own rate of the home's time.
    void HomeFrame(int frame) {
        const std::uint64_t now = static_cast<std::uint64_t>(frame) * 1'000'000'000u / 60u;
        const std::uint64_t next = static_cast<std::uint64_t>(frame + 1) * 1'000'000'000u / 60u;
        FrameAfter(next - now);
    }
    // One frame after the glasses' clock has moved on by `nanoseconds`, the captures then due
    // delivered before it and the work it hands the render thread done before the next.
    void FrameAfter(std::uint64_t nanoseconds) {
        Sim().AdvanceClock(nanoseconds);
        Sim().sensors().WaitIdle();
        Host.RunFrames(1);
        engine::GL::WaitForRenderThread();
    }
    // Camera frames until done. The limit counts frames, but answers that come from other threads
    // (the phone's permission, the encoder's start) take wall time a loaded machine stretches: the
    // frames go on past the limit until a minute of wall time has passed as well.
    bool CameraFramesUntil(const std::function<bool()>& done, int limit = 600) {
        const auto hang = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        for (int i = 0; i < limit || std::chrono::steady_clock::now() < hang; ++i) {
            if (done()) return true;
            CameraFrames(1);
        }
        return done();
    }

    // The names of the encoder's entry points called so far.
    static std::vector<std::string> EncoderCalls() {
        std::vector<std::string> names;
        for (const auto& call : vendor::media_codec::Calls()) names.push_back(call.name);
        return names;
    }
};

}  // namespace dirudu::testing
