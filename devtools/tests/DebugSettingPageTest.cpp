/*
 * Works the debug settings page through its own buttons, slider and tabs, with the view built from
 * its registered template. A click or event goes in, and the tests read back labels, active flags,
 * raised events and shared state such as the target frame rate and the recording flags. Those
 * flags, the secure-window check, the camera list and the frame rate are static and outlive a
 * page, so the fixture sets or saves them before each test and puts them back after it. The
 * persistent store is replaced only by the test that clears user data.
 */
#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <thread>
#include <filesystem>
#include <string>
#include <vector>

#include "devtools/debug/DebugSettingPageView.h"
#include "devtools/debug/TabButton.h"
#include "devtools/tests/support/DebugToolsFixture.h"
#include "engine/app/Application.h"
#include "engine/templates/Templates.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/video/WebCamTexture.h"
#include "framework/applist/persistence/PersistenceDataProxy.h"
#include "framework/events/EventCenter.h"
#include "framework/persistence/DataPersistence.h"
#include "framework/persistence/LocalFilePersistence.h"
#include "framework/settings/Constant.h"
#include "sdk/input/interaction/hud/HomeHUDToast.h"

namespace dirudu {
namespace {

using engine::Ref;

// Opens one settings view per test, keeps its single page at hand and records the start and stop
// events of the video recorder in the order they are raised.
class DebugSettingPageTest : public testing::DebugToolsFixture {
protected:
    void SetUp() override {
        DebugToolsFixture::SetUp();
        // Read before the view exists, so the slider test can compare the page's first label with
        // it and TearDown can restore it.
        m_TargetBefore = engine::Application::targetFrameRate();
        // isRecording returns a reference to static state, so it is assigned through the call. A
        // value left by an earlier test would change the label the new page starts with.
        DebugSettingPageOne::isRecording() = false;
        PersistenceDataProxy::isRecordingVideo = false;
        const Ref<engine::SceneObject> object = engine::Templates::Instantiate(DebugSettingPageView::TEMPLATE);
        ASSERT_TRUE(object);
        m_View = object->GetComponent<DebugSettingPageView>();
        ASSERT_TRUE(m_View);
        // Tests index page 0 and add further pages themselves, so the template must bring exactly
        // one.
        ASSERT_EQ(m_View->m_SettingPages.size(), 1u);
        m_Page = m_View->m_SettingPages[0].As<DebugSettingPageOne>();
        ASSERT_TRUE(m_Page);
        for (const char* name : {Constant::Event_VideoRecordModule_StartRecordVideo, Constant::Event_VideoRecordModule_StopRecordVideo})
            EventCenter::Instance()->AddEventListener(name, m_Recorder);
        Frames(1);
    }
    // The listener is removed while the fixture still exists, since it appends to m_Raised through
    // this. The secure-window check goes back to "none open"; left at true it would keep later
    // tests from starting a recording.
    void TearDown() override {
        for (const char* name : {Constant::Event_VideoRecordModule_StartRecordVideo, Constant::Event_VideoRecordModule_StopRecordVideo})
            EventCenter::Instance()->RemoveEventListener(name, m_Recorder);
        DebugSettingPageOne::SecureWindowCheck() = [] { return false; };
        DebugSettingPageOne::isRecording() = false;
        PersistenceDataProxy::isRecordingVideo = false;
        engine::WebCamTexture::SetDevices({});
        engine::Application::SetTargetFrameRate(m_TargetBefore);
        DebugToolsFixture::TearDown();
    }

    std::string RecordLabel() const { return m_Page->m_RecordBtn->GetComponentInChildren<engine::Text>(true)->text(); }

    int m_TargetBefore = -1;
    Ref<DebugSettingPageView> m_View;
    Ref<DebugSettingPageOne> m_Page;
    std::vector<std::string> m_Raised;
    // Kept as a member because the same handler has to be passed when adding and when removing the
    // listener.
    EventCenter::Handler m_Recorder{[this](const std::any&, const EventCenter::Args& args) { m_Raised.push_back(args.eventName); }};
};

TEST_F(DebugSettingPageTest, TheFirstTabsPageShowsAndAnIndexNoPageCarriesHidesThemAll) {
    // A second page of index 1 beside page one.
    Ref<engine::SceneObject> second = engine::SceneObject::Create("PageTwo", m_View->transform());
    Ref<DebugSettingPageBase> pageTwo = second->AddComponent<DebugSettingPageBase>();
    pageTwo->index = 1;
    m_View->m_SettingPages.push_back(pageTwo);
    m_View->SwitchToPage(0);
    EXPECT_TRUE(m_Page->sceneObject()->activeSelf());
    EXPECT_FALSE(second->activeSelf());
    // Tab 0 raises index 1 here, and page two appears: the view follows the index in the event,
    // not the tab that sent it.
    m_View->m_TabButtons[0]->onChangeTab.Invoke(1);
    EXPECT_FALSE(m_Page->sceneObject()->activeSelf());
    EXPECT_TRUE(second->activeSelf());
    // No page has index 7. The view does not fall back to a default or keep the last page; it
    // hides both.
    m_View->SwitchToPage(7);
    EXPECT_FALSE(m_Page->sceneObject()->activeSelf());
    EXPECT_FALSE(second->activeSelf());
    m_View->m_TabButtons[0]->m_Button->onClick().Invoke();
    EXPECT_TRUE(m_Page->sceneObject()->activeSelf()) << "the tab's click raises its own index";
    m_View->m_CloseBtn->onClick().Invoke();
    // The object goes away by the end of a frame, after which the Ref tests false. Nothing may use
    // m_Page from here on.
    Frames(1);
    EXPECT_FALSE(m_View);
}

TEST_F(DebugSettingPageTest, TheSliderSetsTheTruncatedTargetFrameRate) {
    EXPECT_EQ(m_Page->m_TargetFPS->text(), std::to_string(m_TargetBefore));
    // 45.7 must become 45; rounding to the nearest would give 46.
    m_Page->m_FPSSlider->SetValue(45.7f);
    EXPECT_EQ(engine::Application::targetFrameRate(), 45);
    EXPECT_EQ(m_Page->m_TargetFPS->text(), "45");
}

TEST_F(DebugSettingPageTest, TheFrameCounterShowsTheFramesOfEachSecondOfRealTime) {
    // 65 frames of 1/60 s last about 1.08 s, so one full second has closed and its count is on the
    // label. The range 59 to 62 allows for where the boundary of that second falls between frames.
    Frames(60, 1.0f / 60.0f);
    Frames(5, 1.0f / 60.0f);
    const int shown = std::stoi(m_Page->m_CurrentFPS->text());
    EXPECT_GE(shown, 59);
    EXPECT_LE(shown, 62);
}

// No frame runs between the clicks, so the events, the flag and the label must all change within
// the click itself.
TEST_F(DebugSettingPageTest, TwoQuickRecordClicksStartThenStopAndTheLabelFollows) {
    EXPECT_EQ(RecordLabel(), DebugSettingPageOne::RECORD_LABEL);
    m_Page->m_RecordBtn->onClick().Invoke();
    EXPECT_EQ(RecordLabel(), DebugSettingPageOne::STOP_RECORD_LABEL);
    EXPECT_TRUE(PersistenceDataProxy::isRecordingVideo);
    m_Page->m_RecordBtn->onClick().Invoke();
    EXPECT_EQ(m_Raised, (std::vector<std::string>{Constant::Event_VideoRecordModule_StartRecordVideo,
                                                  Constant::Event_VideoRecordModule_StopRecordVideo}));
    EXPECT_EQ(RecordLabel(), DebugSettingPageOne::RECORD_LABEL);
    EXPECT_FALSE(PersistenceDataProxy::isRecordingVideo);
}

TEST_F(DebugSettingPageTest, AFailedOrFinishedRecordingTurnsTheLabelBackToRecord) {
    // The recorder can end on its own in two ways. The second round also shows that the first
    // event really reset the state, because its click must start a recording again and not stop
    // one.
    for (const char* over : {Constant::Event_VideoRecordModule_RecordFailed, Constant::Event_VideoRecordModule_FinishRecordVideo}) {
        SCOPED_TRACE(over);
        m_Page->m_RecordBtn->onClick().Invoke();
        ASSERT_EQ(RecordLabel(), DebugSettingPageOne::STOP_RECORD_LABEL);
        EventCenter::Instance()->DispatchEvent(over);
        EXPECT_EQ(RecordLabel(), DebugSettingPageOne::RECORD_LABEL);
        EXPECT_FALSE(DebugSettingPageOne::isRecording());
    }
    // A page opened later shows what runs: nothing.
    Ref<engine::SceneObject> later = engine::Templates::Instantiate(DebugSettingPageView::TEMPLATE);
    Frames(1);
    const auto page = later->GetComponentInChildren<DebugSettingPageOne>(true);
    EXPECT_EQ(page->m_RecordBtn->GetComponentInChildren<engine::Text>(true)->text(), DebugSettingPageOne::RECORD_LABEL);
}

TEST_F(DebugSettingPageTest, WithASecureWindowOpenARecordClickChangesNothing) {
    // The check is a replaceable function, so the test can pretend a secure window is open without
    // making one.
    DebugSettingPageOne::SecureWindowCheck() = [] { return true; };
    m_Page->m_RecordBtn->onClick().Invoke();
    EXPECT_TRUE(m_Raised.empty());
    EXPECT_FALSE(DebugSettingPageOne::isRecording());
    EXPECT_EQ(RecordLabel(), DebugSettingPageOne::RECORD_LABEL);
    // Stopping is always allowed.
    DebugSettingPageOne::SecureWindowCheck() = [] { return false; };
    // This start needs the check to answer false; only afterwards is the window "opened", so the
    // next click meets a running recording and must still raise the stop event.
    m_Page->m_RecordBtn->onClick().Invoke();
    DebugSettingPageOne::SecureWindowCheck() = [] { return true; };
    m_Page->m_RecordBtn->onClick().Invoke();
    EXPECT_EQ(m_Raised.back(), Constant::Event_VideoRecordModule_StopRecordVideo);
}

TEST_F(DebugSettingPageTest, ClearingUserDataForgetsTheLaserLostChoiceAndSaysSoForThreeSeconds) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("dirudu-clear-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The test brings its own store, so clearing touches nothing outside the temporary folder.
    DataPersistence::SetPersistence(std::make_unique<LocalFilePersistence>((folder / "store").string()));
    // Registered before the click, because the click brings up the toast.
    HomeHUDToast::RegisterTemplate();
    DataPersistence::Set(DebugSettingPageOne::LASER_LOST_KEY, true);
    // An unrelated key, to show that the button removes one choice and does not empty the store.
    DataPersistence::Set("kept", 3);
    m_Page->m_ClearUserDataBtn->onClick().Invoke();
    EXPECT_FALSE(DataPersistence::Haskey(DebugSettingPageOne::LASER_LOST_KEY));
    EXPECT_EQ(DataPersistence::Get<int>("kept", 0), 3) << "only that choice goes";
    ASSERT_TRUE(HomeHUDToast::Instance());
    EXPECT_TRUE(HomeHUDToast::IsShowing());
    EXPECT_EQ(HomeHUDToast::Instance()->toastTxt->text(), DebugSettingPageOne::USER_DATA_CLEARED);
    // The toast is static and would stay up for later tests. The store is released before its
    // folder is deleted.
    HomeHUDToast::Reset();
    DataPersistence::SetPersistence(nullptr);
    std::filesystem::remove_all(folder);
}

TEST_F(DebugSettingPageTest, ThePhoneCameraShownIsTheFirstThatDoesNotFaceTheWearer) {
    const std::string front = engine::Application::dataPath() + "/phone/gallery/Camera/VID_20260701_120000.mp4";
    const std::string back = engine::Application::dataPath() + "/video/sample.mp4";
    ASSERT_TRUE(std::filesystem::exists(back));
    // Each entry is a name, whether it faces the wearer, and the video that stands for its
    // picture. The front camera comes first, so simply taking the first device would fail.
    engine::WebCamTexture::SetDevices({{"Front", true, front}, {"Back", false, back}});
    m_Page->StartCamera();
    ASSERT_TRUE(m_Page->m_WebCamTex);
    EXPECT_EQ(m_Page->m_WebCamTex->deviceName(), "Back");
    EXPECT_TRUE(m_Page->previewImg->sceneObject()->activeSelf());
    // The player decodes on its own thread.
    for (int i = 0; i < 500 && !m_Page->previewImg->texture(); ++i) {
        // Real sleep gives the decoding thread time, and the frame lets the page pick up the
        // picture. 500 rounds of 10 ms limit the wait to about 5 s.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        Frames(1);
    }
    EXPECT_TRUE(m_Page->previewImg->texture()) << "the camera's picture reaches the preview";
    m_Page->StopCamera();
    EXPECT_FALSE(m_Page->m_WebCamTex);
    EXPECT_FALSE(m_Page->previewImg->sceneObject()->activeSelf());
    // Stopping clears the picture as well as hiding the image, so the preview cannot show an old
    // frame when it opens again.
    EXPECT_FALSE(m_Page->previewImg->texture());

    engine::WebCamTexture::SetDevices({{"Front", true, front}});
    m_Page->StartCamera();
    EXPECT_FALSE(m_Page->m_WebCamTex) << "only a front camera: nothing is shown";
    EXPECT_FALSE(m_Page->previewImg->sceneObject()->activeSelf());
}

}  // namespace
}  // namespace dirudu
