// The browser's surround ring: its per-frame step with five windows in their slots while a swipe
// turns it, beside the host's frame of the same scene; and the waterfall's tab strip entered and
// left with five windows, counting the tabs made after the first time.
// Web-view containers: the main thread's share of four pages in one frame (latching each page's
// newest picture, mapping a laser hover onto each page and handing it on), measured against the
// rest of the same host frame; the upload of one 1280 x 720 page picture is measured apart. The XR web
// view's mesh rebuild for a tall waterfall page and its per-frame latch are measured beside a host
// frame and beside the one phone call the latch is made of.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "apps/browser/VODodIvor.h"
#include "apps/browser/WebViewMediator.h"
#include "apps/browser/XRWebViewTemplates.h"
#include "apps/browser/layout/Layout5.h"
#include "apps/browser/layout/LayoutTemplates.h"
#include "apps/browser/layout/WebFlexBrowserView.h"
#include "home/shell/window/MovableWidget.h"
#include "home/shell/window/MovableWidgetTemplates.h"
#include "engine/templates/Templates.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/tests/support/ScriptedPointer.h"
#include "apps/browser/native/NativeHandler.h"
#include "apps/browser/native/NativeZVWebView.h"
#include "apps/browser/native/NativeZVWebViewContainer.h"
#include "apps/browser/native/WebViewScreen2D.h"
#include "apps/browser/native/XRWebScreenTouch.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"
#include "foundation/android/natives/NativeActivity.h"
#include "phone/display/DisplayFrame.h"
#include "phone/display/DisplayTextures.h"
#include "phone/web/WebService.h"
#include "sdk/core/threading/MainThreadDispather.h"
#include "PhoneBenchWorld.h"

namespace {

constexpr int kPages = 4;
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// A page whose block moves all the time, so that every frame may bring a new picture.
const char* kMovingPage =
    "data:text/html,<body style=\"margin:0\"><div style=\"width:300px;height:300px;background:red;"
    "animation:m 1s infinite alternate\"></div><style>@keyframes m{to{transform:translateX(900px)}}</style>";

// Hands the mapped touches to the page, as the web view does.
class ContainerTouch : public dirudu::XRWebScreenTouch::IOnTouchListener {
public:
    explicit ContainerTouch(dirudu::NativeZVWebViewContainer& container) : m_Container(container) {}
    void OnTouch(const engine::Vector2& point, std::int64_t timeStamp, int action) override {
        m_Container.UpdateTouchState(point, timeStamp, action);
    }

private:
    dirudu::NativeZVWebViewContainer& m_Container;
};

struct Page {
    std::shared_ptr<dirudu::NativeZVWebViewContainer> container;
    engine::Ref<dirudu::WebViewScreen2D> screen;
    engine::Ref<dirudu::XRWebScreenTouch> touch;
    std::unique_ptr<ContainerTouch> listener;
};

// The calling thread's processor time: on a loaded machine the wall clock also counts the waits for
// a processor.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The step runs on the phone's main looper; frames go on until it has.
bool OnPhoneMain(bench::PhoneBenchWorld& world, dirudu::NativeHandler& handler, std::function<void()> step) {
    auto wait = handler.PostAsync(std::move(step));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline && wait->keepWaiting()) {
        world.Phone().Sync();
        world.Host().Step(1.0f / 60.0f);
    }
    return !wait->keepWaiting() && !wait->Exception();
}

// The main thread's work for the pages in one frame.
void PagesFrame(std::vector<Page>& pages, int frame) {
    const float x = 0.4f * static_cast<float>(frame % 2) - 0.2f;
    for (Page& page : pages) {
        page.container->UpdateTexture();
        page.touch->hover(page.touch->transform()->TransformPoint(engine::Vector3(x, 0.1f, 0)), true);
    }
}

// Four pages of 1280 x 720 in one frame: their share ("us_containers", wall clock; "us_containers_cpu",
// the main thread's processor time) beside the host's own step of that frame ("us_host_frame",
// "us_host_frame_cpu": the baseline). Goal: at most 200 microseconds for the four pages, the upload
// apart.
void BM_ContainersFrame(benchmark::State& state) {
    bench::PhoneBenchWorld world("browser-bench");
    if (!world.Start(state)) return;
    dirudu::MainThreadDispather::Initialize();
    std::vector<Page> pages;
    {
        dirudu::NativeHandler handler(dirudu::NativeActivity::GetMainLooper());
        for (int i = 0; i < kPages; ++i) {
            Page page;
            engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("Page " + std::to_string(i));
            page.screen = object->AddComponent<dirudu::WebViewScreen2D>();
            page.touch = object->AddComponent<dirudu::XRWebScreenTouch>();
            page.screen->Init(kWidth, kHeight);
            const bool made = OnPhoneMain(world, handler, [&page, texture = page.screen->TextureId()] {
                page.container = std::make_shared<dirudu::NativeZVWebViewContainer>();
                page.container->SetSize(kWidth, kHeight);
                page.container->SetTextureId(texture);
                page.container->AddToLayout();
                page.container->WebView()->LoadURL(kMovingPage, false);
            });
            if (!made) {
                state.SkipWithError("the container was not made");
                return;
            }
            page.listener = std::make_unique<ContainerTouch>(*page.container);
            page.touch->setOnTouchListener(page.listener.get());
            pages.push_back(std::move(page));
        }
    }
    // Until every page has drawn.
    auto drawn = [&] {
        int count = 0;
        for (const phone::WebPageInfo& info : world.Phone().Web().Pages()) count += info.container && info.pictureUploaded;
        return count == kPages;
    };
    // The browser works in real time: a minute at most.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (int frame = 0; std::chrono::steady_clock::now() < deadline && !drawn(); ++frame) {
        PagesFrame(pages, frame);
        world.Phone().Sync();
        world.Host().Step(1.0f / 60.0f);
    }
    if (!drawn()) {
        state.SkipWithError("the pages did not draw");
        return;
    }
    double containers = 0.0;
    double host = 0.0;
    double containersCpu = 0.0;
    double hostCpu = 0.0;
    int frame = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double startCpu = ThreadSeconds();
        PagesFrame(pages, frame++);
        const auto middle = std::chrono::steady_clock::now();
        const double middleCpu = ThreadSeconds();
        world.Host().Step(1.0f / 60.0f);
        const auto end = std::chrono::steady_clock::now();
        const double endCpu = ThreadSeconds();
        containers += std::chrono::duration<double>(middle - start).count();
        host += std::chrono::duration<double>(end - middle).count();
        containersCpu += middleCpu - startCpu;
        hostCpu += endCpu - middleCpu;
        // The render thread's uploads are not the main thread's share.
        engine::RenderSystem::Current()->renderThread().WaitIdle();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["us_containers"] = benchmark::Counter(containers * 1e6 / frames);
    state.counters["us_host_frame"] = benchmark::Counter(host * 1e6 / frames);
    state.counters["us_containers_cpu"] = benchmark::Counter(containersCpu * 1e6 / frames);
    state.counters["us_host_frame_cpu"] = benchmark::Counter(hostCpu * 1e6 / frames);
    for (Page& page : pages) page.touch->setOnTouchListener(nullptr);
}
BENCHMARK(BM_ContainersFrame)->Unit(benchmark::kMicrosecond);

// One 1280 x 720 page picture into its texture on the render thread.
void BM_ContainerPictureUpload(benchmark::State& state) {
    bench::PhoneBenchWorld world("browser-upload-bench");
    if (!world.Start(state)) return;
    auto picture = std::make_shared<phone::DisplayFrame>(kWidth, kHeight);
    for (std::size_t i = 0; i < picture->rgba.size(); ++i) picture->rgba[i] = static_cast<std::uint8_t>(i * 7);
    phone::DisplayTextures textures;
    const std::uint32_t texture = textures.Create(kWidth, kHeight);
    engine::RenderThread& renderThread = engine::RenderSystem::Current()->renderThread();
    for (auto _ : state) {
        textures.Upload(texture, picture);
        renderThread.SubmitFrame();
        renderThread.WaitIdle();
    }
    textures.Destroy(texture);
}
BENCHMARK(BM_ContainerPictureUpload)->Unit(benchmark::kMicrosecond);

// The curved mesh of a 1920 x 4320 page in the waterfall state, rebuilt ("us_rebuild") beside an
// empty host frame ("us_host_frame", the baseline). Goal: at most 300 microseconds a rebuild.
void BM_WaterfallMeshRebuild(benchmark::State& state) {
    bench::PhoneBenchWorld world("browser-mesh-bench");
    if (!world.Start(state)) return;
    dirudu::MainThreadDispather::Initialize();
    dirudu::XRWebViewTemplates::Register();
    engine::Ref<engine::SceneObject> window = engine::SceneObject::Create("Window");
    engine::Ref<dirudu::VODodIvor> view = dirudu::VODodIvor::Create(window->transform(), 1920, 4320, false);
    if (!view) {
        state.SkipWithError("no web view");
        return;
    }
    dirudu::WebViewMediator::CurrentWebBrowserState = dirudu::WebBrowserState::Waterfall;
    double rebuild = 0.0;
    double host = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        view->UpdateMeshShape();
        const auto middle = std::chrono::steady_clock::now();
        world.Host().Step(1.0f / 60.0f);
        const auto end = std::chrono::steady_clock::now();
        rebuild += std::chrono::duration<double>(middle - start).count();
        host += std::chrono::duration<double>(end - middle).count();
    }
    dirudu::WebViewMediator::CurrentWebBrowserState = dirudu::WebBrowserState::Freestyle;
    const double frames = static_cast<double>(state.iterations());
    state.counters["us_rebuild"] = benchmark::Counter(rebuild * 1e6 / frames);
    state.counters["us_host_frame"] = benchmark::Counter(host * 1e6 / frames);
    engine::Object::DestroyImmediate(window);
}
BENCHMARK(BM_WaterfallMeshRebuild)->Unit(benchmark::kMicrosecond);

// One view's per-frame step on the texture path ("ns_latch") beside the container's own texture
// call ("ns_update_texture", the baseline): the view adds next to nothing to its one phone call.
// Goal: at most 2 microseconds.
void BM_ViewFrameLatch(benchmark::State& state) {
    bench::PhoneBenchWorld world("browser-latch-bench");
    if (!world.Start(state)) return;
    dirudu::MainThreadDispather::Initialize();
    dirudu::XRWebViewTemplates::Register();
    engine::Ref<dirudu::VODodIvor> view = dirudu::VODodIvor::Create(nullptr, kWidth, kHeight, false);
    if (!view) {
        state.SkipWithError("no web view");
        return;
    }
    view->LoadURL(kMovingPage, false);
    auto drawn = [&] {
        for (const phone::WebPageInfo& info : world.Phone().Web().Pages())
            if (info.container && info.pictureUploaded) return true;
        return false;
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline && !drawn()) {
        world.Phone().Sync();
        world.Host().Step(1.0f / 60.0f);
    }
    if (!drawn() || !view->container()) {
        state.SkipWithError("the page did not draw");
        return;
    }
    engine::Behaviour& step = *view;
    dirudu::NativeZVWebViewContainer& container = *view->container();
    double latch = 0.0;
    double direct = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        step.Update();
        const auto middle = std::chrono::steady_clock::now();
        container.UpdateTexture();
        const auto end = std::chrono::steady_clock::now();
        latch += std::chrono::duration<double>(middle - start).count();
        direct += std::chrono::duration<double>(end - middle).count();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["ns_latch"] = benchmark::Counter(latch * 1e9 / frames);
    state.counters["ns_update_texture"] = benchmark::Counter(direct * 1e9 / frames);
    engine::Object::DestroyImmediate(view->sceneObject());
}
BENCHMARK(BM_ViewFrameLatch)->Unit(benchmark::kMicrosecond);

// Five browser windows in the ring's slots and a finger moving on the touch pad: the ring's own
// step of a frame ("us_ring_step") beside the host's frame of that scene without it
// ("us_host_frame", the baseline). Goal: at most 20 microseconds a frame.
void BM_SurroundRingTurn(benchmark::State& state) {
    bench::PhoneBenchWorld world("browser-ring-bench");
    if (!world.Start(state)) return;
    dirudu::testing::ScriptedPointer pointer;
    dirudu::MovableWidgetTemplates::Register();
    dirudu::LayoutTemplates::Register();
    engine::Ref<dirudu::Layout5> layout = dirudu::Layout5::Create(1.0f);
    if (!layout) {
        state.SkipWithError("no ring");
        return;
    }
    for (int slot : dirudu::Layout5::SlotOrder) {
        engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(dirudu::MovableWidgetTemplates::CLASSIC);
        engine::Ref<dirudu::MovableWidget> window = object ? object->GetComponent<dirudu::MovableWidget>() : nullptr;
        if (!window) {
            state.SkipWithError("no window");
            return;
        }
        layout->OpenNewWeb(window, slot);
    }
    dirudu::WebViewMediator::CurrentWebBrowserState = dirudu::WebBrowserState::Around;
    dirudu::WebViewMediator::isOpeningWeb = true;
    layout->EnterAroundLayout(true);
    world.Host().Step(1.0f / 60.0f);
    // The ring's own step is timed alone: the host's frame runs without it.
    layout->SetEnabled(false);
    dirudu::ControllerState& touch = dirudu::ZVInput::States()[dirudu::ZVInput::GetStateIndex(dirudu::ZVInput::DomainHand())];
    touch.isTouching = true;
    touch.deltaTouch = engine::Vector2(0.001f, 0.0f);
    engine::Behaviour& step = *layout;
    double ring = 0.0;
    double host = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        step.Update();
        const auto middle = std::chrono::steady_clock::now();
        world.Host().Step(1.0f / 60.0f);
        const auto end = std::chrono::steady_clock::now();
        ring += std::chrono::duration<double>(middle - start).count();
        host += std::chrono::duration<double>(end - middle).count();
        touch.isTouching = true;
        touch.deltaTouch = engine::Vector2(0.001f, 0.0f);
    }
    if (!layout->IsRotating()) state.SkipWithError("the ring did not turn");
    touch.isTouching = false;
    touch.deltaTouch = engine::Vector2::zero;
    dirudu::WebViewMediator::isOpeningWeb = false;
    const double frames = static_cast<double>(state.iterations());
    state.counters["us_ring_step"] = benchmark::Counter(ring * 1e6 / frames);
    // 0.001 pad units a frame turn the ring 0.008 degrees.
    state.counters["deg_a_frame"] = benchmark::Counter(layout->RotateValue() / frames);
    state.counters["us_host_frame"] = benchmark::Counter(host * 1e6 / frames);
    engine::Object::DestroyImmediate(layout->sceneObject());
}
BENCHMARK(BM_SurroundRingTurn)->Unit(benchmark::kMicrosecond);

// The waterfall's strip entered and left with five windows ("us_enter_leave" a visit), and the
// tabs made after the first visit ("tabs_made_after_first", goal 0: the pool serves them).
void BM_WaterfallTabsPooled(benchmark::State& state) {
    bench::PhoneBenchWorld world("browser-tabs-bench");
    if (!world.Start(state)) return;
    dirudu::MovableWidgetTemplates::Register();
    dirudu::LayoutTemplates::Register();
    dirudu::BrowserTabItemPool::Reset();
    engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(dirudu::WebFlexBrowserView::TEMPLATE);
    engine::Ref<dirudu::WebFlexBrowserView> view = object ? object->GetComponent<dirudu::WebFlexBrowserView>() : nullptr;
    if (!view) {
        state.SkipWithError("no view");
        return;
    }
    std::vector<engine::Ref<dirudu::MovableWidget>> windows;
    for (int i = 0; i < 5; ++i)
        windows.push_back(engine::Templates::Instantiate(dirudu::MovableWidgetTemplates::CLASSIC)->GetComponent<dirudu::MovableWidget>());
    view->m_BrowserTabUI->OnEnterWaterfall(windows);
    view->m_BrowserTabUI->OnExitWaterfall();
    const int made = dirudu::BrowserTabItemPool::CreatedCount();
    double visits = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        view->m_BrowserTabUI->OnEnterWaterfall(windows);
        view->m_BrowserTabUI->OnExitWaterfall();
        visits += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["us_enter_leave"] = benchmark::Counter(visits * 1e6 / static_cast<double>(state.iterations()));
    state.counters["tabs_made_after_first"] = benchmark::Counter(dirudu::BrowserTabItemPool::CreatedCount() - made);
    dirudu::BrowserTabItemPool::Reset();
    engine::Object::DestroyImmediate(object);
}
BENCHMARK(BM_WaterfallTabsPooled)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
