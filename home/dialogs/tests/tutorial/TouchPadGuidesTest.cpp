/*
 * Plays the touch-pad lessons by invoking the buttons' and windows' events directly and by writing
 * scale rates and distances into the movable window, then running frames so that the guides
 * notice. Most tests build a guide from its template with Make and read its flags to see which
 * stage has counted. A guide measures a change against a reference value that moves on with the
 * stages, so the order of the values in a test matters. The lesson's end shows as a pending step,
 * held by the tutorial's manager for the full lesson and by the guide itself for the short one.
 * The last test runs the full lesson inside a loaded tutorial instead of on its own.
 */
#include "home/dialogs/tutorial/guides/TouchPadGuides.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "engine/ui/controls/Button.h"
#include "foundation/tests/support/LogCapture.h"
#include "home/dialogs/tests/support/EmulatedControllerFixture.h"
#include "home/dialogs/tests/tutorial/TutorialFixture.h"
#include "home/dialogs/tutorial/CreatePrefabNode.h"
#include "home/dialogs/tutorial/TutorialTemplates.h"
#include "home/dialogs/tutorial/TutorialTriggerManager.h"
#include "sdk/input/MoveablePhysicsObject.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/providers/EditorControllerProvider.h"
#include "sdk/input/tests/support/InputFixture.h"
#include "tween/DelayedCall.h"

namespace dirudu {
namespace {

using engine::Ref;

// The touch-pad guides from their templates, on the emulated controller; the tutorial's pending
// step is their report.
class TouchPadGuidesTest : public testing::EmulatedControllerFixture {
protected:
    void SetUp() override {
        EmulatedControllerFixture::SetUp();
        Frames(2);
        TutorialTemplates::Register();
    }
    void TearDown() override {
        // The button state is set through a static call and the manager is a singleton, so both
        // are put back here. A button left down or a step left pending could otherwise be seen by
        // the next test.
        EditorControllerProvider::SetControllerButtonState(ControllerButton::HOME, 0);
        TutorialTriggerManager::Instance().KillNextTween();
        InputFixture::TearDown();
    }
    template <class Guide>
    static Ref<Guide> Make(const char* name) {
        // The guide may sit below the template's root, hence the search through the children. An
        // unknown template gives an empty Ref, so callers assert the result before using it.
        Ref<engine::SceneObject> object = engine::Templates::Instantiate(std::string("Prefabs/Public/") + name);
        return object ? object->GetComponentInChildren<Guide>() : Ref<Guide>();
    }
    static bool StepPending() { return TutorialTriggerManager::Instance().NextTween.IsActive(); }
    void HoldHome(int frames) {
        // The frames after the release let the guide see the button go up before the caller looks
        // at the outcome.
        EditorControllerProvider::SetControllerButtonState(ControllerButton::HOME, 1);
        Frames(frames);
        EditorControllerProvider::SetControllerButtonState(ControllerButton::HOME, 0);
        Frames(2);
    }
    // The first window opened from the icon, dropped and held again: the swipe lesson runs.
    static void ToSwipeLesson(TouchePadOperateGuide& guide) {
        // The order carries the lesson: the first hold and drop turn scaling on, and only the
        // second hold sets m_IsUp, with which the scale stages begin to count.
        guide.m_FirstIconBtn->onClick().Invoke();
        guide.m_Interactive->OnSelected.Invoke();
        guide.m_Interactive->OnDeselected.Invoke();
        guide.m_Interactive->OnSelected.Invoke();
    }
    // One frame with the window's scale rate or distance at a value.
    void Scale(TouchePadOperateGuide& guide, float rate) {
        // Writing the rate alone changes no flag; the guide compares it with its reference in the
        // frame that follows.
        guide.m_MovablePhy->CurrentScaleRate = rate;
        Frames(1);
    }
    void Distance(TouchePadOperateGuide& guide, float distance) {
        guide.m_MovablePhy->SetControlZDistance(distance);
        Frames(1);
    }
};

// The limits are 0.3 for the scale rate and 0.7 for the distance, tried in both directions. A
// change equal to the limit must not count, while one larger by 0.01 must.
TEST_F(TouchPadGuidesTest, AStageCountsOnlyStrictlyBeyondItsStep) {
    struct Case {
        bool distance;
        float change;
        bool counts;
    };
    for (const Case& c : {Case{false, 0.3f, false}, Case{false, 0.31f, true}, Case{false, -0.3f, false}, Case{false, -0.31f, true},
                          Case{true, 0.7f, false}, Case{true, 0.71f, true}, Case{true, -0.7f, false}, Case{true, -0.71f, true}}) {
        Ref<TouchePadOperateGuide> guide = Make<TouchePadOperateGuide>("TouchePadOperateGuide");
        ASSERT_TRUE(guide);
        ToSwipeLesson(*guide.Get());
        EXPECT_TRUE(guide->m_IsUp);
        EXPECT_TRUE(guide->m_MovablePhy->enableScale) << "the drop turned scaling on";
        EXPECT_FALSE(guide->m_MovablePhy->enableFarAndNear);
        // Values as the wearer reads them: 1.5 to 2.2 is a change of 0.7.
        const float start = 1.5f;
        if (!c.distance) {
            // Replacing the guide's reference makes the change exactly the one in the case,
            // whatever rate the template starts with.
            guide->m_OriginalScale = start;
            Scale(*guide.Get(), start + c.change);
            EXPECT_EQ(guide->m_IsLarger || guide->m_IsSmaller, c.counts) << c.change;
            EXPECT_EQ(guide->m_IsLarger, c.counts && c.change > 0) << c.change;
        } else {
            // Shrinking is measured from the rate at which growing counted: 1.31 down to 1.0 is
            // 0.31, just beyond 0.3. Measured from a start of 1.0 it would be no change at all.
            Scale(*guide.Get(), 1.31f);
            Scale(*guide.Get(), 1.0f);
            ASSERT_TRUE(guide->m_IsLarger && guide->m_IsSmaller) << "growing then shrinking in one hold counts both";
            // With both scale stages done the window changes mode: distance on, scaling off. The
            // distance cases can't be reached without this.
            EXPECT_TRUE(guide->m_MovablePhy->enableFarAndNear);
            EXPECT_FALSE(guide->m_MovablePhy->enableScale);
            // Both the window's distance and the guide's reference are set to 1.5 with no frame in
            // between, so the guide never sees a difference between them and only the next call is
            // a change.
            guide->m_MovablePhy->SetControlZDistance(start);
            guide->m_MovableZ = start;
            // In single precision 1.5f + 0.7f is stored as about 2.20000005, and taking 1.5 off
            // again leaves about 0.70000005, a little more than 0.7f. The case of exactly 0.7
            // therefore expects a comparison that allows for rounding.
            Distance(*guide.Get(), start + c.change);
            EXPECT_EQ(guide->m_IsFather || guide->m_IsCloser, c.counts) << c.change;
            EXPECT_EQ(guide->m_IsFather, c.counts && c.change > 0) << c.change;
        }
        // The whole template goes, from its root, and the frame lets the destruction happen before
        // the next case builds its own guide.
        engine::Object::Destroy(guide->sceneObject()->transform()->root()->sceneObject());
        Frames(1);
    }
}

TEST_F(TouchPadGuidesTest, TheFullLessonRunsToTheSecondWindowAndMovesOnThreeSecondsAfterItsPlacing) {
    Ref<TouchePadOperateGuide> guide = Make<TouchePadOperateGuide>("TouchePadOperateGuide");
    ASSERT_TRUE(guide);
    EXPECT_TRUE(guide->m_IconGroupPanel->activeSelf());
    EXPECT_FALSE(guide->m_MoveRoot->activeSelf());
    EXPECT_FALSE(guide->m_SecondIconBtn->sceneObject()->activeSelf());
    ToSwipeLesson(*guide.Get());
    EXPECT_FALSE(guide->m_IconGroupPanel->activeSelf());
    EXPECT_TRUE(guide->m_MoveRoot->activeSelf());

    // The home button before the swipe lesson's end opens no panel.
    HoldHome(3);
    EXPECT_FALSE(guide->m_IconGroupPanel->activeSelf());

    // Here the window shrinks before it grows, the reverse of the order used in the stage test;
    // this guide accepts either. The second value is 0.4 above the first.
    Scale(*guide.Get(), 0.6f);
    Scale(*guide.Get(), 1.0f);
    // The mode changes in the previous frame; one more lets the labels catch up with it.
    Frames(1);
    EXPECT_TRUE(guide->m_FarTextObj->activeSelf()) << "the distance labels follow the distance mode";
    EXPECT_FALSE(guide->m_LagerTextObj->activeSelf());
    const float z = guide->m_MovablePhy->ControlZDistance();
    // The distance falls by 0.8 and then rises by 1.0, from z - 0.8 to z + 0.2. Against the
    // starting z the rise would be only 0.2, too little to count, so this also shows that the
    // reference moved.
    Distance(*guide.Get(), z - 0.8f);
    Distance(*guide.Get(), z + 0.2f);
    ASSERT_TRUE(guide->m_IsFather && guide->m_IsCloser);
    EXPECT_TRUE(guide->m_IsOpenNewMove);
    EXPECT_FALSE(guide->m_IsUp) << "the window may be dropped now";
    EXPECT_TRUE(guide->m_FrameMove->m_IsForceState);
    guide->m_Interactive->OnDeselected.Invoke();
    EXPECT_FALSE(guide->m_MoveTipObj->activeSelf());

    // The home lesson: the panel with the second icon, the window pushed behind it.
    const engine::Vector3 before = guide->m_Interactive->transform()->position();
    // The same press that did nothing earlier now opens the panel, since all four directions have
    // counted and the window has been dropped.
    HoldHome(3);
    EXPECT_TRUE(guide->m_IconGroupPanel->activeSelf());
    EXPECT_TRUE(guide->m_SecondIconBtn->sceneObject()->activeSelf());
    EXPECT_FALSE(guide->m_FirstIconBtn->sceneObject()->activeSelf());
    // The window travels to its new depth over several frames, so the check waits and allows 0.02.
    // Only the depth is meant to change; x has to stay where the wearer left it.
    Frames(60);
    const engine::Vector3 after = guide->m_Interactive->transform()->position();
    EXPECT_NEAR(after.z, guide->m_IconGroupPanel->transform()->position().z + 0.2f, 0.02f);
    EXPECT_FLOAT_EQ(after.x, before.x);

    guide->m_SecondIconBtn->onClick().Invoke();
    EXPECT_TRUE(guide->m_NewObjInter->sceneObject()->activeSelf());
    EXPECT_TRUE(guide->m_MoveTipObjNew->activeSelf());
    // Opening the second window must not schedule anything; the step belongs to the drop that
    // follows.
    EXPECT_FALSE(StepPending());
    guide->m_NewObjInter->OnDeselected.Invoke();
    EXPECT_FALSE(guide->m_MoveTipObjNew->activeSelf());
    ASSERT_TRUE(StepPending());
    EXPECT_FLOAT_EQ(TutorialTriggerManager::Instance().NextTween.Delay(), 3.0f);
    // The guide keeps a handle to the step it scheduled. That it is the manager's own pending
    // tween is what lets the guide recognise its step when it is destroyed.
    EXPECT_TRUE(TutorialTriggerManager::Instance().NextTween == guide->ScheduledStep());
}

// The first round leaves the guide's step in place and expects it to go with the guide. The second
// replaces it with a step of 4 s, which must survive because it is no longer the guide's.
TEST_F(TouchPadGuidesTest, DestroyingTheGuideDropsOnlyTheStepItScheduled) {
    for (const bool replaced : {false, true}) {
        Ref<TouchePadOperateGuide> guide = Make<TouchePadOperateGuide>("TouchePadOperateGuide");
        ASSERT_TRUE(guide);
        // The second icon's button works without the lessons before it, which makes this the
        // shortest way to a scheduled step.
        guide->m_SecondIconBtn->onClick().Invoke();
        guide->m_NewObjInter->OnDeselected.Invoke();
        ASSERT_TRUE(StepPending());
        // The next item schedules its own automatic completion before the guide goes.
        if (replaced) TutorialTriggerManager::Instance().SetNextDelay(4.0f);
        // The handle is taken before the guide goes, so the comparison below proves that the same
        // step is still there and not a new one.
        const tween::Tween pending = TutorialTriggerManager::Instance().NextTween;
        engine::Object::Destroy(guide->sceneObject()->transform()->root()->sceneObject());
        Frames(2);
        EXPECT_EQ(StepPending(), replaced) << "replaced " << replaced;
        if (replaced) {
            EXPECT_TRUE(TutorialTriggerManager::Instance().NextTween == pending);
        }
        // The surviving step would otherwise still be pending when the test ends or another round
        // begins.
        TutorialTriggerManager::Instance().KillNextTween();
    }
}

TEST_F(TouchPadGuidesTest, TheShortLessonMovesOnOnlyAfterTheDropThatFollowsAllFourDirections) {
    Ref<MoveTouchPadGuide> guide = Make<MoveTouchPadGuide>("MoveTouchPadGuide");
    ASSERT_TRUE(guide);
    guide->m_IconBtn->onClick().Invoke();
    guide->m_Interactive->OnSelected.Invoke();
    guide->m_Interactive->OnDeselected.Invoke();
    EXPECT_FALSE(guide->NextCall().IsActive()) << "the first drop does not move on";
    guide->m_Interactive->OnSelected.Invoke();
    EXPECT_TRUE(guide->m_IsUp);
    // Both values are written before the one frame runs, so a call that repeats one of them
    // changes only the other. The four calls go up to 1.4, down to 1.0, out to 2.3 and back to
    // 1.5.
    const auto set = [&](float rate, float distance) {
        guide->m_MovablePhy->CurrentScaleRate = rate;
        guide->m_MovablePhy->SetControlZDistance(distance);
        Frames(1);
    };
    set(1.4f, 1.5f);
    set(1.0f, 1.5f);
    ASSERT_TRUE(guide->m_MovablePhy->enableFarAndNear);
    set(1.0f, 2.3f);
    set(1.0f, 1.5f);
    ASSERT_TRUE(guide->m_IsDrop);
    EXPECT_FALSE(guide->m_IsUp);
    EXPECT_FALSE(guide->NextCall().IsActive()) << "not while it is still held";
    guide->m_Interactive->OnDeselected.Invoke();
    ASSERT_TRUE(guide->NextCall().IsActive());
    // Its step is a delayed call of its own, not the tutorial's pending one.
    EXPECT_FALSE(StepPending());
    // The one-second call must still wait after 54 frames and be gone after 64. The gap leaves
    // room for the exact frame in which it fires.
    Frames(54);
    EXPECT_TRUE(guide->NextCall().IsActive()) << "a second after the drop";
    Frames(10);
    EXPECT_FALSE(guide->NextCall().IsActive());
}

TEST_F(TouchPadGuidesTest, TheHandleTakesItsStagesInOrderAndHoldsEachValue) {
    Ref<TouchePadOperateHandle> handle = Make<TouchePadOperateHandle>("TouchePadOperateHandle");
    ASSERT_TRUE(handle);
    // The capture starts after the template is built, so the counts at the end cover only what the
    // stages log.
    testing::LogCapture log;
    MoveablePhysicsObject& window = *handle->m_MovablePhy.Get();
    EXPECT_FALSE(window.enableFarAndNear);
    const float z = window.ControlZDistance();
    // Returns the rate as it stands after the frame, not the value passed in. The handle writes a
    // held value back, so the difference between the two shows that it refused the change.
    const auto rate = [&](float value) {
        window.CurrentScaleRate = value;
        Frames(1);
        return window.CurrentScaleRate;
    };
    // Shrinking first does nothing: the rate is held at its start until the window has grown.
    EXPECT_FLOAT_EQ(rate(0.2f), 1.0f);
    EXPECT_FALSE(handle->m_IsLarger);
    rate(1.5f);
    EXPECT_FALSE(handle->m_IsLarger) << "0.5 is not more than 0.5";
    rate(1.51f);
    EXPECT_TRUE(handle->m_IsLarger);
    EXPECT_FLOAT_EQ(rate(1.8f), 1.51f) << "after growing, no more growing";
    // Shrinking counts now that growing has: 0.6 is 0.91 below the held 1.51. The same move
    // switches the window from scaling to distance.
    rate(0.6f);
    EXPECT_TRUE(handle->m_IsSmaller);
    EXPECT_TRUE(window.enableFarAndNear);
    EXPECT_FALSE(window.enableScale);
    window.SetControlZDistance(z - 1.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(window.ControlZDistance(), z) << "pulling before pushing is held";
    // From z, 0.71 further away is enough for the first distance stage, and going back to z is
    // then the same 0.71 closer, enough for the second. After that, scaling is turned on again.
    window.SetControlZDistance(z + 0.71f);
    Frames(1);
    EXPECT_TRUE(handle->m_IsFather);
    window.SetControlZDistance(z);
    Frames(1);
    EXPECT_TRUE(handle->m_IsCloser);
    EXPECT_TRUE(window.enableScale);
    // The handle reports its stages at error level. Exactly one line for each shows that a stage
    // isn't taken again in later frames.
    for (const char* line : {"-----------------IsLarger", "-----------------IsSmaller", "-----------------m_IsFather", "-----------------m_IsCloser"})
        EXPECT_EQ(log.Count(engine::LogType::Error, line), 1) << line;
}

TEST_F(TouchPadGuidesTest, TheFrameShowsLargeArrowsWhileTheWindowGrowsAndSmallOnesWhileItShrinks) {
    Ref<TouchePadOperateGuide> guide = Make<TouchePadOperateGuide>("TouchePadOperateGuide");
    ASSERT_TRUE(guide);
    guide->m_FirstIconBtn->onClick().Invoke();
    FrameMove& frame = *guide->m_FrameMove.Get();
    EXPECT_FALSE(frame.LargeShown());
    EXPECT_FALSE(frame.SmallShown());
    // The arrows are tried with the scale state switched on first.
    frame.SetScaleState(true);
    // No frame runs before the checks: the arrows are chosen in the call itself, by whether the
    // new size is above or below the present one. They stay until the frame has grown or shrunk to
    // it.
    frame.SetScale(engine::Vector3(2, 2, 2));
    EXPECT_TRUE(frame.LargeShown());
    EXPECT_FALSE(frame.SmallShown());
    Frames(60);
    EXPECT_FALSE(frame.LargeShown()) << "the arrows go once the frame has its size";
    frame.SetScale(engine::Vector3(1, 1, 1));
    EXPECT_TRUE(frame.SmallShown());
    EXPECT_FALSE(frame.LargeShown());
    // Going to 3 would call for the large arrows; the forced state has to win over that.
    frame.SetIsForceState(true);
    frame.SetScale(engine::Vector3(3, 3, 3));
    EXPECT_FALSE(frame.LargeShown() || frame.SmallShown()) << "no arrows at all when forced";

    // The position's depth follows; x, y and the turn are taken at once.
    const engine::Vector3 start = frame.transform()->position();
    frame.SetPos(engine::Vector3(start.x + 1, start.y + 2, start.z + 3), engine::Quaternion::identity);
    EXPECT_FLOAT_EQ(frame.transform()->position().x, start.x + 1);
    EXPECT_FLOAT_EQ(frame.transform()->position().z, start.z);
    // Depth alone is eased, so right after the call z is still the old one, and it needs these
    // frames to come within 0.02 of start.z + 3.
    Frames(60);
    EXPECT_NEAR(frame.transform()->position().z, start.z + 3, 0.02f);
    EXPECT_FALSE(frame.m_IsFar);
}

TEST_F(TouchPadGuidesTest, AnIconComesForwardUnderTheLaserAndGoesBack) {
    Ref<TouchePadOperateGuide> guide = Make<TouchePadOperateGuide>("TouchePadOperateGuide");
    ASSERT_TRUE(guide);
    IconMove& icon = *guide->m_FirstIconMove.Get();
    const Ref<engine::Transform> item = icon.m_Interactive->transform();
    const engine::Vector3 scale = item->localScale();
    const float z = item->localPosition().z;
    icon.m_Interactive->OnHover.Invoke();
    // The picture's scale is taken at once, before a frame has run, whereas the item around it
    // needs the frames below to reach 1.15 times its size and move 20 units along negative z.
    EXPECT_EQ(icon.m_IconObj->localScale(), icon.m_HoverScale);
    Frames(30);
    EXPECT_NEAR(item->localScale().x, scale.x * 1.15f, 1e-3f);
    EXPECT_NEAR(item->localPosition().z, z - 20.0f, 1e-3f);
    icon.m_Interactive->OnDown.Invoke();
    EXPECT_EQ(icon.m_IconObj->localScale(), icon.m_ClickScale);
    icon.m_Interactive->OnOut.Invoke();
    EXPECT_EQ(icon.m_IconObj->localScale(), icon.m_OutScale);
    // Leaving plays the way back to the size and depth recorded before the hover, so repeated
    // hovers must not add up.
    Frames(30);
    EXPECT_NEAR(item->localScale().x, scale.x, 1e-3f);
    EXPECT_NEAR(item->localPosition().z, z, 1e-3f);
    // The hover animation is built once and played again.
    const tween::Tween built = icon.HoverTween();
    icon.m_Interactive->OnHover.Invoke();
    EXPECT_TRUE(icon.HoverTween() == built);
}

// Each lesson's icon opens its window: the icons go, the window and its tips come.
TEST_F(TouchPadGuidesTest, EveryLessonsIconSwapsItsPanelForTheWindowAndItsTips) {
    // A generic lambda fits all three guides because they share these member names. The icon is
    // passed in since its member differs, and the trace names the guide when a shared check fails.
    const auto open = [this](const auto& guide, const Ref<engine::Button>& icon, const char* name) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(guide->m_TipsText->activeSelf());
        icon->onClick().Invoke();
        EXPECT_FALSE(guide->m_IconGroupPanel->activeSelf());
        EXPECT_TRUE(guide->m_MoveRoot->activeSelf());
        EXPECT_TRUE(guide->m_TipsText->activeSelf());
        EXPECT_TRUE(guide->m_IsFirst) << "the first hold is the icon's";
    };
    const Ref<TouchePadOperateGuide> full = Make<TouchePadOperateGuide>("TouchePadOperateGuide");
    ASSERT_TRUE(full);
    open(full, full->m_FirstIconBtn, "TouchePadOperateGuide");
    const Ref<MoveTouchPadGuide> move = Make<MoveTouchPadGuide>("MoveTouchPadGuide");
    ASSERT_TRUE(move);
    open(move, move->m_IconBtn, "MoveTouchPadGuide");
    const Ref<PickUpAndDropGuide> pickUp = Make<PickUpAndDropGuide>("PickUpAndDropGuide");
    ASSERT_TRUE(pickUp);
    open(pickUp, pickUp->m_IconBtn, "PickUpAndDropGuide");
}

TEST_F(TouchPadGuidesTest, ThePickUpLessonWantsAMoveThenShrinkingThenGrowing) {
    Ref<PickUpAndDropGuide> guide = Make<PickUpAndDropGuide>("PickUpAndDropGuide");
    ASSERT_TRUE(guide);
    MoveablePhysicsObject& window = *guide->m_MovablePhy.Get();
    guide->m_IconBtn->onClick().Invoke();
    // The first hold and drop only turn scaling on; the move is measured afterwards, from
    // m_OriginalPos.
    guide->m_Interactive->OnSelected.Invoke();
    guide->m_Interactive->OnDeselected.Invoke();
    EXPECT_TRUE(window.enableScale);
    const Ref<engine::Transform> moved = guide->m_Interactive->transform();
    // An offset of 70 stays under the limit of 80 and must not count, while 81 must.
    moved->SetLocalPosition(guide->m_OriginalPos + engine::Vector3(70, 0, 0));
    Frames(1);
    EXPECT_FALSE(guide->m_IsMoved) << "up to 80";
    moved->SetLocalPosition(guide->m_OriginalPos + engine::Vector3(81, 0, 0));
    Frames(1);
    EXPECT_TRUE(guide->m_IsMoved);
    // The rate is low enough to count as shrinking, but the window was dropped, so the stage has
    // to wait for the next hold.
    window.CurrentScaleRate = 0.4f;
    Frames(1);
    EXPECT_FALSE(guide->m_IsSmaller) << "not before it is held again";
    guide->m_Interactive->OnSelected.Invoke();
    window.CurrentScaleRate = 1.3f;
    Frames(1);
    EXPECT_FLOAT_EQ(window.CurrentScaleRate, guide->m_OriginalScale) << "no growing before shrinking";
    const float start = guide->m_OriginalScale;
    // This stage needs more than half a unit: 0.51 below the start counts. Going on to 0.6 below
    // is then undone, and the rate returns to the value that counted.
    window.CurrentScaleRate = start - 0.51f;
    Frames(1);
    ASSERT_TRUE(guide->m_IsSmaller);
    window.CurrentScaleRate = start - 0.6f;
    Frames(1);
    EXPECT_FLOAT_EQ(window.CurrentScaleRate, start - 0.51f) << "no shrinking past the stage";
    // Growing is measured from the shrunken rate, so 0.71 is added to start - 0.51 and the result
    // is just 0.2 above the start.
    window.CurrentScaleRate = start - 0.51f + 0.71f;
    Frames(1);
    EXPECT_TRUE(guide->m_IsLarger);
    EXPECT_FALSE(window.enableScale);
    EXPECT_TRUE(window.enableFarAndNear);
    // It never moves the tutorial on by itself.
    guide->m_Interactive->OnDeselected.Invoke();
    Frames(90);
    EXPECT_FALSE(StepPending());

    window.enableFarAndNear = false;
    // The position lies far outside on x and y and has a wrong depth. SetPos brings 900 back to
    // 120 and -300 to -70, and restores the original z. No frame runs in between, so the result is
    // SetPos's own.
    moved->SetLocalPosition(engine::Vector3(900, -300, 5));
    guide->SetPos();
    EXPECT_EQ(moved->localPosition(), engine::Vector3(120, -70, guide->m_OriginalPos.z));
}

}  // namespace
}  // namespace dirudu

namespace dirudu {
namespace {

// The lesson as the shipped node places it, in a running tutorial of two items.
class TouchPadLessonNodeTest : public testing::TutorialFixture {};

// Checks the hand-over between lesson and tutorial: the guide's step must advance the manager to
// the next item, and the guide's later destruction must leave that item's own step alone.
TEST_F(TouchPadLessonNodeTest, TheNodesLessonMovesTheTutorialOnThreeSecondsAfterTheSecondWindowIsPlaced) {
    TutorialTemplates::Register();
    Ref<engine::SceneObject> root = engine::SceneObject::Create("TutorialRoot");
    // The recording views return this transform as the tutorial's root. It is empty until a test
    // sets it, so it is set before the tutorial opens.
    Views().root = root->transform();
    WriteItems({{"touchpad", "lesson"}, {"next", "n2"}});
    // The parameters use single quotes because the attribute around them uses double ones. With
    // the trigger empty and automove false, the node depends on the guide to move on.
    WriteNodes({"ID=\"lesson\" TutorialType=\"CreatePrefabNode\" Param=\"{'name':'TouchePadOperateGuide','automove':'false'}\" Trigger=\"\"",
                ManualNode("n2")});
    WriteTips();
    ASSERT_TRUE(Load());
    Manager().Open();
    ASSERT_TRUE(RunUntil([&] { return RunningId() == "lesson"; }, 5));
    auto node = std::dynamic_pointer_cast<CreatePrefabNode>(Manager().CurrentNode());
    ASSERT_TRUE(node);
    // The node can be running some frames before its template exists, so the prefab is waited for
    // separately.
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(node->CurrentPrefab()); }, 60));
    Ref<TouchePadOperateGuide> guide = node->CurrentPrefab()->GetComponent<TouchePadOperateGuide>();
    ASSERT_TRUE(guide);
    EXPECT_TRUE(guide->m_IconGroupPanel->activeSelf());
    Frames(60);
    EXPECT_EQ(RunningId(), "lesson") << "it waits for the wearer";

    guide->m_SecondIconBtn->onClick().Invoke();
    guide->m_NewObjInter->OnDeselected.Invoke();
    // At 60 frames a second the 3 s are 180 frames. After 170 the lesson must still run, and the
    // 30 more allowed below take the count to 200.
    Frames(170);
    EXPECT_EQ(RunningId(), "lesson") << "not before 3 s";
    ASSERT_TRUE(RunUntil([&] { return RunningId() == "n2"; }, 30));
    // The lesson's template leaves with its node and takes no step of the next item with it.
    Manager().SetNextDelay(2.0f);
    // The Ref reads as empty once its object is destroyed. The wait stops at the first such frame,
    // and the step just scheduled must still be pending then.
    ASSERT_TRUE(RunUntil([&] { return !guide; }, 120));
    EXPECT_TRUE(Manager().NextTween.IsActive());
    Manager().Close();
}

}  // namespace
}  // namespace dirudu
