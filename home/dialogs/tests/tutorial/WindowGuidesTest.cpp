/*
 * Exercises tutorial guide components, first on bare scene objects and then, in the two fixture
 * tests, on window lessons instantiated from their templates beside a running tutorial. Those two
 * share one order: register the templates, write items, nodes and tips, load, open, and wait until
 * n1 runs. The outcome is then read from the id of the running node. Input is simulated by
 * invoking the controls' callbacks directly, and Frames and RunUntil let the delays elapse.
 */
#include "home/dialogs/tutorial/guides/WindowGuides.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/physics/BoxCollider.h"
#include "engine/templates/Templates.h"
#include "engine/ui/controls/Button.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "home/dialogs/tests/tutorial/TutorialFixture.h"
#include "home/dialogs/tutorial/TutorialTemplates.h"
#include "home/shell/tests/RecordingAnalytics.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/MoveablePhysicsObject.h"

namespace dirudu {
namespace {

TEST(WindowGuidesTest, TheGroupPageTakesItsPackageAndTheAddAppLessonReportsItsShowing) {
    engine::Host host;
    engine::Ref<TutorialGroupPageOne> page = engine::SceneObject::Create("Page")->AddComponent<TutorialGroupPageOne>();
    // Starts from a value unlike the one passed later, so a call without "param" that cleared the
    // field would show.
    page->focusPackageName = "com.example.before";
    page->ReceiveParam({{"name", "TutorialGroupPageOne"}});
    EXPECT_EQ(page->focusPackageName, "com.example.before") << "without \"param\" it stays";
    page->ReceiveParam({{"param", "com.example.puzzle"}});
    EXPECT_EQ(page->focusPackageName, "com.example.puzzle");

    auto analytics = std::make_unique<testing::RecordingAnalytics>();
    // Taken before the move below, which leaves the local pointer empty; the events are read
    // through this handle afterwards.
    const auto events = analytics->Events;
    DataAnalysisManager::Install(std::move(analytics));
    // The recorder has to be installed by now, since adding the component is itself what must send
    // the single event.
    engine::SceneObject::Create("Drawer")->AddComponent<AddAppFromDrawer>();
    ASSERT_EQ(events->size(), 1u);
    EXPECT_EQ(events->front().name, "vezaruvuzer_tutorial_add_app");
    DataAnalysisManager::Reset();
}

// The second-window lesson from its template in a running tutorial of three items.
class OpenOtherWindowGuideTest : public testing::TutorialFixture {};

using engine::Vector3;

TEST_F(OpenOtherWindowGuideTest, PlacingTheSecondWindowMovesOnOnceASecondLaterHoweverOftenTheGuideWasEnabled) {
    TutorialTemplates::Register();
    // The third item leaves somewhere to go after n2, so a surplus move would change the running
    // id.
    WriteItems({{"a", "n1"}, {"b", "n2"}, {"c", "n3"}});
    WriteNodes({ManualNode("n1"), ManualNode("n2"), ManualNode("n3")});
    WriteTips();
    ASSERT_TRUE(Load());
    Manager().Open();
    ASSERT_TRUE(RunUntil([&] { return RunningId() == "n1"; }, 5));

    engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate("Prefabs/Public/OpenOtherWindowGuide");
    ASSERT_TRUE(object);
    engine::Ref<OpenOtherWindowGuide> guide = object->GetComponent<OpenOtherWindowGuide>();
    ASSERT_TRUE(guide);
    EXPECT_FALSE(guide->m_IconGroupPanel->activeSelf());
    EXPECT_FALSE(guide->m_NewWindowObj->activeSelf());
    // Enables the guide a second time. If every enabling added another listener, the single drop
    // below would move the tutorial on twice.
    object->SetActive(false);
    object->SetActive(true);

    // The icon opens the second window; its placing is the lesson's end.
    guide->m_IconBtn->onClick().Invoke();
    EXPECT_TRUE(guide->m_NewWindowObj->activeSelf());
    EXPECT_TRUE(guide->m_IsFirst);
    // The drop takes effect in two stages: the flag and the move tip change at once, while the
    // step to the next node waits.
    guide->m_NewObjInter->OnDeselected.Invoke();
    EXPECT_FALSE(guide->m_IsFirst);
    EXPECT_FALSE(guide->m_MoveTipObj->activeSelf());
    Frames(50);
    EXPECT_EQ(RunningId(), "n1") << "not before its second";
    Frames(30);
    ASSERT_TRUE(RunUntil([&] { return RunningId() != "n1"; }, 5));
    // More frames than the one-second delay needs, so a second pending move would have fired by
    // now and left n2.
    Frames(90);
    EXPECT_EQ(RunningId(), "n2") << "one step, not one per enabling";

    engine::Ref<engine::Transform> moved = guide->m_NewWindowObj->transform();
    // x and y both start beyond their limits and are pulled back to 380 and -100; z is not limited
    // and keeps its 7.
    moved->SetLocalPosition(Vector3(900, -300, 7));
    guide->SetLimitObj(moved);
    EXPECT_EQ(moved->localPosition(), Vector3(380, -100, 7));
}

TEST_F(OpenOtherWindowGuideTest, TheAdjustedWindowStaysHeldUntilTheLastFrameAndItsDropMovesOn) {
    TutorialTemplates::Register();
    WriteItems({{"a", "n1"}, {"b", "n2"}});
    WriteNodes({ManualNode("n1"), ManualNode("n2")});
    WriteTips();
    ASSERT_TRUE(Load());
    Manager().Open();
    ASSERT_TRUE(RunUntil([&] { return RunningId() == "n1"; }, 5));
    engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate("Prefabs/Public/AdjustOperateGuide");
    ASSERT_TRUE(object);
    engine::Ref<AdjustOperateGuide> guide = object->GetComponentInChildren<AdjustOperateGuide>();
    ASSERT_TRUE(guide);
    EXPECT_TRUE(guide->m_EffectObj->activeSelf());
    EXPECT_FALSE(guide->m_FarFrameObj->activeSelf());
    // The far frame is larger than the window and the last one smaller: without scaling the
    // held window could never meet them.
    const engine::Ref<MoveablePhysicsObject> movable = guide->GetComponent<MoveablePhysicsObject>();
    ASSERT_TRUE(movable);
    EXPECT_TRUE(movable->enableScale);
    EXPECT_GT(guide->m_FarFrameObj->transform()->localScale().x, 1.0f + AdjustOperateGuide::SizeTolerance);
    EXPECT_LT(guide->m_LastFrameObj->transform()->localScale().x, 1.0f - AdjustOperateGuide::SizeTolerance);

    // Picking the window up starts the exercise: dropping is barred, the far frame appears and the
    // background begins to grow.
    guide->m_ARInter->OnSelected.Invoke();
    EXPECT_FALSE(guide->m_ARInter->IsAllowDrop) << "held until the last frame";
    EXPECT_TRUE(guide->m_FarFrameObj->activeSelf());
    Frames(60);
    EXPECT_FLOAT_EQ(guide->m_CurrentBgHeight, guide->m_BgHeight) << "the background grows to its height and stops";

    // Clearly smaller than the far frame: nothing; about its size: the last frame comes.
    const auto touch = [&](const engine::Ref<engine::SceneObject>& frame, float scale) {
        // The guide compares its own scale with the frame, so the scale is set first. The handler
        // is then called directly with the frame's collider, which spares the test a real physics
        // contact.
        guide->transform()->SetLocalScale(Vector3(scale, scale, 1));
        guide->OnTriggerEnter(frame->GetComponent<engine::BoxCollider>());
    };
    // The two scales enclose the limit closely: 1.3 still counts as too small for the far frame,
    // 1.31 is accepted.
    touch(guide->m_FarFrameObj, 1.3f);
    EXPECT_TRUE(guide->m_FarFrameObj->activeSelf());
    touch(guide->m_FarFrameObj, 1.31f);
    EXPECT_FALSE(guide->m_FarFrameObj->activeSelf());
    EXPECT_TRUE(guide->m_LastFrameObj->activeSelf());
    guide->m_ARInter->OnDeselected.Invoke();
    Frames(90);
    EXPECT_EQ(RunningId(), "n1") << "a drop before the last frame does not move on";
    // Here the window has to shrink, so the limit is met from above: 0.85 is still too large, 0.79
    // is accepted.
    touch(guide->m_LastFrameObj, 0.85f);
    EXPECT_TRUE(guide->m_LastFrameObj->activeSelf());
    touch(guide->m_LastFrameObj, 0.79f);
    EXPECT_FALSE(guide->m_LastFrameObj->activeSelf());
    EXPECT_TRUE(guide->m_ARInter->IsAllowDrop);
    guide->m_ARInter->OnDeselected.Invoke();
    // 50 frames fall short of the second counted from this drop, and the 20 after them, 70 in all,
    // pass it.
    Frames(50);
    EXPECT_EQ(RunningId(), "n1");
    Frames(20);
    EXPECT_EQ(RunningId(), "n2") << "a second after the drop";
}

}  // namespace
}  // namespace dirudu
