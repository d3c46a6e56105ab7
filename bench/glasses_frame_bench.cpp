// The glasses' stereo frame with OpenGL ES on Mesa's software renderer, as wall time from the
// frame's start to its submit with the rasteriser done (what the glasses wait for):
//  - the baseline, the least a frame at this resolution costs: both 1920 x 1080 eye targets (as
//    the SDK makes them, with the project's anti-aliasing) cleared, one full-eye textured quad in
//    each, and the pair submitted through zv_api to the render sink;
//  - the home frame as the end-to-end run leaves it (status bar, a phone application's window,
//    laser and reticle), with its pose-to-submit figures.
//  - the same home with the wearer turned away from the wall ("turned_away_*", with the renderers
//    culled a frame), against the home facing it.
// Goal: home <= 2 x baseline ("x_baseline"), pose to submit under 2 display periods.
// The baseline runs first: the home's benchmark reads its mean.
#include "HomeSpace.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Primitives.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "zvapi/zv_api.h"

namespace {

using namespace dirudu;

// The baseline's mean CPU time (all threads, Mesa's included) and wall time a frame.
double g_BaselineMs = 0.0;
double g_BaselineWallMs = 0.0;

double WallSeconds() { return homebench::ClockSeconds(CLOCK_MONOTONIC); }
// The whole process, the rasteriser's threads included: on a shared machine this counts the
// frame's work where wall time counts the neighbours' too.
double ProcessSeconds() { return homebench::ClockSeconds(CLOCK_PROCESS_CPUTIME_ID); }

double Mean(const std::vector<double>& values) {
    double sum = 0.0;
    for (double v : values) sum += v;
    return values.empty() ? 0.0 : sum / static_cast<double>(values.size());
}

// One eye: a camera drawing into its own target a quad that fills its view.
engine::Ref<engine::RenderTexture> BaselineEye(float x, const engine::Ref<engine::Material>& material) {
    auto target = engine::Object::New<engine::RenderTexture>(1920, 1080, 24, engine::RenderTextureFormat::Default);
    target->SetWrapMode(engine::TextureWrapMode::Clamp);
    if (engine::QualitySettings::antiAliasing() > 0) target->SetAntiAliasing(engine::QualitySettings::antiAliasing());
    auto cameraObject = engine::SceneObject::Create("Eye");
    cameraObject->transform()->SetPosition({x, 0, -10});
    auto camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(engine::Color(0, 0, 0, 1));
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(0.5f);
    camera->SetTargetTexture(target);
    auto quad = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Quad);
    quad->transform()->SetPosition({x, 0, 0});
    quad->transform()->SetLocalScale({1920.0f / 1080.0f, 1, 1});
    quad->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    return target;
}

void BM_BaselineStereoFrame(benchmark::State& state) {
    engine::Host host;
    zvsim::SimulatorOptions glasses;
    glasses.profileFolder = std::filesystem::path(DIRUDU_SOURCE_DIR) / "data" / "glasses";
    glasses.clock = zvsim::ClockMode::Manual;
    zvsim::Simulator& simulator = zvsim::Simulator::Instance();
    if (!simulator.Reset(glasses) || !engine::RenderSystem::Configure({engine::RendererType::Headless, 1280, 720})) {
        state.SkipWithError("no glasses or no OpenGL ES");
        return;
    }
    // The anti-aliasing the home's settings ask for (assets/Configs/Dirudu.json).
    engine::QualitySettings::SetAntiAliasing(2);
    auto picture = engine::Object::New<engine::Texture2D>(1024, 1024);
    std::vector<engine::Color32> texels(1024 * 1024);
    for (std::size_t i = 0; i < texels.size(); ++i)
        texels[i] = engine::Color32(static_cast<uint8_t>(i), static_cast<uint8_t>(i >> 10), 128, 255);
    picture->SetPixels32(texels);
    picture->Apply(false, true);
    auto material = engine::Object::New<engine::Material>(engine::Shader::Find("Unlit/Texture"));
    material->SetMainTexture(picture);
    const engine::Ref<engine::RenderTexture> left = BaselineEye(-100, material);
    const engine::Ref<engine::RenderTexture> right = BaselineEye(100, material);
    host.RunFrames(1);
    uint64_t rendering = 0;
    if (ZVRenderingCreate(&rendering) != ZV_SUCCESS || ZVRenderingStart(rendering) != ZV_SUCCESS) {
        state.SkipWithError("the rendering module does not start");
        return;
    }
    engine::RenderThread& renderThread = engine::RenderSystem::Current()->renderThread();
    void* pointers[2] = {reinterpret_cast<void*>(left->GetNativeTexturePtr()),
                         reinterpret_cast<void*>(right->GetNativeTexturePtr())};
    const auto submit = [rendering, pointers](int) mutable {
        uint64_t frame = 0;
        ZVFrameCreate(rendering, &frame);
        ZVFrameSetColorTextures(rendering, frame, pointers, 2);
        ZVFrameSetColorTextureType(rendering, frame, ZV_TEXTURE_2D);
        ZVRenderingDoRenderEx(rendering, frame);
        ZVFrameDestroy(rendering, frame);
    };
    std::vector<double> frames;
    for (int warm = 0; warm < 10; ++warm) {
        renderThread.Queue(submit, 0);
        host.Step(1.0f / 60.0f);
        renderThread.WaitIdle();
    }
    const std::uint64_t composited = simulator.sink().compositedCount();
    std::vector<double> walls;
    for (auto _ : state) {
        const double start = WallSeconds();
        const double cpu0 = ProcessSeconds();
        renderThread.Queue(submit, 0);
        host.Step(1.0f / 60.0f);
        renderThread.WaitIdle();
        const double cpu = ProcessSeconds() - cpu0;
        state.SetIterationTime(cpu);
        frames.push_back(cpu * 1000.0);
        walls.push_back((WallSeconds() - start) * 1000.0);
    }
    if (simulator.sink().compositedCount() - composited != frames.size())
        state.SkipWithError("not every frame reached the glasses' pane");
    g_BaselineMs = Mean(frames);
    g_BaselineWallMs = Mean(walls);
    state.counters["cpu_ms"] = g_BaselineMs;
    state.counters["wall_ms"] = g_BaselineWallMs;
    state.counters["wall_p99_ms"] = homebench::Percentile99(walls);
    ZVRenderingDestroy(rendering);
    simulator.Reset();
}
BENCHMARK(BM_BaselineStereoFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_HomeStereoFrame(benchmark::State& state) {
    homebench::HomeSpace home(engine::RendererType::Headless);
    if (!home.ready()) {
        state.SkipWithError("the home space did not come up with its window");
        return;
    }
    engine::RenderThread& renderThread = engine::RenderSystem::Current()->renderThread();
    renderThread.WaitIdle();
    homebench::HomeSpace::Glasses().poseLatency().Clear();
    std::vector<double> frames, walls, mains;
    for (auto _ : state) {
        const double start = WallSeconds();
        const double cpu0 = ProcessSeconds();
        const double main0 = homebench::ClockSeconds(CLOCK_THREAD_CPUTIME_ID);
        home.host().Step(1.0f / 60.0f);
        mains.push_back((homebench::ClockSeconds(CLOCK_THREAD_CPUTIME_ID) - main0) * 1000.0);
        renderThread.WaitIdle();
        const double cpu = ProcessSeconds() - cpu0;
        state.SetIterationTime(cpu);
        frames.push_back(cpu * 1000.0);
        walls.push_back((WallSeconds() - start) * 1000.0);
    }
    const double mean = Mean(frames);
    state.counters["cpu_ms"] = mean;
    state.counters["wall_ms"] = Mean(walls);
    state.counters["wall_p99_ms"] = homebench::Percentile99(walls);
    state.counters["main_cpu_ms"] = Mean(mains);
    if (g_BaselineMs > 0.0) state.counters["x_baseline"] = mean / g_BaselineMs;
    if (g_BaselineWallMs > 0.0) state.counters["x_baseline_wall"] = Mean(walls) / g_BaselineWallMs;
    const zvsim::PoseLatency::Figures pose = homebench::HomeSpace::Glasses().poseLatency().Summary();
    state.counters["pose_frames"] = static_cast<double>(pose.frames);
    state.counters["pose_mean_ms"] = pose.meanMs;
    state.counters["pose_p99_ms"] = pose.p99Ms;
    state.counters["pose_max_ms"] = pose.maxMs;
    state.counters["late"] = static_cast<double>(pose.late);
    state.counters["culled"] = engine::RenderSystem::Current()->lastFrameStats().culled;

    // The same home with the wearer turned away from the wall, in this run: what frustum culling
    // leaves out of both eyes' frames.
    homebench::HomeSpace::Glasses().SetLivePose(
        engine::Pose(engine::Vector3::zero, engine::Quaternion::Euler(0.0f, 180.0f, 0.0f)));
    for (int settle = 0; settle < 60; ++settle) home.host().Step(1.0f / 60.0f);
    renderThread.WaitIdle();
    std::vector<double> away;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const double cpu0 = ProcessSeconds();
        home.host().Step(1.0f / 60.0f);
        renderThread.WaitIdle();
        away.push_back((ProcessSeconds() - cpu0) * 1000.0);
    }
    state.counters["turned_away_cpu_ms"] = Mean(away);
    state.counters["turned_away_x_facing"] = mean > 0.0 ? Mean(away) / mean : 0.0;
    state.counters["turned_away_culled"] = engine::RenderSystem::Current()->lastFrameStats().culled;
    homebench::HomeSpace::Glasses().SetLivePose(engine::Pose::identity);
}
BENCHMARK(BM_HomeStereoFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
