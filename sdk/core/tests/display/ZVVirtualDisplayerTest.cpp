/*
 * Drives the virtual displayer on a simulated glasses library, through its start, a change of
 * provider, button reports, resizes, rendering and pauses. A displayer takes one source of
 * buttons, a provider or the on-screen controller, and what that source reports ends up in a state
 * shared through a static accessor. The providers, the controller and the pointer write to the
 * same Log, so the order of calls across these objects is compared as one list. Frames advance
 * only when the test runs them on Host, so a handler has to be attached, and the log cleared,
 * before the frames whose effects are checked.
 */
#include "sdk/core/ZVVirtualDisplayer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/app/Application.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/tests/support/EngineTestSupport.h"
#include "sdk/core/display/ZVMultiDisplayManager.h"
#include "sdk/core/session/ISessionVirtualDisplayer.h"
#include "sdk/core/tests/support/DisplayFixture.h"

namespace dirudu {
namespace {

using engine::RuntimePlatform;

class ZVVirtualDisplayerTest : public testing::DisplayFixture {
protected:
    // The displayer's UI camera and on-screen controller, on objects of their own.
    engine::Ref<engine::Camera> AddUICamera() {
        return engine::SceneObject::Create("UICamera")->AddComponent<engine::Camera>();
    }
    engine::Ref<testing::RecordingController> AddController() {
        engine::Ref<testing::RecordingController> controller =
            engine::SceneObject::Create("Controller")->AddComponent<testing::RecordingController>();
        // Puts the controller's calls in the fixture's list, where the display mode table expects
        // "controller.BindReceiver" next to the providers' own entries.
        controller->Log = &Log;
        return controller;
    }
    // Counts the renders of a camera.
    int* CountRenders(const engine::Ref<engine::Camera>& camera) {
        // The draw callback and m_Counts share the counter, so the callback can still write to it
        // whichever of the two goes first.
        auto count = std::make_shared<int>(0);
        m_Counts.push_back(count);
        // A bare pointer is enough because the callback only compares addresses and does not read
        // through it. The comparison keeps renders of other cameras out of the count.
        engine::Camera* watched = camera.Get();
        engine::RenderSystem::Current()->AddCameraDrawSource(
            "renders", [count, watched](engine::RenderContext&, const engine::Camera& rendered) {
                if (&rendered == watched) ++*count;
            });
        return count.get();
    }
    // Keeps the counters alive behind the plain pointers that CountRenders returns. A test may
    // write 0 through such a pointer to start a new count.
    std::vector<std::shared_ptr<int>> m_Counts;
};

TEST_F(ZVVirtualDisplayerTest, OnAndroidTheDefaultProviderIsBoundAndTheDisplayAnnounced) {
    int announced = 0;
    ZVEvent<>::Handler onReady([&announced] { ++announced; });
    // The handler is attached in the setup callback because the expected count of 1 needs it in
    // place before the display is announced.
    engine::Ref<ZVVirtualDisplayer> displayer =
        MakeDisplayer([&](const engine::Ref<ZVVirtualDisplayer>& d) { d->OnMultiDisplayInitialized += onReady; });
    Host->RunFrames(2);
    EXPECT_TRUE(displayer->isInitialized());
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(ZVVirtualDisplayer::displayMode(), ZVVirtualDisplayer::DisplayMode::AndroidNative);
    ASSERT_NE(displayer->Subsystem(), nullptr);
    EXPECT_TRUE(displayer->Subsystem()->running());
    EXPECT_EQ(Log.Of("default"), (std::vector<std::string>{"default1.BindReceiver"}));
    // The displayer is itself the receiver it hands to the provider, so the provider's reports
    // come straight back to it.
    EXPECT_EQ(Defaults[0]->Receiver, displayer.Get());
    // The cast turns the displayer into the interface type that the session manager returns, so
    // both sides point to the same base.
    EXPECT_EQ(ZVSessionManager::Instance().VirtualDisplayer(), static_cast<ISessionVirtualDisplayer*>(displayer.Get()));
    EXPECT_EQ(Logs->Count(engine::LogType::Log, "[Info][ZVVirtualDisplayer] Use default phone sceen provider."), 1);
    // Once only.
    displayer->CreateDisplay();
    EXPECT_EQ(Sim().CountCalls("ZVDisplayStart"), 1u);
}

// Where the phone's buttons come from: the platform, the replacement tool and the on-screen
// controller decide it.
TEST_F(ZVVirtualDisplayerTest, TheDisplayModeAndProviderFollowThePlatformAndTheScene) {
    // One row for each scene that is tried. Calls is the complete log after one frame, so a call
    // that is not listed fails the row as well.
    const struct {
        RuntimePlatform Platform;
        bool Tool;
        bool Controller;
        ZVVirtualDisplayer::DisplayMode Mode;
        std::vector<std::string> Calls;
    } cases[] = {
        {RuntimePlatform::Android, false, false, ZVVirtualDisplayer::DisplayMode::AndroidNative,
         {"default1.BindReceiver"}},
        {RuntimePlatform::Android, true, false, ZVVirtualDisplayer::DisplayMode::AndroidNative,
         {"replaced1.BindReceiver"}},
        {RuntimePlatform::Android, true, true, ZVVirtualDisplayer::DisplayMode::EngineDrawn,
         {"controller.BindReceiver"}},
        // Off Android the provider is not taken: it is released and nothing is bound.
        {RuntimePlatform::LinuxEditor, false, false, ZVVirtualDisplayer::DisplayMode::EngineDrawn,
         {"default1.Release", "default1.Unbind"}},
        {RuntimePlatform::LinuxEditor, false, true, ZVVirtualDisplayer::DisplayMode::EngineDrawn,
         {"controller.BindReceiver"}},
    };
    for (const auto& c : cases) {
        // The restart comes before the log is cleared, so that calls made while the previous row's
        // objects go away do not count for this row. Defaults is emptied too, as two rows expect
        // the name default1.
        RestartHost(c.Platform);
        Log.Clear();
        Defaults.clear();
        if (c.Tool) engine::SceneObject::Create("Tool")->AddComponent<testing::RecordingReplaceTool>()->Log = &Log;
        engine::Ref<engine::Camera> uiCamera = AddUICamera();
        engine::Ref<testing::RecordingController> controller;
        if (c.Controller) controller = AddController();
        engine::Ref<ZVVirtualDisplayer> displayer = MakeDisplayer([&](const engine::Ref<ZVVirtualDisplayer>& d) {
            // In rows without a controller an empty reference is assigned, and the displayer then
            // looks for a provider.
            d->m_UICamera = uiCamera;
            d->m_VirtualController = controller;
        });
        Host->RunFrames(1);
        const bool engineDrawn = c.Mode == ZVVirtualDisplayer::DisplayMode::EngineDrawn;
        EXPECT_EQ(displayer->mode(), c.Mode) << static_cast<int>(c.Platform) << c.Tool << c.Controller;
        EXPECT_EQ(Log.Calls(), c.Calls) << static_cast<int>(c.Platform) << c.Tool << c.Controller;
        // Comparing with a bool checks both directions: an engine-drawn displayer is moved to
        // 99999 on each axis, and a native one must not be there.
        EXPECT_EQ(displayer->transform()->position() == engine::Vector3(99999, 99999, 99999), engineDrawn);
        // The camera component is switched off in engine-drawn mode, yet its screen is still
        // drawn: the frame rate test below counts renders of such a camera.
        EXPECT_EQ(uiCamera->enabled(), !engineDrawn);
        // A single call in the list is a BindReceiver, so a provider is held. The LinuxEditor row
        // without a controller lists two, Release and Unbind, and expects a null provider.
        EXPECT_EQ(displayer->BoundProvider() != nullptr, c.Calls.size() == 1);
    }
}

// Takes one displayer through three providers: replaced1 from the tool, then chosen, then
// replaced2 from the tool again. The old one is released and unbound before the next is bound.
TEST_F(ZVVirtualDisplayerTest, AReplacedProviderIsReleasedAndReportsNothingMore) {
    engine::Ref<testing::RecordingReplaceTool> tool =
        engine::SceneObject::Create("Tool")->AddComponent<testing::RecordingReplaceTool>();
    tool->Log = &Log;
    engine::Ref<ZVVirtualDisplayer> displayer = MakeDisplayer();
    Host->RunFrames(1);
    // Kept by hand because tool->Last refers to replaced2 once the tool has made it.
    const std::shared_ptr<testing::RecordingProvider> first = tool->Last;

    // A bound provider stays bound.
    auto ignored = std::make_shared<testing::RecordingProvider>(Log, "ignored");
    displayer->BindVirtualDisplayProvider(ignored);
    auto chosen = std::make_shared<testing::RecordingProvider>(Log, "chosen");
    displayer->SwitchNativeVirtualDisplayProvider(chosen);
    displayer->SwitchToNativeTouchPad();
    // "ignored" has no entry, not even a release: BindVirtualDisplayProvider does nothing while a
    // provider is held, and the two switch methods are what replace it.
    EXPECT_EQ(Log.Calls(), (std::vector<std::string>{"replaced1.BindReceiver", "replaced1.Release", "replaced1.Unbind",
                                                     "chosen.BindReceiver", "chosen.Release", "chosen.Unbind",
                                                     "replaced2.BindReceiver"}));
    SystemButtonState pressed;
    pressed.Set(true, true, true, 1, 1);
    // Both providers are unbound by now, so the pressed buttons they report must not reach the
    // shared state.
    first->Report(pressed);
    chosen->Report(pressed);
    EXPECT_EQ(ZVVirtualDisplayer::SystemButtonState()->buttons, (std::array<bool, 3>{false, false, false}));
    EXPECT_EQ(displayer->BoundProvider(), tool->Last.get());

    // The displayer's end releases the provider it holds.
    engine::Object::DestroyImmediate(displayer->sceneObject());
    EXPECT_EQ(Log.Calls().back(), "replaced2.Unbind");
}

TEST_F(ZVVirtualDisplayerTest, ReportsReachTheSharedStateInTheControllersOrderFromAnyThread) {
    MakeDisplayer();
    Host->RunFrames(1);
    SystemButtonState state;
    // The shared array has another order than the arguments: the false given second is read back
    // at index 0.
    state.Set(true, false, true, 0.5f, -0.25f);
    Defaults[0]->Report(state);
    {
        // The braces end the life of this access object before the next report is made.
        auto shared = ZVVirtualDisplayer::SystemButtonState();
        EXPECT_EQ(shared->buttons, (std::array<bool, 3>{false, true, true}));
        EXPECT_FLOAT_EQ(shared->touch.x, 0.5f);
        EXPECT_FLOAT_EQ(shared->touch.y, -0.25f);
    }

    // The Android side pushes while the main thread reads frame after frame: every read sees one
    // whole report (x and y always agree).
    Defaults[0]->Report(SystemButtonState{});
    // The blank report just above replaces x 0.5 and y -0.25. These differ, and would count as
    // torn if the loop read them before the thread's first report.
    std::atomic<bool> done{false};
    std::thread android([&] {
        for (int i = 0; i < 2000; ++i) {
            SystemButtonState report;
            // The same number goes into both axes, so a mix of reports 7 and 8 would show as x 7
            // beside y 8.
            report.Set(i % 2 == 0, true, false, static_cast<float>(i), static_cast<float>(i));
            Defaults[0]->Report(report);
        }
        // Set after the last report, so the main thread keeps reading for as long as reports
        // arrive.
        done = true;
    });
    int torn = 0;
    while (!done) {
        Host->RunFrames(1);
        auto shared = ZVVirtualDisplayer::SystemButtonState();
        torn += shared->touch.x != shared->touch.y ? 1 : 0;
    }
    // After the join all 2000 reports are finished, so the final read must find the last one, with
    // i = 1999.
    android.join();
    EXPECT_EQ(torn, 0);
    EXPECT_FLOAT_EQ(ZVVirtualDisplayer::SystemButtonState()->touch.x, 1999.0f);
}

TEST_F(ZVVirtualDisplayerTest, ADisplaySizeChangeReachesThePointerAndProviderThenTheEventOnTheMainThread) {
    engine::Ref<ZVVirtualDisplayer> displayer = MakeDisplayer();
    engine::Ref<testing::RecordingScreenPointer> pointer =
        engine::SceneObject::Create("Pointer", displayer->transform())->AddComponent<testing::RecordingScreenPointer>();
    pointer->Log = &Log;
    std::thread::id eventThread;
    // The handler writes to the same log as the pointer and the provider, which fixes its place as
    // the last of the three for each change.
    ZVEvent<int, int>::Handler onChanged([&](int width, int height) {
        eventThread = std::this_thread::get_id();
        Log.Add("event(" + std::to_string(width) + ", " + std::to_string(height) + ")");
    });
    // The event belongs to the class and not to one displayer. The handler refers to local
    // variables, so it is taken off again before they go out of scope.
    ZVVirtualDisplayer::OnDisplayScreenChangedEvent += onChanged;
    Host->RunFrames(1);
    // Drops the entries made while the displayer started, as the complete list is compared below.
    Log.Clear();

    // Both changes are made before another frame runs. Each must arrive whole and in order, with
    // its own pointer, provider and event calls.
    Sim().SetMainDisplayResolution(2400, 1080);
    Sim().SetMainDisplayResolution(1080, 2400);
    // The changes come in on the library's thread, so the number of frames until both events have
    // been raised is not fixed.
    ASSERT_TRUE(engine::testing::RunFramesUntil(*Host, [&] { return Log.Of("event").size() == 2; }));
    ZVVirtualDisplayer::OnDisplayScreenChangedEvent -= onChanged;
    EXPECT_EQ(eventThread, std::this_thread::get_id());
    EXPECT_EQ(Log.Calls(), (std::vector<std::string>{"pointer.UpdateScreenSize(2400, 1080)",
                                                     "default1.ResizeView(2400, 1080)", "event(2400, 1080)",
                                                     "pointer.UpdateScreenSize(1080, 2400)",
                                                     "default1.ResizeView(1080, 2400)", "event(1080, 2400)"}));
    // The callback's line, written on the library's thread, is shown from the next frame on.
    Host->RunFrames(1);
    EXPECT_EQ(Logs->Count(engine::LogType::Log,
                          "[Info][ZVVirtualDisplayer] Display resolution changed width:1080 height:2400"),
              1);
}

TEST_F(ZVVirtualDisplayerTest, TheEngineDrawnScreenRendersAtMostVirtualDisplayFPSTimesASecond) {
    engine::Ref<engine::Camera> uiCamera = AddUICamera();
    engine::Ref<testing::RecordingController> controller = AddController();
    engine::Ref<ZVVirtualDisplayer> displayer = MakeDisplayer([&](const engine::Ref<ZVVirtualDisplayer>& d) {
        d->m_UICamera = uiCamera;
        d->m_VirtualController = controller;
    });
    Host->RunFrames(1);
    // Counting begins after the first frame, so a render during the start is left out.
    int* renders = CountRenders(uiCamera);
    Host->RunFrames(60);  // one second
    // At a limit of 24 a second, two frames of 1/60 s fall short of the interval (0.033 s against
    // 0.042 s) and a third passes it. A render on every third frame makes 20, which lies within
    // these bounds.
    EXPECT_GE(*renders, 12);
    EXPECT_LE(*renders, ZVVirtualDisplayer::VirtualDisplayFPS);

    // One frame longer than a 24th of a second renders at once.
    Host->Step(1.0f / 20.0f);
    *renders = 0;
    // The counter was set to 0 after the step before this one, so time left over from the 60 short
    // frames does not disturb the count. This step lasts 0.05 s, longer than 1/24 s, and so brings
    // one render.
    Host->Step(1.0f / 20.0f);
    EXPECT_EQ(*renders, 1);

    // Nothing while the display is paused.
    Host->SetApplicationPause(true);
    // Read before any frame runs: the pause stops the subsystem within the call itself.
    EXPECT_FALSE(displayer->Subsystem()->running());
    *renders = 0;
    // Half a second, long enough for several renders if the display were still running.
    Host->RunFrames(30);
    EXPECT_EQ(*renders, 0);
    Host->SetApplicationPause(false);
    EXPECT_TRUE(displayer->Subsystem()->running());
    Host->RunFrames(30);
    EXPECT_GT(*renders, 0);
}

TEST_F(ZVVirtualDisplayerTest, AGlassesDeviceThatDoesNotStartLeavesNoDisplay) {
    zvsim::SimulatorOptions unplugged;
    unplugged.clock = zvsim::ClockMode::Manual;
    unplugged.attached = false;
    // The simulator is reset without glasses before the displayer is made, so its very first
    // attempt to start fails.
    ASSERT_TRUE(Sim().Reset(unplugged));
    int announced = 0;
    ZVEvent<>::Handler onReady([&announced] { ++announced; });
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("VirtualDisplayer");
    // The object is inactive when it gets its component and no frame is run, so the attempt to
    // start is the direct call below, where the exception can be caught.
    object->SetActive(false);
    engine::Ref<ZVVirtualDisplayer> displayer = object->AddComponent<ZVVirtualDisplayer>();
    displayer->OnMultiDisplayInitialized += onReady;
    // The error is written to the log and also passed on to the caller.
    EXPECT_THROW(displayer->CreateDisplay(), std::exception);
    EXPECT_EQ(Logs->CountStartingWith(engine::LogType::Error, "[Error][ZVVirtualDisplayer] ZVDevice init error:"), 1);
    EXPECT_FALSE(displayer->isInitialized());
    EXPECT_EQ(announced, 0);
    // The failure comes before the native display starts and before a default provider is made, so
    // there is nothing to take back.
    EXPECT_EQ(Sim().CountCalls("ZVDisplayStart"), 0u);
    EXPECT_TRUE(Defaults.empty());
}

TEST_F(ZVVirtualDisplayerTest, TheApplicationInTheBackgroundPausesTheDisplayOrEndsWhenItMayNotRunThere) {
    MakeDisplayer();
    Host->RunFrames(1);
    Host->SetApplicationPause(true);
    EXPECT_EQ(Sim().CountCalls("ZVDisplayPause"), 1u);
    Host->SetApplicationPause(false);
    EXPECT_EQ(Sim().CountCalls("ZVDisplayResume"), 1u);
    Host->RunFrames(1);
    EXPECT_FALSE(Host->hasQuit());

    // From here on, a pause ends the application instead of pausing the display. The simulator's
    // counts add up over the whole test, so ZVDisplayPause staying at 1 shows that the second
    // pause did not reach it.
    ZVVirtualDisplayer::SetRunInBackground(false);
    Host->SetApplicationPause(true);
    EXPECT_EQ(Sim().CountCalls("ZVDisplayPause"), 1u);
    Host->RunFrames(1);
    EXPECT_TRUE(Host->hasQuit());
}

TEST_F(ZVVirtualDisplayerTest, TheMultiDisplayManagerKeepsTheScenesDisplayerOrMakesOne) {
    engine::Ref<ZVMultiDisplayManager> manager =
        engine::SceneObject::Create("Manager")->AddComponent<ZVMultiDisplayManager>();
    // The scene has no displayer yet, so the manager makes one, on an object named
    // ZVVirtualDisplayer, and it is started within these frames.
    Host->RunFrames(2);
    ASSERT_TRUE(manager->virtualDisplayer());
    EXPECT_EQ(manager->virtualDisplayer()->sceneObject()->name(), "ZVVirtualDisplayer");
    EXPECT_TRUE(manager->virtualDisplayer()->isInitialized());

    engine::Ref<ZVMultiDisplayManager> second =
        engine::SceneObject::Create("Manager2")->AddComponent<ZVMultiDisplayManager>();
    Host->RunFrames(1);
    // The second manager takes the displayer already in the scene. The count below confirms that
    // no spare one was made along the way.
    EXPECT_EQ(second->virtualDisplayer(), manager->virtualDisplayer());
    EXPECT_EQ(engine::Object::FindObjectsOfType<ZVVirtualDisplayer>().size(), 1u);
}

}  // namespace
}  // namespace dirudu
