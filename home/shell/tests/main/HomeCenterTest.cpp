/*
 * Checks how the home centre changes the tracking mode. A change is first allowed or refused, then
 * sent to the tracker, which the test answers by hand. The answer is handled only in later frames,
 * where the stored follow mode, the analytics, the window limits and the tips or hint follow from
 * it. The tests set the tracker's mode and the stored mode separately, since the home centre
 * depends on both. Other tests cover the calls it registers for the libraries below, the durations
 * sent at quit, companion changes and the engine pause.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "framework/analytics/AnalysisEventConstant.h"
#include "framework/events/EventCenter.h"
#include "framework/settings/Constant.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "engine/templates/Templates.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/DialogTemplates.h"
#include "home/dialogs/HomeShellCalls.h"
#include "home/dialogs/QuestionDialog_Common.h"
#include "home/dialogs/monitors/TrackingModeMediator.h"
#include "home/frame/FrameViewMenu.h"
#include "home/frame/layout/FrameInfiniteCircleLayout.h"
#include "home/frame/layout/FrameLayoutTemplates.h"
#include "home/frame/views/FrameViewManager.h"
#include "home/shell/HomeCentreLink.h"
#include "home/shell/WidgetManager.h"
#include "home/shell/main/HomeCenter.h"
#include "home/shell/main/MainMenuView.h"
#include "home/shell/main/SettingsChangeListenMediator.h"
#include "home/shell/tests/main/HomeFixture.h"
#include "sdk/input/interaction/hud/HomeHUDToast.h"

namespace dirudu {
namespace {

using engine::LogType;

// The home centre with its main menu view and a home panel of its own.
class HomeCenterTest : public testing::HomeFixture {
protected:
    // The stored mode is set before the home centre wakes, and the menus are handed over before
    // its first frame. As the tests show, the stored values are 0 for 6DoF, 1 for 3DoF and 2 for
    // 0DoF.
    void StartCentre(HomeSlamMode stored = HomeSlamMode::TRACKING_6DOF) {
        StartHome();
        SharedSettings::SetFollowMode(static_cast<int>(stored), false);
        engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("HomeCenter");
        home = object->AddComponent<HomeCenter>();
        home->m_HomeMenu = engine::SceneObject::Create("MainMenuView", object->transform())->AddComponent<MainMenuView>();
        home->m_FrameMenu = engine::SceneObject::Create("FrameViewMenu")->AddComponent<FrameViewMenu>();
        Settle(1);
    }
    // The home centre's own change, answered on the tracker's thread and then handled in a frame.
    void Switch(HomeSlamMode mode, bool success = true, bool showTip = false) {
        // The tracker needs a request to answer, so the asked mode must not already be in force,
        // 0DoF excepted. A failed ASSERT here leaves only this helper; the test itself goes on.
        ASSERT_TRUE(home->ChangeSlamMode(mode, showTip));
        ASSERT_TRUE(tracker->Answer(success));
        Settle(2);
    }
    // The dialogs shown or waiting, the hint shown first: no other dialog comes up here.
    int Hints() const {
        engine::Ref<DialogContainer> dialogs = DialogContainer::Instance();
        auto shown = dialogs->current().As<QuestionDialog_Common>();
        // A hint on show counts 1 and each waiting dialog 1 more, so a duplicate queued behind the
        // first gives 2.
        const bool hintShown = shown && shown->Label() == HomeCenter::m_DialogTracking0DofStableSettingTip;
        return (hintShown ? 1 : 0) + static_cast<int>(dialogs->pendingCount());
    }
    engine::Ref<QuestionDialog_Common> Hint() const {
        return DialogContainer::Instance()->GetDialogByLabel<QuestionDialog_Common>(HomeCenter::m_DialogTracking0DofStableSettingTip);
    }

    engine::Ref<HomeCenter> home;
};

// The libraries below the main scene reach the home centre through the calls it registers as it
// wakes: the windows' parent, the home panel, the follow mode and the menus.
TEST_F(HomeCenterTest, TheLibrariesBelowReachTheHomeCentreThroughTheCallsItRegistersAsItWakes) {
    StartCentre();
    HomeCentreLink& link = HomeCentreLink::Get();
    EXPECT_EQ(link.Transform().Get(), home->transform().Get());
    EXPECT_EQ(WidgetManager::WindowsParent().Get(), home->transform().Get());
    EXPECT_EQ(link.FrameMenuTransform().Get(), home->m_FrameMenu->transform().Get());
    // The ignore flag serves as the visible sign of both menu calls: hiding the menu sets it,
    // showing the menu clears it.
    link.HideMainMenu();
    EXPECT_TRUE(home->GetIgnoreMenuCommand());
    link.SetIgnoreMenuCommand(false);
    EXPECT_FALSE(home->GetIgnoreMenuCommand());
    HomeShellCalls::Get().HideMainMenu();
    EXPECT_TRUE(home->GetIgnoreMenuCommand()) << "the feature windows' calls default to the home centre";
    HomeShellCalls::Get().ShowMainMenu();
    EXPECT_FALSE(home->GetIgnoreMenuCommand());
    EXPECT_TRUE(link.ChangeSlamMode(HomeSlamMode::TRACKING_6DOF, false)) << "the mode in force";
}

TEST_F(HomeCenterTest, AChangeIsRefusedWhileTrackingIsUnsureUnlessTheTrackerIsInPlainZeroDof) {
    StartCentre();
    using R = LostTrackingReason;
    const std::vector<R> reasons{R::PRE_INITIALIZING, R::NONE, R::INITIALIZING, R::EXCESSIVE_MOTION,
                                 R::INSUFFICIENT_FEATURES, R::RELOCALIZING, R::ENTER_VRMODE};
    // Three modes by seven reasons make 21 pairs. Three reasons let each mode through, and plain
    // 0DoF passes with the other four as well, so 13 are accepted and 8 refused. Under
    // RELOCALIZING, for example, plain 0DoF sends one request and stable 0DoF none. 3DoF is asked
    // for because none of the three modes has it in force, so a missing request means a refusal.
    for (TrackingType mode : {TrackingType::Tracking6Dof, TrackingType::Tracking0Dof, TrackingType::Tracking0DofStable}) {
        for (R reason : reasons) {
            tracker->mode = mode;
            tracker->requests.clear();
            ZVFrame::SetLostTrackingReason(reason);
            const bool usable = reason == R::NONE || reason == R::INSUFFICIENT_FEATURES || reason == R::ENTER_VRMODE;
            const bool expected = usable || mode == TrackingType::Tracking0Dof;
            EXPECT_EQ(home->ChangeSlamMode(HomeSlamMode::TRACKING_3DOF, false), expected)
                << ToString(mode) << " " << ToString(reason);
            EXPECT_EQ(tracker->requests.size(), expected ? 1u : 0u) << ToString(mode) << " " << ToString(reason);
        }
    }
    EXPECT_GE(Log().CountStartingWith(LogType::Log, "[HomeCenter] Can not change slam mode in current state:RELOCALIZING "
                                                    "isHeadPoseReady:"),
              1);
}

TEST_F(HomeCenterTest, TheModeInForceIsNotAskedForAgainExceptZeroDof) {
    StartCentre();
    struct Case {
        TrackingType inForce;
        HomeSlamMode asked;
        bool stable;
        std::vector<std::string> requests;
    };
    // 0DoF comes in a plain and a stable form, picked by the companion setting, and is requested
    // even when the tracker is already in it. The other modes, when in force, give an empty
    // request list.
    const std::vector<Case> cases{
        {TrackingType::Tracking6Dof, HomeSlamMode::TRACKING_6DOF, true, {}},
        {TrackingType::Tracking3Dof, HomeSlamMode::TRACKING_3DOF, true, {}},
        {TrackingType::Tracking6Dof, HomeSlamMode::TRACKING_3DOF, true, {"3dof"}},
        {TrackingType::Tracking3Dof, HomeSlamMode::TRACKING_6DOF, true, {"6dof"}},
        {TrackingType::Tracking0Dof, HomeSlamMode::TRACKING_0DOF, false, {"0dof"}},
        {TrackingType::Tracking0DofStable, HomeSlamMode::TRACKING_0DOF, true, {"0dof-stable"}},
    };
    for (const Case& c : cases) {
        Phone().Control().SetCompanionSetting("Tracking0DofStable", c.stable ? "true" : "false");
        // The setting arrives from the phone some time later, and the form of the request depends
        // on it, so the test waits until it can be read.
        ASSERT_TRUE(RunUntil([&] { return SharedSettings::UseTracking0DofStable() == c.stable; }));
        tracker->mode = c.inForce;
        tracker->requests.clear();
        EXPECT_TRUE(home->ChangeSlamMode(c.asked, false)) << ToString(c.asked);
        EXPECT_EQ(tracker->requests, c.requests) << ToString(c.inForce) << " to " << ToString(c.asked);
    }
    EXPECT_TRUE(events->empty()) << "nothing changed without an answer";
}

TEST_F(HomeCenterTest, TheAnswerIsHandledOnTheMainThreadAndMarksTheStoredModeAsTheHomeCentres) {
    StartCentre();
    std::vector<std::any> params;
    SharedSettings::Instance()->PropertyChanged.Subscribe([&](BaseSettings&, const SettingChangedEventArgs& change) {
        if (change.PropertyName == "FollowMode") params.push_back(change.param);
    });
    // This reason lets the change through but holds back the collecting of the windows until it
    // clears, which the end of the test relies on.
    ZVFrame::SetLostTrackingReason(LostTrackingReason::INSUFFICIENT_FEATURES);
    // Reading the instance makes a container, so the tip comes as a dialog; without one it would
    // be a toast.
    DialogContainer::Instance();
    ASSERT_TRUE(home->ChangeSlamMode(HomeSlamMode::TRACKING_0DOF, true));
    ASSERT_TRUE(tracker->Answer(true));
    EXPECT_EQ(SharedSettings::FollowMode(), 0) << "nothing happens on the tracker's thread";
    Settle(2);
    EXPECT_EQ(SharedSettings::FollowMode(), 2);
    ASSERT_EQ(params.size(), 1u);
    // The code marks the change as the home centre's own, by which the settings listener knows not
    // to apply it again.
    EXPECT_EQ(std::any_cast<int>(params[0]), HomeCenter::REQ_CODE_CHANGE_SLAM_MODE);
    ASSERT_TRUE(LastEvent(AnalysisEventConstant::VEZARUVUZER_SWITCH_TO_XDOF_MODE));
    EXPECT_EQ(LastEvent(AnalysisEventConstant::VEZARUVUZER_SWITCH_TO_XDOF_MODE)->bundle.GetValue<std::string>("mode_switch_intent"),
              "6-0");
    EXPECT_TRUE(WidgetManager::LimitWidgetMaxScaleByDistance());
    EXPECT_TRUE(FOVPhysicalBlock::IsBlockEnabled());
    const auto note = DialogContainer::Instance()->GetDialogByLabel<BaseDialog>(TrackingModeMediator::DIALOG_LABEL);
    ASSERT_TRUE(note);
    EXPECT_EQ(note->MessageText(), "tip_tracking_switch");
    Settle(60);
    EXPECT_EQ(note->MessageText(), "tip_tracking_0dof_on") << "0DoF's result within half a second of its fade-in";

    // The windows are collected once tracking is found again, and the main menu shown.
    home->HideMainMenu();
    // The menu was hidden just before, so finding it shown after the collection proves that the
    // home centre brought it back.
    Settle(60);
    EXPECT_EQ(Collections(), 0) << "tracking is still short of features";
    ZVFrame::SetLostTrackingReason(LostTrackingReason::NONE);
    Settle(2);
    EXPECT_EQ(Collections(), 1);
    EXPECT_TRUE(home->m_FrameMenu->IsShowing());
    EXPECT_FALSE(home->GetIgnoreMenuCommand());
}

TEST_F(HomeCenterTest, OnlyLeavingZeroDofCollectsTheWindowsAndTheAnalyticsNameDegreesOfFreedom) {
    struct Case {
        HomeSlamMode from;
        HomeSlamMode to;
        const char* intent;
        bool collects;
    };
    // The table has no change into 0DoF; the test above follows one, where the windows are
    // collected once tracking is found again.
    const std::vector<Case> cases{{HomeSlamMode::TRACKING_0DOF, HomeSlamMode::TRACKING_3DOF, "0-3", true},
                                  {HomeSlamMode::TRACKING_0DOF, HomeSlamMode::TRACKING_6DOF, "0-6", true},
                                  {HomeSlamMode::TRACKING_3DOF, HomeSlamMode::TRACKING_6DOF, "3-6", false},
                                  {HomeSlamMode::TRACKING_6DOF, HomeSlamMode::TRACKING_3DOF, "6-3", false}};
    StartCentre();
    for (const Case& c : cases) {
        // The stored mode gives the first number of the intent and decides whether windows are
        // collected. The tracker is put in plain 0DoF for each case, so 3DoF and 6DoF are not
        // already in force. The 3-6 case collects nothing even so, which shows that the tracker's
        // mode does not decide it.
        SharedSettings::SetFollowMode(static_cast<int>(c.from), false);
        // Both limits are switched on beforehand, so finding them off later shows that the change
        // cleared them.
        WidgetManager::LimitWidgetMaxScaleByDistance() = true;
        FOVPhysicalBlock::SetBlockEnabled(true);
        tracker->mode = TrackingType::Tracking0Dof;
        const int collected = Collections();
        events->clear();
        Switch(c.to);
        Settle(40);
        EXPECT_EQ(Collections() - collected, c.collects ? 1 : 0) << c.intent;
        ASSERT_EQ(EventNames(), std::vector<std::string>{AnalysisEventConstant::VEZARUVUZER_SWITCH_TO_XDOF_MODE}) << c.intent;
        EXPECT_EQ(events->at(0).bundle.GetValue<std::string>("mode_switch_intent"), c.intent);
        EXPECT_FALSE(WidgetManager::LimitWidgetMaxScaleByDistance()) << c.intent;
        EXPECT_FALSE(FOVPhysicalBlock::IsBlockEnabled()) << c.intent;
    }
}

TEST_F(HomeCenterTest, AFailedChangeOnlyWarns) {
    StartCentre(HomeSlamMode::TRACKING_3DOF);
    tracker->mode = TrackingType::Tracking3Dof;
    Switch(HomeSlamMode::TRACKING_0DOF, false, true);
    Settle(40);
    EXPECT_EQ(Log().Count(LogType::Warning, "[HomeCenter] Chang to TRACKING_0DOF mode faild..."), 1);
    // Still the 1 stored at the start: a failed answer leaves the setting, the scale limit and the
    // analytics alone.
    EXPECT_EQ(SharedSettings::FollowMode(), 1);
    EXPECT_TRUE(events->empty());
    EXPECT_EQ(Collections(), 0);
    EXPECT_FALSE(WidgetManager::LimitWidgetMaxScaleByDistance());
    EXPECT_FALSE(DialogContainer::Instance()->GetDialogByLabel<BaseDialog>(TrackingModeMediator::DIALOG_LABEL))
        << "no tip of a failure";
}

TEST_F(HomeCenterTest, TheStableZeroDofHintShowsOnceAtATimeUntilItIsConfirmed) {
    StartCentre();
    Phone().Control().SetCompanionSetting("Tracking0DofStable", "true");
    ASSERT_TRUE(RunUntil([&] { return SharedSettings::UseTracking0DofStable(); }));
    tracker->mode = TrackingType::Tracking0DofStable;
    Switch(HomeSlamMode::TRACKING_0DOF);
    Settle(40);
    ASSERT_EQ(Hints(), 1);
    EXPECT_EQ(Hint()->m_Message->text(), "dialog_tracking_0dof_stable_setting_entry");
    EXPECT_EQ(Hint()->m_ConfirmBtnTxt->text(), "common_confirm");
    // The hint offers confirm only, so closing it by its button also records that the setting is
    // known.
    EXPECT_FALSE(Hint()->transform()->Find(QuestionDialog_Common::CANCEL_BUTTON)->sceneObject()->activeSelf());

    // 0DoF is requested again even when in force, so this change runs through to its answer and
    // could raise the hint anew.
    Switch(HomeSlamMode::TRACKING_0DOF);
    Settle(40);
    EXPECT_EQ(Hints(), 1) << "not a second one beside the first";
    Hint()->OnClickConfirmButton();
    Settle(1);
    EXPECT_EQ(Hints(), 0);
    EXPECT_TRUE(DataPersistence::Get<bool>(HomeCenter::HasKnown0DofStableSettingKey, false));

    // A later home centre reads the confirmation back.
    engine::Object::Destroy(home->sceneObject());
    // The old home centre has to be gone before the next one wakes, as both register themselves
    // for the same shared calls.
    Settle(1);
    engine::Ref<HomeCenter> later = engine::SceneObject::Create("Later")->AddComponent<HomeCenter>();
    later->ChangeSlamMode(HomeSlamMode::TRACKING_0DOF, false);
    ASSERT_TRUE(tracker->Answer(true));
    // Longer than the 40 frames after which the hint was up before, so a late one would still be
    // caught.
    Settle(60);
    EXPECT_EQ(Hints(), 0);
}

// The phone's panel takes a click before the home's modules made their dialog container: the switch
// is told by a toast, and the first dialog is the stable 0DoF hint, shown before it is filled (add,
// then fill), so its show line holds no label or text. Once the home's container is there, the tip
// is a dialog of its own.
TEST_F(HomeCenterTest, ASwitchBeforeTheHomesDialogContainerIsToldByAToastAndTheHintComesFirst) {
    StartCentre(HomeSlamMode::TRACKING_3DOF);
    HomeHUDToast::RegisterTemplate();
    Phone().Control().SetCompanionSetting("Tracking0DofStable", "true");
    ASSERT_TRUE(RunUntil([&] { return SharedSettings::UseTracking0DofStable(); }));
    tracker->mode = TrackingType::Tracking3Dof;
    // Default only looks, while Instance makes a container when there is none. Hints and Hint use
    // Instance, so neither may run before the switch.
    ASSERT_FALSE(DialogContainer::Default());

    Switch(HomeSlamMode::TRACKING_0DOF, true, true);
    EXPECT_EQ(SharedSettings::FollowMode(), 2);
    ASSERT_TRUE(HomeHUDToast::IsShowing());
    EXPECT_EQ(HomeHUDToast::Instance()->toastTxt->text(), "tip_tracking_0dof_on");
    Settle(40);
    ASSERT_EQ(Hints(), 1);
    const std::string shown = "[DialogContainer] Show dialog ";
    EXPECT_EQ(Log().CountStartingWith(LogType::Log, shown), 1);
    EXPECT_EQ(Log().Count(LogType::Log, shown + std::to_string(Hint()->id) + ": "), 1);
    EXPECT_FALSE(DialogContainer::Instance()->GetDialogByLabel<BaseDialog>(TrackingModeMediator::DIALOG_LABEL));
    Hint()->OnClickConfirmButton();
    Settle(1);
    // Takes the first toast down, so a toast showing after the second switch would be a new one.
    HomeHUDToast::Reset();

    // The home's container takes the place of the one made on reading, which holds nothing now.
    engine::Ref<engine::SceneObject> view = engine::Templates::Instantiate(DialogTemplates::ContainerView);
    ASSERT_TRUE(view);
    ASSERT_EQ(DialogContainer::Default().Get(), view->GetComponent<DialogContainer>().Get());
    Switch(HomeSlamMode::TRACKING_0DOF, true, true);
    const auto tip = DialogContainer::Default()->GetDialogByLabel<BaseDialog>(TrackingModeMediator::DIALOG_LABEL);
    ASSERT_TRUE(tip);
    EXPECT_EQ(Log().Count(LogType::Log, shown + std::to_string(tip->id) + " (ChangeSlam): tip_tracking_0dof_on"), 1);
    EXPECT_FALSE(HomeHUDToast::IsShowing());
    engine::Object::Destroy(view);
}

TEST_F(HomeCenterTest, TheQuitAnalyticsGoOnceWithTheMenuTimeOfTheShownHomePanel) {
    StartCentre();
    home->Init();
    // The wall the frame-view manager hands the menu once the home is up.
    FrameLayoutTemplates::Register();
    auto wall = std::make_shared<FrameInfiniteCircleLayout>(FrameViewManager::LAYOUT_CONFIG);
    wall->CreateLayout(home->m_FrameMenu->GetAnchor());
    home->m_FrameMenu->SetFrameLayout(wall);
    home->m_FrameMenu->Show(false);
    Settle(30);
    home->m_FrameMenu->Hide(false);
    Settle(30);
    const float shown = home->HomeMenuTotalDisplayDuration();
    // Shown for 30 frames at 60 a second, so 0.5 s, with two frames of slack; the 30 hidden frames
    // must not count.
    EXPECT_NEAR(shown, 30.0f / 60.0f, 2.0f / 60.0f) << "counted while the home panel shows";
    // One frame from the start, 30 shown and 30 hidden make 61 frames, about 1.02 s: the mode's
    // time runs on while the menu is hidden.
    EXPECT_NEAR(home->SlamModeTime(HomeSlamMode::TRACKING_6DOF), 61.0f / 60.0f, 3.0f / 60.0f);

    // Raised twice in a row, yet each duration may be sent only once. No frame runs before the
    // checks, so the values read from the home centre still equal the sent ones.
    EventCenter::Instance()->DispatchEvent(Constant::Event_Application_ReadyToQuit);
    EventCenter::Instance()->DispatchEvent(Constant::Event_Application_ReadyToQuit);
    EXPECT_EQ(CountEvents(AnalysisEventConstant::VEZARUVUZER_HOME_DURATION), 1);
    EXPECT_EQ(CountEvents(AnalysisEventConstant::VEZARUVUZER_XDOF_DURATION), 1);
    EXPECT_FLOAT_EQ(LastEvent(AnalysisEventConstant::VEZARUVUZER_HOME_DURATION)->bundle.GetValue<float>("total_duration"), shown);
    const Bundle& durations = LastEvent(AnalysisEventConstant::VEZARUVUZER_XDOF_DURATION)->bundle;
    EXPECT_FLOAT_EQ(durations.GetValue<float>("duration_6dof"), home->SlamModeTime(HomeSlamMode::TRACKING_6DOF));
    EXPECT_FLOAT_EQ(durations.GetValue<float>("duration_0dof"), 0.0f);
    EXPECT_FLOAT_EQ(durations.GetValue<float>("duration_3dof"), 0.0f);
}

TEST_F(HomeCenterTest, TheSettingsListenerAppliesCompanionModeChangesButNotTheHomeCentresOwn) {
    StartCentre();
    home->sceneObject()->AddComponent<SettingsChangeListenMediator>();
    Phone().Control().SetCompanionSetting("FollowMode", "1");
    ASSERT_TRUE(RunUntil([&] { return !tracker->requests.empty(); }));
    EXPECT_EQ(tracker->requests, std::vector<std::string>{"3dof"});
    EXPECT_EQ(Log().Count(LogType::Log, "[SettingsChangeListenMediator] Instance_PropertyChanged: followMode = 1"), 1);

    // The home centre's own change comes back marked and is not applied again.
    tracker->requests.clear();
    // The 3DoF request was never answered. It is dropped so that the answer in Switch meets the
    // new request, and the tracker's mode is set by hand, or 6DoF could count as in force and not
    // be asked for.
    tracker->pending.clear();
    tracker->mode = TrackingType::Tracking3Dof;
    Switch(HomeSlamMode::TRACKING_6DOF);
    // These frames give the listener time to see the stored mode change; applying it again could
    // add a second request to the list below.
    Settle(20);
    EXPECT_EQ(SharedSettings::FollowMode(), 0);
    EXPECT_EQ(tracker->requests, std::vector<std::string>{"6dof"});
}

TEST_F(HomeCenterTest, TheEnginePauseIsRaisedEvenWhileTheHomeCentreIsInactive) {
    StartCentre();
    std::vector<bool> pauses;
    EventCenter::Instance()->AddEventListener(
        HomeCenter::Event_Orvik_OnApplicationPause, EventCenter::Handler([&](const std::any& sender, const EventCenter::Args& args) {
            pauses.push_back(std::any_cast<bool>(args.param));
            EXPECT_EQ(std::any_cast<engine::Ref<HomeCenter>>(sender).Get(), home.Get());
        }));
    // The last two calls come while the object is inactive. No frame is stepped, so the event has
    // to be raised within each call.
    Host().SetApplicationPause(true);
    home->sceneObject()->SetActive(false);
    Host().SetApplicationPause(false);
    Host().SetApplicationPause(true);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false, true}));
}

}  // namespace
}  // namespace dirudu
