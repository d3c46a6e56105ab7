// The compositor layers: the swapchain manager's per-frame update with seven layers, and the render
// sink's composite of seven layers into a pane of two 1920 x 1080 eyes on the software renderer.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderThread.h"
#include "engine/render/Texture2D.h"
#include "engine/tests/support/EngineTestSupport.h"
#include "phone/Phone.h"
#include "sdk/core/DIRoraveUpdater.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/core/ZVHMDPoseTracker.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/core/ZVVirtualDisplayer.h"
#include "sdk/core/config/ZVSessionConfig.h"
#include "sdk/core/rendering/EngineExtendedUtility.h"
#include "sdk/core/session/ZVSessionBehaviour.h"
#include "sdk/extensions/compositor/ZVOverlay.h"
#include "sdk/extensions/compositor/ZVSwapChainManager.h"
#include "zvapi/Simulator.h"
#include "zvapi/sink/RenderSink.h"

// Allocations of the main thread while counting.
#include "ThreadAllocationCounter.h"

namespace {

using dirudu::ZVSwapChainManager;

// A running session on Kestrel glasses with the manager as the renderer's processor, the two eye
// layers and five free ones (two dynamic, three static), all registered.
struct RunningLayers {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "dirudu-compositor-bench";
    std::unique_ptr<phone::Phone> phone;
    engine::Host host;
    std::vector<engine::Ref<engine::SceneObject>> objects;
    bool ok = false;

    RunningLayers() {
        phone::PhoneOptions phoneOptions;
        phoneOptions.dataFolder = folder / "phone";
        phone = std::make_unique<phone::Phone>(phoneOptions);
        zvsim::SimulatorOptions options;
        options.clock = zvsim::ClockMode::Manual;
        zvsim::Simulator::Instance().Reset(options);
        if (!engine::RenderSystem::Configure({engine::RendererType::Headless, 64, 64})) return;
        dirudu::DIRoraveUpdater::Initialize();
        objects.push_back(engine::SceneObject::Create("VirtualDisplayer"));
        objects.back()->AddComponent<dirudu::ZVVirtualDisplayer>();
        engine::Ref<engine::SceneObject> rig = engine::SceneObject::Create("Rig");
        objects.push_back(rig);
        rig->SetActive(false);
        engine::Ref<dirudu::ZVHMDPoseTracker> tracker = rig->AddComponent<dirudu::ZVHMDPoseTracker>();
        tracker->leftCamera = engine::SceneObject::Create("Left", rig->transform())->AddComponent<engine::Camera>();
        tracker->rightCamera = engine::SceneObject::Create("Right", rig->transform())->AddComponent<engine::Camera>();
        tracker->centerAnchor = engine::SceneObject::Create("Anchor", rig->transform())->transform();
        // The bench measures the compositor, not the scene: the eye cameras draw nothing.
        tracker->leftCamera->SetCullingMask(0);
        tracker->rightCamera->SetCullingMask(0);
        engine::Ref<dirudu::ZVSessionBehaviour> session = rig->AddComponent<dirudu::ZVSessionBehaviour>();
        session->SessionConfig = std::make_shared<dirudu::ZVSessionConfig>();
        session->SessionConfig->ProjectConfig = std::make_shared<dirudu::ZVProjectConfig>();
        session->SessionConfig->ProjectConfig->targetDeviceTypes = {dirudu::ZVDeviceType::ZelvoKestrel};
        rig->SetActive(true);
        ZVSwapChainManager::Instance().AttachToSession();
        for (int i = 0; i < 5; ++i) {
            engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("Layer" + std::to_string(i));
            objects.push_back(object);
            object->transform()->SetPosition({static_cast<float>(i) - 2, 0, 2});
            engine::Ref<dirudu::ZVOverlay> overlay = object->AddComponent<dirudu::ZVOverlay>();
            auto texture = engine::Object::New<engine::Texture2D>(256, 256);
            overlay->texture = texture;
            overlay->isDynamic = i < 2;
            overlay->compositionDepth = i;
        }
        engine::RenderThread& renderThread = engine::RenderSystem::Current()->renderThread();
        ok = engine::testing::RunFramesUntil(host, [&] {
            renderThread.SubmitFrame();
            renderThread.WaitIdle();
            return ZVSwapChainManager::Instance().IsReady() && ZVSwapChainManager::Overlays.size() == 7;
        });
        host.RunFrames(3);
        renderThread.SubmitFrame();
        renderThread.WaitIdle();
    }
    ~RunningLayers() {
        for (auto& object : objects)
            if (object) engine::Object::DestroyImmediate(object);
        engine::RenderSystem::Current()->renderThread().SubmitFrame();
        engine::RenderSystem::Current()->renderThread().WaitIdle();
        dirudu::ZVSessionManager::Instance().DestroySession();
        ZVSwapChainManager::Instance().Reset();
    }
};

// The manager's update of one frame with 7 layers (viewport updates, list placement, the frame and
// its buffers, the hand-out): goal at most 50 microseconds and no allocation. Each frame is then
// handed out and submitted as the renderer does, outside the timing.
void BM_ManagerUpdateSevenLayers(benchmark::State& state) {
    RunningLayers layers;
    if (!layers.ok) {
        state.SkipWithError("the layers did not register");
        return;
    }
    ZVSwapChainManager& manager = ZVSwapChainManager::Instance();
    // The frames are submitted here, not composited: the sink's composite has a benchmark of its own.
    zvsim::Simulator::Instance().sink().Attach(nullptr);
    std::uint64_t allocations = 0, frames = 0;
    for (auto _ : state) {
        g_Allocations.store(0);
        t_Counting = true;
        const auto start = std::chrono::steady_clock::now();
        manager.Update();
        const auto end = std::chrono::steady_clock::now();
        t_Counting = false;
        allocations += g_Allocations.load();
        ++frames;
        manager.GetFrameHandle();
        manager.SubmitFrame();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_ManagerUpdateSevenLayers)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The sink's composite of seven layers (five placed quads and the two eyes' full images of
// 1920 x 1080) with the read-back the PNG and MP4 outputs need, on the render thread.
void BM_SinkCompositeSevenLayers(benchmark::State& state) {
    engine::Host host;
    zvsim::SimulatorOptions options;
    options.clock = zvsim::ClockMode::Manual;
    zvsim::Simulator::Instance().Reset(options);
    if (!engine::RenderSystem::Configure({engine::RendererType::Headless, 64, 64})) {
        state.SkipWithError("no GL");
        return;
    }
    engine::RenderSystem& renderer = *engine::RenderSystem::Current();
    zvsim::RenderSink& sink = zvsim::Simulator::Instance().sink();
    sink.Attach(&renderer);
    sink.KeepPictures(true);
    std::vector<engine::Ref<engine::RenderTexture>> textures;
    zvsim::SubmittedFrame frame;
    frame.layered = true;
    frame.eyeFov = {ZVFov4f{0.39896f, 0.39896f, 0.22169f, 0.22169f}, ZVFov4f{0.39896f, 0.39896f, 0.22169f, 0.22169f}};
    for (int i = 0; i < 7; ++i) {
        const bool eye = i >= 5;
        textures.push_back(dirudu::EngineExtendedUtility::CreateRenderTexture(eye ? 1920 : 512, eye ? 1080 : 512, 24,
                                                                               engine::RenderTextureFormat::ARGB32, false));
        for (int side = 0; side < (eye ? 1 : 2); ++side) {
            zvsim::SubmittedViewport viewport;
            viewport.layer = i;
            viewport.eye = eye ? i - 5 : side;
            viewport.is3D = eye;
            viewport.fov = frame.eyeFov[0];
            viewport.transform = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {static_cast<float>(i) * 0.2f - 0.4f, 0, -2, 1}};
            viewport.texture = textures.back()->GetNativeTexturePtr();
            frame.viewports.push_back(viewport);
        }
    }
    host.RunFrames(1);
    engine::RenderThread& renderThread = renderer.renderThread();
    renderThread.SubmitFrame();
    renderThread.WaitIdle();
    for (auto _ : state) {
        renderThread.Queue([&](int) { sink.Submit(frame, 3840, 1080); }, 0);
        renderThread.SubmitFrame();
        renderThread.WaitIdle();
    }
    state.counters["composited"] = static_cast<double>(sink.compositedCount());
    sink.Clear();
}
BENCHMARK(BM_SinkCompositeSevenLayers)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
