/*
 * Runs the overlay samples on a simulated rig and checks them by the frames reaching an overlay's
 * surface, the colour in the middle of the submitted picture and the lines they log. A small HTTP
 * server on loopback supplies the clip, and the fixture points the samples' settings at it before
 * a sample is created. Players and web pages work on their own threads, so the tests step frames
 * until a condition holds instead of counting them. Logging is also used as a probe: a derived
 * fixture inspects the scene at the very moment a player reports its release.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "devtools/sdk_samples/overlay/AndroidVideoPlayer.h"
#include "devtools/sdk_samples/overlay/OverlaySampleScenes.h"
#include "devtools/sdk_samples/overlay/OverlaySampleSettings.h"
#include "devtools/sdk_samples/overlay/OverlayVideoPlayerExample.h"
#include "devtools/sdk_samples/overlay/OverlayWebViewExample.h"
#include "devtools/sdk_samples/overlay/ScreenSpaceVideoExample.h"
#include "engine/app/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/video/VideoPlayer.h"
#include "foundation/android/natives/NativeActivity.h"
#include "phone/JavaProxy.h"
#include "phone/Jni.h"
#include "phone/Phone.h"
#include "phone/android/SurfaceObject.h"
#include "phone/web/WebService.h"
#include "sdk/extensions/compositor/ZVOverlay.h"
#include "sdk/extensions/tests/support/CompositorFixture.h"
#include "sdk/extensions/webbridge/WebOverlayItem.h"
#include "zvapi/sink/RenderSink.h"

namespace dirudu::testing {
namespace {

using engine::LogType;
using engine::Ref;
using engine::SceneObject;

std::filesystem::path Clip() { return phone::DefaultAssetsFolder() / "gallery" / "Camera" / "VID_20260701_120000.mp4"; }

// The gallery's two-second clip on 127.0.0.1, as the plain source.
class ClipServer {
public:
    // Reads the whole clip into memory first, so requests are served without touching the file.
    // The port is bound before the thread starts, which makes it known to Url, and the constructor
    // returns only once the server is running.
    ClipServer() {
        std::ifstream in(Clip(), std::ios::binary);
        m_Body.assign(std::istreambuf_iterator<char>(in), {});
        m_Server.Get("/clip.mp4", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(m_Body, "video/mp4");
        });
        // Lets the system pick a free port, so runs side by side do not collide.
        m_Port = m_Server.bind_to_any_port("127.0.0.1");
        m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
        while (!m_Server.is_running()) std::this_thread::yield();
    }
    ~ClipServer() {
        // Stopping makes the listening call return; joining before that would wait forever.
        m_Server.stop();
        m_Thread.join();
    }
    // Only /clip.mp4 has a handler, so any other path is answered with 404. The fixture's
    // protected address is such a path.
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_Port) + path; }

private:
    std::string m_Body;
    httplib::Server m_Server;
    int m_Port = 0;
    std::thread m_Thread;
};

// The player's events as they come, on the player's thread.
class EventCodes : public phone::JavaProxy {
public:
    EventCodes() : phone::JavaProxy(AndroidVideoPlayer::AndroidVideoPlayerEventProxy::Interface) {
        // Runs on the player's thread, so the codes are guarded by the lock that WaitFor takes on
        // the test's thread.
        On("OnEvent", [this](const phone::JavaArgs& args) {
            if (!args.empty()) {
                std::lock_guard lock(m_Lock);
                m_Codes.push_back(args[0].AsInt());
            }
            m_Changed.notify_all();
            return phone::JavaValue();
        });
    }
    // Waits for the code; the limit only keeps a hang from holding the suite.
    bool WaitFor(int code) {
        // The predicate searches all codes received so far, so an event that arrived before the
        // call counts too and cannot be missed.
        std::unique_lock lock(m_Lock);
        return m_Changed.wait_for(lock, std::chrono::minutes(5),
                                  [&] { return std::find(m_Codes.begin(), m_Codes.end(), code) != m_Codes.end(); });
    }

private:
    std::mutex m_Lock;
    std::condition_variable m_Changed;
    std::vector<int> m_Codes;
};

// A running rig on small glasses with the swapchain manager, the samples' templates, and the
// sources of the settings on loopback: the clip served above and a protected address beside it.
class OverlaySamplesTest : public CompositorFixture {
protected:
    void SetUp() override {
        CompositorFixture::SetUp();
        // Has the sink hold on to submitted pictures, which Middle reads back.
        Sim().sink().KeepPictures(true);
        OverlaySampleScenes::RegisterTemplates();
        // The sources are set here, before a test creates the sample that reads them.
        OverlaySampleSettings::SetVideoUriNormal(m_Clips.Url("/clip.mp4"));
        OverlaySampleSettings::SetVideoUriDrm(m_Clips.Url("/protected/manifest.mpd"));
        // Goes through the virtual OnLog, so a derived fixture sees each message while the code
        // that logged it is still running.
        m_LogToken = engine::Application::logMessageReceived().Subscribe(
            [this](const std::string& message, const std::string&, LogType) { OnLog(message); });
        StartRig();
    }
    void TearDown() override {
        engine::Application::logMessageReceived().Unsubscribe(m_LogToken);
        // The settings are static and would otherwise carry this server's address into later
        // tests.
        OverlaySampleSettings::Reset();
        CompositorFixture::TearDown();
    }
    virtual void OnLog(const std::string& message) { m_Lines.push_back(message); }

    // Frames (each drawn to the pane) until done holds; false after the time limit.
    // Frames until done holds; the limit only keeps a hang from holding the suite.
    bool Until(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::minutes(5)) {
        // The condition is tested before the deadline, so one that already holds succeeds without
        // a frame being run.
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            RunFramesInStep(1);
            // Gives the players' and pages' own threads some real time between frames; without it
            // the loop would mostly spin.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }
    // A second player of the clip, drawing nowhere, measures the time a playing player takes:
    // `started` runs once it is prepared, and the call returns once it has played the whole clip.
    void PlayTheClipBeside(const std::function<void()>& started) {
        // Shared with the Java side through the proxy object passed to init, while this function
        // keeps its own reference to wait on.
        auto events = std::make_shared<EventCodes>();
        phone::JavaObject player = phone::JavaObject::New(AndroidVideoPlayer::PlayerClass);
        player.Call("init", NativeActivity::CurrentActivity(), phone::JavaObject(events));
        player.Call("load", m_Clips.Url("/clip.mp4"), false);
        // No play call follows: once loaded and prepared, this player runs on to its end by
        // itself.
        ASSERT_TRUE(events->WaitFor(AndroidVideoPlayer::AndroidVideoPlayerEventProxy::ONPREPARED));
        started();
        ASSERT_TRUE(events->WaitFor(AndroidVideoPlayer::AndroidVideoPlayerEventProxy::ONCOMPLETED)) << "the measure played";
        player.Call("release");
    }
    // Compares whole lines, so a logged text with anything added does not count.
    bool Logged(const std::string& line) const {
        for (const std::string& seen : m_Lines)
            if (seen == line) return true;
        return false;
    }
    // The surface the overlay's layer hands out.
    static std::shared_ptr<phone::SurfaceObject> SurfaceOf(const Ref<ZVOverlay>& overlay) {
        // A missing overlay and a surface id of zero both mean that there is no surface yet.
        if (!overlay || overlay->GetSurfaceId() == 0) return nullptr;
        // The cast gives null when the id belongs to another kind of object, and FramesOf turns
        // that into zero.
        return std::dynamic_pointer_cast<phone::SurfaceObject>(phone::Jni::Resolve(overlay->GetSurfaceId()));
    }
    // Zero as long as there is no surface, so a wait can poll it from the first frame on.
    static std::uint64_t FramesOf(const Ref<ZVOverlay>& overlay) {
        std::shared_ptr<phone::SurfaceObject> surface = SurfaceOf(overlay);
        return surface ? surface->Frames() : 0;
    }
    // The middle pixel of the left eye in the last submitted pane (eyes of 32 x 16).
    static std::array<int, 3> Middle() {
        zvsim::Picture pane;
        // Black stands for no picture yet, or for a pane too narrow to hold two eyes of 32 pixels.
        if (!Sim().sink().LastPicture(pane) || pane.width < 64) return {0, 0, 0};
        // Row 8, column 16, four bytes to a pixel: in a pane 64 wide that is byte (8 * 64 + 16) *
        // 4 = 2112. The left eye covers columns 0 to 31, so column 16 is its middle.
        const std::uint8_t* p = pane.rgba.data() + (static_cast<std::size_t>(8) * pane.width + 16) * 4;
        return {p[0], p[1], p[2]};
    }
    // The strongest channel, so a picture of any hue counts as bright while black gives 0.
    static int MiddleBrightness() {
        const std::array<int, 3> c = Middle();
        return std::max({c[0], c[1], c[2]});
    }
    // Each channel may be off by up to 39. For a green of 200 that accepts 161 to 239, and the
    // black of a missing picture fails.
    static bool MiddleIs(int r, int g, int b) {
        const std::array<int, 3> c = Middle();
        return std::abs(c[0] - r) < 40 && std::abs(c[1] - g) < 40 && std::abs(c[2] - b) < 40;
    }

    Ref<OverlayVideoPlayerExample> MakeVideoExample(bool drm) {
        Ref<SceneObject> object = SceneObject::Create(OverlayVideoPlayerExample::SCENE_NAME);
        Keep(object);
        Ref<OverlayVideoPlayerExample> example = object->AddComponent<OverlayVideoPlayerExample>();
        // Prefab and source are set before the next frame, so they are in place when the component
        // starts.
        example->videoOverlayPrefab = OverlaySampleScenes::VideoOverlay;
        example->useDRMSource = drm;
        return example;
    }

    // A member of the fixture, so the server is already running when SetUp asks for its address.
    ClipServer m_Clips;
    std::vector<std::string> m_Lines;

private:
    engine::EventToken m_LogToken = 0;
};

TEST_F(OverlaySamplesTest, ThePlainSourcePlaysIntoTheOverlayAndPausingTheApplicationPausesIt) {
    Ref<OverlayVideoPlayerExample> example = MakeVideoExample(false);
    // The overlay may not exist during the first frames; FramesOf then gives 0 and the wait goes
    // on.
    ASSERT_TRUE(Until([&] { return FramesOf(example->current()) >= 3; })) << "pictures reach the overlay's surface";
    EXPECT_EQ(example->current()->sceneObject()->name(), "Overlay-normal");
    EXPECT_FALSE(example->current()->isProtectedContent);
    EXPECT_TRUE(Logged("[Info][OverlayVideoPlayerExample] OnLayerCreated."));
    EXPECT_TRUE(Until([&] { return MiddleBrightness() > 60; })) << "the glasses show the video";
    EXPECT_TRUE(Logged("AndroidVideoPlayerEventProxy:10001"));
    EXPECT_TRUE(Logged("AndroidVideoPlayerEventProxy:10002"));

    Host.SetApplicationPause(true);
    // No frame is run in between, so the pause has to reach the player within the call itself.
    EXPECT_TRUE(Logged("AndroidVideoPlayerEventProxy Pause"));
    // While another player plays the whole clip.
    std::uint64_t held = 0;
    // The count is taken once the second player is prepared and compared after that player has
    // finished the clip. A first player that was still running would have drawn pictures in that
    // time, however slow the machine.
    PlayTheClipBeside([&] { held = FramesOf(example->current()); });
    RunFramesInStep(10);
    EXPECT_EQ(FramesOf(example->current()), held) << "paused";
    Host.SetApplicationPause(false);
    EXPECT_TRUE(Logged("AndroidVideoPlayerEventProxy Play"));
    EXPECT_TRUE(Until([&] { return FramesOf(example->current()) > held; })) << "playing again";
    EXPECT_TRUE(Until([&] { return Logged("AndroidVideoPlayerEventProxy:10003"); })) << "to the end";

    // Gone with its component: the player paused and released, the overlay's object with it.
    const Ref<ZVOverlay> overlay = example->current();
    // Drops the pause logged earlier, so the list below holds the calls made by the destruction
    // alone.
    m_Lines.clear();
    engine::Object::Destroy(example->sceneObject());
    // Destroy takes effect with the frames that follow, not at the call.
    RunFramesInStep(2);
    std::vector<std::string> calls;
    for (const std::string& line : m_Lines)
        if (line.starts_with("AndroidVideoPlayerEventProxy")) calls.push_back(line);
    // Comparing the whole list fixes the order, pause before release, and rules out a second
    // release.
    EXPECT_EQ(calls, (std::vector<std::string>{"AndroidVideoPlayerEventProxy Pause", "AndroidVideoPlayerEventProxy Release"}));
    EXPECT_FALSE(overlay);
}

// Logs the state of the switch as the old player is released.
class OverlaySwitchTest : public OverlaySamplesTest {
protected:
    // Runs inside the old player's release, because the log event is raised while the message is
    // being written. What it reads is therefore the state in the middle of the switch, which the
    // test could not see after LoadDrmItem returns.
    void OnLog(const std::string& message) override {
        OverlaySamplesTest::OnLog(message);
        if (message != "AndroidVideoPlayerEventProxy Release") return;
        releasedWithoutDrmOverlay = !SceneObject::Find("Overlay-drm");
        // False as well while the test has not yet set the old overlay.
        releasedWhileOldLayerRegistered = old && old->alreadyAddedToSwapChain();
    }

    Ref<ZVOverlay> old;
    // Both flags start false, so if no release were logged at all the test's checks on them would
    // fail.
    bool releasedWithoutDrmOverlay = false;
    bool releasedWhileOldLayerRegistered = false;
};

TEST_F(OverlaySwitchTest, SwitchingToTheProtectedSourceReleasesTheOldPlayerAndLayerBeforeTheNewOverlayWhichReportsAnError) {
    Ref<OverlayVideoPlayerExample> example = MakeVideoExample(false);
    ASSERT_TRUE(Until([&] { return FramesOf(example->current()) >= 1; }));
    old = example->current();
    // Taken as a value now, since the old overlay is gone by the time the ids are compared.
    const std::int32_t oldLayer = old->LayerId();
    // Holding the old player keeps its address in use, so the new player cannot land there and
    // look like the same one.
    const std::shared_ptr<AndroidVideoPlayer> oldPlayer = example->player();

    // The checks up to the next wait run without a frame in between, so they describe what the
    // call itself has done.
    example->LoadDrmItem();
    EXPECT_TRUE(releasedWithoutDrmOverlay) << "released before the new overlay exists";
    EXPECT_TRUE(releasedWhileOldLayerRegistered) << "the player first, then the layer";
    EXPECT_FALSE(old->alreadyAddedToSwapChain()) << "the old layer is torn down at once, before its object goes";
    EXPECT_TRUE(Logged("[Info][OverlayVideoPlayerExample] OnLayerDestroied."));
    EXPECT_FALSE(example->player()) << "no player until the new overlay reports its surface";
    ASSERT_TRUE(example->current());
    EXPECT_EQ(example->current()->sceneObject()->name(), "Overlay-drm");
    EXPECT_TRUE(example->current()->isProtectedContent);
    EXPECT_TRUE(example->useDRMSource);

    ASSERT_TRUE(Until([&] { return Logged("AndroidVideoPlayerEventProxy:10004"); })) << "no DRM module: an error";
    EXPECT_TRUE(example->player());
    EXPECT_NE(example->player(), oldPlayer);
    EXPECT_FALSE(old) << "the old overlay's object went by the frame's end";
    EXPECT_NE(example->current()->LayerId(), oldLayer);
    // The new overlay's surface may exist by now, but no picture has been drawn into it.
    EXPECT_EQ(FramesOf(example->current()), 0u) << "nothing is drawn from a protected source";
}

TEST_F(OverlaySamplesTest, TheWebSampleOpensOneItemAndEachLoadClosesTheOneBefore) {
    // The page is held in the address itself and filled with one colour, so it needs no server and
    // the middle pixel tells whether it is showing. It is set before the component starts.
    OverlaySampleSettings::SetWebPageUrl(
        "data:text/html,<body style=\"margin:0;background:rgb(40,200,90)\"></body>");
    Ref<SceneObject> object = SceneObject::Create(OverlayWebViewExample::SCENE_NAME);
    Keep(object);
    Ref<OverlayWebViewExample> example = object->AddComponent<OverlayWebViewExample>();
    example->m_OverlayPrefab = OverlaySampleScenes::WebOverlay;
    // Counts the pages that have a container, and so shows whether an old page lingers beside the
    // new one.
    const auto containers = [&] {
        int count = 0;
        for (const phone::WebPageInfo& page : m_Phone->Web().Pages()) count += page.container ? 1 : 0;
        return count;
    };
    ASSERT_TRUE(Until([&] { return MiddleIs(40, 200, 90); }, std::chrono::minutes(5))) << "the page in the glasses";
    const Ref<WebOverlayItem> first = example->currentItem();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->sceneObject()->transform()->parent(), object->transform());
    EXPECT_EQ(containers(), 1);

    // The second item is there as soon as the call returns, while the first is checked as closed
    // after the next frame.
    example->Load();
    const Ref<WebOverlayItem> second = example->currentItem();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    RunFramesInStep(1);
    EXPECT_FALSE(first) << "the first item is closed";
    // The second item's player arrives later, so both conditions are awaited together.
    ASSERT_TRUE(Until([&] { return second->Player() != nullptr && containers() == 1; }, std::chrono::minutes(5)))
        << "one page at a time";
    EXPECT_FALSE(second->m_WebOverlay->is3DLayer) << "opened flat";
}

TEST_F(OverlaySamplesTest, TheScreenSpaceSampleShowsTheClipThroughATextureOfItsSizeAndWithoutClipNothing) {
    Ref<SceneObject> layer = SceneObject::Create("ScreenSpaceOverlay");
    Keep(layer);
    layer->transform()->SetPosition({0, 0, 1.5f});
    // 0.8 by 0.45 is a 16:9 surface, placed 1.5 in front of the origin.
    layer->transform()->SetLocalScale({0.8f, 0.45f, 1});
    Ref<ZVOverlay> overlay = layer->AddComponent<ZVOverlay>();
    // The overlay does not add itself at the start, so a layer that appears in the swapchain later
    // was put there by the sample.
    overlay->ActiveOnStart = false;
    Ref<SceneObject> playerObject = SceneObject::Create("VideoPlayer");
    Keep(playerObject);
    Ref<engine::VideoPlayer> player = playerObject->AddComponent<engine::VideoPlayer>();
    // Keeps the player still during the first half, which needs it to be without a clip.
    player->SetPlayOnAwake(false);

    Ref<SceneObject> object = SceneObject::Create(ScreenSpaceVideoExample::SCENE_NAME);
    Keep(object);
    Ref<ScreenSpaceVideoExample> example = object->AddComponent<ScreenSpaceVideoExample>();
    example->m_ZVOverlay = overlay;
    example->m_Player = player;
    // Enough frames for the first component to start, find no clip and log it before the checks.
    RunFramesInStep(3);
    EXPECT_TRUE(Logged("[ScreenSpaceVideoExample] Start: VideoClip is null"));
    EXPECT_FALSE(overlay->MainTexture());
    EXPECT_FALSE(overlay->alreadyAddedToSwapChain());

    // The first component has already been through its start without a clip, so a new one is added
    // to the same object, with the same overlay and player.
    Ref<ScreenSpaceVideoExample> second = object->AddComponent<ScreenSpaceVideoExample>();
    second->m_ZVOverlay = overlay;
    second->m_Player = player;
    // Read straight from the file this time, not from the loopback server.
    player->SetUrl(Clip().string());
    player->Play();
    ASSERT_TRUE(Until([&] { return second->renderTexture() && overlay->alreadyAddedToSwapChain(); }));
    EXPECT_EQ(overlay->MainTexture(), second->renderTexture());
    // The texture takes its size from the player, so the two are compared once the texture exists.
    EXPECT_EQ(second->renderTexture()->width(), player->width());
    EXPECT_EQ(second->renderTexture()->height(), player->height());
    EXPECT_EQ(second->renderTexture()->format(), engine::RenderTextureFormat::ARGB32);
    EXPECT_EQ(second->renderTexture()->depth(), 0);
    EXPECT_TRUE(Until([&] { return MiddleBrightness() > 60; })) << "the clip in the glasses";
}

}  // namespace
}  // namespace dirudu::testing
