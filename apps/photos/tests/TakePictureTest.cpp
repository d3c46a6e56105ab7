// The snapshot tool on simulated glasses: the countdown, the photo in the gallery, the saved alert,
// the finish answer, the double click of the glasses' key and the failures.
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "apps/photos/tools/TakePictureModule.h"
#include "apps/photos/tools/TakePictureTool.h"
#include "apps/photos/tools/TakePictureView.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/render/AsyncGPUReadback.h"
#include "engine/templates/Templates.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/analytics/DataAnalysisSystem.h"
#include "framework/events/CallbackUtil.h"
#include "framework/events/EventCenter.h"
#include "framework/modules/ModuleManager.h"
#include "framework/persistence/DataPersistence.h"
#include "framework/views/RootView.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/DialogTemplates.h"
#include "home/dialogs/PictureSaveDialog.h"
#include "imaging/ImageCodec.h"
#include "intake/RegularFile.h"
#include "mvc/Facade.h"
#include "sdk/capture/tests/CaptureFixture.h"
#include "zvapi/SimEnterprise.h"

namespace dirudu::testing {
namespace {

using engine::LogType;

// The camera video's flat colour (the build's generator).
constexpr int kCameraColour[3] = {40, 160, 110};

// Ownership of the recorder passes to DataAnalysisManager, so the list of names is shared with the
// fixture, which can go on reading it without a pointer to the recorder.
class AnalyticsRecorder : public DataAnalysisSystem {
public:
    explicit AnalyticsRecorder(std::shared_ptr<std::vector<std::string>> events) : m_Events(std::move(events)) {}
    void LogEvent(const std::string& name) override { m_Events->push_back(name); }

private:
    std::shared_ptr<std::vector<std::string>> m_Events;
};

// Drives the snapshot module frame by frame and keeps what it reports: finish answers in
// m_Finishes, analytics names in m_Analytics and elapsed frames in m_Frame. Time passes for the
// tests through CameraFrames, so differences between frame numbers can be read as durations.
class TakePictureTest : public CaptureFixture {
protected:
    void SetUp() override {
        CaptureFixture::SetUp();
        // The camera's pictures are all one colour: ten a second serve the shot as well as thirty,
        // each blended at the photo's full size, for a third of the work.
        ASSERT_TRUE(Sim().sensors().SetRgbCameraRate(10));
        DialogTemplates::Register();
        RootView::RegisterTemplates();
        TakePictureView::RegisterTemplate();
        CallbackUtil::Init();
        DataPersistence::Init();
        // The remembered double click is persistent data. A value left by an earlier run would
        // spoil the check that ignored keys leave it unset.
        DataPersistence::Delete(TakePictureView::FIRST_DOUBLE_CLICK_KEY);
        DataAnalysisManager::Install(std::make_unique<AnalyticsRecorder>(m_Analytics));
        EventCenter::Instance()->AddEventListener(
            "Event_TakePictureModule_SnapShot_Finish",
            EventCenter::Handler([this](const std::any&, const EventCenter::Args& args) {
                // The frame is stored with the answer so that a test can measure how long after
                // the photo it came. The handler runs before CameraFrames advances the counter, so
                // it sees the number of the frame in progress.
                m_Finishes.push_back({std::any_cast<bool>(args.param), Frame()});
            }));
    }
    void TearDown() override {
        // A test that stops at a failed assertion may not have reached its own restore step, so
        // pending readback failures are cleared here for the next test.
        engine::AsyncGPUReadback::FailRequests(0);
        if (m_Module) ModuleManager::Instance()->UnloadModule(m_Module);
        mvc::Facade::RemoveCore(TakePictureModule::NAME);
        // The finish handler captures this fixture, so the listeners must be dropped before the
        // fixture is destroyed.
        EventCenter::Instance()->clean();
        DataAnalysisManager::Reset();
        CaptureFixture::TearDown();
    }

    // The module loaded as the home loads it; its view, started.
    engine::Ref<TakePictureView> Load() {
        // The module is kept in m_Module so that TearDown can unload it. The three frames give the
        // view time to start before it is looked up, and callers assert the result because the
        // lookup can find nothing.
        m_Module = ModuleManager::Instance()->LoadModule<TakePictureModule>();
        CameraFrames(3);
        return engine::Object::FindObjectOfType<TakePictureView>();
    }
    static void SnapShot() { EventCenter::Instance()->DispatchEvent("Event_TakePictureModule_SnapShot"); }
    // Frames (1/60 s each) for the seconds.
    void Seconds(float seconds) { CameraFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    int Frame() const { return m_Frame; }
    // Frames of 1/60 s with the glasses' clock kept in step, so that the camera's pictures come at
    // its rate of the home's time.
    void CameraFrames(int frames) {
        // The clock is synchronised before each home frame. m_Frame advances after the frame and
        // is never reset, so Frame() read after this call is one past the last frame run.
        for (int i = 0; i < frames; ++i, ++m_Frame) {
            m_Phone->Sync();
            HomeFrame(m_Frame);
        }
    }
    // Steps one frame at a time to stop as soon as the answer is in. The count is the total held
    // in m_Finishes, not the number of new answers: waiting for a second shot means passing 2
    // unless the list was cleared. The default limit of 900 frames is 15 s.
    bool FramesUntilFinished(std::size_t count, int limit = 900) {
        for (int i = 0; i < limit && m_Finishes.size() < count; ++i) CameraFrames(1);
        return m_Finishes.size() >= count;
    }
    std::filesystem::path Screenshots() const { return m_Folder.path / "phone" / "gallery" / "Screenshots"; }
    std::vector<std::filesystem::path> Shots() const {
        std::vector<std::filesystem::path> shots;
        // The folder may not exist before the first save, and one test puts a plain file in its
        // place. Either way the result is empty, where the directory iterator would throw.
        if (!std::filesystem::is_directory(Screenshots())) return shots;
        for (const auto& entry : std::filesystem::directory_iterator(Screenshots()))
            if (entry.path().filename().string().starts_with("Zelvo_Shot_")) shots.push_back(entry.path());
        return shots;
    }
    int Analytics(const std::string& name) const {
        int count = 0;
        for (const std::string& event : *m_Analytics) count += event == name ? 1 : 0;
        return count;
    }

    struct Finish {
        bool success;
        int frame;
    };
    std::shared_ptr<Module> m_Module;
    std::shared_ptr<std::vector<std::string>> m_Analytics = std::make_shared<std::vector<std::string>>();
    std::vector<Finish> m_Finishes;
    int m_Frame = 0;
};

TEST_F(TakePictureTest, ASnapShotSavesOnePngOfTheMixedViewShowsTheAlertAndFinishesTrueLater) {
    engine::Ref<TakePictureView> view = Load();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->sceneObject()->transform()->parent()->sceneObject()->name(), "Canvas");
    ASSERT_TRUE(view->Corners());
    EXPECT_FALSE(view->Corners()->activeSelf());

    SnapShot();
    EXPECT_TRUE(view->IsPlaying());
    EXPECT_TRUE(view->Corners()->activeSelf()) << "the viewfinder shows during the countdown";
    // Half a second is 30 frames, well inside the 3 s countdown, so the next request arrives while
    // the first shot is still running.
    Seconds(0.5f);
    SnapShot();  // ignored: one shot at a time
    // Both requests reach the view and are logged, but only the accepted one counts as a click.
    // That difference shows the second was turned away rather than lost.
    EXPECT_EQ(Analytics(TakePictureView::ANALYTICS_CLICK), 1);
    EXPECT_EQ(Logs.CountContaining(LogType::Log, "[TakePicture] TakePhoto: take photo event triggered"), 2);

    int deliveredAt = -1;
    // Runs single frames so that deliveredAt is exact to a frame; -1 means the photo has not come
    // yet. The limit of 600 frames is 10 s, after which the assertion below fails instead of the
    // test hanging.
    for (int i = 0; i < 600 && deliveredAt < 0; ++i) {
        CameraFrames(1);
        if (Logs.CountContaining(LogType::Log, "[TakePicture] Take photo: F") > 0) deliveredAt = Frame();
    }
    ASSERT_GE(deliveredAt, 0) << "the photo came";
    // Three seconds are 180 frames, and the counter already stood at 3 after Load. The bound of
    // 170 leaves some slack for rounding in the countdown.
    EXPECT_GE(deliveredAt, 170) << "after the 3 s countdown";
    EXPECT_FALSE(view->Corners()->activeSelf());
    EXPECT_EQ(Logs.CountContaining(LogType::Log, "MediaActionHelper"), 0) << "the shutter plays on the phone";
    ASSERT_TRUE(DialogContainer::Instance());
    // The cast gives an empty reference when another kind of dialog is showing, so the next
    // assertion checks both that an alert is up and that it is the right one.
    engine::Ref<PictureSaveDialog> alert = DialogContainer::Instance()->current().As<PictureSaveDialog>();
    ASSERT_TRUE(alert) << "the saved alert";
    EXPECT_EQ(alert->Priority(), DialogPriority::PRIORITY_7);
    EXPECT_TRUE(m_Finishes.empty()) << "not before the alert's time";

    ASSERT_TRUE(FramesUntilFinished(1));
    EXPECT_TRUE(m_Finishes[0].success);
    // 3.5 s at 60 frames a second is 210 frames. The tolerance also absorbs the way the numbers
    // are taken: deliveredAt is read after the counter advances, the finish frame before it, which
    // alone makes the difference one smaller.
    EXPECT_NEAR(m_Finishes[0].frame - deliveredAt, 210, 3) << "3.5 s after the photo";
    EXPECT_FALSE(view->IsPlaying());
    EXPECT_FALSE(view->Tool()->HasCaptureObject()) << "closed before the answer";

    const std::vector<std::filesystem::path> shots = Shots();
    ASSERT_EQ(shots.size(), 1u);
    const std::string name = shots[0].filename().string();
    EXPECT_TRUE(name.starts_with("Zelvo_Shot_") && name.ends_with(".png")) << name;
    // The prefix has 11 characters, the time 13 digits and the extension 4, which makes 28. A
    // millisecond count has had 13 digits since 2001 and keeps them until 2286.
    EXPECT_EQ(name.size(), std::string("Zelvo_Shot_").size() + 13 + 4) << "milliseconds since 1970";
    const intake::FileText file = intake::ReadRegularFile(shots[0]);
    ASSERT_TRUE(file);
    const std::vector<std::uint8_t> bytes(file.text.begin(), file.text.end());
    EXPECT_EQ(imaging::ImageCodec::DetectFormat(bytes), imaging::ImageFormat::Png);
    std::optional<imaging::Image> image = imaging::ImageCodec::Decode(bytes, 3);
    ASSERT_TRUE(image && image->IsValid());
    EXPECT_EQ(image->width, 1920);
    EXPECT_EQ(image->height, 1080);
    // Pixels are stored row by row with 3 bytes each. For 1920 x 1080 the centre is pixel 540 *
    // 1920 + 960 = 1037760, which starts at byte 3113280. The widening to size_t comes before the
    // multiplication, so it is not done in int.
    const std::uint8_t* centre = &image->pixels[(static_cast<std::size_t>(image->height / 2) * image->width + image->width / 2) * 3];
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(centre[c], kCameraColour[c], 10) << "the camera picture, channel " << c;
    EXPECT_EQ(Logs.CountContaining(LogType::Log, "Kb was saved as: " + name), 1);

    // Usable again after the answer.
    SnapShot();
    EXPECT_TRUE(view->IsPlaying());
    // The first answer is still in the list, so the second shot is complete when the total reaches
    // 2.
    ASSERT_TRUE(FramesUntilFinished(2));
    EXPECT_TRUE(m_Finishes[1].success);
}

TEST_F(TakePictureTest, TheToolIsSetUpForTheGlassesModel) {
    struct Case {
        const char* model;
        BlendMode mode;
        engine::Vector3 offset;
        float corners;
    };
    for (const Case& c : {Case{"Kestrel", BlendMode::Blend, {0.12f, -0.083f, 0.1f}, 1.0f},
                          Case{"Plover", BlendMode::VirtualOnly, {0.11f, -0.078f, 0.1f}, 0.9f}}) {
        SCOPED_TRACE(c.model);
        ASSERT_TRUE(UseGlasses(c.model));
        // The view is made straight from its template, without the module, and only after the
        // glasses are chosen, so each case gets a new view that sets itself up for that model. The
        // frame that follows lets it start and create its tool.
        engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(TakePictureView::TEMPLATE);
        CameraFrames(1);
        engine::Ref<TakePictureView> view = object->GetComponent<TakePictureView>();
        ASSERT_TRUE(view && view->Tool());
        const TakePictureTool& tool = *view->Tool();
        EXPECT_EQ(tool.mode, c.mode);
        EXPECT_EQ(tool.offset, c.offset);
        EXPECT_EQ(tool.cameraResolution.width, 1920);
        EXPECT_EQ(tool.cameraResolution.height, 1080);
        EXPECT_EQ(tool.spirte, c.mode == BlendMode::VirtualOnly ? view->m_WaterMarkAirLogo : view->m_WaterMarkLightLogo);
        // The mask is the complement of the ignored layers: every layer bit is set except those.
        // With nothing ignored it would cover all layers and this comparison would still hold,
        // which is why the next check requires a non-zero value.
        EXPECT_EQ(tool.LayerMask, ~view->m_IgnoreLayer);
        EXPECT_NE(view->m_IgnoreLayer, 0) << "the view's own objects stay out of the photo";
        EXPECT_FLOAT_EQ(view->Corners()->transform()->localScale().x, c.corners);
        // The frame after Destroy lets the removal take effect before the next model's view is
        // made.
        engine::Object::Destroy(object);
        CameraFrames(1);
    }
}

TEST_F(TakePictureTest, OnlyADoubleClickOfTheMultiFunctionKeyStartsAShotWithoutCornersAndIsRemembered) {
    engine::Ref<TakePictureView> view = Load();
    ASSERT_TRUE(view);
    ZVDevice::Subsystem()->RegisGlassesControllerExtraCallbacks();
    struct Case {
        ZVKeyType type;
        ZVKeyFunction function;
    };
    // Each case is wrong in one respect only: the right key with a click or a long press, then a
    // double click on the wrong key. Together they show that both the key and the kind of press
    // are checked.
    for (Case ignored : {Case{ZVKeyType::MULTI_KEY, ZVKeyFunction::CLICK}, Case{ZVKeyType::MULTI_KEY, ZVKeyFunction::LONG_PRESS},
                         Case{ZVKeyType::INCREASE_KEY, ZVKeyFunction::DOUBLE_CLICK}}) {
        Sim().SendKeyEvent(static_cast<int>(ignored.type), static_cast<int>(ignored.function), 0);
        Sim().WaitForCallbacks();
        // A shot would need frames to start, so 12 of them are run before concluding that the key
        // was ignored.
        Seconds(0.2f);
        EXPECT_FALSE(view->IsPlaying()) << static_cast<int>(ignored.type) << "/" << static_cast<int>(ignored.function);
    }
    EXPECT_FALSE(DataPersistence::Get<bool>(TakePictureView::FIRST_DOUBLE_CLICK_KEY, false));

    Sim().SendKeyEvent(static_cast<int>(ZVKeyType::MULTI_KEY), static_cast<int>(ZVKeyFunction::DOUBLE_CLICK), 0);
    Sim().WaitForCallbacks();
    // The press is acted on in some later frame, so up to 10 are allowed and the loop stops at the
    // first one in which the view is playing.
    for (int i = 0; i < 10 && !view->IsPlaying(); ++i) CameraFrames(1);
    ASSERT_TRUE(view->IsPlaying());
    EXPECT_FALSE(view->Corners()->activeSelf()) << "no viewfinder for the key";
    EXPECT_TRUE(DataPersistence::Get<bool>(TakePictureView::FIRST_DOUBLE_CLICK_KEY, false));
    // The key counts as the same click event as a request through the event centre, and the
    // ignored presses added nothing.
    EXPECT_EQ(Analytics(TakePictureView::ANALYTICS_CLICK), 1);
    ASSERT_TRUE(FramesUntilFinished(1));
    EXPECT_TRUE(m_Finishes[0].success);
    EXPECT_EQ(Shots().size(), 1u);
}

// Each case breaks one stage of the shot, expects a single false answer and its own error text,
// then undoes the fault and takes a good shot with the same view. This shows that a failure leaves
// neither the view busy nor the capture open.
TEST_F(TakePictureTest, AFailedModeAMissingPhotoAndARefusedSaveEachFinishFalseAndTheNextShotWorks) {
    engine::Ref<TakePictureView> view = Load();
    ASSERT_TRUE(view);
    // arrange brings the fault about before the shot and restore takes it away. logged is a part
    // of the error text that belongs to this fault alone, so messages from earlier cases cannot
    // satisfy the check.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::function<void()> restore;
        const char* logged;
    };
    const std::filesystem::path blocker = Screenshots();
    const Case cases[] = {
        {"no camera", [] { Sim().enterprise().SetRgbCameraEnabled(false); },
         [] { Sim().enterprise().SetRgbCameraEnabled(true); }, "[TakePicture] Capture error."},
        {"no photo", [] { engine::AsyncGPUReadback::FailRequests(100); }, [] { engine::AsyncGPUReadback::FailRequests(0); },
         "captured targetTexture is null"},
        {"gallery refuses",
         [&] {
             // A plain file under the folder's name stops the folder from being created, so the
             // save has nowhere to go. The old folder has to go first, as a file cannot be opened
             // over it. The temporary stream closes at the end of its statement, so the file is
             // complete before the shot starts.
             std::filesystem::remove_all(blocker);
             std::ofstream(blocker) << "not a folder";
         },
         [&] { std::filesystem::remove(blocker); }, "[TakePicture] Save picture faild!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing makes the totals of 1 and 2 below count this case's shots only.
        m_Finishes.clear();
        c.arrange();
        SnapShot();
        ASSERT_TRUE(FramesUntilFinished(1));
        EXPECT_FALSE(m_Finishes[0].success);
        EXPECT_GE(Logs.CountContaining(LogType::Error, c.logged), 1);
        EXPECT_FALSE(view->IsPlaying());
        // After a failure the answer may come before the capture is closed, so half a second
        // passes before that is checked. After a good shot it is already closed when the answer
        // comes.
        Seconds(0.5f);
        EXPECT_FALSE(view->Tool()->HasCaptureObject()) << "nothing left open";
        c.restore();
        // A failed shot must not leave a picture behind, not even an incomplete one under the
        // usual name.
        EXPECT_TRUE(Shots().empty());

        SnapShot();
        ASSERT_TRUE(FramesUntilFinished(2));
        EXPECT_TRUE(m_Finishes[1].success) << "the next shot works";
        ASSERT_EQ(Shots().size(), 1u);
        // The picture is deleted so that the next case again starts with no shots and can expect
        // exactly one.
        std::filesystem::remove(Shots()[0]);
    }
}

}  // namespace
}  // namespace dirudu::testing
