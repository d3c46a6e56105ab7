/*
 * Plays tracking losses, recoveries and mode switches against the mediators and checks which
 * dialog, message and follow mode result at which moment, once in the classic and once in the
 * common design. Lose() and Regain() set the global tracking reason and then raise the pose
 * tracker's event, while the VR mode test sets the reason alone and lets frames pass. Seconds()
 * moves time, and most limits are bracketed by a look shortly before and one shortly after.
 * Settings, reason and the registered home are shared by the whole process, so they are reset on
 * both sides of a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "foundation/tests/support/LogCapture.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/SharedSettings.h"
#include "framework/uikit/LocalizedText.h"
#include "home/dialogs/AlertDialog_Common.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/DialogTemplates.h"
#include "home/dialogs/MessageDialog.h"
#include "home/dialogs/monitors/TrackingHome.h"
#include "home/dialogs/monitors/TrackingMediator.h"
#include "home/dialogs/monitors/TrackingModeMediator.h"
#include "sdk/core/ZVFrame.h"
#include "sdk/core/ZVHMDPoseTracker.h"
#include "sdk/input/interaction/hud/HomeHUDToast.h"

namespace dirudu {
namespace {

using engine::Ref;
using State = TrackingMediator::TrackingStateEnum;

// Frames of 0.05 s; the keys show as themselves; the home's mode switches are recorded.
class TrackingAlertsTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        DialogTemplates::Register();
        HomeHUDToast::RegisterTemplate();
        m_CommonDesign = AppSettings::UseCommonDesign();
        AppSettings::UseCommonDesign() = GetParam();
        // Stands in for the home: it notes the requested mode and tip flag and reports success. It
        // captures this, so TearDown() has to unregister it before m_Switches is destroyed.
        TrackingHome::Register([this](int mode, bool tip) {
            m_Switches.emplace_back(mode, tip);
            return true;
        });
        SharedSettings::SetFollowMode(0, false);
        SharedSettings::VRMode() = false;
        ZVFrame::SetLostTrackingReason(LostTrackingReason::NONE);
        // The id is static and would otherwise carry over from the test before.
        TrackingModeMediator::DialogID() = 0;
    }
    void TearDown() override {
        AppSettings::UseCommonDesign() = m_CommonDesign;
        TrackingHome::Register(nullptr);
        SharedSettings::SetFollowMode(0, false);
        SharedSettings::VRMode() = false;
        ZVFrame::SetLostTrackingReason(LostTrackingReason::NONE);
        HomeHUDToast::Reset();
    }
    // Adding 0.5 rounds to the nearest frame, so a product that lands just under a whole number
    // loses none: 9.9 s gives 198 frames, not 197.
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 20.0f + 0.5f); ++i) m_Host.Step(0.05f);
    }
    Ref<TrackingMediator> Mediator() {
        return engine::SceneObject::Create("Tracking")->AddComponent<TrackingMediator>();
    }
    // The reason is set before the event because the mediator reads it while handling the loss:
    // ENTER_VRMODE is turned away there.
    static void Lose(LostTrackingReason reason = LostTrackingReason::EXCESSIVE_MOTION) {
        ZVFrame::SetLostTrackingReason(reason);
        ZVHMDPoseTracker::OnHMDLostTracking.Invoke();
    }
    static void Regain() {
        ZVFrame::SetLostTrackingReason(LostTrackingReason::NONE);
        ZVHMDPoseTracker::OnHMDPoseReady.Invoke();
    }
    static Ref<DialogContainer> Dialogs() { return DialogContainer::Instance(); }
    static Ref<BaseDialog> Open(int id) { return Dialogs()->GetDialog(id); }

    engine::Host m_Host;
    testing::LogCapture m_Log;
    std::vector<std::pair<int, bool>> m_Switches;
    bool m_CommonDesign = false;
};

// A loss is passed over while a switch dialog is open or when VR mode is its reason; otherwise it
// opens one resuming dialog, which a repeated loss leaves in place and a recovery closes.
TEST_P(TrackingAlertsTest, ALossShowsTheResumingDialogUnlessATrackingSwitchIsOnShow) {
    Ref<TrackingMediator> mediator = Mediator();
    // Called for its effect alone: the container has to exist, or the switch would be shown as a
    // toast and there would be no dialog to hold the loss back.
    Dialogs();
    TrackingModeMediator::ShowSwitchSlamDialog(TrackingHome::TRACKING_3DOF, "tip_tracking_3dof_on");
    Lose();
    EXPECT_EQ(mediator->trackingState(), State::READY) << "the switch's own dialog speaks";
    EXPECT_EQ(mediator->dialogId(), 0);
    Dialogs()->CloseDialog(TrackingModeMediator::DialogID());
    Seconds(0.5f);

    Lose(LostTrackingReason::ENTER_VRMODE);
    EXPECT_EQ(mediator->dialogId(), 0) << "VR mode is no loss";
    // No frame has passed since the VR mode reason was set, so it is replaced before any time
    // could be counted for it.
    Lose();
    EXPECT_EQ(mediator->trackingState(), State::LOST);
    Ref<BaseDialog> resuming = Open(mediator->dialogId());
    ASSERT_TRUE(resuming);
    EXPECT_EQ(resuming->MessageText(), "dialog_tracking_resuming_message");
    EXPECT_EQ(static_cast<bool>(resuming.As<AlertDialog_Common>()), GetParam());
    Lose();
    EXPECT_EQ(Open(mediator->dialogId()), resuming) << "one dialog per loss";

    // Eight seconds stay under the ten-second limit, so this recovery still finds the resuming
    // dialog open.
    Seconds(8.0f);
    Regain();
    EXPECT_EQ(mediator->trackingState(), State::READY);
    Seconds(0.5f);
    // The Ref may already be empty once its dialog has been destroyed; -1 then serves as an id
    // that finds nothing.
    EXPECT_FALSE(Open(resuming ? resuming->id : -1));
}

// Follow mode 0 is the six-degree mode and 1 the three-degree one. The checks at 9.9 s and 10.1 s
// enclose the limit. In mode 0 the same dialog then changes its message and stays for about 2 s
// more: still open at 11.9 s, gone at 12.2 s. In modes 1 and 2 it is already closed at 10.1 s and
// the mode is kept.
TEST_P(TrackingAlertsTest, TenSecondsLostInSixDofFallBackToThreeDofAndOtherModesJustClose) {
    for (int followMode : {0, 1, 2}) {
        SCOPED_TRACE(followMode);
        SharedSettings::SetFollowMode(followMode, false);
        Ref<TrackingMediator> mediator = Mediator();
        Lose();
        const int id = mediator->dialogId();
        Seconds(9.9f);
        ASSERT_TRUE(Open(id));
        EXPECT_EQ(Open(id)->MessageText(), "dialog_tracking_resuming_message");
        Seconds(0.2f);
        EXPECT_EQ(mediator->trackingState(), State::LOST_EXCEED_LIMIT);
        if (followMode == 0) {
            EXPECT_EQ(SharedSettings::FollowMode(), 1);
            ASSERT_TRUE(Open(id));
            EXPECT_EQ(Open(id)->MessageText(), "dialog_tracking_low_quality_message");
            if (GetParam()) {
                EXPECT_EQ(Open(id).As<AlertDialog_Common>()->m_IconPath, TrackingMediator::LOW_QUALITY_ICON);
            }
            Seconds(1.8f);
            EXPECT_TRUE(Open(id));
            Seconds(0.3f);
        } else {
            EXPECT_EQ(SharedSettings::FollowMode(), followMode);
        }
        EXPECT_FALSE(Open(id));
        Seconds(1.0f);
        Regain();
        EXPECT_EQ(mediator->trackingState(), State::READY) << "regained after 11 s";
        // The tracking events are static, so a mediator left over from this round would answer the
        // next round's loss as well.
        engine::Object::Destroy(mediator->sceneObject());
        Seconds(0.5f);
    }
}

// The ten seconds are counted by the mediator, not by the dialog, so the mode still changes when
// the resuming dialog is gone. 1 s and 9.5 s make 10.5 s, just past the limit.
TEST_P(TrackingAlertsTest, TheFallBackToThreeDofComesAlsoWhenTheResumingDialogWasPushedAside) {
    Ref<TrackingMediator> mediator = Mediator();
    Lose();
    const int id = mediator->dialogId();
    ASSERT_TRUE(Open(id));
    // With a timeout of 0 this dialog does not close by itself: it is still open 10.5 s later and
    // has to be closed by id.
    Ref<MessageDialog> other =
        MessageDialog::Builder().SetMessage("other").SetPriority(DialogPriority::PRIORITY_7).SetAliveTimeout(0.0f).Create();
    ASSERT_TRUE(other);
    Seconds(1.0f);
    ASSERT_FALSE(Open(id)) << "the other dialog took the resuming one's place";
    Seconds(9.5f);
    EXPECT_EQ(mediator->trackingState(), State::LOST_EXCEED_LIMIT);
    EXPECT_EQ(SharedSettings::FollowMode(), 1);
    EXPECT_EQ(Open(other->id), other) << "the other dialog is left alone";
    Dialogs()->CloseDialog(other->id);
    engine::Object::Destroy(mediator->sceneObject());
    Seconds(0.5f);
}

// No event is raised here: the mediator finds the reason by itself from frame to frame. Entering
// VR mode asks the home for the three-degree mode once, with the tip; leaving it asks for nothing,
// so the list keeps its single entry.
TEST_P(TrackingAlertsTest, TheGlassesVrModeIsFollowedAfterTwoSecondsOfItsReason) {
    ASSERT_TRUE(Mediator());
    ZVFrame::SetLostTrackingReason(LostTrackingReason::ENTER_VRMODE);
    Seconds(1.9f);
    EXPECT_FALSE(SharedSettings::VRMode());
    Seconds(0.2f);
    EXPECT_TRUE(SharedSettings::VRMode());
    EXPECT_EQ(m_Switches, (std::vector<std::pair<int, bool>>{{TrackingHome::TRACKING_3DOF, true}}));
    EXPECT_EQ(m_Log.Count(engine::LogType::Error, "[TrackingMediator] CheckVRMode: ENTER_VRMODE"), 1);

    // Out of VR mode: 2 s gathered over interruptions, INITIALIZING pausing the count.
    ZVFrame::SetLostTrackingReason(LostTrackingReason::NONE);
    // 1 s and 1.1 s of NONE make 2.1 s. Had the 3 s of INITIALIZING counted, VR mode would have
    // ended during them; had they cleared the count, 1.1 s would not have been enough.
    Seconds(1.0f);
    ZVFrame::SetLostTrackingReason(LostTrackingReason::INITIALIZING);
    Seconds(3.0f);
    EXPECT_TRUE(SharedSettings::VRMode());
    ZVFrame::SetLostTrackingReason(LostTrackingReason::NONE);
    Seconds(1.1f);
    EXPECT_FALSE(SharedSettings::VRMode());
    EXPECT_EQ(m_Log.Count(engine::LogType::Error, "[TrackingMediator] CheckVRMode: set VRMode as false"), 1);
    EXPECT_EQ(m_Switches.size(), 1u);
}

// The result comes after 0.5 s for 0DOF although tracking is still initializing, after the full 10
// s for 6DOF because tracking never settles here, and after 1 s for 3DOF with tracking settled
// from the start.
TEST_P(TrackingAlertsTest, ASwitchShowsItsTipUntilTrackingSettlesOrItsLimitThenItsResult) {
    struct Case {
        int mode;
        LostTrackingReason reason;
        // Seconds from the dialog being visible to its result text.
        float resultBy;
        const char* result;
        // Seconds the result stays before the dialog closes. For 0DOF that is 0.5 + 3.5 = 4 s in
        // all, checked as open at 3.9 s and closed at 4.2 s.
        float closeDelay;
    };
    for (const Case& c : {Case{TrackingHome::TRACKING_0DOF, LostTrackingReason::INITIALIZING, 0.5f, "tip_tracking_0dof_on", 3.5f},
                          Case{TrackingHome::TRACKING_6DOF, LostTrackingReason::INITIALIZING, 10.0f, "tip_tracking_6dof_on", 2.0f},
                          Case{TrackingHome::TRACKING_3DOF, LostTrackingReason::NONE, 1.0f, "tip_tracking_3dof_on", 2.0f}}) {
        SCOPED_TRACE(c.result);
        Dialogs();
        ZVFrame::SetLostTrackingReason(c.reason);
        // The key passed in is none of the texts expected below: the dialog opens with the general
        // switch message, and its result follows from the mode.
        TrackingModeMediator::ShowSwitchSlamDialog(c.mode, "key");
        Ref<BaseDialog> dialog = Dialogs()->GetDialogByLabel<BaseDialog>(TrackingModeMediator::DIALOG_LABEL);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->id, TrackingModeMediator::DialogID());
        EXPECT_EQ(dialog->Priority(), DialogPriority::PRIORITY_2);
        EXPECT_EQ(dialog->MessageText(), "tip_tracking_switch");
        TrackingModeMediator::ShowSwitchSlamDialog(c.mode, "key");
        EXPECT_EQ(Dialogs()->pendingCount(), 0u) << "not twice";
        // Its clock runs from when its view is on show, after the fade-in.
        while (!dialog->IsVisible()) m_Host.Step(0.05f);
        Seconds(c.resultBy - 0.1f);
        EXPECT_EQ(dialog->MessageText(), "tip_tracking_switch");
        Seconds(0.2f);
        EXPECT_EQ(dialog->MessageText(), c.result);
        // The look at the result came 0.1 s after it was due, so this wait ends 0.1 s before the
        // close and the next one 0.2 s after it.
        Seconds(c.closeDelay - 0.2f);
        EXPECT_TRUE(Open(dialog->id));
        Seconds(0.3f);
        EXPECT_FALSE(Open(dialog ? dialog->id : -1));
        Seconds(0.5f);
    }
}

// Default() is asked instead of Dialogs(), since Instance() would bring about the very container
// whose absence is tested. The toast leaves no dialog id and no mediator behind.
TEST_P(TrackingAlertsTest, WithoutAContainerTheSwitchTipIsAToast) {
    ASSERT_FALSE(DialogContainer::Default());
    TrackingModeMediator::ShowSwitchSlamDialog(TrackingHome::TRACKING_3DOF, "tip_tracking_3dof_on");
    EXPECT_TRUE(HomeHUDToast::IsShowing());
    EXPECT_EQ(TrackingModeMediator::DialogID(), 0);
    EXPECT_FALSE(engine::Object::FindObjectOfType<TrackingModeMediator>());
}

// The parameter is the value of the common design flag, so false runs as Classic and true as
// Common.
INSTANTIATE_TEST_SUITE_P(Designs, TrackingAlertsTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Common" : "Classic"; });

}  // namespace
}  // namespace dirudu
