/*
 * Drives the riding screens' small behaviours frame by frame and checks the colours, scales,
 * positions and rotations they end up with. The fixture's button, a sprite with a movable face,
 * serves the button and pop text tests; the other tests build their own objects and destroy them
 * at the end. Input arrives in three ways: by calling a behaviour's pointer methods, by invoking
 * the events of an ARInteractiveItem, or by scripting the controller's touch pad and trigger. A
 * frame is 10 ms, so a test steps past a tween's length before it reads the end value, and steps
 * fewer frames to catch the tween halfway.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "apps/riding/behaviours/ButtonInteractive.h"
#include "apps/riding/behaviours/ButtonPopText.h"
#include "apps/riding/behaviours/LookAtCamera.h"
#include "apps/riding/behaviours/NColliderTweener.h"
#include "apps/riding/behaviours/UIElementInOutEffect.h"
#include "apps/riding/behaviours/autorotate.h"
#include "apps/riding/behaviours/autorotate1.h"
#include "apps/riding/behaviours/self_rotate.h"
#include "sdk/input/ARInteractiveItem.h"
#include "tween/TransformTweens.h"
#include "ui/localization/Localization.h"
#include "apps/riding/behaviours/RecordStateIcon.h"
#include "apps/riding/panels/RidingSlider.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "apps/riding/routes/BicyclePathItem.h"
#include "apps/riding/routes/ViewportItemMoveZY.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/events/BaseEventData.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/PointerEventData.h"
#include "home/shell/tests/features/FeatureFixture.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::Vector3;

// A button facing +z whose face sinks along -z, on frames of 10 ms.
class RidingBehavioursTest : public testing::FeatureFixture {
protected:
    // The face is assigned before the first frame runs, so the button has its move target by the
    // time it is first updated. That frame also lets the button take on its resting look before a
    // test sends events.
    void SetUp() override {
        FeatureFixture::SetUp();
        m_Object = engine::SceneObject::Create("Button");
        m_Sprite = m_Object->AddComponent<engine::SpriteRenderer>();
        m_Face = engine::SceneObject::Create("Face", m_Object->transform())->transform();
        m_Button = m_Object->AddComponent<ButtonInteractive>();
        m_Button->m_MoveTarget = m_Face;
        Step(1);
    }
    // The face, and the label of the pop text test, are children of m_Object and go with it. This
    // has to happen before the base fixture is taken down.
    void TearDown() override {
        engine::Object::DestroyImmediate(m_Object);
        FeatureFixture::TearDown();
    }
    // Lets every tween of the button end.
    void Settle() { Step(50); }
    float Alpha() const { return m_Sprite->color().a; }
    // Positive when sunk: a local z of -1 reads as a depth of 1.
    float Depth() const { return -m_Face->localPosition().z; }

    Ref<engine::SceneObject> m_Object;
    Ref<engine::SpriteRenderer> m_Sprite;
    Ref<engine::Transform> m_Face;
    Ref<ButtonInteractive> m_Button;
};

TEST_F(RidingBehavioursTest, AButtonBrightensAndSinksUnderThePointerAndKeepsThePressedLookUntilTheRelease) {
    // This local type hides the fixture's Step() inside the test body, so the waiting here has to
    // go through Settle().
    struct Step {
        const char* what;
        void (ButtonInteractive::*event)();
        // Values once the tweens have ended, not straight after the event.
        float alpha, depth;
    };
    // The rows form one sequence and cannot be reordered, as each starts from the state the row
    // before left. Pressed is 0.25 and 0.5, hovered 1 and 1, at rest 0.3 and 0. The two releases
    // differ only in where the pointer is: outside it leads to rest, inside back to the hovered
    // look.
    const Step steps[] = {
        {"enter", &ButtonInteractive::OnPointerEnterEvent, 1.0f, 1.0f},
        {"down", &ButtonInteractive::OnPointerDownEvent, 0.25f, 0.5f},
        {"exit while pressed", &ButtonInteractive::OnPointerExitEvent, 0.25f, 0.5f},
        {"up outside", &ButtonInteractive::OnPointerUpEvent, 0.3f, 0.0f},
        {"enter again", &ButtonInteractive::OnPointerEnterEvent, 1.0f, 1.0f},
        {"down", &ButtonInteractive::OnPointerDownEvent, 0.25f, 0.5f},
        {"up inside", &ButtonInteractive::OnPointerUpEvent, 1.0f, 1.0f},
        {"exit", &ButtonInteractive::OnPointerExitEvent, 0.3f, 0.0f},
    };
    for (const Step& step : steps) {
        ((*m_Button).*step.event)();
        // 50 frames are half a second; read earlier, the values would be somewhere between two
        // rows.
        Settle();
        EXPECT_NEAR(Alpha(), step.alpha, 1e-3f) << step.what;
        EXPECT_NEAR(Depth(), step.depth, 1e-3f) << step.what;
    }
}

TEST_F(RidingBehavioursTest, ADisabledButtonStillRecordsHoverAndShowsItWhenEnabled) {
    int clicks = 0;
    m_Button->ClickEvent = [&clicks] { ++clicks; };
    // Disabled has the alpha of the pressed look, 0.25, but the face is not sunk: the depth
    // checked below is 0 and not 0.5.
    m_Button->EntryDisableState();
    Settle();
    EXPECT_NEAR(Alpha(), 0.25f, 1e-3f);
    // Shows nothing while disabled, yet has to be remembered: no second enter is sent before the
    // button is enabled again.
    m_Button->OnPointerEnterEvent();
    // Must be dropped and not kept for later. The count of 1 at the end of the test, after one
    // click on the enabled button, would be 2 if it were.
    m_Button->OnPointerClickEvent();
    Settle();
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(Alpha(), 0.25f, 1e-3f) << "no hover look while disabled";
    EXPECT_NEAR(Depth(), 0.0f, 1e-3f);
    // Enabling has to choose between the resting and the hovered look from the recorded pointer
    // state. A button that went to rest here would show 0.3 instead of 1.
    m_Button->EntryEnableState();
    Settle();
    EXPECT_NEAR(Alpha(), 1.0f, 1e-3f) << "the pointer is still on it";
    EXPECT_NEAR(Depth(), 1.0f, 1e-3f);
    m_Button->OnPointerClickEvent();
    EXPECT_EQ(clicks, 1);
}

TEST_F(RidingBehavioursTest, APopTextReenteredDuringItsFadeOutStaysAndOnlyAFinishedFadeHidesIt) {
    Ref<engine::RectTransform> label = engine::SceneObject::Create("Pop", m_Object->transform())->AddComponent<engine::RectTransform>();
    Ref<engine::Text> text = label->sceneObject()->AddComponent<engine::Text>();
    Ref<ButtonPopText> pop = m_Object->AddComponent<ButtonPopText>();
    // The label is assigned before the first frame, as with the button's move target. The pop text
    // sits on the same object as the button and follows the button's own enter and exit.
    pop->m_PopText = text;
    int exits = 0;
    pop->ExitAction = [&exits] { ++exits; };
    Step(1);
    m_Button->OnPointerEnterEvent();
    // 0.8 s, enough for a whole fade in or out.
    Step(80);
    EXPECT_NEAR(text->color().a, 1.0f, 1e-3f);
    m_Button->OnPointerExitEvent();
    // 0.3 s, still within the fade-out, so the next enter interrupts it.
    Step(30);
    m_Button->OnPointerEnterEvent();
    // Also runs past the moment at which the interrupted fade-out would have ended. Had its ending
    // been left in place, it would now have hidden the label and raised exits to 1.
    Step(80);
    EXPECT_TRUE(text->sceneObject()->activeSelf());
    EXPECT_EQ(exits, 0);
    EXPECT_NEAR(text->color().a, 1.0f, 1e-3f);
    m_Button->OnPointerExitEvent();
    // This time the fade-out is left alone to its end, the one case that hides the label and calls
    // ExitAction.
    Step(80);
    EXPECT_FALSE(text->sceneObject()->activeSelf());
    EXPECT_EQ(exits, 1);
}

TEST_F(RidingBehavioursTest, ARouteCardUnderTheLaserGrowsAndComesForwardAndGoesBackWhenLeftHalfway) {
    Ref<engine::SceneObject> object = engine::SceneObject::Create("Card");
    object->AddComponent<engine::RectTransform>();
    Ref<BicyclePathItem> card = object->AddComponent<BicyclePathItem>();
    // An event without an event system is enough for the card's handlers; the test needs no
    // pointer position or ray.
    engine::PointerEventData laser{Ref<engine::EventSystem>()};
    card->OnPointerEnter(laser);
    Settle();
    EXPECT_NEAR(object->transform()->localScale().x, 1.1f, 1e-3f);
    // Local units, negative z being towards the wearer.
    EXPECT_NEAR(object->transform()->localPosition().z, -25.0f, 1e-3f);
    // Left before the growth ends: it shrinks back from where it got to.
    card->OnPointerExit(laser);
    // 0.2 s into the way back, then 0.1 s into growing again. The card is therefore interrupted
    // twice at values that are neither rest nor full size, and the last exit must still end at
    // exactly 1 and 0. Taking the current values as the new rest would leave it slightly enlarged.
    Step(20);
    card->OnPointerEnter(laser);
    Step(10);
    card->OnPointerExit(laser);
    Settle();
    EXPECT_FALSE(card->IsPointerEnter());
    EXPECT_NEAR(object->transform()->localScale().x, 1.0f, 1e-3f);
    EXPECT_NEAR(object->transform()->localPosition().z, 0.0f, 1e-3f);
    engine::Object::DestroyImmediate(object);
}

TEST_F(RidingBehavioursTest, TheRecordingIconStartsHiddenShowsGreenWhileRecordingAndHidesRed) {
    Ref<engine::SceneObject> object = engine::SceneObject::Create("RecordState");
    object->AddComponent<engine::Image>();
    Ref<RecordStateIcon> icon = object->AddComponent<RecordStateIcon>();
    // Read with no frame stepped, so the icon hides itself as soon as it is added.
    EXPECT_FALSE(object->activeSelf());
    ASSERT_TRUE(icon->icon);
    const struct {
        // The same flag decides visibility and tint. Red is applied although the icon is hidden
        // then, and the third row shows that hiding does not keep it from coming back green.
        bool recording;
        engine::Color tint;
    } cases[] = {{true, engine::Color(0, 1, 0, 1)}, {false, engine::Color(1, 0, 0, 1)}, {true, engine::Color(0, 1, 0, 1)}};
    for (const auto& c : cases) {
        icon->ChangeState(c.recording);
        EXPECT_EQ(object->activeSelf(), c.recording);
        EXPECT_TRUE(icon->icon->color() == c.tint) << c.recording;
    }
    engine::Object::DestroyImmediate(object);
}

TEST_F(RidingBehavioursTest, ARideSliderMovesWithAFingerDraggedUpTheTouchPadOnlyWhileTheLaserRestsOnIt) {
    Ref<engine::SceneObject> object = engine::SceneObject::Create("Volume");
    object->AddComponent<engine::RectTransform>();
    Ref<engine::CanvasGroup> group = object->AddComponent<engine::CanvasGroup>();
    Ref<RidingSlider> slider = object->AddComponent<RidingSlider>();
    // Entering and leaving write the alpha of this group, 1 and 0.4 in the checks below, so it has
    // to be set first.
    slider->m_CanvasGroup = group;
    slider->SetValue(0.5f);
    engine::PointerEventData laser{Ref<engine::EventSystem>()};
    // One frame of controller input. Touch and trigger go down and up together, and the frame must
    // be stepped here because the slider reads the controller during the frame, not when the
    // fields are written.
    const auto finger = [&](float y, bool pressed) {
        Scripted->Touching[0] = pressed;
        Scripted->Touch[0] = engine::Vector2(0.0f, y);
        Button(pressed ? ControllerButton::TRIGGER : NoButton);
        Step(1);
    };
    // A drag of 0.3 upwards with the laser elsewhere, which would give 0.8 if it counted.
    finger(0.1f, true);
    finger(0.4f, true);
    // Releases before the laser arrives, so the drag below begins with a fresh press.
    finger(0.0f, false);
    EXPECT_FLOAT_EQ(slider->value(), 0.5f) << "the laser is elsewhere";

    slider->OnPointerEnter(laser);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    // The value moves by the finger's change, not to the finger's height. The press at 0.1 only
    // fixes the starting point; 0.3 adds 0.2 and gives 0.7; 0.2 takes 0.1 off again; 1.0 would add
    // 0.8 to 0.6 and is held at 1. Letting go leaves the value alone.
    const struct {
        float y;
        bool pressed;
        float value;
    } drag[] = {{0.1f, true, 0.5f}, {0.3f, true, 0.7f}, {0.2f, true, 0.6f}, {1.0f, true, 1.0f}, {1.0f, false, 1.0f}};
    for (const auto& step : drag) {
        finger(step.y, step.pressed);
        EXPECT_NEAR(slider->value(), step.value, 1e-4f) << step.y;
    }
    // A press without a finger on the pad starts no drag.
    finger(0.0f, true);
    // The press before this was read at (0, 0). A drag counted from there would now take 0.5 off
    // and leave the slider at 0.5.
    finger(-0.5f, true);
    EXPECT_NEAR(slider->value(), 1.0f, 1e-4f);
    finger(0.0f, false);
    slider->OnPointerExit(laser);
    EXPECT_FLOAT_EQ(group->alpha(), 0.4f);
    engine::Object::DestroyImmediate(object);
}

TEST_F(RidingBehavioursTest, AnItemComesForwardAndGrowsUnderTheLaserAndGoesBackWhenLeftOrClicked) {
    Ref<engine::SceneObject> object = engine::SceneObject::Create("Item");
    // The pose is given before the tweener is added, because the item has to come back to exactly
    // this position and scale.
    object->transform()->SetPosition(Vector3(0.3f, 1.0f, 2.0f));
    // Turned, so that "forward" is not the world's.
    object->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
    object->transform()->SetLocalScale(Vector3(2, 2, 2));
    Ref<NColliderTweener> item = object->AddComponent<NColliderTweener>();
    Ref<engine::SceneObject> extra = engine::SceneObject::Create("Extra");
    // Paused, so that it waits for the click, and kept after it ends, so that the item can still
    // use it. The scale of 3 read after the steps shows that the click set it going.
    item->tweenerClick = tween::Scale(extra->transform(), 3.0f, 0.1f).SetAutoKill(false).Pause();
    int clicks = 0;
    item->clickEvent = [&clicks] { ++clicks; };
    Step(1);
    const Vector3 origin(0.3f, 1.0f, 2.0f);
    // A yaw of 90 degrees turns the local +z axis to the world's +x.
    const Vector3 forward(1, 0, 0);
    // Under the laser the item moves 0.02 against its own forward, from x 0.3 to 0.28, and grows
    // by a tenth of its own scale, from 2 to 2.2. The click row starts from a hovered item and
    // must both count the click and send the item back, without an exit.
    const struct {
        const char* what;
        void (NColliderTweener::*event)();
        Vector3 position;
        float scale;
        int clicks;
    } steps[] = {
        {"enter", &NColliderTweener::OnPointerEnterEvent, origin - forward * 0.02f, 2.2f, 0},
        {"exit", &NColliderTweener::OnPointerExitEvent, origin, 2.0f, 0},
        {"enter again", &NColliderTweener::OnPointerEnterEvent, origin - forward * 0.02f, 2.2f, 0},
        {"click", &NColliderTweener::OnPointerClickEvent, origin, 2.0f, 1},
    };
    for (const auto& step : steps) {
        ((*item).*step.event)();
        // 0.4 s, longer than either way takes.
        Step(40);
        EXPECT_NEAR((object->transform()->position() - step.position).Magnitude(), 0.0f, 1e-4f) << step.what;
        EXPECT_NEAR(object->transform()->localScale().x, step.scale, 1e-4f) << step.what;
        EXPECT_EQ(clicks, step.clicks) << step.what;
    }
    EXPECT_NEAR(extra->transform()->localScale().x, 3.0f, 1e-4f) << "the click's extra tween played";
    // Left while still growing: it shrinks back from where it got to.
    item->OnPointerEnterEvent();
    // 0.1 s into the growth. The two bounds that follow make sure that the tween really is under
    // way, since otherwise the shrinking check would prove nothing.
    Step(10);
    const float midway = object->transform()->localScale().x;
    EXPECT_GT(midway, 2.0f);
    EXPECT_LT(midway, 2.2f);
    item->OnPointerExitEvent();
    Step(1);
    // One frame after the exit the item is already smaller than when it was left. A way back that
    // began at the full 2.2 would make it jump up first.
    EXPECT_LT(object->transform()->localScale().x, midway);
    engine::Object::DestroyImmediate(extra);
    engine::Object::DestroyImmediate(object);
}

// Runs the same hover and exit for the four combinations of fading or not and image or group. The
// element carries both an image and a group in every run, so that the one not chosen can be
// watched too.
TEST_F(RidingBehavioursTest, AnElementLightsUpWithItsTipWhileHoveredFadedOrAtOnceOnItsImageOrItsGroup) {
    for (const bool hasTween : {true, false}) {
        for (const bool isCanvasGroup : {false, true}) {
            // Names the combination in a failure message, as the four runs share their checks.
            SCOPED_TRACE(std::string(hasTween ? "faded" : "at once") + (isCanvasGroup ? ", group" : ", image"));
            Ref<engine::SceneObject> object = engine::SceneObject::Create("Element");
            object->AddComponent<engine::RectTransform>();
            Ref<engine::Image> image = object->AddComponent<engine::Image>();
            Ref<engine::CanvasGroup> group = object->AddComponent<engine::CanvasGroup>();
            Ref<ARInteractiveItem> pointable = object->AddComponent<ARInteractiveItem>();
            Ref<engine::Text> tip = engine::SceneObject::Create("Tip", object->transform())->AddComponent<engine::Text>();
            Ref<UIElementInOutEffect> effect = object->AddComponent<UIElementInOutEffect>();
            // Everything is configured before the first frame, which is where the resting alpha of
            // 0.4 is applied.
            effect->normalAlpha = 0.4f;
            effect->hasTween = hasTween;
            effect->isCanvasGroup = isCanvasGroup;
            effect->canvasGroup = group;
            effect->tipTMPTxt = tip;
            effect->languageKey = "common_exit";
            Step(1);
            // Reads whichever alpha the effect is meant to drive in this run; the next line
            // remembers the other one, which must be the same after the hover and the exit.
            const auto alpha = [&] { return isCanvasGroup ? group->alpha() : image->color().a; };
            const float untouched = isCanvasGroup ? image->color().a : group->alpha();
            EXPECT_NEAR(alpha(), 0.4f, 1e-4f) << "at rest";
            EXPECT_FALSE(tip->sceneObject()->activeSelf());
            pointable->OnHover.Invoke();
            EXPECT_TRUE(tip->sceneObject()->activeSelf());
            // Compared with the lookup and not with a fixed word, so the check holds in any
            // language.
            EXPECT_EQ(tip->text(), Localization::GetText("common_exit"));
            Step(1);
            // With a tween one frame has moved only a little way from 0.4 towards 1, so a value of
            // 0.9 or more would mean a jump. Without one the same frame must already have brought
            // the full 1.
            if (hasTween) {
                EXPECT_LT(alpha(), 0.9f) << "fading";
                Step(60);
            }
            EXPECT_NEAR(alpha(), 1.0f, 1e-4f);
            pointable->OnOut.Invoke();
            Step(hasTween ? 60 : 1);
            EXPECT_NEAR(alpha(), 0.4f, 1e-4f);
            EXPECT_FALSE(tip->sceneObject()->activeSelf());
            EXPECT_NEAR(isCanvasGroup ? image->color().a : group->alpha(), untouched, 1e-4f) << "the other one stays";
            // Gone, it hears the item no more.
            engine::Object::DestroyImmediate(effect);
            // Just the effect was destroyed; the object, its tip and the pointable item live on,
            // so the hover can still be raised. A handler left subscribed would switch the tip on
            // here.
            pointable->OnHover.Invoke();
            EXPECT_FALSE(tip->sceneObject()->activeSelf());
            engine::Object::DestroyImmediate(object);
        }
    }
}

TEST_F(RidingBehavioursTest, APanelTurnsItsFrontToTheWearerWhereverTheHeadGoes) {
    Ref<engine::SceneObject> panel = engine::SceneObject::Create("Panel");
    panel->transform()->SetPosition(Vector3(1, 0.5f, 2));
    panel->AddComponent<LookAtCamera>();
    for (const Vector3& head : {Vector3(0, 0, 0), Vector3(-1, 1, 0.5f), Vector3(3, 0.5f, 2)}) {
        // The head moves before the frame is stepped, because the panel turns during the frame.
        Head->SetPosition(head);
        Step(1);
        // The panel's forward points away from the wearer, along the line from the head through
        // the panel. With the head at the origin and the panel at (1, 0.5, 2) that is about (0.44,
        // 0.22, 0.87).
        const Vector3 expected = (panel->transform()->position() - head).Normalized();
        EXPECT_NEAR((panel->transform()->forward() - expected).Magnitude(), 0.0f, 1e-4f) << head.x;
    }
    Head->SetPosition(Vector3::zero);
    engine::Object::DestroyImmediate(panel);
}

TEST_F(RidingBehavioursTest, DecorationsTurnAtTheirSpeedAboutTheirOwnUpTheWorldsDownOrADrawnAxis) {
    // Leaning by 30 degrees separates the object's own up from the world's. On an upright object
    // turning about the wrong one of them would go unnoticed.
    const engine::Quaternion tilt = engine::Quaternion::Euler(30, 0, 0);
    Ref<engine::SceneObject> own = engine::SceneObject::Create("Own");
    own->transform()->SetRotation(tilt);
    own->AddComponent<autorotate>();
    Ref<engine::SceneObject> down = engine::SceneObject::Create("Down");
    down->transform()->SetRotation(tilt);
    down->AddComponent<autorotate1>()->speed = 20.0f;
    Ref<engine::SceneObject> tumbling = engine::SceneObject::Create("Tumbling");
    tumbling->AddComponent<self_rotate>()->speed = 50.0f;
    // The starting rotations are read after this frame, so that exactly the 100 frames below are
    // measured and a start-up frame does not count.
    Step(1);
    const engine::Quaternion start = tumbling->transform()->rotation();
    const engine::Quaternion ownStart = own->transform()->rotation();
    const engine::Quaternion downStart = down->transform()->rotation();
    Step(100);  // one second
    // Multiplying on the right turns about the object's own axis, on the left about the world's.
    // Twenty degrees about down are minus twenty about up, hence the sign in the second one. The
    // first object's speed is left at its default, which makes 10 degrees in the second.
    const engine::Quaternion ownExpected = ownStart * engine::Quaternion::AngleAxis(10, Vector3::up);
    const engine::Quaternion downExpected = engine::Quaternion::AngleAxis(-20, Vector3::up) * downStart;
    EXPECT_LT(engine::Quaternion::Angle(own->transform()->rotation(), ownExpected), 0.05f) << "10 degrees about its own up";
    EXPECT_LT(engine::Quaternion::Angle(down->transform()->rotation(), downExpected), 0.05f) << "20 degrees about the world's down";
    // The axis is not known to the test, so no exact rotation can be expected. The angle between
    // start and end can only be bounded by the 50 degrees that the speed allows in a second.
    const float turned = engine::Quaternion::Angle(start, tumbling->transform()->rotation());
    EXPECT_GT(turned, 1.0f) << "it tumbles";
    EXPECT_LE(turned, 50.0f + 0.05f) << "never more than its speed allows";
    for (const auto& object : {own, down, tumbling}) engine::Object::DestroyImmediate(object);
}

TEST_F(RidingBehavioursTest, AListItemRecedesByHowFarItIsOutOfItsBandAndComesBackToItsOwnDepthWithinIt) {
    Ref<engine::SceneObject> list = engine::SceneObject::Create("List");
    Ref<engine::RectTransform> top = engine::SceneObject::Create("Top", list->transform())->AddComponent<engine::RectTransform>();
    Ref<engine::RectTransform> bottom = engine::SceneObject::Create("Bottom", list->transform())->AddComponent<engine::RectTransform>();
    // The band runs from 0.8 to 1.2 in world height.
    top->SetPosition(Vector3(0, 1.2f, 2));
    bottom->SetPosition(Vector3(0, 0.8f, 2));
    Ref<engine::RectTransform> item = engine::SceneObject::Create("Item", list->transform())->AddComponent<engine::RectTransform>();
    Ref<ViewportItemMoveZY> depth = item->sceneObject()->AddComponent<ViewportItemMoveZY>();
    depth->m_TopPointForZ = top;
    depth->m_BottomPointForZ = bottom;
    // Lifted towards the wearer, as a hovered card is.
    item->SetAnchoredPosition3D(Vector3(0, 0, -25.0f));
    // Outside the band the depth is the distance out times 500, on either side: 0.1 gives 50, 0.05
    // gives 25, 0.02 gives 10. It replaces the item's own depth and is not added to it, or the
    // second row would read 25. The rows depend on their order, because coming back restores the
    // depth the item last had within the band: -25 at first, -10 once the fifth row has set it.
    const struct {
        float height;
        float setDepth;  // NaN: the depth is left as the last step made it
        float depth;
    } cases[] = {
        {1.0f, NAN, -25.0f},   // within the band: its own depth stays
        {1.3f, NAN, 50.0f},    // 0.1 above the top
        {1.25f, NAN, 25.0f},   // coming back
        {1.0f, NAN, -25.0f},   // back within the band: the depth it had before it receded
        {1.1f, -10.0f, -10.0f},  // a hover's move within the band is not undone
        {0.78f, NAN, 10.0f},   // 0.02 below the bottom
        {0.8f, NAN, -10.0f},   // on the bound: within, as before it receded
        {0.9f, NAN, -10.0f},
    };
    for (const auto& c : cases) {
        // Height alone is changed. x and z are taken from where the item stands now, so the depth
        // given by the last frame is carried into the next.
        Vector3 at = item->position();
        at.y = c.height;
        item->SetPosition(at);
        // The depth is written after the height and before the frame, so the behaviour finds it as
        // the item's own depth. NaN has to be tested with isnan, as it compares unequal even to
        // itself.
        if (!std::isnan(c.setDepth)) item->SetAnchoredPosition3D(Vector3(item->anchoredPosition3D().x, item->anchoredPosition3D().y, c.setDepth));
        Step(1);
        EXPECT_NEAR(item->anchoredPosition3D().z, c.depth, 1e-2f) << c.height;
    }
    engine::Object::DestroyImmediate(list);
}

}  // namespace
}  // namespace dirudu
