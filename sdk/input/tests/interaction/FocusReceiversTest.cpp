/*
 * Tests how a focused list reacts to the controller: focus follows the laser, a finger on the pad
 * scrolls the content, and releasing HOME clicks a back button. The fixture builds a list with a
 * FocusTrigger and hands that trigger to the receiver, which scrolls only while the trigger has
 * focus. Input is scripted: a test sets touch, trigger or button state and then runs a frame for
 * it to be read. Focus changes and ends of scrolling are collected in two lists, so the tests
 * check their number and order as well.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/tests/ui/UITestSupport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"
#include "sdk/input/MoveablePhysicsObject.h"
#include "sdk/input/interaction/BackButtonFocusReceiver.h"
#include "sdk/input/interaction/FocusTrigger.h"
#include "sdk/input/interaction/ScrollViewFocusReceiver.h"
#include "sdk/input/tests/pointer/PointerFixture.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::RectTransform;
using engine::SceneObject;
using engine::Vector2;
using engine::uitest::MakeRect;

// A vertical list 2 m ahead of the right laser: a 400-unit view over 800 units of content, with a
// box collider and a laser focus trigger around it.
class FocusReceiversTest : public testing::PointerFixture {
protected:
    void SetUp() override {
        PointerFixture::SetUp();
        Ref<RectTransform> canvas = MakeRect("Canvas");
        canvas->sceneObject()->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
        canvas->SetSizeDelta({400, 400});
        // At this scale 400 units are 0.4 m, so the list is a small target for the laser.
        canvas->SetLocalScale(engine::Vector3::one * 0.001f);
        canvas->SetPosition({0, 0, 2});
        Ref<RectTransform> view = MakeRect("List", canvas, {400, 400});
        view->sceneObject()->AddComponent<engine::BoxCollider>()->SetSize({400, 400, 10});
        Trigger_ = view->sceneObject()->AddComponent<FocusTrigger>();
        // The list records true for a hover and false for leaving, in order of arrival.
        Trigger_->OnHover = [this] { Focus.push_back(true); };
        Trigger_->OnOut = [this] { Focus.push_back(false); };
        Scroll = view->sceneObject()->AddComponent<engine::ScrollRect>();
        Ref<RectTransform> content = MakeRect("Content", view, {400, 800});
        // The content hangs from the top edge of the view, so an anchored position of 0 shows its
        // beginning. With 800 units behind a 400-unit view, 400 units are left to scroll.
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0.5f, 1});
        content->SetAnchoredPosition({0, 0});
        content->sceneObject()->AddComponent<engine::Image>();
        Scroll->SetContent(content);
        Scroll->SetViewport(view);
        Scroll->SetHorizontal(false);
        Receiver = view->sceneObject()->AddComponent<ScrollViewFocusReceiver>();
        Receiver->focusTrigger = Trigger_;
        Receiver->OnScrollEnd.Subscribe([this](Vector2 velocity) { Ends.push_back(velocity); });
        // The laser already points at the list, so these frames also record the first hover; tests
        // start with one true in Focus.
        Frames(2);
    }
    void TearDown() override {
        MoveablePhysicsObject::IsAnyObjectPickedUp = false;
        PointerFixture::TearDown();
    }
    // Only sets the scripted state; the next frame reads it.
    void Touch(const Vector2& at) {
        Scripted->Touching[0] = true;
        Scripted->Touch[0] = at;
    }

    Ref<FocusTrigger> Trigger_;
    Ref<engine::ScrollRect> Scroll;
    Ref<ScrollViewFocusReceiver> Receiver;
    std::vector<bool> Focus;
    std::vector<Vector2> Ends;
};

TEST_F(FocusReceiversTest, FocusFollowsTheLaserAndGoesWhileSomethingIsCarried) {
    EXPECT_TRUE(Trigger_->IsFocusing());
    testing::PointerRig::Aim(Rig.right, {3, 0, 0});
    // Three metres to the side is far beyond the 0.4 m list, so the ray misses it.
    Rig.anchors->m_RightLaserAnchor->SetPosition({3, 0, 0});
    Frames(1);
    EXPECT_FALSE(Trigger_->IsFocusing());
    Rig.anchors->m_RightLaserAnchor->SetPosition({0, 0, 0});
    // This frame regains the focus, which gives the third entry of the list. The focus lost after
    // it is due to the flag alone, as the laser stays on the list.
    Frames(1);
    MoveablePhysicsObject::IsAnyObjectPickedUp = true;
    Frames(1);
    EXPECT_FALSE(Trigger_->IsFocusing());
    EXPECT_EQ(Focus, (std::vector<bool>{true, false, true, false}));
}

TEST_F(FocusReceiversTest, TheRubberBandSlowsAndLimitsThePullPastTheEnds) {
    struct Case {
        float position, shown;
    };
    // The expected values fit an overshoot o being shown as 0.1 - 0.1 / (1 + o)². For -1.0 that is
    // 0.1 - 0.1 / 4 = 0.075 below the start, and for 30 it is almost the full 0.1. Positions
    // between 0 and 1 come back unchanged.
    for (const Case& c : std::vector<Case>{{1.5f, 1.0f + 0.1f - 0.1f / 2.25f}, {-1.0f, -0.075f}, {0.4f, 0.4f}, {30.0f, 1.1f}})
        EXPECT_NEAR(Receiver->GetRestrictNormalizedPosition(c.position), c.shown, 2e-4f) << c.position;
}

TEST_F(FocusReceiversTest, TheContentFollowsTheFingerWhileTheViewsOwnDragIsOff) {
    // Starting in the middle leaves room both ways, so the rubber band plays no part in the
    // distance measured.
    Scroll->SetVerticalNormalizedPosition(0.5f);
    Touch({-0.5f, 0.3f});
    Frames(1);
    Trigger(true);
    Frames(1);
    Frames(1);  // the first held frame takes the start
    EXPECT_TRUE(Receiver->IsUpdateScrolling());
    EXPECT_FALSE(Scroll->enabled());
    Touch({-0.5f, 0.2f});
    Frames(1);
    EXPECT_NEAR(Scroll->verticalNormalizedPosition(), 0.55f, 1e-4f) << "-0.1 on the pad is +0.05 of 800 units";
    EXPECT_FALSE(Receiver->canvasGroup->blocksRaycasts()) << "the finger moved: the items get no events";
    // The release gives the view its own drag back, lets the items receive events again, and hands
    // the view the same velocity that was reported to the subscribers.
    Trigger(false);
    Frames(1);
    EXPECT_TRUE(Scroll->enabled());
    EXPECT_TRUE(Receiver->canvasGroup->blocksRaycasts());
    ASSERT_EQ(Ends.size(), 1u);
    EXPECT_EQ(Ends[0].x, 0.0f);
    EXPECT_EQ(Scroll->velocity(), Ends[0]);
}

TEST_F(FocusReceiversTest, LosingTheFocusEndsAScrollAtOnce) {
    Touch({-0.5f, 0.3f});
    Trigger(true);
    Frames(2);
    Touch({-0.5f, 0.25f});
    Frames(1);
    // The trigger is still held here, so only the lost focus can end the scroll.
    Rig.anchors->m_RightLaserAnchor->SetPosition({3, 0, 0});
    Frames(1);
    EXPECT_FALSE(Receiver->IsUpdateScrolling());
    ASSERT_EQ(Ends.size(), 1u);
    EXPECT_LT(Ends[0].y, 0.0f) << "the coasting velocity of that moment";
    EXPECT_TRUE(Scroll->enabled());
}

TEST_F(FocusReceiversTest, ReleasingHomeWhilePointingClicksTheBackButton) {
    // The list's object serves as the button's panel, because the trigger and the collider that
    // the laser hits are already on it.
    Ref<SceneObject> panel = Trigger_->sceneObject();
    Ref<engine::Button> back = panel->AddComponent<engine::Button>();
    int clicks = 0;
    back->onClick().AddListener([&] { ++clicks; });
    Ref<BackButtonFocusReceiver> receiver = panel->AddComponent<BackButtonFocusReceiver>();
    receiver->focusTrigger = Trigger_;
    Frames(1);
    // Two frames of holding must not click; the click belongs to the frame in which the button is
    // let go.
    Scripted->Held[0] = ControllerButton::HOME;
    Frames(2);
    EXPECT_EQ(clicks, 0);
    Scripted->Held[0] = NoButton;
    Frames(1);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace dirudu
