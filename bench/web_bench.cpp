// Web windows: a browser frame on its way to the display's texture, and the main thread's share of a
// web window's frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "android/Application2DManager.h"
#include "android/web/WebApplication2D.h"
#include "android/web/WebDisplayProxy.h"
#include "android/web/WebLaunchCallback.h"
#include "android/web/WebLaunchManager.h"
#include "engine/host/Host.h"
#include "engine/render/RenderSystem.h"
#include "framework/events/EventCenter.h"
#include "imaging/ImageCodec.h"
#include "phone/display/DisplayTextures.h"
#include "phone/web/ScreencastFrame.h"
#include "phone/web/WebService.h"
#include "PhoneBenchWorld.h"
#include <DiruduSourceDir.h>

namespace {

std::string Base64(const std::vector<std::uint8_t>& bytes) {
    static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::uint32_t n = (bytes[i] << 16) | (i + 1 < bytes.size() ? bytes[i + 1] << 8 : 0) |
                                (i + 2 < bytes.size() ? bytes[i + 2] : 0);
        out.push_back(alphabet[(n >> 18) & 63]);
        out.push_back(alphabet[(n >> 12) & 63]);
        out.push_back(i + 1 < bytes.size() ? alphabet[(n >> 6) & 63] : '=');
        out.push_back(i + 2 < bytes.size() ? alphabet[n & 63] : '=');
    }
    return out;
}

// A 1920 x 1080 screencast frame as the browser sends it (a page of text-like stripes and blocks, JPEG
// at the quality the service asks for, in base64): decoded on the browser's reader thread and uploaded
// into the display's GL texture on the render thread. Goal: at most 8 ms a frame.
std::string PageFrame() {
    imaging::Image page{1920, 1080, 4, std::vector<std::uint8_t>(1920 * 1080 * 4)};
    for (int y = 0; y < page.height; ++y)
        for (int x = 0; x < page.width; ++x) {
            std::uint8_t* p = &page.pixels[(static_cast<std::size_t>(y) * page.width + x) * 4];
            const bool text = (y / 14) % 2 == 0 && (x / 9) % 5 != 0 && x > 120 && x < 1300;
            const bool block = x > 1400 && x < 1800 && y > 200 && y < 700;
            p[0] = block ? 30 : text ? 40 : 250;
            p[1] = block ? 120 : text ? 40 : 250;
            p[2] = block ? 220 : text ? 40 : 250;
            p[3] = 255;
        }
    return Base64(*imaging::ImageCodec::EncodeJpeg(page, 85));
}

void BM_ScreencastFrameToTexture(benchmark::State& state) {
    const std::string frame = PageFrame();
    engine::HostOptions hostOptions;
    hostOptions.assetsFolder = (std::filesystem::path(DIRUDU_SOURCE_DIR) / "assets").string();
    engine::Host host(hostOptions);
    if (!engine::RenderSystem::Configure({engine::RendererType::Headless, 64, 64})) {
        state.SkipWithError("OpenGL ES is not available");
        return;
    }
    phone::DisplayTextures textures;
    const std::uint32_t texture = textures.Create(1920, 1080);
    engine::RenderThread& renderThread = engine::RenderSystem::Current()->renderThread();
    for (auto _ : state) {
        std::shared_ptr<const phone::DisplayFrame> picture = phone::DecodeScreencastFrame(frame);
        textures.Upload(texture, std::move(picture));
        renderThread.SubmitFrame();
        renderThread.WaitIdle();
    }
    textures.Destroy(texture);
}
BENCHMARK(BM_ScreencastFrameToTexture)->Unit(benchmark::kMillisecond);

// The decoding part of the above alone (the browser's reader thread).
void BM_ScreencastFrameDecode(benchmark::State& state) {
    const std::string frame = PageFrame();
    for (auto _ : state) benchmark::DoNotOptimize(phone::DecodeScreencastFrame(frame));
}
BENCHMARK(BM_ScreencastFrameDecode)->Unit(benchmark::kMillisecond);

// One web window on a page whose block moves all the time (so a new frame waits at most frames): the
// window manager's step on the main thread, which ticks the launch service and hands the web
// display's newest frame to its texture. Goal: at most 50 microseconds a window.
void BM_WebWindowFrame(benchmark::State& state) {
    {
        bench::PhoneBenchWorld world("web-bench");
        if (!world.Start(state)) return;
        phone::Phone& phone = world.Phone();
        engine::Host& host = world.Host();
        dirudu::WebApplication2D::RegisterTemplates();
        std::shared_ptr<dirudu::IDisplayProxy> display;
        dirudu::EventCenter::Instance()->AddEventListener(
            dirudu::WebLaunchCallback::WEBVIEW_DISPLAY_ADDED,
            dirudu::EventCenter::Handler([&](const std::any&, const dirudu::EventCenter::Args& args) {
                if (auto* added = std::any_cast<std::shared_ptr<dirudu::IDisplayProxy>>(&args.param)) display = *added;
            }));
        dirudu::WebLaunchManager::Instance().OpenWebView("bench", 1280, 720);
        for (int frame = 0; frame < 3000 && !display; ++frame) {
            phone.Sync();
            host.Step(1.0f / 60.0f);
        }
        if (!display) {
            state.SkipWithError("the web display did not open");
            return;
        }
        engine::Ref<dirudu::Application2DManager> windows = dirudu::Application2DManager::Instance();
        auto window = std::dynamic_pointer_cast<dirudu::WebApplication2D>(
            windows->StartApp<dirudu::WebApplication2D>(display));
        window->Search("data:text/html,<body style=\"margin:0\"><div style=\"width:300px;height:300px;"
                       "background:red;animation:m 1s infinite alternate\"></div><style>@keyframes m{to{"
                       "transform:translateX(900px)}}</style>",
                       false);
        for (int frame = 0; frame < 120; ++frame) host.Step(1.0f / 60.0f);
        double seconds = 0.0;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            windows->Update();
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            host.Step(1.0f / 60.0f);
            engine::RenderSystem::Current()->renderThread().WaitIdle();
        }
        state.counters["us_per_frame"] = benchmark::Counter(seconds * 1e6 / static_cast<double>(state.iterations()));
        dirudu::WebLaunchManager::Dispose();
    }
}
BENCHMARK(BM_WebWindowFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
