/*
 * Drives scroll views and carousels through their focus receivers with a scripted laser and
 * hand-written controller states. A test puts the trigger under the laser, writes the pad and
 * trigger button for one frame, steps the UI or the host, and reads the view. The controller state
 * stays until it is written again, so press, hold and lift must each be set before their own
 * frame. The three fixtures cover a paged scroll view, the image browser's scroll view and the
 * endless carousel.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/host/Host.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/templates/Templates.h"
#include "engine/tests/ui/UIEventTestSupport.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/controls/ScrollRect.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/interaction/FocusTrigger.h"
#include "sdk/input/interaction/ScrollViewFocusReceiver.h"
#include "sdk/input/tests/support/ScriptedPointer.h"
#include "ui/views/images/SwitchScrollViewHandle.h"
#include "ui/views/paging/InfiniteScrollPageView.h"
#include "ui/views/paging/InfiniteScrollPageViewFocusReceiver.h"
#include "ui/views/paging/MXPageView.h"
#include "ui/tests/support/PageScrollView.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::RectTransform;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// The domain hand's controller as a provider would write it, frame by frame.
void Controller(ControllerButton held, ControllerButton down, ControllerButton up, bool touching = false,
                Vector2 touch = {}, Vector2 delta = {}) {
    // Replaces the buttons, touch and delta together. The down and up masks stand for a single
    // frame, so the caller has to write the state again without them before the next one.
    ControllerState& state = ZVInput::States()[ZVInput::GetStateIndex(ZVInput::DomainHand())];
    state.buttonsState = held;
    state.buttonsDown = down;
    state.buttonsUp = up;
    state.isTouching = touching;
    state.touchPos = touch;
    state.deltaTouch = delta;
}

// A page view of 400 x 300 pages whose scroll view has a focus receiver; the receiver's trigger is
// a box 2 m ahead of the scripted laser, so the view has the focus.
class PageViewFocusTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Pointer = std::make_unique<testing::ScriptedPointer>();
        engine::Templates::Register("Views/Test/Page", [] { return engine::uitest::MakeRect("Page")->sceneObject(); });
        Ref<engine::Image> view = testing::AddPageScrollView(m_Ui, m_Content);
        // Leaves only horizontal scrolling, the direction in which the pages are laid out and
        // dragged here.
        view->sceneObject()->GetComponent<engine::ScrollRect>()->SetVertical(false);
        Ref<SceneObject> focus = SceneObject::Create("Focus");
        focus->transform()->SetPosition({0, 0, 2});
        focus->AddComponent<engine::BoxCollider>();
        m_Receiver = view->sceneObject()->AddComponent<ScrollViewFocusReceiver>();
        m_Receiver->focusTrigger = focus->AddComponent<FocusTrigger>();
        m_View = view->sceneObject()->AddComponent<MXPageView>();
        m_View->m_PagePrefab = "Views/Test/Page";
        m_View->scrollViewFocusReceiver = m_Receiver;
        // Turned on last, once the prefab, the trigger and the receiver are in place for the
        // components to use.
        view->sceneObject()->SetActive(true);
    }
    void TearDown() override { m_Pointer.reset(); }
    void Pages(int count) {
        // A failed assertion leaves only this helper, not the calling test. The frame after the
        // loop lets the view react to the new pages.
        for (int i = 0; i < count; ++i) ASSERT_TRUE(m_View->AddPage());
        m_Ui.Frame({0, 0});
    }

    engine::uitest::OverlayUI m_Ui;
    std::unique_ptr<testing::ScriptedPointer> m_Pointer;
    Ref<RectTransform> m_Content;
    Ref<ScrollViewFocusReceiver> m_Receiver;
    Ref<MXPageView> m_View;
};

TEST_F(PageViewFocusTest, TheReceiversOverscrollShrinksWithThePages) {
    Pages(1);
    EXPECT_FLOAT_EQ(m_Receiver->ScrollLimitOffset, 0.2f);
    // Adds three to the page already there, making four. Both expected limits are 0.2 divided by
    // the page count: 0.2 / 1 = 0.2 and 0.2 / 4 = 0.05.
    Pages(3);
    EXPECT_FLOAT_EQ(m_Receiver->ScrollLimitOffset, 0.05f);
}

TEST_F(PageViewFocusTest, WhileTheFingerDragsThePagesStayPutAndItsEndTurnsAPage) {
    Pages(3);
    // Without the focus the finger would not reach the view, and the checks below would fail for
    // another reason.
    ASSERT_TRUE(m_Receiver->focusTrigger->IsFocusing());
    Controller(ControllerButton::TRIGGER, ControllerButton::TRIGGER, NoButton, true, {0.5f, 0.5f});
    m_Ui.Frame({0, 0});
    // The button is still held but no longer newly pressed; the finger has not moved, yet the view
    // already counts as dragged.
    Controller(ControllerButton::TRIGGER, NoButton, NoButton, true, {0.5f, 0.5f});
    m_Ui.Frame({0, 0});
    EXPECT_TRUE(m_View->IsDrag());
    // 0.225 pad units to the left move the 1200-unit content by 0.075 of its 800 hidden units,
    // 60 units: more than a tenth of a page.
    Controller(ControllerButton::TRIGGER, NoButton, NoButton, true, {0.275f, 0.5f}, {-0.225f, 0});
    m_Ui.Frame({0, 0});
    // The finger rests with no delta for one more frame, so the position checked next shows that
    // the view does not pull the content back to a page during the drag.
    Controller(ControllerButton::TRIGGER, NoButton, NoButton, true, {0.275f, 0.5f});
    m_Ui.Frame({0, 0});
    EXPECT_NEAR(m_Content->localPosition().x, -60.0f, 0.5f) << "the content is the finger's";
    Controller(NoButton, NoButton, ControllerButton::TRIGGER);
    m_Ui.Frame({0, 0});
    EXPECT_FALSE(m_View->IsDrag());
    // The 60 units dragged exceed the 40 that are a tenth of a 400-unit page, so the lift turns
    // from page 0 to page 1.
    EXPECT_EQ(m_View->SelectPage(), 1);
    // The controller states are static, so the release written above would otherwise outlast this
    // test.
    ZVInput::Reset();
}

// The image browser's scroll view with a focus receiver, and the view's pointable item.
class SwitchScrollViewFocusTest : public ::testing::Test {
protected:
    void SetUp() override {
        Ref<engine::Image> view = m_Ui.AddImage("ScrollView", nullptr, {0, 0, 960, 470});
        Ref<engine::ScrollRect> scroll = view->sceneObject()->AddComponent<engine::ScrollRect>();
        Ref<RectTransform> content = engine::uitest::MakeRect("Content", view->transform());
        scroll->SetContent(content);
        m_Receiver = view->sceneObject()->AddComponent<ScrollViewFocusReceiver>();
        Ref<SceneObject> holder = SceneObject::Create("Handle");
        // Kept inactive while its components are added and wired, so that the handle becomes
        // active with its scroll view, content and item already set.
        holder->SetActive(false);
        m_Item = holder->AddComponent<ARInteractiveItem>();
        m_Handle = holder->AddComponent<SwitchScrollViewHandle>();
        m_Handle->m_ScrollRect = scroll;
        m_Handle->m_Content = content;
        m_Handle->m_ARInteract = m_Item;
        holder->SetActive(true);
    }

    engine::uitest::OverlayUI m_Ui;
    Ref<ScrollViewFocusReceiver> m_Receiver;
    Ref<ARInteractiveItem> m_Item;
    Ref<SwitchScrollViewHandle> m_Handle;
};

TEST_F(SwitchScrollViewFocusTest, TheReceiverScrollsOnlyWhileTheViewIsHoveredAndNotCarried) {
    // The setup never hands the receiver to the handle; it has to find the one on the scroll
    // view's object itself.
    EXPECT_EQ(m_Handle->scrollReceiver(), m_Receiver);
    EXPECT_FLOAT_EQ(m_Receiver->TouchScrollUnit, 1000.0f);
    EXPECT_TRUE(m_Receiver->IsControlMove);
    EXPECT_FLOAT_EQ(m_Receiver->JudgeMoveDistance, 0.03f);
    m_Item->Out();
    EXPECT_FALSE(m_Receiver->enabled());
    m_Item->Hover();
    EXPECT_TRUE(m_Receiver->enabled());
    // The item is still hovered at this point, so being selected must switch the receiver off on
    // its own.
    m_Item->OnSelected.Invoke();
    EXPECT_FALSE(m_Receiver->enabled());
}

constexpr float kFrame = 1.0f / 60.0f;

// Carousels of pages on a running host, each driven by a focus receiver whose trigger is a box
// 2 m ahead of the scripted laser while Focus(true) holds and off to the side otherwise.
class CarouselFocusTest : public ::testing::Test {
protected:
    // What one carousel reports: the view's external delegate counts begins and ends, while the
    // receiver's own end event supplies the velocities.
    struct Carousel {
        Ref<InfiniteScrollPageView> view;
        Ref<InfiniteScrollPageViewFocusReceiver> receiver;
        std::vector<Vector2> ends;
        int begins = 0;
        int endActions = 0;
    };

    void SetUp() override {
        m_Pointer = std::make_unique<testing::ScriptedPointer>();
        engine::Templates::Register("Views/Test/CarouselPage", [] { return SceneObject::Create("Page"); });
        // Made before the carousels, so that the trigger decides the focus before they read it.
        Ref<SceneObject> focus = SceneObject::Create("Focus");
        focus->AddComponent<engine::BoxCollider>();
        m_Trigger = focus->AddComponent<FocusTrigger>();
        Focus(true);
    }
    void TearDown() override { m_Pointer.reset(); }

    // At x = 5 the box lies beside the laser. The change is noticed when the next frame runs, not
    // at once.
    void Focus(bool focused) { m_Trigger->transform()->SetPosition(Vector3(focused ? 0.0f : 5.0f, 0, 2)); }
    // Kept by the fixture, so that the callbacks' counts outlive the test's locals.
    Carousel& Make(int pages, bool autoNextPage = false) {
        // Each record is allocated on its own because the callbacks below hold a reference to it,
        // which must stay valid when the vector grows.
        m_Carousels.push_back(std::make_unique<Carousel>());
        Carousel& c = *m_Carousels.back();
        Ref<SceneObject> root = SceneObject::Create("Carousel");
        c.view = root->AddComponent<InfiniteScrollPageView>();
        c.view->pagesContainter = SceneObject::Create("Pages", root->transform())->transform();
        c.view->pagePrefab = "Views/Test/CarouselPage";
        c.view->autoNextPage = autoNextPage;
        c.view->SetExternalScrollDelegate([&c] { ++c.begins; }, nullptr, [&c] { ++c.endActions; });
        c.receiver = root->AddComponent<InfiniteScrollPageViewFocusReceiver>();
        c.receiver->m_ScrollPageView = c.view;
        c.receiver->m_FocusTrigger = m_Trigger;
        c.receiver->OnScrollEnd.Subscribe([&c](Vector2 velocity) { c.ends.push_back(velocity); });
        c.view->Init(pages);
        // Runs one frame so that the view and receiver have started and read the focus before the
        // test uses them.
        m_Host.Step(kFrame);
        return c;
    }
    // One frame of the pad: the press, the finger held at touch after moving by delta, or the lift.
    void Press(Vector2 touch) {
        Controller(ControllerButton::TRIGGER, ControllerButton::TRIGGER, NoButton, true, touch);
        m_Host.Step(kFrame);
    }
    void Hold(Vector2 touch, Vector2 delta) {
        Controller(ControllerButton::TRIGGER, NoButton, NoButton, true, touch, delta);
        m_Host.Step(kFrame);
    }
    void Lift() {
        Controller(NoButton, NoButton, ControllerButton::TRIGGER);
        m_Host.Step(kFrame);
        // Written without a step, so the release is seen for one frame only and later frames find
        // an idle controller.
        Controller(NoButton, NoButton, NoButton);
    }
    void Run(float seconds) {
        // The small margin is there to keep rounding in the summed time from adding a frame; three
        // seconds take about 180 steps.
        for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame) m_Host.Step(kFrame);
    }

    engine::Host m_Host;
    std::unique_ptr<testing::ScriptedPointer> m_Pointer;
    Ref<FocusTrigger> m_Trigger;
    std::vector<std::unique_ptr<Carousel>> m_Carousels;
};

TEST_F(CarouselFocusTest, TheFocusHoldsTheAutomaticTurnBack) {
    Carousel& c = Make(4, true);
    EXPECT_EQ(c.receiver->GetFocusTrigger(), m_Trigger);
    EXPECT_TRUE(c.view->IsFocusing);
    Run(9.0f);  // the turn fires twice without turning
    EXPECT_EQ(c.view->targetPageIndex(), 0);
    Focus(false);
    m_Host.Step(kFrame);
    EXPECT_FALSE(c.view->IsFocusing);
    // Long enough for one automatic turn and too short for two, so the target goes from 0 to 1.
    Run(4.0f);
    EXPECT_EQ(c.view->targetPageIndex(), 1);
}

TEST_F(CarouselFocusTest, TheFingerScrollsOnceItLeavesThePressCircleAndTheViewSettlesOnLift) {
    Carousel& c = Make(5);
    Press({0.5f, 0.5f});
    EXPECT_EQ(c.begins, 1);
    EXPECT_TRUE(c.receiver->IsUpdateScrolling());
    EXPECT_TRUE(c.view->IsTouchScrolling);
    Hold({0.5f, 0.505f}, {0, 0.005f});  // within 0.01 of the press: a trembling finger
    // Compared exactly: inside the circle the pages do not move at all.
    EXPECT_EQ(c.view->CurrentScrollDistance(), 0.0f);
    EXPECT_TRUE(c.view->IsTouchScrolling);
    Hold({0.5f, 0.7f}, {0, 0.2f});  // 3 pages per pad unit
    EXPECT_NEAR(c.view->CurrentScrollDistance(), 0.6f, 1e-5f);
    // The circle only delays the start. Once left, it no longer filters: 0.6 - 0.195 * 3 = 0.015.
    // The next move adds 0.2 * 3 again, giving 0.615, nearest to page 1.
    Hold({0.5f, 0.505f}, {0, -0.195f});  // back inside the circle, and still scrolling
    EXPECT_NEAR(c.view->CurrentScrollDistance(), 0.015f, 1e-5f);
    Hold({0.5f, 0.705f}, {0, 0.2f});
    EXPECT_NEAR(c.view->CurrentScrollDistance(), 0.615f, 1e-5f);
    EXPECT_EQ(c.view->targetPageIndex(), 1);
    EXPECT_TRUE(c.ends.empty());

    Lift();
    EXPECT_FALSE(c.receiver->IsUpdateScrolling());
    EXPECT_FALSE(c.view->IsTouchScrolling);
    EXPECT_EQ(c.endActions, 1);
    // The velocity, smoothed by halves over the four held frames (pad units per frame x 60 x 200),
    // along the vertical direction alone: 30, 1215, -562.5, 918.75.
    ASSERT_EQ(c.ends.size(), 1u);
    EXPECT_EQ(c.ends[0].x, 0.0f);
    // Each frame halves the sum of the old velocity and delta * 12000: (0 + 60) / 2, (30 + 2400) /
    // 2, (1215 - 2340) / 2, (-562.5 + 2400) / 2. The first small move counts here although it
    // scrolled nothing.
    EXPECT_NEAR(c.ends[0].y, 918.75f, 0.1f);
    Run(5.0f);
    // Exactly 1, so settling must finish on the page and not just come close to it. It must not
    // raise a second end event either.
    EXPECT_EQ(c.view->CurrentScrollDistance(), 1.0f);
    EXPECT_EQ(c.view->CurrentPageIndex(), 1);
    EXPECT_EQ(c.ends.size(), 1u);
}

TEST_F(CarouselFocusTest, OnATelevisionOnlyNearlyHorizontalMovesScroll) {
    struct Case {
        bool isTV;
        float degrees;  // of the move from the right
        bool scrolls;
    };
    // The angle is measured from the horizontal axis on either side, so 165 degrees is 15 off it
    // and scrolls, while 150 is 30 off and does not. Without m_IsTV the same 30 degrees scroll.
    for (const Case& t : std::vector<Case>{{true, 15.0f, true},
                                           {true, 30.0f, false},
                                           {true, 165.0f, true},
                                           {true, 150.0f, false},
                                           {true, -19.0f, true},
                                           {true, 90.0f, false},
                                           {false, 30.0f, true}}) {
        Carousel& c = Make(5);
        c.view->scrollDirection = InfiniteScrollPageView::ScrollDirection::Horizontal;
        c.receiver->m_IsTV = t.isTV;
        const float radians = t.degrees * engine::Mathf::Deg2Rad;
        // A move of 0.1 is well outside the press circle of 0.01, so a refusal can only come from
        // the angle.
        const Vector2 move(0.1f * std::cos(radians), 0.1f * std::sin(radians));
        Press({0.5f, 0.5f});
        Hold(Vector2(0.5f, 0.5f) + move, move);
        // The distance wraps into the range from -1 up to 4 for five pages. At 165 degrees move.x
        // * 3 is about -0.29; adding 1 gives 0.71, which Repeat keeps, and subtracting 1 returns
        // -0.29.
        const float expected = t.scrolls ? engine::Mathf::Repeat(move.x * 3.0f + 1.0f, 5.0f) - 1.0f : 0.0f;
        EXPECT_NEAR(c.view->CurrentScrollDistance(), expected, 1e-5f) << t.isTV << " " << t.degrees;
        // Carousels of earlier cases stay on the host and share the trigger, so the drag is ended
        // and given time to settle before the next press.
        Lift();
        Run(3.0f);
    }
}

TEST_F(CarouselFocusTest, ADragEndsWhenTheFocusGoesTheReceiverIgnoresOrIsTurnedOff) {
    const std::vector<std::string> interruptions = {"focus lost", "ignoring", "turned off"};
    for (const std::string& interruption : interruptions) {
        // The "focus lost" round moves the box away, so the focus is restored for the round after
        // it.
        Focus(true);
        Carousel& c = Make(5);
        Press({0.5f, 0.5f});
        Hold({0.5f, 0.6f}, {0, 0.1f});
        ASSERT_NEAR(c.view->CurrentScrollDistance(), 0.3f, 1e-5f) << interruption;
        if (interruption == "focus lost") Focus(false);
        if (interruption == "ignoring") c.receiver->IgnoreScrolling = true;
        if (interruption == "turned off") c.receiver->SetEnabled(false);
        // Had the drag gone on, this move would add 0.9 to the 0.3 already scrolled and settle on
        // page 1; the final distance of 0 shows that it did not.
        Hold({0.5f, 0.9f}, {0, 0.3f});  // the finger goes on, the pages do not
        EXPECT_FALSE(c.receiver->IsUpdateScrolling()) << interruption;
        EXPECT_FALSE(c.view->IsTouchScrolling) << interruption;
        EXPECT_EQ(c.ends.size(), 1u) << interruption;
        EXPECT_EQ(c.endActions, 1) << interruption;
        // Ignoring ends the drag but keeps the focus, whereas losing the trigger or disabling the
        // receiver clears it.
        EXPECT_EQ(c.view->IsFocusing, interruption == "ignoring") << interruption;
        Lift();
        Run(5.0f);
        EXPECT_EQ(c.view->CurrentScrollDistance(), 0.0f) << interruption;
        // The interruption has already raised the end event, so the later lift must not raise it
        // again.
        EXPECT_EQ(c.ends.size(), 1u) << interruption;
    }
}

}  // namespace
}  // namespace dirudu
