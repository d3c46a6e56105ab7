// The video capture's frame path at 1920 x 1080: the blend render, the read-back, the conversion
// and the encode. Goals: main thread at most 2 ms a frame (against the same frame without a
// recording, the baseline), encoder thread at most 25 ms a frame (x264 "ultrafast",
// "zerolatency"), no frame dropped over a 10 s recording at 30 frames a second.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Shader.h"
#include "phone/Phone.h"
#include "sdk/capture/CaptureBehaviourBase.h"
#include "sdk/capture/NativeEncoder.h"
#include "sdk/capture/ZVVideoCapture.h"
#include "sdk/core/DIRoraveUpdater.h"
#include "sdk/core/ZVDevice.h"
#include "vendor/media_codec/MediaCodecControl.h"
#include "zvapi/Simulator.h"

namespace {

constexpr float kFrame = 1.0f / 30.0f;

// Simulated glasses and phone, the headless renderer and a scene of cubes, for one benchmark.
struct World {
    explicit World(const char* name)
        : folder(std::filesystem::temp_directory_path() / name), phone([&] {
              phone::PhoneOptions options;
              options.dataFolder = folder / "phone";
              return options;
          }()) {
        zvsim::SimulatorOptions options;
        options.clock = zvsim::ClockMode::Manual;
        zvsim::Simulator::Instance().Reset(options);
        engine::RenderSystem::Configure({engine::RendererType::Headless, 64, 64});
        dirudu::DIRoraveUpdater::Initialize();
        dirudu::ZVDevice::Reset();
        dirudu::ZVDevice::Init();
        dirudu::ZVRecordBehaviour::RegisterTemplates();
        auto material = engine::Object::New<engine::Material>(engine::Shader::Find("Unlit/Color"));
        for (int i = 0; i < 8; ++i) {
            auto cube = engine::SceneObject::Create("Cube");
            cube->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Primitives::GetMesh(engine::PrimitiveType::Cube));
            cube->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
            cube->transform()->SetPosition(engine::Vector3(-1.5f + i * 0.4f, 0.0f, 3.0f));
            cubes.push_back(cube);
        }
    }
    ~World() {
        dirudu::ZVDevice::Reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    void Frame(int index) {
        for (auto& cube : cubes) cube->transform()->SetRotation(engine::Quaternion::Euler(0, index * 3.0f, 0));
        host.Step(kFrame);
    }

    // A capture recording to an MP4 file, VirtualOnly, no sound.
    std::shared_ptr<dirudu::ZVVideoCapture> Recording() {
        std::shared_ptr<dirudu::ZVVideoCapture> capture;
        dirudu::ZVVideoCapture::CreateAsync(false, [&](auto made) { capture = made; });
        dirudu::CameraParameters parameters(dirudu::CamMode::VideoMode, dirudu::BlendMode::VirtualOnly);
        parameters.cameraResolutionWidth = 1920;
        parameters.cameraResolutionHeight = 1080;
        parameters.audioState = dirudu::AudioState::None;
        bool started = false, recording = false;
        capture->StartVideoModeAsync(parameters, [&](dirudu::VideoCaptureResult r) { started = r.success(); }, false);
        capture->StartRecordingAsync((folder / "bench.mp4").string(), [&](dirudu::VideoCaptureResult r) { recording = r.success(); });
        for (int i = 0; i < 10 && !recording; ++i) Frame(i);
        return started && recording ? capture : nullptr;
    }

    std::filesystem::path folder;
    phone::Phone phone;
    engine::Host host;
    std::vector<engine::Ref<engine::SceneObject>> cubes;
};

// The baseline: the same scene's frame with a 1080p camera rendering it once, as the capture
// camera does, without a recording.
void BM_FrameRendering1080pWithoutRecording(benchmark::State& state) {
    World world("dirudu-capture-bench-base");
    auto object = engine::SceneObject::Create("Camera");
    auto camera = object->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetTargetTexture(engine::Object::New<engine::RenderTexture>(1920, 1080, 24));
    camera->SetEnabled(false);
    int index = 0;
    for (auto _ : state) {
        camera->Render();
        world.Frame(index++);
    }
}
BENCHMARK(BM_FrameRendering1080pWithoutRecording)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The main thread's frame while recording 1080p: render, commit, read-back and hand-over.
void BM_FrameRecording1080p(benchmark::State& state) {
    World world("dirudu-capture-bench-main");
    auto capture = world.Recording();
    if (!capture) {
        state.SkipWithError("the recording did not start");
        return;
    }
    int index = 0;
    const std::uint64_t handle = dirudu::NativeEncoder::GetInstance().EncodeHandle();
    for (auto _ : state) world.Frame(index++);
    capture->StopRecordingAsync({});
    vendor::media_codec::EncoderCounts counts;
    vendor::media_codec::Counts(handle, counts);
    state.counters["encoder_ms"] = counts.framesEncoded ? counts.totalEncodeMs / counts.framesEncoded : 0.0;
    state.counters["dropped"] = counts.framesDropped;
    capture->Dispose();
}
BENCHMARK(BM_FrameRecording1080p)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Ten seconds at 30 frames a second, paced as on the glasses: frames committed, encoded, dropped.
void BM_TenSecondRecordingAt30Fps(benchmark::State& state) {
    World world("dirudu-capture-bench-paced");
    for (auto _ : state) {
        auto capture = world.Recording();
        if (!capture) {
            state.SkipWithError("the recording did not start");
            return;
        }
        const std::uint64_t handle = dirudu::NativeEncoder::GetInstance().EncodeHandle();
        auto next = std::chrono::steady_clock::now();
        for (int i = 0; i < 300; ++i) {
            world.Frame(i);
            next += std::chrono::microseconds(33333);
            std::this_thread::sleep_until(next);
        }
        capture->StopRecordingAsync({});
        vendor::media_codec::EncoderCounts counts;
        vendor::media_codec::Counts(handle, counts);
        state.counters["committed"] = capture->GetContext()->GetBlender()->FrameCount;
        state.counters["encoded"] = counts.framesEncoded;
        state.counters["dropped"] = counts.framesDropped;
        state.counters["encoder_ms"] = counts.framesEncoded ? counts.totalEncodeMs / counts.framesEncoded : 0.0;
        capture->Dispose();
    }
}
BENCHMARK(BM_TenSecondRecordingAt30Fps)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
