// The first-person cast streaming the view at 1280 x 720 and 30 frames a second by RTP to the
// stream viewer on loopback. Goal: at most 3 ms of main-thread time a frame for the cast, measured
// against the same frame of the same scene without a stream (the baseline). Reported: the time
// from a change in the scene to the viewer's first decoded picture that shows it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "app/dirudu-stream-viewer/StreamViewer.h"
#include "app/dirudu-stream-viewer/ViewerVideoReceiver.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Shader.h"
#include "phone/Phone.h"
#include "sdk/capture/CaptureBehaviourBase.h"
#include "sdk/capture/ZVCaptureBehaviour.h"
#include "sdk/core/DIRoraveUpdater.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/core/threading/MainThreadDispather.h"
#include "sdk/extensions/streaming/FirstPersonStreammingCast.h"
#include "sdk/extensions/streaming/NetWorkBehaviour.h"
#include "sdk/extensions/streaming/NetworkSession.h"
#include "sdk/extensions/streaming/StreamingSettings.h"
#include "zvapi/Simulator.h"

namespace {

constexpr float kFrame = 1.0f / 30.0f;

// Kestrel glasses, the cast at the offered resolution of 1280 x 720, the headless renderer, a scene of
// cubes before a coloured wall, the cast and the viewer on 127.0.0.1 with ports of their own.
struct World {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "dirudu-streaming-bench";
    std::unique_ptr<phone::Phone> phone;
    std::unique_ptr<engine::Host> host;
    std::unique_ptr<dirudu::StreamViewer> viewer;
    engine::Ref<dirudu::FirstPersonStreammingCast> cast;
    engine::Ref<engine::Material> wall;
    std::vector<engine::Ref<engine::SceneObject>> cubes;
    int index = 0;

    World() {
        phone::PhoneOptions phoneOptions;
        phoneOptions.dataFolder = folder / "phone";
        phone = std::make_unique<phone::Phone>(phoneOptions);
        host = std::make_unique<engine::Host>();
        zvsim::SimulatorOptions options;
        options.clock = zvsim::ClockMode::Manual;
        zvsim::Simulator::Instance().Reset(options);
        engine::RenderSystem::Configure({engine::RendererType::Headless, 64, 64});
        dirudu::DIRoraveUpdater::Initialize();
        dirudu::MainThreadDispather::Initialize();
        dirudu::ZVDevice::Reset();
        dirudu::ZVDevice::Init();
        dirudu::ZVRecordBehaviour::RegisterTemplates();
        dirudu::ZVCaptureBehaviour::RegisterTemplates();

        dirudu::StreamViewerOptions viewerOptions;
        viewerOptions.host = "127.0.0.1";
        viewerOptions.discoveryPort = 0;
        viewerOptions.sessionPort = 0;
        viewerOptions.rtpPort = 0;
        viewer = std::make_unique<dirudu::StreamViewer>(viewerOptions);
        viewer->Start();
        dirudu::StreamingSettings::SetBroadcastTarget("127.0.0.1", viewer->DiscoveryPort());
        dirudu::StreamingSettings::SetSessionPort(viewer->SessionPort());
        if (viewer->Video()) dirudu::StreamingSettings::SetRtpPort(viewer->Video()->RtpPort());

        wall = engine::Object::New<engine::Material>(engine::Shader::Find("Unlit/Color"));
        wall->SetColor(engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
        auto back = engine::SceneObject::Create("Wall");
        back->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Primitives::GetMesh(engine::PrimitiveType::Cube));
        back->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(wall);
        back->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, 8.0f));
        back->transform()->SetLocalScale(engine::Vector3(40.0f, 40.0f, 0.1f));
        cubes.push_back(back);
        auto material = engine::Object::New<engine::Material>(engine::Shader::Find("Unlit/Color"));
        for (int i = 0; i < 8; ++i) {
            auto cube = engine::SceneObject::Create("Cube");
            cube->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Primitives::GetMesh(engine::PrimitiveType::Cube));
            cube->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
            cube->transform()->SetPosition(engine::Vector3(-1.5f + i * 0.4f, 1.5f, 3.0f));
            cube->transform()->SetLocalScale(engine::Vector3(0.2f, 0.2f, 0.2f));
            cubes.push_back(cube);
        }
        cast = engine::SceneObject::Create("Cast")->AddComponent<dirudu::FirstPersonStreammingCast>();
        cast->m_BlendMode = dirudu::BlendMode::VirtualOnly;
        // The level whose resolution is 1280 x 720; Middle (the camera's own) when none is.
        cast->m_ResolutionLevel = dirudu::ResolutionLevel::Middle;
        for (dirudu::ResolutionLevel level : {dirudu::ResolutionLevel::High, dirudu::ResolutionLevel::Middle, dirudu::ResolutionLevel::Low}) {
            const dirudu::CaptureResolution r = dirudu::FirstPersonStreammingCast::GetResolutionByLevel(level);
            if (r.width == 1280 && r.height == 720) cast->m_ResolutionLevel = level;
        }
        cast->m_AudioState = dirudu::AudioState::None;
    }
    ~World() {
        if (cast && cast->IsStreamStarted()) cast->OnStream({});
        dirudu::NetworkSession::Close();
        host.reset();
        viewer.reset();
        dirudu::StreamingSettings::Reset();
        dirudu::ZVDevice::Reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // One frame of 1/30 s with the cubes turned; the real pause lets the viewer's thread keep up.
    void Frame() {
        ++index;
        for (std::size_t i = 1; i < cubes.size(); ++i)
            cubes[i]->transform()->SetRotation(engine::Quaternion::Euler(0, index * 3.0f, 0));
        host->Step(kFrame);
    }
    bool StartStream() {
        std::optional<bool> answer;
        cast->OnStream([&answer](bool result) { answer = result; });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!answer && std::chrono::steady_clock::now() < deadline) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return answer.value_or(false);
    }
    bool CentreIs(float red, float blue) const {
        std::vector<std::uint8_t> rgba;
        int width = 0, height = 0;
        if (!viewer->Video() || !viewer->Video()->LatestFrame(rgba, width, height)) return false;
        const std::size_t centre = (static_cast<std::size_t>(height / 2) * width + width / 2) * 4;
        return std::abs(rgba[centre] - red * 255) < 40 && std::abs(rgba[centre + 2] - blue * 255) < 40;
    }
};

enum class Load { None, Session, Stream };

// The frames of the main thread, paced at 30 a second: without a stream, with the server's session
// alone (heartbeats and its polled routines), or with the cast streaming.
void FrameTime(benchmark::State& state, Load load) {
    World world;
    const bool streaming = load == Load::Stream;
    if (streaming && !world.StartStream()) {
        state.SkipWithError("the stream did not start");
        return;
    }
    dirudu::NetWorkBehaviour session;
    if (load == Load::Session) {
        std::optional<bool> joined;
        session.Listen();
        session.CheckServerAvailable("127.0.0.1", [&joined](bool available) { joined = available; });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!joined && std::chrono::steady_clock::now() < deadline) {
            world.Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (!joined.value_or(false)) {
            state.SkipWithError("the session did not join");
            return;
        }
    }
    for (int i = 0; i < 30; ++i) world.Frame();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        world.Frame();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        // The rest of the 1/30 s, as a running app waits for its next frame.
        std::this_thread::sleep_until(start + std::chrono::microseconds(33333));
    }
    const dirudu::CaptureResolution r = dirudu::FirstPersonStreammingCast::GetResolutionByLevel(world.cast->m_ResolutionLevel);
    state.counters["width"] = r.width;
    state.counters["height"] = r.height;
    if (streaming) state.counters["decoded"] = world.viewer->Video() ? world.viewer->Video()->FramesDecoded() : 0;
}

void BM_FrameWithoutStream(benchmark::State& state) { FrameTime(state, Load::None); }
BENCHMARK(BM_FrameWithoutStream)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_FrameWithSessionOnly(benchmark::State& state) { FrameTime(state, Load::Session); }
BENCHMARK(BM_FrameWithSessionOnly)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_FrameStreaming1280x720(benchmark::State& state) { FrameTime(state, Load::Stream); }
BENCHMARK(BM_FrameStreaming1280x720)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

// From the wall turning blue in the scene to the viewer's first decoded picture showing blue.
void BM_CaptureToViewerLatency(benchmark::State& state) {
    World world;
    if (!world.StartStream()) {
        state.SkipWithError("the stream did not start");
        return;
    }
    bool red = true;
    for (auto _ : state) {
        red = !red;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Settle on the old colour first, outside the timing.
        while (!world.CentreIs(red ? 0.0f : 1.0f, red ? 1.0f : 0.0f) && std::chrono::steady_clock::now() < until) {
            world.Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(33));
        }
        world.wall->SetColor(red ? engine::Color(1, 0, 0, 1) : engine::Color(0, 0, 1, 1));
        const auto start = std::chrono::steady_clock::now();
        while (!world.CentreIs(red ? 1.0f : 0.0f, red ? 0.0f : 1.0f) && std::chrono::steady_clock::now() < until) {
            const auto frameStart = std::chrono::steady_clock::now();
            world.Frame();
            std::this_thread::sleep_until(frameStart + std::chrono::microseconds(33333));
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(BM_CaptureToViewerLatency)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
