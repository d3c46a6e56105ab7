// The video capture's frame path at 1920 x 1080: the blend render, the read-back, the conversion
// and the encode. Goals: main thread at most 2 ms a frame (against the same frame without a
// recording, the baseline), encoder thread at most 25 ms a frame (x264 "ultrafast",
// "zerolatency"), no frame dropped over a 10 s recording at 30 frames a second. The colour
// camera's 1280 x 720 image, RGB and YUV, through the queue, the copy and the upload: at most 2 ms
// a frame on the main thread against the same frame without a camera. A 1920 x 1080 photo's
// asynchronous read-back and its PNG or JPEG encode, reported against a frame of the same photo
// mode without a request.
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
#include "sdk/capture/ZVCaptureBehaviour.h"
#include "sdk/capture/ZVPhotoCapture.h"
#include "sdk/capture/ZVVideoCapture.h"
#include "sdk/core/DIRoraveUpdater.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/core/camera/CameraProxyFactory.h"
#include "sdk/core/camera/NativeCameraProxy.h"
#include "sdk/core/camera/ZVRGBCamTexture.h"
#include "sdk/core/camera/ZVRGBCamTextureYUV.h"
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
        dirudu::ZVCaptureBehaviour::RegisterTemplates();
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
        dirudu::CameraProxyFactory::Clear();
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

// The baseline of the camera's goal: the same scene's frame without a camera view.
void BM_FrameWithoutCameraImage(benchmark::State& state) {
    World world("dirudu-capture-bench-nocam");
    int index = 0;
    for (auto _ : state) world.Frame(index++);
}
BENCHMARK(BM_FrameWithoutCameraImage)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// One 1280 x 720 camera image a frame, as the camera's thread hands it over, taken by a playing
// view: the dequeue, the copy into the view's buffers and the texture upload, on the main thread.
template <class View>
void CameraImageFrames(benchmark::State& state, const char* name, std::size_t bytesPerFourPixels) {
    World world(name);
    View view;
    view.Play();
    auto proxy = dirudu::CameraProxyFactory::GetInstance("ZVRgbCamera");
    const std::size_t size = static_cast<std::size_t>(view.Width()) * view.Height() * bytesPerFourPixels / 4;
    std::vector<std::uint8_t> image(size, 90);
    int index = 0;
    for (auto _ : state) {
        state.PauseTiming();
        image[static_cast<std::size_t>(index) % size] = static_cast<std::uint8_t>(index);
        proxy->QueueFrame(image.data(), static_cast<int>(size), static_cast<std::uint64_t>(index));
        state.ResumeTiming();
        world.Frame(index++);
    }
    state.counters["images"] = view.FrameCount();
    view.Stop();
}

void BM_RgbCameraImage720p(benchmark::State& state) {
    CameraImageFrames<dirudu::ZVRGBCamTexture>(state, "dirudu-capture-bench-rgb", 12);
}
BENCHMARK(BM_RgbCameraImage720p)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_YuvCameraImage720p(benchmark::State& state) {
    CameraImageFrames<dirudu::ZVRGBCamTextureYUV>(state, "dirudu-capture-bench-yuv", 6);
}
BENCHMARK(BM_YuvCameraImage720p)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// A capture of the scene in photo mode at 1920 x 1080 (PNG or JPEG), once it is ready, or none.
std::shared_ptr<dirudu::ZVPhotoCapture> PhotoMode(World& world, dirudu::CapturePixelFormat format, int& index) {
    std::shared_ptr<dirudu::ZVPhotoCapture> capture;
    dirudu::ZVPhotoCapture::CreateAsync(false, [&](auto made) { capture = made; });
    dirudu::CameraParameters parameters(dirudu::CamMode::PhotoMode, dirudu::BlendMode::VirtualOnly);
    parameters.cameraResolutionWidth = 1920;
    parameters.cameraResolutionHeight = 1080;
    parameters.pixelFormat = format;
    bool ready = false;
    capture->StartPhotoModeAsync(parameters, [&](dirudu::PhotoCaptureResult r) { ready = r.success(); }, false);
    for (int i = 0; i < 30 && !ready; ++i) world.Frame(index++);
    return ready ? capture : nullptr;
}

// The photo's baseline: a frame of the same photo mode (the capture camera renders 1080p) without a
// request.
void BM_PhotoModeFrame1080p(benchmark::State& state) {
    World world("dirudu-capture-bench-photomode");
    int index = 0;
    auto capture = PhotoMode(world, dirudu::CapturePixelFormat::PNG, index);
    if (!capture) {
        state.SkipWithError("photo mode did not start");
        return;
    }
    for (auto _ : state) world.Frame(index++);
    capture->StopPhotoModeAsync({});
    capture->Dispose();
}
BENCHMARK(BM_PhotoModeFrame1080p)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// A 1920 x 1080 photo of the scene, from the request to the encoded bytes: the asynchronous
// read-back, polled frame by frame, and the encode (argument 0 PNG, 1 JPEG); "frames" tells how
// many photo-mode frames each photo spans.
void BM_Photo1080p(benchmark::State& state) {
    World world("dirudu-capture-bench-photo");
    int index = 0;
    auto capture = PhotoMode(world, state.range(0) == 0 ? dirudu::CapturePixelFormat::PNG : dirudu::CapturePixelFormat::JPEG,
                             index);
    if (!capture) {
        state.SkipWithError("photo mode did not start");
        return;
    }
    std::size_t bytes = 0;
    int frames = 0;
    for (auto _ : state) {
        bool answered = false;
        capture->TakePhotoAsync([&](dirudu::PhotoCaptureResult r, std::shared_ptr<dirudu::PhotoCaptureFrame> frame) {
            answered = true;
            if (r.success() && frame) bytes = frame->data.size();
        });
        for (int i = 0; i < 10 && !answered; ++i, ++frames) world.Frame(index++);
        if (!answered || bytes == 0) {
            state.SkipWithError("the photo did not arrive");
            break;
        }
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    capture->StopPhotoModeAsync({});
    capture->Dispose();
}
BENCHMARK(BM_Photo1080p)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
