/*
 * Drives the IMU calibration page, built from its template, against simulated glasses with a
 * manual clock. Events raised on EventCenter reach the page through its mediator, while button
 * clicks are invoked on the page directly. The tests then step frames and compare the manager's
 * state, the visible parts of the page, the recorded home calls and the recorded analytics. The
 * simulator, manager, settings, controller switches and analytics are reached through static calls
 * and outlive a test, so SetUp puts them in a known state and TearDown resets or restores them.
 */
#include "home/dialogs/imu/UICompImuCalibration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/templates/Templates.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "foundation/tests/support/LogCapture.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/events/EventCenter.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/Constant.h"
#include "home/dialogs/ImuCalibrationModule.h"
#include "home/dialogs/imu/ImuCalibrationMediator.h"
#include "home/dialogs/HomeShellCalls.h"
#include "home/shell/tests/RecordingAnalytics.h"
#include "mvc/Facade.h"
#include "sdk/core/DIRoraveUpdater.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/core/session/NativeInterface.h"
#include "sdk/input/interaction/CustomiseControllerExtendHandler.h"
#include "sdk/input/interaction/hud/HomeHUDToast.h"
#include "engine/ui/Image.h"
#include "ui/components/UICompDynMask.h"
#include "ui/localization/TMPUGUILocalizationTarget.h"
#include "zvapi/Simulator.h"

namespace dirudu {
namespace {

using Phase = ZVIMUCalibrationPhase;
using State = ZVIMUCalibrationManager::State;

// Eight of these frames make one second. Frames gives the host the same length as 0.125 s, so the
// two values must change together, or the page and the simulated glasses would measure different
// times.
constexpr std::uint64_t kFrameNanos = 125'000'000;

class RecordingHome : public HomeShellCalls {
public:
    void HideMainMenu() override { calls.push_back("hide"); }
    void SetIgnoreMenuCommand(bool ignore) override { calls.push_back(ignore ? "ignore" : "listen"); }
    void ShowMainMenu() override { calls.push_back("show"); }
    std::vector<std::string> calls;
};

// The records, with the one-number parameter the quit record carries.
class PageAnalytics : public testing::RecordingAnalytics {
public:
    using RecordingAnalytics::LogEvent;
    // Wraps the number in a Bundle under its parameter name, so the quit test can read it back as
    // the int32 called phase. The using declaration above keeps the inherited overloads visible,
    // which this override would otherwise hide.
    void LogEvent(const std::string& name, const std::string& parameterName, std::int32_t value) override {
        Events->push_back({name, Bundle(parameterName, value)});
    }
};

// The page from its template with its mediator registered, on simulated glasses whose head pitch
// the test sets, with frames of 0.125 s on both clocks.
class ImuCalibrationPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        zvsim::SimulatorOptions options;
        options.clock = zvsim::ClockMode::Manual;
        ASSERT_TRUE(Sim().Reset(options));
        DIRoraveUpdater::Initialize();
        ZVSessionManager::Instance().Reset();
        auto native = std::make_shared<NativeInterface>(nullptr);
        std::uint64_t tracking = 0;
        ASSERT_EQ(ZVTrackingCreate(&tracking), ZV_SUCCESS);
        native->TrackingHandle = tracking;
        ZVSessionManager::Instance().SetNativeAPI(native);
        Pitch(0);
        // The accessors return references to shared settings, so both values are kept here and
        // written back in TearDown. Without that, the short hold and the two-second limit of the
        // time-out test would carry over into later tests.
        m_Saved = {AppSettings::imuCalibrationPhaseLastTime(), AppSettings::imuCalibrationOutOfTime()};
        // A hold of one second keeps the runs short.
        AppSettings::imuCalibrationPhaseLastTime() = 1.0f;
        CustomiseControllerExtendHandler::ResetSwitches();
        HomeShellCalls::Register(m_Home);
        auto analytics = std::make_unique<PageAnalytics>();
        // Takes a share of the event list before the recorder is moved away, because the local
        // pointer is empty afterwards. The list also stays readable once the manager has dropped
        // the recorder.
        m_Events = analytics->Events;
        DataAnalysisManager::Install(std::move(analytics));
        ImuCalibrationModule::RegisterTemplates();
        HomeHUDToast::RegisterTemplate();
        m_Object = engine::Templates::Instantiate(ImuCalibrationModule::VIEW_TEMPLATE);
        ASSERT_TRUE(m_Object);
        // The page begins hidden, so a test that finds it active after the start event knows that
        // the event opened it.
        m_Object->SetActive(false);
        m_Facade = mvc::Facade::GetInstance(ImuCalibrationModule::NAME);
        m_Facade->RegisterMediator(std::make_shared<ImuCalibrationMediator>(m_Object));
        m_Page = m_Object->GetComponent<UICompImuCalibration>();
        ASSERT_TRUE(m_Page);
    }
    // The mediator is removed before the manager is stopped and the shared parts are reset, so it
    // hears no events while they are taken apart.
    void TearDown() override {
        m_Facade->RemoveMediator(ImuCalibrationMediator::NAME);
        Manager().Stop();
        DataAnalysisManager::Reset();
        HomeShellCalls::Register(nullptr);
        CustomiseControllerExtendHandler::ResetSwitches();
        AppSettings::imuCalibrationPhaseLastTime() = m_Saved.first;
        AppSettings::imuCalibrationOutOfTime() = m_Saved.second;
        ZVSessionManager::Instance().Reset();
        Sim().Reset();
    }
    static zvsim::Simulator& Sim() { return zvsim::Simulator::Instance(); }
    static ZVIMUCalibrationManager& Manager() { return ZVIMUCalibrationManager::Instance(); }
    // Replaces the pose track with one keyframe at the current simulated time, so the head keeps
    // this pitch until the next call. The angle is negated because a positive turn about x points
    // the view downward, while the callers count upward as positive: Pitch(20) becomes a turn of
    // -20 degrees.
    static void Pitch(float degreesUp) {
        Sim().ClearPoseKeyframes();
        Sim().AddPoseKeyframe(Sim().Now(), engine::Pose({0, 1.6f, 0}, engine::Quaternion::Euler(-degreesUp, 0, 0)));
    }
    // The simulated clock moves before the host steps, so the update within a frame already sees
    // that frame's time on the glasses.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Sim().AdvanceClock(kFrameNanos);
            m_Host.Step(0.125f);
        }
    }
    // Looks at the state before stepping, so it uses no frame if the state is already reached, and
    // gives up after `most` frames. The default of 200 frames is 25 simulated seconds.
    bool FramesUntil(State state, int most = 200) {
        for (int i = 0; i < most && Manager().CurState() != state; ++i) Frames(1);
        return Manager().CurState() == state;
    }
    static void Raise(const char* event) { EventCenter::Instance()->DispatchEvent(event); }
    int Count(const std::string& name) const {
        return static_cast<int>(std::count_if(m_Events->begin(), m_Events->end(), [&](const auto& e) { return e.name == name; }));
    }
    // Gives the first record of that name, or null. The pointer leads into the shared vector, so
    // it is good until another event is logged or the list is cleared.
    const testing::RecordingAnalytics::Sent* Find(const std::string& name) const {
        for (const auto& event : *m_Events)
            if (event.name == name) return &event;
        return nullptr;
    }
    static bool ExtrasOn() {
        return CustomiseControllerExtendHandler::Enable0DOF() && CustomiseControllerExtendHandler::EnableTakeBack() &&
               CustomiseControllerExtendHandler::EnableCalibration();
    }
    static bool ExtrasOff() {
        return !CustomiseControllerExtendHandler::Enable0DOF() && !CustomiseControllerExtendHandler::EnableTakeBack() &&
               !CustomiseControllerExtendHandler::EnableCalibration();
    }
    // Opened and started, the head at the up target: the look-up phase runs.
    void StartLookingUp() {
        // The event opens the page and the button begins the run, so both are needed, in this
        // order. The state moves from Running to PhaseRunning when the head is at the target, for
        // which four frames, half a second, are allowed.
        Raise(Constant::Event_ImuCalibration_Start);
        m_Page->m_BtnStart->onClick().Invoke();
        Pitch(AppSettings::imuCalibrationPitchUp());
        ASSERT_TRUE(FramesUntil(State::PhaseRunning, 4));
        EXPECT_EQ(Manager().RunningPhase(), Phase::PitchUp);
    }

    engine::Host m_Host;
    testing::LogCapture m_Log;
    std::shared_ptr<RecordingHome> m_Home = std::make_shared<RecordingHome>();
    std::shared_ptr<std::vector<testing::RecordingAnalytics::Sent>> m_Events;
    std::pair<float, float> m_Saved;
    engine::Ref<engine::SceneObject> m_Object;
    engine::Ref<UICompImuCalibration> m_Page;
    std::shared_ptr<mvc::Facade> m_Facade;
};

TEST_F(ImuCalibrationPageTest, ThePhaseViewLeadsTheHeadTowardTheTarget) {
    Raise(Constant::Event_ImuCalibration_Start);
    struct Case {
        float pitch, target, mask;
        bool up, down, reached;
    };
    // The tolerance is 2 degrees; the bar is full 10 degrees beyond it.
    for (const Case& c : {Case{45, 30, 1.0f, false, true, false}, Case{25, 30, -0.3f, true, false, false},
                          Case{32, 30, 0, false, false, true}, Case{28, 30, 0, false, false, true},
                          Case{-40, -30, -0.8f, true, false, false}, Case{-10, -30, 1.0f, false, true, false}}) {
        // The expected bar is the signed distance beyond the tolerance, divided by 10 and cut off
        // at 1. For 25 against 30 the head is 5 degrees low, 3 beyond the tolerance, which gives
        // -0.3 and the up hint. For 45 against 30 it is 13 beyond, so the bar stops at 1 with the
        // down hint. A difference of exactly 2 degrees, as with 32 and 28, counts as reached.
        m_Page->UpdatePhaseView(c.pitch, c.target);
        EXPECT_NEAR(m_Page->m_PhaseMaskStep1->curMaskPerc(), c.mask, 1e-5f) << c.pitch << " against " << c.target;
        EXPECT_EQ(m_Page->m_BlinkHintUp->activeSelf(), c.up) << c.pitch;
        EXPECT_EQ(m_Page->m_BlinkHintDown->activeSelf(), c.down) << c.pitch;
        EXPECT_EQ(m_Page->m_TogPhaseStatsStep1->isOn(), c.reached) << c.pitch;
    }
}

TEST_F(ImuCalibrationPageTest, ARunGoesThroughBothPhasesToTheFinishPage) {
    Raise(Constant::Event_ImuCalibration_Start);
    EXPECT_TRUE(m_Object->activeSelf());
    EXPECT_TRUE(m_Page->m_StartPage->activeSelf());
    EXPECT_FALSE(m_Page->m_RunningPage->activeSelf());
    EXPECT_EQ(m_Home->calls, std::vector<std::string>{"hide"});
    EXPECT_TRUE(ExtrasOff());
    EXPECT_EQ(Count("s_imu_calibration_enty_click"), 1);

    // Twice: one run.
    m_Page->m_BtnStart->onClick().Invoke();
    m_Page->m_BtnStart->onClick().Invoke();
    EXPECT_EQ(Count("s_imu_calibration_enty_start"), 1);
    EXPECT_EQ(Manager().CurState(), State::Running);
    EXPECT_TRUE(m_Page->m_RunningPage->activeSelf());
    EXPECT_EQ(m_Page->m_TextPhaseTitle->languageKey, "imu_calibration_phase_up_title");

    // Short of the target nothing starts; within the tolerance the look-up phase does.
    Pitch(20);
    Frames(3);
    EXPECT_EQ(Manager().CurState(), State::Running);
    EXPECT_TRUE(m_Page->m_BlinkHintUp->activeSelf());
    Pitch(31.5f);
    ASSERT_TRUE(FramesUntil(State::PhaseRunning, 3));
    ASSERT_TRUE(FramesUntil(State::PhaseFinishing, 20));
    EXPECT_TRUE(m_Page->m_TogPhaseStatsStep1->isOn());
    EXPECT_TRUE(m_Page->m_TogPhaseStatsStep2->isOn());
    // After a phase the manager falls back to Running and waits for the head to reach the other
    // target. The head still points up here, so the down phase cannot begin yet and the page can
    // be examined between the two.
    ASSERT_TRUE(FramesUntil(State::Running, 10));
    EXPECT_EQ(m_Page->m_TextPhaseTitle->languageKey, "imu_calibration_phase_down_title");
    EXPECT_EQ(m_Page->m_TextPhaseStep1_->languageKey, "imu_calibration_phase_down_step_1");
    EXPECT_FALSE(m_Page->m_ImgPhase1->enabled());
    EXPECT_TRUE(m_Page->m_ImgPhase2->enabled());
    EXPECT_EQ(Count("s_imu_calibration_phase_up_finish"), 1);
    EXPECT_EQ(m_Log.Count(engine::LogType::Log, "[UICompImuCalibration] OnPhaseFinish: phase=PitchUp, evt=False"), 1)
        << "the sound and the record once per phase";

    Pitch(AppSettings::imuCalibrationPitchDown());
    ASSERT_TRUE(FramesUntil(State::Finish, 30));
    EXPECT_EQ(Count("s_imu_calibration_phase_down_finish"), 1);
    EXPECT_TRUE(m_Page->m_FinishPage->activeSelf());
    EXPECT_FALSE(m_Page->m_RunningPage->activeSelf());
    EXPECT_FALSE(m_Page->m_BtnClose->sceneObject()->activeSelf());

    m_Page->m_BtnFinish->onClick().Invoke();
    EXPECT_FALSE(m_Object->activeSelf());
    EXPECT_EQ(Count("s_imu_calibration_finish"), 1);
    EXPECT_EQ(Count("s_imu_calibration_quit"), 0);
    EXPECT_EQ(Manager().CurState(), State::None);
    EXPECT_EQ(m_Home->calls, (std::vector<std::string>{"hide", "show"}));
    EXPECT_TRUE(ExtrasOn());
}

TEST_F(ImuCalibrationPageTest, QuittingReportsThePhaseItWasIn) {
    for (const bool upDone : {false, true}) {
        // Find returns the first match, so the quit record of the first pass has to go; otherwise
        // the second pass would read phase 1 again.
        m_Events->clear();
        StartLookingUp();
        if (upDone) {
            ASSERT_TRUE(FramesUntil(State::Running, 20));
            ASSERT_TRUE(Manager().IsPhaseFinish(Phase::PitchUp));
        }
        Raise(Constant::Event_ImuCalibration_Stop);
        EXPECT_FALSE(m_Object->activeSelf());
        const auto* quit = Find("s_imu_calibration_quit");
        ASSERT_TRUE(quit) << upDone;
        // The phase number is 1 during the look-up phase and already 2 once that phase is
        // finished, although the look-down hold has not begun.
        EXPECT_EQ(quit->bundle.GetValue<std::int32_t>("phase"), upDone ? 2 : 1);
        EXPECT_EQ(Manager().CurState(), State::None);
        EXPECT_FALSE(Manager().IsPhaseFinish(Phase::PitchUp)) << "the next run starts looking up";
        EXPECT_TRUE(ExtrasOn());
    }
}

TEST_F(ImuCalibrationPageTest, OpeningAndClosingWithoutARunLogsNoEndButRestoresTheHome) {
    Raise(Constant::Event_ImuCalibration_Start);
    EXPECT_TRUE(ExtrasOff());
    m_Page->m_BtnClose->onClick().Invoke();
    EXPECT_FALSE(m_Object->activeSelf());
    EXPECT_EQ(Count("s_imu_calibration_quit") + Count("s_imu_calibration_finish"), 0);
    EXPECT_EQ(m_Home->calls, (std::vector<std::string>{"hide", "show"}));
    EXPECT_TRUE(ExtrasOn());
    EXPECT_EQ(Manager().CurState(), State::None);
    // A stop while closed gives back no menus it never took.
    Raise(Constant::Event_ImuCalibration_Stop);
    EXPECT_EQ(m_Home->calls.size(), 2u);
}

TEST_F(ImuCalibrationPageTest, ARunPastItsTimeLimitStopsWithAToastAndTheStartPage) {
    // The limit is set before the run begins. At 0.125 s a frame, 15 frames are 1.875 s, inside
    // the limit of 2 s, and three more make 2.25 s, past it. The head stays level, away from the
    // up target, so no phase starts in the meantime.
    AppSettings::imuCalibrationOutOfTime() = 2.0f;
    Raise(Constant::Event_ImuCalibration_Start);
    m_Page->m_BtnStart->onClick().Invoke();
    Pitch(0);
    Frames(15);
    EXPECT_EQ(Manager().CurState(), State::Running) << "within its limit";
    Frames(3);
    EXPECT_EQ(Manager().CurState(), State::None);
    EXPECT_EQ(Count("s_imu_calibration_outoftime"), 1);
    EXPECT_TRUE(HomeHUDToast::IsShowing());
    EXPECT_TRUE(m_Object->activeSelf()) << "the page stays open";
    EXPECT_TRUE(m_Page->m_StartPage->activeSelf());
    Frames(10);
    EXPECT_EQ(Count("s_imu_calibration_outoftime"), 1);
    HomeHUDToast::Reset();
}

TEST_F(ImuCalibrationPageTest, ARemovedMediatorHearsNoLaterEvent) {
    // TearDown removes the same name once more, so removing a mediator that is already gone has to
    // be harmless.
    m_Facade->RemoveMediator(ImuCalibrationMediator::NAME);
    Raise(Constant::Event_ImuCalibration_Start);
    EXPECT_FALSE(m_Object->activeSelf());
    EXPECT_EQ(Count("s_imu_calibration_enty_click"), 0);
    EXPECT_TRUE(m_Home->calls.empty());
}

}  // namespace
}  // namespace dirudu
