// The recording tool on simulated glasses: the countdown, the status bar, the file in the gallery,
// the saved alert, the silent stop, the stops that come early or from the app, and a refused start.
extern "C" {
#include <libavformat/avformat.h>
}

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "apps/photos/tools/RecordStatusBar.h"
#include "apps/photos/tools/VideoRecordModule.h"
#include "apps/photos/tools/VideoRecordTool.h"
#include "apps/photos/tools/VideoRecordView.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Text.h"
#include "framework/applist/persistence/PersistenceDataProxy.h"
#include "framework/events/CallbackUtil.h"
#include "framework/events/EventCenter.h"
#include "framework/modules/ModuleManager.h"
#include "framework/views/RootView.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/DialogTemplates.h"
#include "home/dialogs/PictureSaveDialog.h"
#include "home/shell/main/HomeCenter.h"
#include "mvc/Facade.h"
#include "phone/PhoneControl.h"
#include "phone/app/SystemBridges.h"
#include "sdk/capture/tests/CaptureFixture.h"
#include "sdk/core/permissions/ZVAndroidPermissionsManager.h"

namespace dirudu::testing {
namespace {

using engine::LogType;

// The streams of a finished MP4 as libavformat reads it: video packets counted.
int VideoPackets(const std::filesystem::path& file) {
    // Must be null, so that avformat_open_input allocates the context itself; when opening fails
    // nothing is left to free.
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, file.c_str(), nullptr, nullptr) < 0) return -1;
    if (avformat_find_stream_info(format, nullptr) < 0) {
        // From here on the input is open, so each way out has to close it.
        avformat_close_input(&format);
        return -1;
    }
    // Stays -1 when there is no video stream. With several video streams the last one is counted.
    int video = -1;
    for (unsigned i = 0; i < format->nb_streams; ++i)
        if (format->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_VIDEO) video = static_cast<int>(i);
    int packets = 0;
    AVPacket* packet = av_packet_alloc();
    // Reading ends with a negative result, both at the end of the file and on an error, so a
    // damaged file gives the packets before the damage.
    while (av_read_frame(format, packet) >= 0) {
        packets += packet->stream_index == video ? 1 : 0;
        // Each packet's data must be released before the packet is filled again, or it would leak.
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    avformat_close_input(&format);
    // -1 means unreadable or without video, 0 a video stream without packets. Both fail the
    // callers' "greater than" checks.
    return video < 0 ? -1 : packets;
}

// A fixture over simulated glasses and phone that steps time by hand and counts its frames. Tests
// raise the recording's events, run frames and then look at the view, at the gallery folder and at
// the finish and failure events gathered here.
class VideoRecordTest : public CaptureFixture {
protected:
    void SetUp() override {
        CaptureFixture::SetUp();
        DialogTemplates::Register();
        RootView::RegisterTemplates();
        VideoRecordView::RegisterTemplate();
        CallbackUtil::Init();
        // The flag is static and outlives a test, so it is cleared both before and after one.
        PersistenceDataProxy::isRecordingVideo = false;
        m_Phone->Control().SetPermissionAnswers(true, true);
        // Each finish is noted as the number of the frame it came in, so the list tells both how
        // often and when a recording ended.
        EventCenter::Instance()->AddEventListener(
            "Event_VideoRecordModule_FinishRecordVideo",
            EventCenter::Handler([this](const std::any&, const EventCenter::Args&) { m_Finishes.push_back(m_Frame); }));
        EventCenter::Instance()->AddEventListener(
            "Event_VideoRecordModule_RecordFailed",
            EventCenter::Handler([this](const std::any&, const EventCenter::Args&) { ++m_Failures; }));
    }
    void TearDown() override {
        // Tests that make the view straight from its template never call Load and leave the module
        // null.
        if (m_Module) ModuleManager::Instance()->UnloadModule(m_Module);
        // One frame after unloading gives the view's removal time to take effect while the facade
        // core and the listeners are still there.
        CameraFrames(1);
        mvc::Facade::RemoveCore(VideoRecordModule::NAME);
        // The listeners hold a pointer to this fixture, so they must be gone before it is
        // destroyed.
        EventCenter::Instance()->clean();
        PersistenceDataProxy::isRecordingVideo = false;
        CaptureFixture::TearDown();
    }

    // Loads the module and runs three frames so that its view can be built. The result is empty
    // when no view was made, so callers assert it first.
    engine::Ref<VideoRecordView> Load() {
        m_Module = ModuleManager::Instance()->LoadModule<VideoRecordModule>();
        CameraFrames(3);
        return engine::Object::FindObjectOfType<VideoRecordView>();
    }
    static void Raise(const char* event, std::any param = {}) { EventCenter::Instance()->DispatchEvent(event, {}, param); }
    // Half a frame is added before the cast, so a product that lands just under a whole number is
    // not cut down by one: 0.3 s gives 18 frames and 1.5 s gives 90.
    void Seconds(float seconds) { CameraFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    // Frames of 1/60 s with the glasses' clock kept in step: the camera's 30 pictures a second come
    // every other frame, as on the glasses, and a second of recording is a second of video.
    void CameraFrames(int frames) {
        // The counter moves on after the frame, so a handler called within a frame sees that
        // frame's number.
        for (int i = 0; i < frames; ++i, ++m_Frame) {
            m_Phone->Sync();
            HomeFrame(m_Frame);
        }
    }
    // The condition is tested before each frame, so one that already holds costs no time, and once
    // more at the end to cover the last frame. The default limit of 900 frames is 15 s.
    bool FramesUntil(const std::function<bool()>& done, int limit = 900) {
        for (int i = 0; i < limit && !done(); ++i) CameraFrames(1);
        return done();
    }
    std::filesystem::path Record() const { return m_Folder.path / "phone" / "gallery" / "Record"; }
    std::vector<std::filesystem::path> Videos() const {
        std::vector<std::filesystem::path> videos;
        // Before the first recording the folder may not exist, and a directory iterator would
        // throw on it; no folder counts as no videos.
        if (!std::filesystem::is_directory(Record())) return videos;
        for (const auto& entry : std::filesystem::directory_iterator(Record())) videos.push_back(entry.path());
        return videos;
    }
    std::vector<int> Sounds() const { return m_Phone->Bridges().MediaActionSounds(); }
    // Starts a recording and waits for its status bar.
    bool Recording(const engine::Ref<VideoRecordView>& view) {
        // 400 frames are about 6.7 s, well beyond the countdown of 3 s. False means that the bar
        // never came up.
        Raise("Event_VideoRecordModule_StartRecordVideo");
        return FramesUntil([&] { return view->recordStatusBar->sceneObject()->activeSelf(); }, 400);
    }

    std::shared_ptr<Module> m_Module;
    std::vector<int> m_Finishes;
    int m_Failures = 0;
    int m_Frame = 0;
};

TEST_F(VideoRecordTest, ARecordingCountsDownShowsTheBarAndEndsAsAWholeMp4InTheGalleryWithTheAlert) {
    engine::Ref<VideoRecordView> view = Load();
    ASSERT_TRUE(view && view->recordStatusBar && view->Corners());
    EXPECT_EQ(view->sceneObject()->transform()->parent()->sceneObject()->name(), "Canvas");
    EXPECT_FALSE(view->recordStatusBar->sceneObject()->activeSelf());

    Raise("Event_VideoRecordModule_StartRecordVideo");
    EXPECT_TRUE(view->IsPlaying());
    EXPECT_TRUE(view->Corners()->activeSelf()) << "the frame shows during the countdown";
    EXPECT_TRUE(view->Tool()->IsOpen());
    // Half a second and the two seconds after the second start make 150 frames, which stops half a
    // second short of the countdown's end.
    Seconds(0.5f);
    Raise("Event_VideoRecordModule_StartRecordVideo");  // ignored: one recording at a time
    Seconds(2.0f);
    EXPECT_FALSE(view->recordStatusBar->sceneObject()->activeSelf()) << "still counting down";
    EXPECT_FALSE(PersistenceDataProxy::isRecordingVideo);
    ASSERT_TRUE(FramesUntil([&] { return view->recordStatusBar->sceneObject()->activeSelf(); }, 120));
    EXPECT_GE(m_Frame, 3 * 60) << "after 3, 2, 1";
    EXPECT_FALSE(view->Corners()->activeSelf());
    EXPECT_TRUE(PersistenceDataProxy::isRecordingVideo);
    EXPECT_EQ(view->recordStatusBar->timeTips->text(), "00:00:30");
    // The list keeps each sound in order: 2 comes with the start, and the stop later adds 3.
    EXPECT_EQ(Sounds(), std::vector<int>{2});
    // A copy, so that a new name set by the tool during the stop would show against it.
    const std::string path = view->Tool()->LastPath;
    EXPECT_TRUE(std::filesystem::path(path).filename().string().starts_with("Zelvo_Video_")) << path;
    // The search runs over the whole path: the first dot found must be the one of ".mp4", so a dot
    // in a folder name would fail here too.
    EXPECT_EQ(path.find('.'), path.rfind(".mp4")) << "no dot but the extension's: " << path;
    Seconds(1.5f);
    // 1.5 s into the recording 28.5 s are left, and the fraction is dropped, which shows 28.
    EXPECT_EQ(view->recordStatusBar->timeTips->text(), "00:00:28");

    // No frame runs from here to the check of the finish list. The tool, the flag, the bar, the
    // sound, the log line and the file in the gallery must therefore all be settled before the
    // event call returns.
    Raise("Event_VideoRecordModule_StopRecordVideo");
    const int stoppedAt = m_Frame;
    EXPECT_FALSE(view->Tool()->IsOpen()) << "the capture object goes with the stop";
    EXPECT_FALSE(PersistenceDataProxy::isRecordingVideo);
    EXPECT_FALSE(view->recordStatusBar->sceneObject()->activeSelf());
    EXPECT_EQ(Sounds(), (std::vector<int>{2, 3}));
    EXPECT_EQ(Logs.CountContaining(LogType::Log, "Stopped Video Capture Mode,Save file to :" + path), 1)
        << "the file written, not a new name";
    const std::vector<std::filesystem::path> videos = Videos();
    ASSERT_EQ(videos.size(), 1u) << "inserted once the file is closed";
    const std::string name = videos[0].filename().string();
    EXPECT_TRUE(name.starts_with("Zelvo_Shot_Video_") && name.ends_with(".mp4")) << name;
    // 1.5 s at 30 pictures a second would be 45 packets; 20 is a lower bound that leaves room at
    // the start and the end of the recording.
    EXPECT_GT(VideoPackets(videos[0]), 20) << "a whole MP4 of about 1.5 s at 30 fps";
    EXPECT_TRUE(m_Finishes.empty()) << "not before the alert's time";

    Seconds(0.3f);
    ASSERT_TRUE(DialogContainer::Instance());
    // The cast gives an empty reference when another kind of dialog is showing.
    engine::Ref<PictureSaveDialog> alert = DialogContainer::Instance()->current().As<PictureSaveDialog>();
    ASSERT_TRUE(alert) << "the saved alert";
    EXPECT_EQ(alert->Priority(), DialogPriority::PRIORITY_7);
    ASSERT_TRUE(FramesUntil([&] { return !m_Finishes.empty(); }));
    // 3.6 s are 216 frames from the stop: the alert's 3.5 s and the 0.1 s before it shows, with
    // three frames of tolerance.
    EXPECT_NEAR(m_Finishes[0] - stoppedAt, 3.6 * 60, 3) << "3.5 s after the picture shows";
    EXPECT_FALSE(view->IsPlaying());

    // A second recording works, in a new capture object.
    ASSERT_TRUE(Recording(view));
    Seconds(1.0f);
    Raise("Event_VideoRecordModule_StopRecordVideo");
    // Two files also show that the second recording did not overwrite the first.
    EXPECT_EQ(Videos().size(), 2u);
}

TEST_F(VideoRecordTest, TheSilentStopAndTheAppsPauseEndARecordingWithAWholeFile) {
    engine::Ref<VideoRecordView> view = Load();
    ASSERT_TRUE(view);
    ASSERT_TRUE(Recording(view));
    Seconds(1.0f);
    // This stop reports its end within the event call. No frame runs before the checks, so the
    // noted frame equals the current one.
    Raise("Event_VideoRecordModule_FinishRecordVideo_MR");
    ASSERT_EQ(m_Finishes.size(), 1u) << "at once";
    EXPECT_EQ(m_Finishes[0], m_Frame);
    EXPECT_FALSE(view->IsPlaying());
    Seconds(0.5f);
    // No dialog was asked for, so the container itself may not exist and is tested first.
    EXPECT_FALSE(DialogContainer::Instance() && DialogContainer::Instance()->current().As<PictureSaveDialog>()) << "no alert";
    ASSERT_EQ(Videos().size(), 1u);
    // One second is 30 pictures at the full rate; 10 is again a lower bound.
    EXPECT_GT(VideoPackets(Videos()[0]), 10);
    // With nothing recording the event must not report a second end, as callers count on one
    // finish for each recording.
    Raise("Event_VideoRecordModule_FinishRecordVideo_MR");
    EXPECT_EQ(m_Finishes.size(), 1u) << "nothing to stop";

    ASSERT_TRUE(Recording(view));
    Seconds(1.0f);
    // The event's bool tells a pause from a resume, and only true may end the recording.
    Raise(HomeCenter::Event_Orvik_OnApplicationPause, false);
    EXPECT_TRUE(view->Tool()->IsOpen()) << "a resume stops nothing";
    Raise(HomeCenter::Event_Orvik_OnApplicationPause, true);
    EXPECT_FALSE(view->Tool()->IsOpen());
    // The file must be whole as soon as the pause event returns, since the app may get no further
    // frames once it is paused.
    ASSERT_EQ(Videos().size(), 2u);
    for (const auto& video : Videos()) EXPECT_GT(VideoPackets(video), 10) << video;
}

TEST_F(VideoRecordTest, ARefusedMicrophoneReturnsToIdleAndAStopDuringTheCountdownLeavesNothing) {
    engine::Ref<VideoRecordView> view = Load();
    ASSERT_TRUE(view);
    // The first answer is the microphone's; it is refused here while the second stays granted.
    m_Phone->Control().SetPermissionAnswers(false, true);
    Raise("Event_VideoRecordModule_StartRecordVideo");
    // The refusal arrives some frames after the start, so the test waits for the failure event, at
    // most 5 s.
    ASSERT_TRUE(FramesUntil([&] { return m_Failures > 0; }, 300));
    EXPECT_EQ(m_Failures, 1);
    ASSERT_TRUE(FramesUntil([&] { return !view->IsPlaying(); }, 10)) << "back to idle";
    // A start that failed reports both a failure and a finish, so a caller waiting for the end
    // alone is not left hanging.
    EXPECT_EQ(m_Finishes.size(), 1u) << "the callers hear the end";
    EXPECT_FALSE(view->Tool()->IsOpen());
    EXPECT_FALSE(view->Corners()->activeSelf());
    // 4 s are longer than the countdown, so a countdown still running in the background would have
    // shown the bar by now.
    Seconds(4.0f);
    EXPECT_FALSE(view->recordStatusBar->sceneObject()->activeSelf());
    EXPECT_FALSE(PersistenceDataProxy::isRecordingVideo);
    EXPECT_TRUE(Videos().empty());

    m_Phone->Control().SetPermissionAnswers(true, true);
    // The permission state is reset together with the new answers, so the earlier refusal does not
    // decide the next start.
    ZVAndroidPermissionsManager::Reset();
    // Cleared so that the single finish expected below belongs to this stop and not to the refused
    // start.
    m_Finishes.clear();
    Raise("Event_VideoRecordModule_StartRecordVideo");
    // Half of the 3 s countdown, so the stop comes before anything is recorded.
    Seconds(1.5f);
    Raise("Event_VideoRecordModule_StopRecordVideo");
    EXPECT_FALSE(view->Tool()->IsOpen()) << "no capture object";
    EXPECT_FALSE(view->Corners()->activeSelf());
    EXPECT_EQ(m_Finishes.size(), 1u);
    // With the 1.5 s before the stop this makes 4.5 s, past the moment at which the countdown
    // would have ended.
    Seconds(3.0f);
    EXPECT_FALSE(view->recordStatusBar->sceneObject()->activeSelf()) << "the countdown did not go on";
    EXPECT_FALSE(PersistenceDataProxy::isRecordingVideo);
    EXPECT_TRUE(Videos().empty());
    // The list covers the test from its beginning: neither the refused start nor the early stop
    // made a sound.
    EXPECT_TRUE(Sounds().empty());

    ASSERT_TRUE(Recording(view)) << "the next start works";
    Seconds(1.0f);
    Raise("Event_VideoRecordModule_StopRecordVideo");
    EXPECT_EQ(Videos().size(), 1u);
}

TEST_F(VideoRecordTest, TheToolIsSetUpForTheGlassesModel) {
    struct Case {
        const char* model;
        BlendMode mode;
        float scale;
        engine::Vector3 offset;
        float corners;
    };
    // Each case pairs a model with the blend mode, the watermark's scale and offset and the
    // corners' scale expected for it.
    for (const Case& c : {Case{"Kestrel", BlendMode::Blend, 0.02f, {0.146f, -0.11f, 0.1f}, 1.0f},
                          Case{"Plover", BlendMode::VirtualOnly, 0.013f, {0.1f, -0.079f, 0.1f}, 0.9f}}) {
        SCOPED_TRACE(c.model);
        // The model has to be chosen before the view is made, since the tool takes its settings
        // while the view starts up.
        ASSERT_TRUE(UseGlasses(c.model));
        // The view is made straight from its template, without the module, and gets one frame to
        // set up its tool.
        engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(VideoRecordView::TEMPLATE);
        CameraFrames(1);
        engine::Ref<VideoRecordView> view = object->GetComponent<VideoRecordView>();
        ASSERT_TRUE(view && view->Tool());
        const VideoRecordTool& tool = *view->Tool();
        EXPECT_EQ(tool.mode, c.mode);
        EXPECT_EQ(tool.scale, engine::Vector3(c.scale, c.scale, c.scale));
        EXPECT_EQ(tool.offset, c.offset);
        // The watermark goes with the blend mode: VirtualOnly takes the air logo and Blend the
        // light one.
        EXPECT_EQ(tool.spirte, c.mode == BlendMode::VirtualOnly ? view->m_WaterMarkAirLogo : view->m_WaterMarkLightLogo);
        // The mask is the bitwise complement, so each layer is recorded but the ignored ones. With
        // nothing ignored it would be all ones, which is why the next check asks for a value other
        // than zero.
        EXPECT_EQ(tool.LayerMask, ~view->m_IgnoreLayer);
        EXPECT_NE(view->m_IgnoreLayer, 0) << "the view's own objects stay out of the recording";
        // The largest resolution the capture offers.
        for (const CaptureResolution& offered : ZVVideoCapture::SupportedResolutions())
            EXPECT_LE(offered.width * offered.height, tool.cameraResolution.width * tool.cameraResolution.height);
        EXPECT_FLOAT_EQ(view->Corners()->transform()->localScale().x, c.corners);
        engine::Object::Destroy(object);
        // A frame for the destruction to take effect, so the next model starts without this view.
        CameraFrames(1);
    }
}

// The bar alone: it shows thirty seconds at the start, counts down on the app's clock and calls its
// action before zero is shown.
TEST_F(VideoRecordTest, TheStatusBarCountsDownFromThirtyAndEndsBeforeZero) {
    engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(VideoRecordView::TEMPLATE);
    engine::Ref<RecordStatusBar> bar = object->GetComponent<VideoRecordView>()->recordStatusBar;
    ASSERT_TRUE(bar);
    CameraFrames(1);
    int calls = 0;
    // The action stops the bar from inside the bar's own countdown, so the bar has to bear being
    // stopped in the middle of its update.
    bar->SetAction([&] {
        ++calls;
        bar->Stop();
    });
    bar->Begin();
    // Taken before any frame has run, so the thirty is the text set by Begin and not a result of
    // counting.
    std::vector<std::string> shown = {bar->timeTips->text()};
    // 31 s is one more than the bar counts, so a missing call ends the loop and fails below
    // instead of hanging. The host alone is stepped, as the bar needs no camera.
    for (int i = 0; i < 31 * 60 && calls == 0; ++i) {
        Host.RunFrames(1);
        // Only changes are noted. From 30 down to 1 makes 30 texts: a skipped second would leave
        // fewer and a zero shown at the end one more.
        if (shown.empty() || shown.back() != bar->timeTips->text()) shown.push_back(bar->timeTips->text());
    }
    EXPECT_EQ(calls, 1);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), "00:00:30");
    EXPECT_EQ(shown.back(), "00:00:01");
    EXPECT_EQ(shown.size(), 30u);
    EXPECT_FALSE(bar->sceneObject()->activeSelf());

    struct Case {
        std::uint64_t seconds;
        const char* text;
    };
    // 4210 s are 1 h, 10 min and 10 s. Hours wrap at a full day, so 86405 s show just the 5 s
    // beyond it.
    for (const Case& c : {Case{0, "00:00:00"}, Case{9, "00:00:09"}, Case{61, "00:01:01"}, Case{3600 + 600 + 10, "01:10:10"},
                          Case{86400 + 5, "00:00:05"}})
        EXPECT_EQ(RecordStatusBar::formatDateTime(c.seconds), c.text) << c.seconds;
    engine::Object::Destroy(object);
}

}  // namespace
}  // namespace dirudu::testing
