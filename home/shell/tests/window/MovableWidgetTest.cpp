/*
 * Drives a movable window with calls, trigger input and stepped frames, and checks what picking
 * up, dropping, hiding, placing, opening and closing leave behind. Apart from the test on missing
 * content, the tests get an open window from the fixture, 2 m ahead of the right laser, change it,
 * step frames of 10 ms and read back state, transform, logs or recorded events. Timers and tweens
 * advance with those frames, so the counts given to Step are part of what is expected: 30 frames
 * are 0.3 s. The design is chosen per test because the two designs pick up differently.
 */
#include "home/shell/window/MovableWidget.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "home/shell/tests/window/WindowFixture.h"
#include "home/shell/window/WidgetBarUI.h"
#include "ui/buttons/MXTweenButton.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::Vector3;

class MovableWidgetTest : public testing::WindowFixture {};

// Compares with a tolerance of 1e-3 in whatever unit the caller passes, so float rounding after a
// tween does not fail a test. The checks are non-fatal: a wrong x still lets y and z report.
void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

TEST_F(MovableWidgetTest, ACommonMovePressHeldPastTheClickIntervalBecomesADragThatTheTriggerReleaseDrops) {
    Ref<MovableWidget> widget = OpenWindow(true);
    Trigger(true);
    // The common design picks the window up on the press itself. The trigger is already held here,
    // because the later check depends on whether it is still down.
    widget->TriggerMoveButtonDown(widget->m_MoveBtn);
    ASSERT_TRUE(widget->isPickedUp());
    EXPECT_TRUE(widget->m_InteractiveItem->IsBeingSelected());
    // The check falls between 0.29 s and 0.31 s after the press: 29 frames are too few, two more
    // pass it. From then on releasing the trigger drops the window.
    Step(29);
    EXPECT_FALSE(widget->pressUpToDrop()) << "not before the click interval";
    Step(2);
    EXPECT_TRUE(widget->pressUpToDrop());
    Trigger(false);
    Step(1);
    EXPECT_FALSE(widget->isPickedUp());
    EXPECT_FALSE(widget->pressUpToDrop());
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"vezaruvuzer_app_open", "vezaruvuzer_app_adjusting_enter",
                                                      "vezaruvuzer_app_adjusting_close"}));
}

TEST_F(MovableWidgetTest, AShortCommonPressKeepsTheWindowHeldUntilHome) {
    Ref<MovableWidget> widget = OpenWindow(true);
    Trigger(true);
    widget->TriggerMoveButtonDown(widget->m_MoveBtn);
    // Released after 0.1 s, so the check that comes before frame 50 finds the trigger up and does
    // not arm the drop. HOME then has to end the hold.
    Step(10);
    Trigger(false);
    Step(40);
    EXPECT_TRUE(widget->isPickedUp()) << "a click leaves the window held";
    EXPECT_FALSE(widget->pressUpToDrop());
    Button(ControllerButton::HOME);
    Step(1);
    EXPECT_FALSE(widget->isPickedUp());
}

TEST_F(MovableWidgetTest, ASecondPressWithinTheIntervalCancelsTheFirstCheck) {
    Ref<MovableWidget> widget = OpenWindow(true);
    Trigger(true);
    widget->TriggerMoveButtonDown(widget->m_MoveBtn);
    // The first press would be checked around frame 30. The second press at frame 20 moves that to
    // about frame 50. At frame 35 the trigger is still held, so a first check left running would
    // have set pressUpToDrop.
    Step(20);
    widget->TriggerMoveButtonDown(widget->m_MoveBtn);
    Step(15);  // past the first check's time, before the second's
    EXPECT_FALSE(widget->pressUpToDrop());
    Trigger(false);
    Step(30);
    EXPECT_TRUE(widget->isPickedUp()) << "only the last press decides, and it was released in time";
}

TEST_F(MovableWidgetTest, TheClassicMoveButtonPicksUpOnClickAndPickUpAndDropSwitchTheColliderAndSendVectors) {
    Ref<MovableWidget> widget = OpenWindow(false);
    EXPECT_TRUE(widget->boxCollider()->isTrigger()) << "an open window lets bodies through";
    widget->m_MoveBtn->OnDown.Invoke();
    EXPECT_FALSE(widget->isPickedUp()) << "the classic design picks up on a click, not a press";
    widget->m_MoveBtn->OnClick.Invoke();
    ASSERT_TRUE(widget->isPickedUp());
    EXPECT_FALSE(widget->boxCollider()->isTrigger());
    // A reference into the event vector, valid only until another event is appended. Its fields
    // are therefore read before Deselected, which sends the closing event.
    const auto& enter = Events->back();
    EXPECT_EQ(enter.name, "vezaruvuzer_app_adjusting_enter");
    EXPECT_EQ(enter.bundle.GetValue<std::string>("package_name"), "pkg.window");
    EXPECT_EQ(enter.bundle.GetValue<std::string>("direction"), "(0.00, 0.00, 1.00)");
    EXPECT_EQ(enter.bundle.GetValue<std::string>("scale"), "(1.00, 1.00, 1.00)");
    EXPECT_NEAR(enter.bundle.GetValue<float>("distance"), 2.0f, 1e-4f);
    widget->m_InteractiveItem->Deselected();
    EXPECT_FALSE(widget->isPickedUp());
    EXPECT_TRUE(widget->boxCollider()->isTrigger());
    EXPECT_EQ(Events->back().name, "vezaruvuzer_app_adjusting_close");
    EXPECT_EQ(Logs->CountStartingWith(engine::LogType::Log, "[Save Analysis Data] pkg.window, 2.0"), 1);
}

TEST_F(MovableWidgetTest, TheLaserReachesTheBarsButtonsAndATapOnTheMoveButtonPicksTheWindowUp) {
    Ref<MovableWidget> widget = OpenWindow(false);
    for (const Ref<MXTweenButton>& button : {widget->m_MoveBtn, widget->m_ResetBtn, widget->m_CloseBtn}) {
        // The laser sits at the origin, so a button's world position is also the direction to it.
        // The raycast result is read after a frame has run with the new rotation.
        Rig.right->transform()->SetRotation(engine::Quaternion::LookRotation(button->transform()->position()));
        Step(1);
        const engine::RaycastResult hit = Rig.right->FirstRaycastResult();
        ASSERT_TRUE(hit.isValid()) << button->sceneObject()->name();
        EXPECT_EQ(hit.gameObject->GetComponentInParent<MXTweenButton>().Get(), button.Get()) << hit.gameObject->name();
    }
    // The loop ended with the laser on the close button; without turning back, the tap would land
    // there.
    Rig.right->transform()->SetRotation(engine::Quaternion::LookRotation(widget->m_MoveBtn->transform()->position()));
    Step(1);
    Trigger(true);
    Step(5);
    Trigger(false);
    Step(2);
    EXPECT_TRUE(widget->isPickedUp());
}

TEST_F(MovableWidgetTest, AnchorsSitAtAThousandTimesTheHalfExtentsAndTheBarFollowsTheWidth) {
    Ref<MovableWidget> widget = OpenWindow(false);
    // Resizing the content also resizes the collider and moves the anchors. With (2, 1, 0.1) the
    // half extents are 1, 0.5 and 0.05, so at a thousand units per metre the front top left anchor
    // stands at (-1000, 500, -50).
    widget->widgetContent->SetSize({2.0f, 1.0f, 0.1f});
    ExpectNear(widget->boxCollider()->size(), {2.0f, 1.0f, 0.1f}, "collider");
    struct Case {
        MovableWidget::AnchorEnum anchor;
        Vector3 local;
    };
    for (const Case& c : {Case{MovableWidget::AnchorEnum::FrontTopLeft, {-1000, 500, -50}},
                          Case{MovableWidget::AnchorEnum::FrontTopCenter, {0, 500, -50}},
                          Case{MovableWidget::AnchorEnum::FrontTopRight, {1000, 500, -50}},
                          Case{MovableWidget::AnchorEnum::FrontBottomCenter, {0, -500, -50}},
                          Case{MovableWidget::AnchorEnum::FrontCenterLeft, {-1000, 0, -50}},
                          Case{MovableWidget::AnchorEnum::FrontCenterRight, {1000, 0, -50}}}) {
        Ref<engine::Transform> anchor = widget->GetAnchor(c.anchor);
        ASSERT_TRUE(anchor) << static_cast<int>(c.anchor);
        ExpectNear(anchor->localPosition(), c.local, "anchor");
    }
    ExpectNear(widget->m_FrontCenterAnchor->localPosition(), {0, 0, -50}, "front centre");
    // The window's centre is at z = 2, and half its depth towards the laser gives 2 - 0.05 = 1.95.
    ExpectNear(widget->GetAnchor(MovableWidget::AnchorEnum::FrontTopLeft)->position(), {-1.0f, 0.5f, 1.95f},
               "in the world, on the front face");
    EXPECT_FALSE(widget->GetAnchor(static_cast<MovableWidget::AnchorEnum>(6)));
    EXPECT_FALSE(widget->GetAnchor(static_cast<MovableWidget::AnchorEnum>(-1)));
    EXPECT_NEAR(widget->m_WidgetBarPanel->rect().width, 2000.0f, 1e-3f);
}

TEST_F(MovableWidgetTest, HideAndShowNeverStackOffsetsAndAPushDuringAReturnKeepsTheFirstRestPosition) {
    Ref<MovableWidget> widget = OpenWindow(false);
    widget->Show(false);
    ExpectNear(widget->transform()->position(), {0, 0, 2}, "show on a shown window does nothing");

    widget->Hide({1, 0, 0});
    widget->Hide({5, 0, 0});
    EXPECT_EQ(widget->moveByVec(), Vector3(1, 0, 0)) << "a hidden window ignores a second push";
    Step(60);
    ExpectNear(widget->transform()->position(), {1, 0, 2}, "pushed aside");

    widget->Show(false);
    Step(60);
    ExpectNear(widget->transform()->position(), {0, 0, 2}, "back");

    // Here the second Hide comes while the return is still running and the window is off its rest
    // position. If that passing position were recorded as the rest position, interrupted rounds
    // would add up and the window would drift.
    widget->Hide({1, 0, 0});
    Step(20);  // the push still running
    widget->Show(false);
    Step(10);
    widget->Hide({0, 1, 0});
    ExpectNear(widget->moveInitPos(), {0, 0, 2}, "a push during a running push keeps the rest position");
    Step(60);
    widget->Show(false);
    Step(60);
    ExpectNear(widget->transform()->position(), {0, 0, 2}, "back at the first rest position");
    EXPECT_FALSE(widget->isHide());

    widget->Hide({1, 0, 0});
    // Collecting wins over a running push: it clears the hide state and the offset and places the
    // window within the call. The 60 frames afterwards would reveal a push tween left alive.
    widget->OnCollect({0, 2, 3}, engine::Quaternion::identity, Vector3::one, true);
    EXPECT_FALSE(widget->isHide());
    EXPECT_EQ(widget->moveByVec(), Vector3::zero);
    ExpectNear(widget->transform()->position(), {0, 2, 3}, "collected at once");
    Step(60);
    ExpectNear(widget->transform()->position(), {0, 2, 3}, "the killed push does not resume");
}

TEST_F(MovableWidgetTest, TooSmallAndTooWideAreJudgedAgainstTheDistanceToTheLaserAnchor) {
    Ref<MovableWidget> widget = OpenWindow(false);  // 2 m from the right laser, 1.6 m wide
    struct Case {
        float scale;
        bool tooSmall, tooWide;
    };
    // Too small below 0.1 × 2 = 0.2 of height scale; too wide past 0.9 × 2 = 1.8 m of width.
    for (const Case& c : {Case{0.19f, true, false}, Case{0.21f, false, false}, Case{1.12f, false, false},
                          Case{1.13f, false, true}}) {
        // At 2 m the width limit is 1.8 m: 1.6 × 1.12 = 1.792 fits, 1.6 × 1.13 = 1.808 does not.
        // For the lower limit the scale itself is compared with 0.2.
        widget->transform()->SetLocalScale(Vector3::one * c.scale);
        EXPECT_EQ(widget->IsTooSmall(), c.tooSmall) << c.scale;
        EXPECT_EQ(widget->IsTooWide(), c.tooWide) << c.scale;
    }
}

TEST_F(MovableWidgetTest, WithTheScaleLimitAHeldWindowTooWideMayNoLongerGrow) {
    Ref<MovableWidget> widget = OpenWindow(false);
    // 1.6 m × 1.2 = 1.92 m is past the 1.8 m allowed at this distance, so until the scale is reset
    // only the setting and the hold decide the outcome.
    widget->transform()->SetLocalScale(Vector3::one * 1.2f);
    Step(1);
    EXPECT_FALSE(widget->moveableObject()->BlockScaleBig) << "the limit is off";
    WidgetManager::LimitWidgetMaxScaleByDistance() = true;
    Step(1);
    EXPECT_FALSE(widget->moveableObject()->BlockScaleBig) << "a window at rest is not limited";
    widget->PickUp();
    Step(1);
    EXPECT_TRUE(widget->moveableObject()->BlockScaleBig);
    EXPECT_FALSE(widget->moveableObject()->BlockScaleSmall) << "shrinking stays possible";
    // The block is not latched: it lifts on the next frame once the width is 1.6 m again, without
    // a drop.
    widget->transform()->SetLocalScale(Vector3::one);
    Step(1);
    EXPECT_FALSE(widget->moveableObject()->BlockScaleBig);
}

TEST_F(MovableWidgetTest, ANewerPlacementOrAKillCancelsTheWaitOfAWebWindowMove) {
    Ref<MovableWidget> widget = OpenWindow(false);
    int arrived = 0;
    // A web window move waits before it moves. Half a second in, the plain move replaces it; the
    // checks 1.5 s later look for the old target at x = 3 and for its callback.
    widget->TranslateWebViewWidget({3, 0, 2}, engine::Quaternion::identity, Vector3::one, [&] { ++arrived; }, 0.2f);
    Step(50);
    widget->TranslateWidget({-3, 0, 2}, engine::Quaternion::identity, Vector3::one, nullptr, 0.2f);
    Step(150);
    ExpectNear(widget->transform()->position(), {-3, 0, 2}, "the newer placement holds");
    EXPECT_EQ(arrived, 0);

    widget->TranslateWebViewWidget({3, 0, 2}, engine::Quaternion::identity, Vector3::one, [&] { ++arrived; }, 0.2f);
    widget->KillAnimTween(false);
    Step(150);
    ExpectNear(widget->transform()->position(), {-3, 0, 2}, "a killed wait moves nothing");

    widget->TranslateWebViewWidget({3, 0, 2}, engine::Quaternion::identity, Vector3::one, [&] { ++arrived; }, 0.2f);
    // After 0.9 s nothing has moved; 1.5 s later the window has arrived. The counter is shared by
    // the three web moves, so a value of 1 also shows that neither cancelled one called back.
    Step(90);
    ExpectNear(widget->transform()->position(), {-3, 0, 2}, "still waiting");
    Step(150);
    ExpectNear(widget->transform()->position(), {3, 0, 2}, "moved after the wait");
    EXPECT_EQ(arrived, 1);
}

TEST_F(MovableWidgetTest, OpeningWithoutContentIsRefusedAndWithoutAnEntryStillPlaysTheSound) {
    Ref<engine::SceneObject> object = engine::Templates::Instantiate(MovableWidgetTemplates::CLASSIC);
    Ref<MovableWidget> widget = object->GetComponent<MovableWidget>();
    widget->Open();
    EXPECT_EQ(Logs->Count(engine::LogType::Error, "This widget does not have content !"), 1);
    EXPECT_FALSE(object->activeSelf());

    widget->m_WidgetTitleTxt->SetText("before");
    // A content without an entry is enough to open. There is no name to show, so the title set
    // just before must survive.
    widget->widgetContent = std::make_shared<WidgetContent>(nullptr);
    widget->Open();
    EXPECT_TRUE(object->activeSelf());
    EXPECT_EQ(widget->m_WidgetTitleTxt->text(), "before");
    EXPECT_TRUE(widget->boxCollider()->isTrigger());
    EXPECT_GE(Logs->Count(engine::LogType::Warning, "SEManager is nothing"), 1) << "the sound was asked for";
}

TEST_F(MovableWidgetTest, OpeningShowsTheEntrysTitleAndTheIconHolderOnlyWithASprite) {
    Ref<MovableWidget> widget = OpenWindow(false);
    EXPECT_EQ(widget->m_WidgetTitleTxt->text(), "Window");
    Ref<engine::SceneObject> holder = widget->m_IconImg->transform()->parent()->sceneObject();
    widget->SetWidgetIcon(nullptr);
    EXPECT_FALSE(holder->activeSelf());
    Ref<engine::Texture2D> texture = engine::Object::New<engine::Texture2D>(8, 8);
    Ref<engine::Sprite> sprite = engine::Sprite::Create(texture, engine::Rect(0, 0, 8, 8), engine::Vector2(0.5f, 0.5f));
    ASSERT_TRUE(sprite);
    widget->SetWidgetIcon(sprite);
    EXPECT_TRUE(holder->activeSelf());
    EXPECT_EQ(widget->m_IconImg->sprite().Get(), sprite.Get());
}

TEST_F(MovableWidgetTest, CloseClearsTheHideStateTellsTheContentAndMakesTheColliderSolid) {
    Ref<MovableWidget> widget = OpenWindow(false);
    // Hidden and pointed at first, so the checks below show Close resetting these states and not
    // merely their defaults.
    widget->Hide({1, 0, 0});
    widget->SetBeingPointAt(true);
    widget->Close();
    EXPECT_FALSE(widget->sceneObject()->activeSelf());
    EXPECT_FALSE(widget->isHide());
    EXPECT_FALSE(widget->isBeingPointAt());
    EXPECT_FALSE(widget->boxCollider()->isTrigger());
    EXPECT_EQ(Events->back().name, "vezaruvuzer_app_close");
    widget->Open();
    EXPECT_TRUE(widget->sceneObject()->activeSelf());
    EXPECT_EQ(Events->back().name, "vezaruvuzer_app_open");
}

}  // namespace
}  // namespace dirudu
