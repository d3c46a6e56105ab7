/*
 * Plays a scripted finger, trigger and laser against the page view and checks when pages turn. A
 * swipe is a press on the page area, a slide in small steps and a release; the tests read the
 * view's rotation during the slide and the page index after it has settled. Other tests turn pages
 * through the controller or by resting a carried icon on a side arrow. What blocks or allows a
 * turn is partly static state, such as edit mode, the picked up flag and the registered blockers,
 * so it has to be reset between tests.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Transform.h"
#include "framework/events/EventCenter.h"
#include "home/icons/AppIcon.h"
#include "engine/physics/BoxCollider.h"
#include "home/icons/pages/LaserRaycastCollisionReceiver.h"
#include "home/icons/pages/PageAreaTrigger.h"
#include "home/icons/pages/PageSideArea.h"
#include "home/icons/tests/pages/PagesFixture.h"

namespace dirudu {
namespace {

using engine::Vector3;

// Stands for an element that can forbid scrolling. It can be registered once and switched on in
// the middle of a slide.
struct Blocker : ScrolleViewController::IDisableScorllElement {
    bool blocks = false;
    bool DisableControllerScroll() const override { return blocks; }
};

// Ten groups on three pages; the laser at the origin points straight at the page area.
class PageTurningTest : public testing::PagesFixture {
protected:
    void SetUp() override {
        PagesFixture::SetUp();
        MakeView();
        Fill(10);
        Aim(Vector3::forward);
    }
    void TearDown() override {
        // The registration is static and holds the address of a member of this fixture, so it must
        // end before the fixture is destroyed. It runs after each test, including those that
        // registered nothing.
        ScrolleViewController::UnRegistDisableScorllElement(&m_Blocker);
        PagesFixture::TearDown();
    }
    void Aim(const Vector3& direction) { testing::PointerRig::Aim(Rig.right, Vector3::zero, direction); }
    // The finger lands at 0, so the value given to a following SlideTo is also the distance slid.
    void Press() {
        Trigger(true);
        Scripted->Touching[0] = true;
        Scripted->Touch[0] = {0.0f, 0.0f};
        Frames(1, k_Frame);
    }
    // Moves the finger to x in even steps over ten frames.
    void SlideTo(float x) {
        // Starting from the finger's present place lets two slides join without a jump: 0 to -0.3
        // and then on to -0.9 moves 0.03 and then 0.06 a frame.
        const float from = Scripted->Touch[0].x;
        for (int i = 1; i <= 10; ++i) {
            Scripted->Touch[0].x = from + (x - from) * static_cast<float>(i) / 10.0f;
            Frames(1, k_Frame);
        }
    }
    // The finger lifts one frame before the trigger, so the end of the touch is seen while the
    // trigger is still held.
    void Release() {
        Scripted->Touching[0] = false;
        Frames(1, k_Frame);
        Trigger(false);
        Frames(1, k_Frame);
    }
    void Swipe(float x) {
        Press();
        SlideTo(x);
        Release();
        Settle();
    }
    // The angle has no sign and is 0 when the view is at rest, so it measures pulls to either side
    // alike.
    float Turned() const { return engine::Quaternion::Angle(engine::Quaternion::identity, View->transform()->localRotation()); }

    Blocker m_Blocker;
};

TEST_F(PageTurningTest, ASwipeTurnsFromHalfATouchUnitAndEndsWithItsTurn) {
    // Negative x goes to the next page. A slide of 0.4 stays below the half unit and falls back,
    // 0.6 passes it.
    Swipe(-0.4f);
    EXPECT_EQ(View->currentPageIndex(), 0);
    Swipe(-0.6f);
    EXPECT_EQ(View->currentPageIndex(), 1);
    // The slide is over with the turn: a second swipe turns again, and back the other way.
    EXPECT_FALSE(Controller->scrolleTrigger());
    EXPECT_FALSE(Controller->isEnding());
    Swipe(-0.6f);
    EXPECT_EQ(View->currentPageIndex(), 2);
    Swipe(0.6f);
    EXPECT_EQ(View->currentPageIndex(), 1);
    EXPECT_NEAR(Turned(), 0.0f, 1e-3f);
}

TEST_F(PageTurningTest, PullingBeyondTheFirstPageMovesAFractionAndTurnsBack) {
    Press();
    SlideTo(0.6f);
    // Read before the release, because the view turns back to rest afterwards.
    const float atEnd = Turned();
    Release();
    Settle();
    EXPECT_EQ(View->currentPageIndex(), 0);
    // The same pull is repeated on the second page, where there is a page to turn to, as the
    // measure for a free slide.
    View->MoveToNextPage();
    Settle();
    Press();
    SlideTo(0.6f);
    const float free = Turned();
    Release();
    Settle();
    // Guards the division below: a view that did not move at all would make the ratio meaningless.
    ASSERT_GT(free, 1.0f);
    EXPECT_NEAR(atEnd / free, 0.3f, 0.02f);
    EXPECT_EQ(View->currentPageIndex(), 0);
}

TEST_F(PageTurningTest, PullingBeyondTheLastPageOutsideEditModeMovesAFractionAndTurnsBackWithoutANewPage) {
    // From the second page the free swipe both gives the measure and brings the view to the last
    // page for the second pull.
    View->MoveToNextPage();
    Settle();
    Press();
    SlideTo(-0.6f);
    const float free = Turned();
    Release();
    Settle();
    ASSERT_EQ(View->currentPageIndex(), 2);
    ASSERT_EQ(View->PageCount(), 3);
    Press();
    SlideTo(-0.6f);
    const float atEnd = Turned();
    Release();
    Settle();
    ASSERT_GT(free, 1.0f);
    EXPECT_NEAR(atEnd / free, 0.3f, 0.02f);
    EXPECT_EQ(View->currentPageIndex(), 2);
    EXPECT_EQ(View->PageCount(), 3);
    EXPECT_NEAR(Turned(), 0.0f, 1e-3f);
}

TEST_F(PageTurningTest, AHeldObjectOrABlockerBreaksTheSlideOffAndItTurnsBack) {
    ScrolleViewController::RegistDisableScorllElement(&m_Blocker);
    // The two reasons are tried one at a time, so each must break the slide off by itself.
    for (const bool held : {true, false}) {
        Press();
        SlideTo(-0.3f);
        ASSERT_GT(Turned(), 1.0f);
        if (held)
            MoveablePhysicsObject::IsAnyObjectPickedUp = true;
        else
            m_Blocker.blocks = true;
        // The finger ends well past the half unit, so without the break this slide would turn the
        // page.
        SlideTo(-0.9f);
        Release();
        Settle();
        EXPECT_EQ(View->currentPageIndex(), 0) << (held ? "held object" : "blocker");
        EXPECT_NEAR(Turned(), 0.0f, 1e-3f);
        // Both switches go back before the next pass, or the second slide would be blocked from
        // its start.
        MoveablePhysicsObject::IsAnyObjectPickedUp = false;
        m_Blocker.blocks = false;
    }
}

TEST_F(PageTurningTest, APressThatStartsOffThePageAreaNeverSwipes) {
    // The laser points 45 degrees up at the moment of the press. Coming back to the page area with
    // the trigger still held must not start a slide.
    Aim(Vector3(0.0f, 1.0f, 1.0f));
    Press();
    Aim(Vector3::forward);
    Frames(1, k_Frame);
    SlideTo(-0.9f);
    EXPECT_FALSE(Controller->pageAreaTrigger()->isTrigger);
    EXPECT_NEAR(Turned(), 0.0f, 1e-3f);
    Release();
    Settle();
    EXPECT_EQ(View->currentPageIndex(), 0);
}

TEST_F(PageTurningTest, AnimatedTurnsAddAnEmptyPageOnlyInEditModeAndTakeItBack) {
    View->MoveToNextPage();
    View->MoveToNextPage();
    Settle();
    // Outside edit mode there is nothing after the last page, so the call must neither add a page
    // nor leave the controller locked.
    Controller->MoveToNext();
    Settle();
    EXPECT_FALSE(Controller->isLock());
    EXPECT_EQ(View->PageCount(), 3);
    EXPECT_EQ(View->currentPageIndex(), 2);

    IconGroupMediator::SetIconEditorMode(true);
    Controller->MoveToNext();
    // The lock holds from the call until the turn has finished, so it is checked before any frame
    // runs.
    EXPECT_TRUE(Controller->isLock());
    Settle();
    EXPECT_EQ(View->PageCount(), 4);
    EXPECT_EQ(View->currentPageIndex(), 3);
    EXPECT_TRUE(View->currentPage()->isEmpty());
    EXPECT_NEAR(Turned(), 0.0f, 1e-3f);

    // MoveToLast goes back one page, from index 3 to 2. The empty page it leaves is deleted again.
    Controller->MoveToLast();
    Settle();
    EXPECT_EQ(View->PageCount(), 3);
    EXPECT_EQ(View->currentPageIndex(), 2);
}

TEST_F(PageTurningTest, ACarriedIconRestingOnTheRightArrowTurnsOnePage) {
    IconGroupMediator mediator;
    mediator.m_ScrolleViewController = Controller;
    mediator.m_CarriedIcon = Group(99)->sceneObject();
    IconGroupMediator::SetInstance(&mediator);
    engine::Ref<PageSideArea> right, left;
    // The arrows are inactive until an icon is picked up in edit mode, so the search has to
    // include inactive objects.
    for (const engine::Ref<PageSideArea>& area : m_Root->GetComponentsInChildren<PageSideArea>(true))
        (area->areaSide == AreaSideEnum::Right ? right : left) = area;
    ASSERT_TRUE(right && left);
    EXPECT_FALSE(right->sceneObject()->activeSelf());
    IconGroupMediator::SetIconEditorMode(true);
    EventCenter::Instance()->DispatchEvent(AppIcon::EVENT_PICKUP_ICON);
    ASSERT_TRUE(right->sceneObject()->activeSelf());
    EXPECT_TRUE(right->isAreaEnabled());
    // On the first page there is nothing to go back to, so only the right arrow is enabled.
    EXPECT_FALSE(left->isAreaEnabled());

    const auto hover = [&](float seconds) {
        // Rounding keeps the frame count exact: 0.15 seconds are 9 frames, but the float quotient
        // may fall just below 9 and would be cut to 8.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / k_Frame)); ++i) {
            right->OnHovering();
            Frames(1, k_Frame);
        }
    };
    // After 36 frames nothing has happened yet. Nine more bring the rest to 0.75 seconds, so the
    // turn starts somewhere between the two.
    hover(0.6f);
    EXPECT_FALSE(Controller->isLock());
    hover(0.15f);
    EXPECT_TRUE(Controller->isLock());
    EXPECT_FALSE(right->isAreaEnabled());
    // Hovering on while the turn runs must not count towards another one.
    hover(0.3f);
    EXPECT_FALSE(right->isAreaEnabled());
    Settle();
    EXPECT_EQ(View->currentPageIndex(), 1);
    EXPECT_TRUE(right->isAreaEnabled());
    EXPECT_TRUE(left->isAreaEnabled());

    // A fresh rest turns one page further, to the third and last page, where the right arrow is
    // switched off.
    hover(0.8f);
    Settle();
    EXPECT_EQ(View->currentPageIndex(), 2);
    EXPECT_FALSE(right->isAreaEnabled());

    // The drop switches the arrows off.
    EventCenter::Instance()->DispatchEvent(AppIcon::EVENT_DROP_ICON);
    EXPECT_FALSE(left->isAreaEnabled());
}

TEST_F(PageTurningTest, TheLaserReceiverTellsWhenTheLaserStartsAndStopsPointingAtItsBox) {
    // The box lies below the page area, so the laser misses it while pointing straight ahead.
    engine::Ref<engine::SceneObject> box = Box("Target", Vector3(0.0f, -2.0f, 1.0f));
    engine::Ref<LaserRaycastCollisionReceiver> receiver = box->AddComponent<LaserRaycastCollisionReceiver>();
    EXPECT_TRUE(box->GetComponent<engine::BoxCollider>()->isTrigger());
    int hovers = 0, outs = 0;
    receiver->OnHover.Subscribe([&hovers] { ++hovers; });
    receiver->OnOut.Subscribe([&outs] { ++outs; });
    // The receiver casts from the laser anchor itself, the raycaster's parent.
    const engine::Ref<engine::Transform> anchor = Rig.right->transform()->parent();
    Frames(2, k_Frame);
    EXPECT_FALSE(receiver->IsBeingPointAt());
    // The laser stands at the origin, so the box's position is also the direction to it.
    anchor->SetRotation(engine::Quaternion::LookRotation(Vector3(0.0f, -2.0f, 1.0f)));
    Frames(2, k_Frame);
    EXPECT_TRUE(receiver->IsBeingPointAt());
    anchor->SetRotation(engine::Quaternion::identity);
    Frames(2, k_Frame);
    // The box was pointed at for two frames but told once: the events mark the change, not each
    // frame.
    EXPECT_EQ(hovers, 1);
    EXPECT_EQ(outs, 1);

    engine::Ref<LaserRaycastCollisionReceiver> bare =
        engine::SceneObject::Create("NoBox")->AddComponent<LaserRaycastCollisionReceiver>();
    Frames(1, k_Frame);
    // Without a box collider the receiver logs an error and removes itself, after which the
    // reference reads as empty.
    EXPECT_FALSE(bare);
    EXPECT_EQ(Logs->Count(engine::LogType::Error, "No Box Collider !!"), 1);
}

}  // namespace
}  // namespace dirudu
