/*
 * Exercises the frame views behind the laser: how a template is found, what counts as a click, how
 * a long press starts edit mode, and how a carried frame is dropped, scrolled or removed. Tests
 * add frames, aim at a block and script the trigger and the finger on the pad, then read the
 * mediator, the layout's slots and the recorded analytics. Edit mode and the carried frame outlast
 * the gesture that began them, so the steps of a test build on one another. The last test opens a
 * window from an icon through the window manager.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/TextMesh.h"
#include "engine/templates/Templates.h"
#include "framework/applist/AppInfo.h"
#include "framework/settings/AppSettings.h"
#include "home/shell/WidgetContentRegistry.h"
#include "home/shell/WidgetManager.h"
#include "home/shell/window/MovableWidget.h"
#include "home/shell/window/MovableWidgetTemplates.h"
#include "home/shell/window/WidgetContent.h"
#include "home/frame/layout/LayoutRotation.h"
#include "home/frame/tests/views/FrameViewFixture.h"
#include "home/frame/views/FrameViewFactory.h"
#include "home/frame/views/FrameViewSystem.h"

namespace dirudu {
namespace {

using engine::Vector2;
using engine::Vector2Int;
using engine::Vector3;

class FrameViewTest : public testing::FrameViewFixture {
protected:
    static constexpr const char* k_Click = FrameViewSystem::CLICK_EVENT;
    static constexpr const char* k_Drag = FrameViewBase::DRAG_EVENT;
};

TEST_F(FrameViewTest, AFrameWithoutAnyTemplateGetsNoViewAndTheRestOfTheWallIsBuilt) {
    // An Unknown frame has no template of its own and falls back to the generic one of its size;
    // with the 2x1 one taken out, nothing is left for it.
    engine::Templates::Unregister(FrameViewFactory::CommonPath({2, 1}));
    EXPECT_FALSE(Add("bare", FrameType::Unknown, {0, 0}, {2, 1}));
    EXPECT_EQ(Logs->Count(engine::LogType::Error, "[FrameViewFactory] CreateFrame Error:(2, 1)"), 1);
    EXPECT_FALSE(Manager().GetFrameView("bare")) << "nothing is kept for it";
    EXPECT_TRUE(Add("typed", FrameType::SysWeekDay, {3, 0}));
    EXPECT_TRUE(Add("generic", FrameType::Unknown, {4, 0}, {2, 2}));
}

TEST_F(FrameViewTest, RecommendationTemplatesAreFoundBySizeAndKept) {
    ASSERT_TRUE(Add("wide", FrameType::Recommend, {0, 0}, {2, 1}));
    ASSERT_TRUE(Add("small", FrameType::Recommend, {3, 0}, {1, 1}));
    ASSERT_TRUE(Add("wide-again", FrameType::Recommend, {5, 0}, {2, 1}));
    const auto& cached = Manager().Factory().RecommendFramePrefabs();
    // Three frames but two sizes: the second 2x1 frame reuses the entry the first one left, as the
    // cache is keyed by size.
    ASSERT_EQ(cached.size(), 2u);
    EXPECT_EQ(cached.at({2, 1}), "HomeFrame/HomeFrame_Recommend_2x1");
    EXPECT_EQ(cached.at({1, 1}), "HomeFrame/HomeFrame_Recommend_1x1");
    EXPECT_TRUE(Manager().Factory().CommonFramePrefabs().empty()) << "no generic template was needed";
    EXPECT_EQ(Manager().GetFrameView("wide")->sceneObject()->name(), "HomeFrame_Recommend_2x1");
}

TEST_F(FrameViewTest, AClickCountsOnlyWhileTheFingerStaysWithinItsSlideLimit) {
    engine::Ref<FrameViewBase> view = Add("clock", FrameType::SysTime, {0, 0}, {2, 1});
    ASSERT_TRUE(view);
    Aim(BlockCentre({0, 0}, {2, 1}));
    struct Slide {
        float dy;
        bool clicks;
    };
    // Along the pad's height, so the wall does not turn.
    for (const Slide& slide : {Slide{0.0f, true}, Slide{0.025f, true}, Slide{0.035f, false}, Slide{0.2f, false}}) {
        // Events pile up over the four slides, so each one is judged by the difference.
        const int before = CountEvents(k_Click);
        Press({0.0f, 0.2f});
        // The finger moves while the trigger is held: a slide of 0.025 goes from 0.2 to 0.225 and
        // still clicks, 0.035 does not.
        Scripted->Touch[0] = {0.0f, 0.2f + slide.dy};
        Step(1);
        Release();
        EXPECT_EQ(CountEvents(k_Click) - before, slide.clicks ? 1 : 0) << "slide " << slide.dy;
    }
    // The refused slides are expected to record nothing after it, so the last event is still the
    // click of the 0.025 slide.
    const auto& sent = Events->back();
    EXPECT_EQ(sent.bundle.GetValue<std::string>("widget_id"), "clock");
    EXPECT_EQ(sent.bundle.GetValue<std::string>("widget_type"), "System");
    EXPECT_EQ(sent.bundle.GetValue<std::string>("jumpUnionLink"), "");
}

TEST_F(FrameViewTest, AClickWhileTheWallCoastsIsRefused) {
    engine::Ref<FrameViewBase> view = Add("clock", FrameType::SysTime, {0, 0}, {2, 1});
    // A trigger press stops the coasting, so the wall is set coasting by a drag of its own.
    engine::Ref<LayoutRotation> rotation = Layout().GetRootTransform()->sceneObject()->GetComponent<LayoutRotation>();
    rotation->SetCanRotation(false);
    for (int i = 0; i < 3; ++i) {
        // Three frames of drag and then a frame without one: the wall is let go with speed left
        // and goes on turning.
        rotation->SetExternalDragDelta({0.2f, 0.0f});
        Step(1);
    }
    Step(1);
    ASSERT_TRUE(rotation->InAnimation());
    // A refused click returns false and sends no event.
    EXPECT_FALSE(view->Click());
    EXPECT_EQ(CountEvents(k_Click), 0);
    while (rotation->InAnimation()) Step(1);
    EXPECT_TRUE(view->Click()) << "once it rests";
    EXPECT_EQ(CountEvents(k_Click), 1);
}

TEST_F(FrameViewTest, ALongPressNeedsTheFingerRestingAndPicksTheFrameUpIntoEditMode) {
    engine::Ref<FrameViewBase> view = Add("clock", FrameType::SysTime, {0, 0}, {2, 1});
    Aim(BlockCentre({0, 0}, {2, 1}));
    // The finger leaves the pad while the trigger is held on.
    Press();
    Step(10);
    // The trigger stays held for 81 frames in all, more than the 71 of LongPress, but the finger
    // rested for just the first 11.
    Scripted->Touching[0] = false;
    Step(70);
    Release();
    EXPECT_FALSE(Mediator->IsEditFrameLayout());
    // The trigger alone never picks up.
    Press({}, false);
    Step(70);
    Release();
    EXPECT_FALSE(Mediator->IsEditFrameLayout());

    auto system = engine::Ref<FrameViewSystem>(dynamic_cast<FrameViewSystem*>(view.Get()));
    ASSERT_TRUE(system && system->titleTxt);
    EXPECT_EQ(system->titleTxt->overflowMode(), engine::TextOverflowMode::Overflow) << "hovered: the whole title";
    LongPress();
    EXPECT_TRUE(Mediator->IsEditFrameLayout());
    EXPECT_EQ(Mediator->CurrentPickedFrame().Get(), view.Get());
    EXPECT_TRUE(view->IsPickedUp());
    EXPECT_FALSE(view->GetComponent<engine::BoxCollider>()->enabled()) << "the laser no longer hits what it carries";
    EXPECT_EQ(system->titleTxt->overflowMode(), engine::TextOverflowMode::Ellipsis) << "picked up: normal again";
    EXPECT_EQ(CountEvents("vezaruvuzer_edit_mode"), 1);
    EXPECT_TRUE(Layout().GetSlotIdle({0, 0}, {2, 1})) << "its block is free while it is carried";
}

TEST_F(FrameViewTest, ADropOnAHalfBusyBlockGoesBackAndAFreeBlockTakesTheFrame) {
    engine::Ref<FrameViewBase> wide = Add("wide", FrameType::SysTime, {0, 0}, {2, 1});
    engine::Ref<FrameViewBase> small = Add("small", FrameType::SysWeekDay, {3, 0});
    Aim(BlockCentre({0, 0}, {2, 1}));
    LongPress();
    ASSERT_TRUE(wide->IsPickedUp());

    // Its lower-left slot onto (2, 0): the block's right half is the small frame's.
    Aim(BlockCentre({2, 0}, {2, 1}));
    // Columns 2 and 3 would be covered, and 3 is taken; two frames let the carried frame follow
    // the laser before the drop.
    Step(2);
    Click();
    EXPECT_FALSE(Mediator->AnyPicked());
    EXPECT_EQ(wide->frameInfo()->position, (Vector2Int{0, 0}));
    EXPECT_EQ(small->frameInfo()->position, (Vector2Int{3, 0})) << "a drop never moves another frame";
    EXPECT_FALSE(Layout().GetSlotIdle({0, 0}, {2, 1}));
    EXPECT_EQ(CountEvents(k_Drag), 0);
    EXPECT_TRUE(Mediator->IsEditFrameLayout()) << "edit mode stays on";

    // In edit mode a click picks the frame up; a free block takes it.
    Aim(BlockCentre({0, 0}, {2, 1}));
    Click();
    ASSERT_TRUE(wide->IsPickedUp());
    Aim(BlockCentre({5, 0}, {2, 1}));
    Step(2);
    // Written out instead of Click, whose Release steps two frames and would run past the single
    // frame in which the frame is still carried.
    Press({}, false);
    Scripted->Held[0] = NoButton;
    Step(1);
    EXPECT_TRUE(Mediator->AnyPicked()) << "the drop waits one frame";
    Step(1);
    EXPECT_FALSE(Mediator->AnyPicked());
    EXPECT_EQ(wide->frameInfo()->position, (Vector2Int{5, 0}));
    // The move frees columns 0 and 1 and takes 5 and 6.
    EXPECT_TRUE(Layout().GetSlotIdle({0, 0}, {2, 1}));
    EXPECT_FALSE(Layout().GetSlotIdle({5, 0}, {2, 1}));
    ASSERT_EQ(CountEvents(k_Drag), 1);
    EXPECT_EQ(Events->back().bundle.GetValue<std::string>("package_name"), "wide");
}

TEST_F(FrameViewTest, ACarriedFrameHeldPastTheRightEdgeScrollsTheWallByFrameTime) {
    engine::Ref<FrameViewBase> view = Add("clock", FrameType::SysTime, {0, 0}, {2, 1});
    Aim(BlockCentre({0, 0}, {2, 1}));
    LongPress();
    ASSERT_TRUE(view->IsPickedUp());
    // Wide enough that the drawer can move.
    Layout().SetHorizontalExtend(-40, 40);
    const float rad = 150.0f * engine::Mathf::Deg2Rad;
    // At 150 degrees the target is about (0.5, 0, -0.87), to the right and behind, well past the
    // edge.
    Aim(Vector3(std::sin(rad), 0.0f, std::cos(rad)));
    const auto stepDelta = [&](float seconds) {
        const float before = Layout().DrawerCenter();
        Frames(1, seconds);
        return Layout().DrawerCenter() - before;
    };
    const float first = stepDelta(k_Frame);
    const float second = stepDelta(k_Frame);
    const float doubled = stepDelta(2.0f * k_Frame);
    EXPECT_GT(first, 0.0f) << "past the right edge the drawer moves right";
    EXPECT_NEAR(second, first, 1e-5f) << "every frame";
    // A frame of 1/30 s moves it twice as far as one of 1/60 s, so the speed does not depend on
    // the frame rate.
    EXPECT_NEAR(doubled, 2.0f * first, 1e-5f) << "by the frame time";
    Aim(BlockCentre({0, 0}, {2, 1}));
    // One frame passes unmeasured, so that the scroll has seen the laser inside before the next
    // delta is taken.
    Step(1);
    EXPECT_NEAR(stepDelta(k_Frame), 0.0f, 1e-6f) << "back inside, it stops";
}

TEST_F(FrameViewTest, EditModeEndsOnAStillClickOnNothingAndKeepsOneAnchorAndOneShake) {
    engine::Ref<FrameViewBase> a = Add("a", FrameType::SysWeekDay, {0, 0});
    engine::Ref<FrameViewBase> b = Add("b", FrameType::SysWeekDay, {1, 0});
    std::uint64_t tween = 0;
    // The second round is what would reveal an anchor or a tween created anew on every entry into
    // edit mode.
    for (int cycle = 0; cycle < 2; ++cycle) {
        Aim(BlockCentre({0, 0}));
        LongPress();
        ASSERT_TRUE(Mediator->IsEditFrameLayout());
        EXPECT_TRUE(Layout().PlaceHolderRoot()->activeSelf()) << "placeholders show";
        ASSERT_TRUE(b->ShakeTween());
        EXPECT_TRUE(b->ShakeTween().IsPlaying());
        // The frame b is the one watched because a is carried; its id from the first round must
        // come back in the second.
        if (cycle == 0) tween = b->ShakeTween().id();
        EXPECT_EQ(b->ShakeTween().id(), tween) << "one shake per view";
        // The carried frame goes back with a click on nothing.
        Aim(Vector3(0.0f, 1.0f, 0.05f));
        Click();
        Step(1);
        EXPECT_FALSE(Mediator->AnyPicked());
        // A click while sliding on the pad keeps edit mode; a still one ends it.
        Press({0.0f, 0.0f});
        // Here 0.2 is a slide while 0.08 further down still counts as still, a wider allowance
        // than a click on a frame has, where 0.035 is too much.
        Scripted->Touch[0] = {0.0f, 0.2f};
        Step(1);
        Release();
        EXPECT_TRUE(Mediator->IsEditFrameLayout());
        Press({0.0f, 0.0f});
        Scripted->Touch[0] = {0.0f, 0.08f};
        Step(1);
        Release();
        EXPECT_FALSE(Mediator->IsEditFrameLayout());
        EXPECT_FALSE(Layout().PlaceHolderRoot()->activeSelf());
        EXPECT_FALSE(b->ShakeTween().IsPlaying());
        // Stopping the shake must also put the rotation back, or the frame would stay tilted at
        // the point where the tween ended.
        EXPECT_EQ(b->MotionAnchor()->transform()->localRotation(), engine::Quaternion::identity);
        EXPECT_EQ(a->frameInfo()->position, (Vector2Int{0, 0}));
    }
    int anchors = 0;
    for (int i = 0; i < b->transform()->childCount(); ++i)
        anchors += b->transform()->GetChild(i)->sceneObject()->name() == FrameViewBase::MOTION_ANCHOR ? 1 : 0;
    EXPECT_EQ(anchors, 1);
    EXPECT_EQ(b->MotionAnchor()->transform()->parent().Get(), b->transform().Get());
    // The shake turns the anchor below the view, so a collider on the view keeps still under the
    // laser.
    EXPECT_TRUE(b->GetComponent<engine::BoxCollider>()) << "the collider stays on the view";
}

TEST_F(FrameViewTest, RemovingTheCarriedFrameClearsItSoAnotherCanBePickedUp) {
    engine::Ref<FrameViewBase> a = Add("a", FrameType::SysWeekDay, {0, 0});
    engine::Ref<FrameViewBase> b = Add("b", FrameType::SysWeekDay, {2, 0});
    Aim(BlockCentre({0, 0}));
    LongPress();
    ASSERT_TRUE(Mediator->AnyPicked());
    Mediator->OnFrameInfoRemoved(a->frameInfo());
    // One frame for the object to be destroyed, after which the reference itself tests false.
    Step(1);
    EXPECT_FALSE(Mediator->AnyPicked());
    EXPECT_FALSE(a);
    EXPECT_FALSE(Manager().GetFrameView("a"));
    Aim(BlockCentre({2, 0}));
    // Edit mode outlives the removed frame, so a plain click is enough; a leftover carried frame
    // would have taken it as its drop.
    Click();
    EXPECT_EQ(Mediator->CurrentPickedFrame().Get(), b.Get()) << "in edit mode a click picks up";
}

// A built-in window content of a fixed size.
class PanelContent : public WidgetContent {
public:
    using WidgetContent::WidgetContent;
    void Init(const engine::Ref<MovableWidget>& widget) override {
        WidgetContent::Init(widget);
        SetSize({1.6f, 0.9f, 0.02f});
    }
};

TEST_F(FrameViewTest, AWindowOpensSmallFromTheAskingObjectAndFliesToTheFront) {
    MovableWidgetTemplates::Register();
    // The registered name is the entry's third argument below, through which the window finds this
    // content.
    WidgetContentRegistry::Register("PhotoWidgetContent",
                                    [](std::shared_ptr<AppInfo> info) { return std::make_shared<PanelContent>(info); });
    AppSettings::DefaultScreenScale() = 1.0f;
    WidgetManager& windows = WidgetManager::Instance();
    windows.Init();
    auto entry = std::make_shared<AppInfo>(APPType::MRWidget, "Photos", "PhotoWidgetContent", std::vector<std::uint8_t>(),
                                           "", 0, 0, "");
    engine::Ref<engine::Transform> icon = engine::SceneObject::Create("Icon")->transform();
    icon->SetPositionAndRotation(Vector3(1.0f, 0.4f, 2.5f), engine::Quaternion::Euler(0.0f, 30.0f, 0.0f));

    Mediator->OpenAppInfo(entry, icon);
    engine::Ref<MovableWidget> window = windows.GetWidget(entry);
    ASSERT_TRUE(window);
    // Nothing has been stepped yet, so the window is seen at its start: at the icon, at a fifth of
    // its size.
    EXPECT_LT(Vector3::Distance(window->transform()->position(), icon->position()), 1e-4f) << "from the icon";
    EXPECT_NEAR(window->transform()->localScale().x, 0.2f, 1e-5f);
    const engine::Pose front = windows.GetWidgetOpenPose(entry->screenDistance, false);
    Step(120);
    EXPECT_LT(Vector3::Distance(window->transform()->position(), front.position), 1e-3f) << "brought to the front";
    EXPECT_NEAR(window->transform()->localScale().x, 1.0f, 1e-4f);
    windows.CloseWidget(*entry);
    Step(30);
    // The registry outlives the test, so the factory of this local class is replaced with an empty
    // one.
    WidgetContentRegistry::Register("PhotoWidgetContent", nullptr);
}

}  // namespace
}  // namespace dirudu
