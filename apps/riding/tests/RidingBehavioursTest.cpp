#include <gtest/gtest.h>

#include "apps/riding/behaviours/ButtonInteractive.h"
#include "apps/riding/behaviours/ButtonPopText.h"
#include "apps/riding/behaviours/RecordStateIcon.h"
#include "apps/riding/panels/RidingSlider.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "apps/riding/routes/BicyclePathItem.h"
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
    void SetUp() override {
        FeatureFixture::SetUp();
        m_Object = engine::SceneObject::Create("Button");
        m_Sprite = m_Object->AddComponent<engine::SpriteRenderer>();
        m_Face = engine::SceneObject::Create("Face", m_Object->transform())->transform();
        m_Button = m_Object->AddComponent<ButtonInteractive>();
        m_Button->m_MoveTarget = m_Face;
        Step(1);
    }
    void TearDown() override {
        engine::Object::DestroyImmediate(m_Object);
        FeatureFixture::TearDown();
    }
    // Lets every tween of the button end.
    void Settle() { Step(50); }
    float Alpha() const { return m_Sprite->color().a; }
    float Depth() const { return -m_Face->localPosition().z; }

    Ref<engine::SceneObject> m_Object;
    Ref<engine::SpriteRenderer> m_Sprite;
    Ref<engine::Transform> m_Face;
    Ref<ButtonInteractive> m_Button;
};

TEST_F(RidingBehavioursTest, AButtonBrightensAndSinksUnderThePointerAndKeepsThePressedLookUntilTheRelease) {
    struct Step {
        const char* what;
        void (ButtonInteractive::*event)();
        float alpha, depth;
    };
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
        Settle();
        EXPECT_NEAR(Alpha(), step.alpha, 1e-3f) << step.what;
        EXPECT_NEAR(Depth(), step.depth, 1e-3f) << step.what;
    }
}

TEST_F(RidingBehavioursTest, ADisabledButtonStillRecordsHoverAndShowsItWhenEnabled) {
    int clicks = 0;
    m_Button->ClickEvent = [&clicks] { ++clicks; };
    m_Button->EntryDisableState();
    Settle();
    EXPECT_NEAR(Alpha(), 0.25f, 1e-3f);
    m_Button->OnPointerEnterEvent();
    m_Button->OnPointerClickEvent();
    Settle();
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(Alpha(), 0.25f, 1e-3f) << "no hover look while disabled";
    EXPECT_NEAR(Depth(), 0.0f, 1e-3f);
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
    pop->m_PopText = text;
    int exits = 0;
    pop->ExitAction = [&exits] { ++exits; };
    Step(1);
    m_Button->OnPointerEnterEvent();
    Step(80);
    EXPECT_NEAR(text->color().a, 1.0f, 1e-3f);
    m_Button->OnPointerExitEvent();
    Step(30);
    m_Button->OnPointerEnterEvent();
    Step(80);
    EXPECT_TRUE(text->sceneObject()->activeSelf());
    EXPECT_EQ(exits, 0);
    EXPECT_NEAR(text->color().a, 1.0f, 1e-3f);
    m_Button->OnPointerExitEvent();
    Step(80);
    EXPECT_FALSE(text->sceneObject()->activeSelf());
    EXPECT_EQ(exits, 1);
}

TEST_F(RidingBehavioursTest, ARouteCardUnderTheLaserGrowsAndComesForwardAndGoesBackWhenLeftHalfway) {
    Ref<engine::SceneObject> object = engine::SceneObject::Create("Card");
    object->AddComponent<engine::RectTransform>();
    Ref<BicyclePathItem> card = object->AddComponent<BicyclePathItem>();
    engine::PointerEventData laser{Ref<engine::EventSystem>()};
    card->OnPointerEnter(laser);
    Settle();
    EXPECT_NEAR(object->transform()->localScale().x, 1.1f, 1e-3f);
    EXPECT_NEAR(object->transform()->localPosition().z, -25.0f, 1e-3f);
    // Left before the growth ends: it shrinks back from where it got to.
    card->OnPointerExit(laser);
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
    EXPECT_FALSE(object->activeSelf());
    ASSERT_TRUE(icon->icon);
    const struct {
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
    slider->m_CanvasGroup = group;
    slider->SetValue(0.5f);
    engine::PointerEventData laser{Ref<engine::EventSystem>()};
    const auto finger = [&](float y, bool pressed) {
        Scripted->Touching[0] = pressed;
        Scripted->Touch[0] = engine::Vector2(0.0f, y);
        Button(pressed ? ControllerButton::TRIGGER : NoButton);
        Step(1);
    };
    finger(0.1f, true);
    finger(0.4f, true);
    finger(0.0f, false);
    EXPECT_FLOAT_EQ(slider->value(), 0.5f) << "the laser is elsewhere";

    slider->OnPointerEnter(laser);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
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
    finger(-0.5f, true);
    EXPECT_NEAR(slider->value(), 1.0f, 1e-4f);
    finger(0.0f, false);
    slider->OnPointerExit(laser);
    EXPECT_FLOAT_EQ(group->alpha(), 0.4f);
    engine::Object::DestroyImmediate(object);
}

}  // namespace
}  // namespace dirudu
