/*
 * Drives a LaserLostMonitor by hand through laser poses, elapsed time and phone rotations, and
 * checks when its help opens and how the wish not to see it again is kept. SetUp() builds a head
 * with a camera and hands it to the session manager; Aim() then places the laser against that
 * view, and Turn() sets the rotation that the freezing check samples. Time reaches the monitor as
 * the seconds passed to CheckLaserLost() or as host frames. The design flag, input states, pose
 * tracker and persistence are global, so TearDown() puts them back or clears them.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/tests/support/TempFolder.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Toggle.h"
#include "foundation/tests/support/LogCapture.h"
#include "framework/persistence/DataPersistence.h"
#include "framework/persistence/LocalFilePersistence.h"
#include "framework/settings/AppSettings.h"
#include "home/dialogs/AlertDialog.h"
#include "home/dialogs/AlertDialog_Common.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/DialogTemplates.h"
#include "home/dialogs/monitors/LaserLostMonitor.h"
#include "sdk/core/ZVHMDPoseTracker.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/input/ZVInput.h"

namespace dirudu {
namespace {

using engine::Quaternion;
using engine::Ref;
using engine::Vector3;

// A head at the origin looking along +z with a 60-degree camera, a laser that starts at the head,
// a store in a temporary folder and frames of 0.05 s.
class LaserLostMonitorTest : public ::testing::Test {
protected:
    void SetUp() override {
        DialogTemplates::Register();
        DataPersistence::SetPersistence(std::make_unique<LocalFilePersistence>((m_Folder.path / "store").string()));
        // Saved before a test runs because Monitor() overwrites this global flag.
        m_CommonDesign = AppSettings::UseCommonDesign();
        Ref<engine::SceneObject> rig = engine::SceneObject::Create("Rig");
        Ref<ZVHMDPoseTracker> tracker = rig->AddComponent<ZVHMDPoseTracker>();
        m_Head = engine::SceneObject::Create("CenterAnchor", rig->transform())->transform();
        Ref<engine::Camera> camera = engine::SceneObject::Create("Left", m_Head)->AddComponent<engine::Camera>();
        // Half of 60 degrees is 30, so whichever axis the angle spans, a laser 40 degrees down
        // from the head is out of view while one 20 degrees to the right is in it.
        camera->SetFieldOfView(60.0f);
        camera->SetAspect(16.0f / 9.0f);
        tracker->centerAnchor = m_Head;
        tracker->leftCamera = camera;
        ZVSessionManager::Instance().SetHMDPoseTracker(tracker);
        m_Laser = engine::SceneObject::Create("Laser")->transform();
        ZVInput::Reset();
    }
    // Runs before the fixture's members are destroyed, so the persistence lets go of its store
    // while the temporary folder still exists, and the session manager drops the tracker while the
    // host is still alive.
    void TearDown() override {
        ZVInput::Reset();
        ZVSessionManager::Instance().SetHMDPoseTracker({});
        AppSettings::UseCommonDesign() = m_CommonDesign;
        DataPersistence::SetPersistence(nullptr);
    }
    // Sets the design before the component exists and runs one frame before handing it back, so
    // whatever the monitor reads while starting up already sees the chosen design. The flag stays
    // set after the return.
    Ref<LaserLostMonitor> Monitor(bool commonDesign) {
        AppSettings::UseCommonDesign() = commonDesign;
        Ref<LaserLostMonitor> monitor = engine::SceneObject::Create("LaserLost")->AddComponent<LaserLostMonitor>();
        m_Host.Step(0.05f);
        return monitor;
    }
    // The laser's ray leaves along its forward axis, which LookRotation() lines up with the
    // direction.
    void Aim(const Vector3& from, const Vector3& direction) {
        m_Laser->SetPositionAndRotation(from, Quaternion::LookRotation(direction));
    }
    // The rotation is absolute: a turn to 10 degrees followed by one to 12 is a change of 2.
    static void Turn(const Quaternion& rotation) {
        ZVInput::States()[ZVInput::GetStateIndex(ZVInput::DomainHand())].rotation = rotation;
    }
    static Ref<DialogContainer> Dialogs() { return DialogContainer::Instance(); }

    engine::Host m_Host;
    testing::LogCapture m_Log;
    engine::testing::TempFolder m_Folder;
    Ref<engine::Transform> m_Head;
    Ref<engine::Transform> m_Laser;
    bool m_CommonDesign = false;
};

// What counts is where the ray goes, not where it starts. From (3, 0, 2) pointing left it crosses
// the head's axis at (0, 0, 2), two units ahead, and is in sight; pointing right from the same
// spot it moves ever further from the view.
TEST_F(LaserLostMonitorTest, ALaserIsInSightWhenItsRayMeetsTheView) {
    Ref<LaserLostMonitor> monitor = Monitor(true);
    struct Case {
        const char* name;
        Vector3 from, direction;
        bool inSight;
    };
    for (const Case& c : {Case{"ahead", Vector3::zero, Vector3::forward, true},
                          Case{"20 degrees right", Vector3::zero, Quaternion::Euler(0, 20, 0) * Vector3::forward, true},
                          Case{"behind", Vector3::zero, Vector3::back, false},
                          Case{"40 degrees down", Vector3::zero, Quaternion::Euler(40, 0, 0) * Vector3::forward, false},
                          Case{"from the side across the view", Vector3(3, 0, 2), Vector3::left, true},
                          Case{"from the side away from it", Vector3(3, 0, 2), Vector3::right, false}}) {
        SCOPED_TRACE(c.name);
        Aim(c.from, c.direction);
        EXPECT_EQ(monitor->IsLaserInSight(*m_Laser), c.inSight);
    }
}

// The timer counts down from LASER_LOST_MAX_DURATION and the help opens once it has dropped below
// zero. Fifteen calls of 1 s bring it to exactly 0, which is not enough; the further 0.1 s is.
TEST_F(LaserLostMonitorTest, FifteenSecondsOutOfViewAndOffTheHeadOpenTheHelpOncePerLoss) {
    Ref<LaserLostMonitor> monitor = Monitor(true);
    Aim(Vector3::zero, Vector3::back);
    for (int i = 0; i < 15; ++i) monitor->CheckLaserLost(*m_Laser, 1.0f);
    EXPECT_FALSE(Dialogs()->GetDialogByLabel<LaserLostDialog_Common>(LaserLostMonitor::DIALOG_LABEL));
    monitor->CheckLaserLost(*m_Laser, 0.1f);
    Ref<LaserLostDialog_Common> help = Dialogs()->GetDialogByLabel<LaserLostDialog_Common>(LaserLostMonitor::DIALOG_LABEL);
    ASSERT_TRUE(help);
    EXPECT_EQ(m_Log.Count(engine::LogType::Log, "[HomeVirtualController] Show Laser Reset Tip"), 1);
    // The largest float marks a loss already reported. Taking a second from it changes nothing at
    // that magnitude, so the thirty calls below cannot run it down.
    EXPECT_EQ(monitor->laserLostTimer(), std::numeric_limits<float>::max());
    help->Close();
    m_Host.Step(0.5f);
    for (int i = 0; i < 30; ++i) monitor->CheckLaserLost(*m_Laser, 1.0f);
    EXPECT_FALSE(Dialogs()->GetDialogByLabel<LaserLostDialog_Common>(LaserLostMonitor::DIALOG_LABEL))
        << "closed unanswered, it waits for the laser to come back";

    // 40 degrees down is out of view but near the head's direction: the timer stands.
    Aim(Vector3::zero, Vector3::forward);
    // One look at the laser in view restores the full duration and arms the monitor for another
    // loss.
    monitor->CheckLaserLost(*m_Laser, 1.0f);
    EXPECT_EQ(monitor->laserLostTimer(), LaserLostMonitor::LASER_LOST_MAX_DURATION);
    Aim(Vector3::zero, Vector3::back);
    monitor->CheckLaserLost(*m_Laser, 5.0f);
    Aim(Vector3::zero, Quaternion::Euler(40, 0, 0) * Vector3::forward);
    monitor->CheckLaserLost(*m_Laser, 5.0f);
    // 15 s less the 5 s spent pointing backwards; the 5 s at 40 degrees down neither count nor
    // restore the timer.
    EXPECT_FLOAT_EQ(monitor->laserLostTimer(), 10.0f);

    // A second loss while the help shows opens no second one.
    Aim(Vector3::zero, Vector3::back);
    // 10 - 11 is below zero, so this single call opens the help for the second time.
    monitor->CheckLaserLost(*m_Laser, 11.0f);
    ASSERT_TRUE(Dialogs()->GetDialogByLabel<LaserLostDialog_Common>(LaserLostMonitor::DIALOG_LABEL));
    monitor->CallLaserLostHelpMenu();
    EXPECT_EQ(Dialogs()->pendingCount(), 0u);
    // Two losses and the direct call make three: the line is logged even when the help is already
    // open and no other dialog is made.
    EXPECT_EQ(m_Log.Count(engine::LogType::Log, "[HomeVirtualController] Show Laser Reset Tip"), 3);
}

// The still samples need not follow one another. Ten at the identity are counted, the turn to 10
// degrees leaves that count alone but becomes the rotation to compare with, and the next sample at
// 10 degrees is the eleventh, which freezes the check.
TEST_F(LaserLostMonitorTest, ThePhoneLyingStillFreezesTheCheckUntilItTurnsByMoreThanThreeDegrees) {
    Ref<LaserLostMonitor> monitor = Monitor(true);
    Turn(Quaternion::identity);
    for (int i = 0; i < 10; ++i) monitor->UpdateLaserFreezingState();
    Turn(Quaternion::Euler(0, 10, 0));
    monitor->UpdateLaserFreezingState();
    EXPECT_FALSE(monitor->laserFreezing()) << "a turn neither freezes nor resets the count";
    monitor->UpdateLaserFreezingState();
    EXPECT_TRUE(monitor->laserFreezing()) << "the eleventh still sample";

    Aim(Vector3::zero, Vector3::back);
    // Forty seconds would be more than enough to open the help, yet a frozen check takes nothing
    // off the timer.
    for (int i = 0; i < 40; ++i) monitor->CheckLaserLost(*m_Laser, 1.0f);
    EXPECT_EQ(monitor->laserLostTimer(), LaserLostMonitor::LASER_LOST_MAX_DURATION);
    Turn(Quaternion::Euler(0, 12, 0));
    monitor->UpdateLaserFreezingState();
    EXPECT_TRUE(monitor->laserFreezing()) << "2 degrees is still";
    // While frozen, a turn beyond the limit does clear the count, unlike the turn made before
    // freezing. That is why the ten samples that follow are not enough.
    Turn(Quaternion::Euler(0, 16, 0));
    monitor->UpdateLaserFreezingState();
    EXPECT_FALSE(monitor->laserFreezing());
    for (int i = 0; i < 10; ++i) monitor->UpdateLaserFreezingState();
    EXPECT_FALSE(monitor->laserFreezing()) << "counted again from the start";

    // The sampling runs by itself every 0.2 s.
    for (int i = 0; i < 6; ++i) m_Host.Step(0.05f);
    // Those six frames make 0.3 s, room for at least one sample of the monitor's own, and one is
    // all that was lacking after the ten taken by hand.
    EXPECT_TRUE(monitor->laserFreezing());
}

// The same wish has two lifetimes: the common design holds it in the monitor and leaves the store
// untouched, while the classic one writes it under IGNORE_KEY, where a later classic monitor reads
// it.
TEST_F(LaserLostMonitorTest, NotSeeingTheHelpAgainLastsTheRunInTheCommonDesignAndForGoodInTheClassic) {
    DataPersistence::Set<bool>(LaserLostMonitor::IGNORE_KEY, true);
    EXPECT_FALSE(Monitor(true)->shouldIgnoreLaserLost()) << "the stored wish is not read in the common design";
    EXPECT_TRUE(Monitor(false)->shouldIgnoreLaserLost());
    // Cleared so that the classic monitors created further down do not start out ignoring the
    // loss.
    DataPersistence::Set<bool>(LaserLostMonitor::IGNORE_KEY, false);

    Ref<LaserLostMonitor> common = Monitor(true);
    common->CallLaserLostHelpMenu();
    Ref<LaserLostDialog_Common> help = Dialogs()->GetDialogByLabel<LaserLostDialog_Common>(LaserLostMonitor::DIALOG_LABEL);
    ASSERT_TRUE(help);
    m_Host.Step(0.3f);
    help->OnClickDontShowAgainButton();
    EXPECT_TRUE(common->shouldIgnoreLaserLost());
    EXPECT_FALSE(DataPersistence::Get<bool>(LaserLostMonitor::IGNORE_KEY, false));
    // Gives the closed help time to go, as GetCurrentDialog() below has to return the classic
    // alert.
    m_Host.Step(0.5f);

    // The unticked round has to come first: the ticked one stores true, which the next classic
    // monitor would read at its start.
    for (bool ticked : {false, true}) {
        SCOPED_TRACE(ticked);
        Ref<LaserLostMonitor> classic = Monitor(false);
        Aim(Vector3::zero, Vector3::back);
        classic->CheckLaserLost(*m_Laser, 5.0f);
        classic->CallLaserLostHelpMenu();
        Ref<AlertDialog> alert = Dialogs()->GetCurrentDialog().As<AlertDialog>();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->m_ToggleTxt->text(), "dialog_laser_lost_tip_checkbox");
        m_Host.Step(0.3f);
        alert->m_Toggle->SetIsOn(ticked);
        alert->OnClickConfirmButton();
        EXPECT_EQ(classic->shouldIgnoreLaserLost(), ticked);
        EXPECT_EQ(DataPersistence::Get<bool>(LaserLostMonitor::IGNORE_KEY, false), ticked);
        // Confirming without the tick restores the full 15 s for another loss; with it the timer
        // stays at the 10 s left after the 5 s above, as the loss is ignored from now on.
        EXPECT_EQ(classic->laserLostTimer(), ticked ? 10.0f : LaserLostMonitor::LASER_LOST_MAX_DURATION);
        m_Host.Step(0.5f);
    }
}

}  // namespace
}  // namespace dirudu
