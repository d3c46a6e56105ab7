/*
 * Drives buttons through hover, press, release and leave inside a simulated engine, then reads
 * scale, pose or animator state back. The fixture owns the host, a scripted pointer and a shared
 * parent panel, and its helpers build buttons and paused tweens on top of them. Tweens and tilt
 * advance with host frames, so a test calls the button, steps the host, and then checks the
 * motion.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/math/Quaternion.h"
#include "engine/tests/support/EngineTestSupport.h"
#include "sdk/input/tests/support/ScriptedPointer.h"
#include "tween/TransformTweens.h"
#include "ui/buttons/MXButton.h"
#include "ui/buttons/MXUICommonString.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::Vector3;

class TweenedButtonsTest : public ::testing::Test {
protected:
    TweenedButtonsTest() {
        m_Pointer = std::make_unique<testing::ScriptedPointer>();
        m_Parent = engine::SceneObject::Create("Panel")->transform();
        // Placed off the origin so that a world position and one in the parent's space differ;
        // mixing the two up would show in the tilt figures.
        m_Parent->SetPosition({1.0f, 0.0f, 2.0f});
    }

    // The pointer hits `target` at a world position.
    void PointAt(const Ref<engine::SceneObject>& target, const Vector3& world) { m_Pointer->Hit(target, world); }
    // Pass false for a root object, where a button has no parent space to measure a hit in.
    template <class T>
    Ref<T> Button(bool withParent = true) {
        Ref<engine::SceneObject> object = engine::SceneObject::Create("Button", withParent ? m_Parent : nullptr);
        return object->AddComponent<T>();
    }
    // A reusable, paused scale tween of the object to `to`, as owners make them.
    static tween::Tween Grow(const Ref<engine::Transform>& target, float to) {
        tween::Tween motion = tween::Scale(target, to, 0.2f);
        // With auto-kill on, a finished tween could not be played again or backward; pausing holds
        // it at its start until the button plays it.
        motion.SetAutoKill(false).Pause();
        return motion;
    }
    void Run(float seconds) {
        // The small margin absorbs float drift in t. Run(0.25f) steps at 0, 0.05, 0.10, 0.15 and
        // 0.20, five frames; without the margin a sum just under 0.25 could add a sixth.
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f) m_Host.Step(0.05f);
    }

    // Declared first so that it exists before the constructor body creates scene objects, and is
    // destroyed last, after the pointer and the parent reference.
    engine::Host m_Host;
    std::unique_ptr<testing::ScriptedPointer> m_Pointer;
    Ref<engine::Transform> m_Parent;
};

TEST_F(TweenedButtonsTest, EveryPressPlaysThePressTweenAgainAndEveryReleaseBack) {
    const Ref<MXTweenButton> button = Button<MXTweenButton>();
    button->SetPressTween(Grow(button->transform(), 0.8f));
    // One round would pass even if the tween were used up by it; the later rounds show that it
    // plays from the right end each time.
    for (int press = 0; press < 3; ++press) {
        button->Down();
        Run(0.25f);
        EXPECT_FLOAT_EQ(button->transform()->localScale().x, 0.8f) << "press " << press;
        button->Up();
        Run(0.25f);
        EXPECT_FLOAT_EQ(button->transform()->localScale().x, 1.0f) << "release " << press;
    }
}

TEST_F(TweenedButtonsTest, ANewHoverTweenRewindsBothTweensOnlyWhileNotHovered) {
    const Ref<MXTweenButton> button = Button<MXTweenButton>();
    const Ref<engine::Transform> icon = engine::SceneObject::Create("Icon", button->transform())->transform();
    button->SetHoverTween(Grow(icon, 1.5f));
    button->SetPressTween(Grow(button->transform(), 0.8f));
    button->Hover();
    button->Down();
    Run(0.25f);
    // Handing back the very same tween isolates the effect of the setter: the scales must stay at
    // their end values because the button is still hovered.
    button->SetHoverTween(button->hoverInTween());
    Run(0.25f);
    EXPECT_FLOAT_EQ(icon->localScale().x, 1.5f) << "hovered: nothing rewinds";
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 0.8f);

    // The qualified call runs the base class version directly, bypassing overrides, so the hover
    // state ends without the tween button's own handling of Out. The icon is then still enlarged
    // when the setter runs.
    button->ARInteractiveItem::Out();
    ASSERT_FALSE(button->IsHovering);
    button->SetHoverTween(button->hoverInTween());
    Run(0.25f);
    EXPECT_FLOAT_EQ(icon->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 1.0f) << "the press tween rewinds too";
}

TEST_F(TweenedButtonsTest, AHoveredButtonTiltsTowardTheHitInItsParentsSpace) {
    const Ref<MXButton> button = Button<MXButton>();
    // With p the hit minus the parent's position, the button moves by 0.05 p in x and y and turns
    // by (50 p.y, -50 p.x, 0) degrees. A hit at (1.2, 0.1, 2) gives p = (0.2, 0.1, 0), so position
    // (0.01, 0.005, 0) and angles (5, -10, 0). The second case has p.z = 0.3 and shows that depth
    // is ignored.
    struct Case {
        Vector3 hit;
        Vector3 position;
        Vector3 euler;
    };
    // The parent stands at (1, 0, 2); p is the hit relative to it.
    for (const Case& c : {Case{{1.2f, 0.1f, 2.0f}, {0.01f, 0.005f, 0.0f}, {5.0f, -10.0f, 0.0f}},
                          Case{{0.6f, -0.2f, 2.3f}, {-0.02f, -0.01f, 0.0f}, {-10.0f, 20.0f, 0.0f}},
                          Case{{1.0f, 0.0f, 2.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}}}) {
        PointAt(button->sceneObject(), c.hit);
        button->Hover();
        m_Host.Step(0.05f);
        const Vector3 position = button->transform()->localPosition();
        EXPECT_NEAR(position.x, c.position.x, 1e-5f);
        EXPECT_NEAR(position.y, c.position.y, 1e-5f);
        EXPECT_FLOAT_EQ(position.z, 0.0f);
        EXPECT_TRUE(button->transform()->localRotation() == engine::Quaternion::Euler(c.euler)) << c.euler.x;
    }
    m_Pointer->Miss();
    const Vector3 kept = button->transform()->localPosition();
    // Had this hit counted, the button would stand at (0.02, 0.02, 0); the miss cancels it before
    // the frame runs.
    PointAt(button->sceneObject(), {1.4f, 0.4f, 2.0f});
    m_Pointer->Miss();
    m_Host.Step(0.05f);
    EXPECT_EQ(button->transform()->localPosition(), kept) << "an invalid hit keeps the last pose";

    // The hit is valid again, so the zero pose below comes from leaving the button, not from a
    // missing hit.
    PointAt(button->sceneObject(), {1.4f, 0.4f, 2.0f});
    button->Out();
    m_Host.Step(0.05f);
    EXPECT_EQ(button->transform()->localPosition(), Vector3::zero);
    EXPECT_TRUE(button->transform()->localRotation() == engine::Quaternion::identity);
    button->m_MoveCloseToHit = false;
    button->Hover();
    m_Host.Step(0.05f);
    EXPECT_EQ(button->transform()->localPosition(), Vector3::zero) << "tilting switched off";
}

TEST_F(TweenedButtonsTest, AButtonWithoutParentNeitherTiltsNorResets) {
    const Ref<MXButton> button = Button<MXButton>(false);
    // Without a parent the local position is the world position, so a reset to zero on Out would
    // throw the button to the world origin.
    button->transform()->SetPosition({3.0f, 1.0f, 0.0f});
    PointAt(button->sceneObject(), {3.5f, 1.5f, 0.0f});
    button->Hover();
    m_Host.Step(0.05f);
    button->Out();
    EXPECT_EQ(button->transform()->localPosition(), (Vector3{3.0f, 1.0f, 0.0f}));
}

TEST_F(TweenedButtonsTest, TheAnimatorsFollowHoverAndPressAndSettleWhenShownAgain) {
    const Ref<engine::AnimatorController> controller = engine::Object::New<engine::AnimatorController>();
    const int layer = controller->AddLayer("Base");
    controller->AddState(layer, engine::AnimatorController::State{"Show", nullptr, 1.0f, 2.0f, false});
    controller->AddParameter(MXUICommonString::PARAM_BOOL_HOVERING, engine::AnimatorControllerParameterType::Bool);
    controller->AddParameter(MXUICommonString::PARAM_BOOL_PRESSING, engine::AnimatorControllerParameterType::Bool);
    const Ref<MXButton> button = Button<MXButton>();
    const Ref<engine::Animator> animator = button->sceneObject()->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    // The null entry checks that an unassigned slot in the list does not stop the animator after
    // it from being driven.
    button->m_Animators = {nullptr, animator};
    ASSERT_TRUE(button->HasAnimator());

    button->Hover();
    EXPECT_TRUE(animator->GetBool("Hovering"));
    button->Down();
    EXPECT_TRUE(animator->GetBool("Pressing"));
    button->Up();
    button->Out();
    EXPECT_FALSE(animator->GetBool("Pressing"));
    EXPECT_FALSE(animator->GetBool("Hovering"));

    m_Host.Step(0.1f);
    ASSERT_LT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    // No frame runs between the two calls, so the state reaches its end through the switch itself
    // and not through elapsed time.
    button->SetEnabled(false);
    button->SetEnabled(true);
    EXPECT_GE(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
}

}  // namespace
}  // namespace dirudu
