/*
 * Runs tweens against engine objects, namely canvas groups, images, rects, materials, sprites and
 * transforms, and reads the result back from the object itself. The host is stepped by hand and
 * the expected values are mostly linear interpolations at the time reached. The tests also cover
 * tweens grouped by the object they drive, a target destroyed while its sequence runs, and kept
 * tweens that are given a new end value.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tween/MaterialTweens.h"
#include "tween/Sequence.h"
#include "tween/TweenManager.h"
#include "tween/UITweens.h"
#include "tween/TransformTweens.h"
#include "tween/ValueTweens.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "tween/tests/TweenTestSupport.h"

namespace {

using engine::Color;
using engine::Ref;
using engine::SceneObject;
using tween::Ease;

class TargetTweens : public tween::testing::TweenTest {};

// At half time the linear fade has taken alpha from 1 to 0.5, and green, going from 1 to 0.5,
// stands at 0.75. The size tween keeps its default ease, so it is checked at the end alone.
TEST_F(TargetTweens, CanvasGroupsImagesAndRectsReachTheirValues) {
    Ref<SceneObject> panel = SceneObject::Create("Panel");
    Ref<engine::RectTransform> rect = panel->AddComponent<engine::RectTransform>();
    Ref<engine::CanvasGroup> group = panel->AddComponent<engine::CanvasGroup>();
    Ref<engine::Image> image = panel->AddComponent<engine::Image>();
    image->SetColor(Color(1.0f, 1.0f, 1.0f, 1.0f));
    tween::Fade(group, 0.0f, 1.0f).SetEase(Ease::Linear);
    tween::ColorTo(image, Color(0.0f, 0.5f, 1.0f, 1.0f), 1.0f).SetEase(Ease::Linear);
    tween::SizeDelta(rect, engine::Vector2(200.0f, 40.0f), 1.0f);
    Step(0.5f);
    EXPECT_NEAR(group->alpha(), 0.5f, 1e-4f);
    EXPECT_NEAR(image->color().r, 0.5f, 1e-4f);
    EXPECT_NEAR(image->color().g, 0.75f, 1e-4f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(image->color().b, 1.0f);
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, 200.0f);

    // Fading a graphic keeps its colour; killing by the graphic stops only its tweens.
    tween::Fade(image, 0.0f, 1.0f).SetEase(Ease::Linear);
    tween::Fade(group, 1.0f, 1.0f);
    Step(0.25f);
    // The count is 1 because the earlier colour tween on this image has already completed and been
    // killed; the group's new fade belongs to another target.
    EXPECT_EQ(tween::TweenManager::Kill(image), 1);
    EXPECT_NEAR(image->color().a, 0.75f, 1e-4f);
    EXPECT_FLOAT_EQ(image->color().g, 0.5f);
    EXPECT_TRUE(tween::TweenManager::IsTweening(group));
}

TEST_F(TargetTweens, MaterialPropertiesAndSpriteColours) {
    Ref<engine::Material> material = engine::Object::New<engine::Material>(engine::Shader::Find("Unlit/Color"));
    // Stops the test here if no material was made, since the lines below use it.
    ASSERT_TRUE(material);
    material->SetColor(Color(1.0f, 0.0f, 0.0f, 1.0f));
    material->SetFloat("_Cutoff", 0.0f);
    // The colour change takes the first second; the fade and the joined "_Cutoff" tween share the
    // second one. At 1.5 s the latter two are therefore half way.
    tween::Sequence s = tween::Sequence::Create();
    s.Append(tween::ColorTo(material, Color(0.0f, 0.0f, 1.0f, 1.0f), 1.0f).SetEase(Ease::Linear))
        .Append(tween::Fade(material, 0.0f, 1.0f).SetEase(Ease::Linear))
        .Join(tween::FloatTo(material, "_Cutoff", 1.0f, 1.0f).SetEase(Ease::Linear));
    Step(0.5f);
    EXPECT_NEAR(material->color().r, 0.5f, 1e-4f);
    Step(1.0f);
    EXPECT_FLOAT_EQ(material->color().b, 1.0f);
    EXPECT_NEAR(material->color().a, 0.5f, 1e-4f);
    EXPECT_NEAR(material->GetFloat("_Cutoff"), 0.5f, 1e-4f);
    // A destroyed material is no longer touched and its sequence keeps running harmlessly.
    engine::Object::DestroyImmediate(material);
    // Takes the time to 2.1 s, past the sequence's 2 s, so it must have ended although its target
    // went away at 1.5 s.
    Step(0.6f);
    EXPECT_FALSE(s.IsActive());

    Ref<engine::SpriteRenderer> sprite = SceneObject::Create("Sprite")->AddComponent<engine::SpriteRenderer>();
    tween::Fade(sprite, 0.0f, 1.0f).SetEase(Ease::Linear);
    // Both tweens write alpha, so the delay keeps them apart: the fade runs from 0 to 1 s and this
    // one from 1 to 3 s.
    tween::ColorTo(sprite, Color(0.0f, 1.0f, 1.0f, 0.0f), 2.0f).SetEase(Ease::Linear).SetDelay(1.0f);
    Step(0.5f);
    EXPECT_NEAR(sprite->color().a, 0.5f, 1e-4f);
    // The delayed tween must not write anything yet, so red is untouched.
    EXPECT_FLOAT_EQ(sprite->color().r, 1.0f);
    Step(1.5f);
    EXPECT_NEAR(sprite->color().r, 0.5f, 1e-4f);  // a second into its two, after the delay
}

// Auto kill is off so that both handles stay usable after completion. The last argument of
// ChangeEndValue chooses whether the current value becomes the new start.
TEST_F(TargetTweens, AKeptTweenAimedAnewGoesOnFromWhereTheValueStandsOverItsNewLength) {
    Ref<SceneObject> part = SceneObject::Create("Part");
    Ref<engine::Transform> t = part->transform();
    tween::Tween move = tween::LocalMove(t, {1, 0, 0}, 1.0f).SetEase(Ease::Linear).SetAutoKill(false);
    tween::Tween turn =
        tween::LocalRotateQuaternion(t, engine::Quaternion::Euler(0, 90, 0), 1.0f).SetEase(Ease::Linear).SetAutoKill(false);
    Step(0.5f);
    EXPECT_NEAR(t->localPosition().x, 0.5f, 1e-4f);

    // Aimed back while half way: from 0.5 to -1.5 over 2 s.
    tween::ChangeEndValue(move, engine::Vector3(-1.5f, 0, 0), 2.0f, true);
    // A quarter of the new 2 s: 0.5 - 2 × 0.25 = 0.
    Step(0.5f);
    EXPECT_NEAR(t->localPosition().x, 0.0f, 1e-4f);
    Step(2.0f);
    EXPECT_NEAR(t->localPosition().x, -1.5f, 1e-4f);
    ASSERT_TRUE(move.IsActive()) << "kept once complete";
    EXPECT_FALSE(move.IsPlaying());

    // A complete kept tween aimed again stays paused until played; without snapping it runs from its old start.
    tween::ChangeEndValue(move, engine::Vector3(2.5f, 0, 0));
    Step(0.5f);
    EXPECT_NEAR(t->localPosition().x, -1.5f, 1e-4f);
    move.Play();
    // The length is still 2 s from the earlier change, so one second is half of it: 0.5 + 2 × 0.5
    // = 1.5.
    Step(1.0f);
    EXPECT_NEAR(t->localPosition().x, 1.5f, 1e-4f) << "half way from 0.5 to 2.5";

    // A rotation takes a rotation; a position refuses one, and a rotation a position.
    tween::ChangeEndValue(turn, engine::Quaternion::Euler(0, 0, 0), 1.0f, true).Play();
    tween::ChangeEndValue(move, engine::Quaternion::identity);
    tween::ChangeEndValue(turn, engine::Vector3::zero);
    // This second finishes the position tween at 2.5 and the turn back to no rotation, so both
    // refused changes would show up here.
    Step(1.0f);
    EXPECT_NEAR(engine::Quaternion::Angle(t->localRotation(), engine::Quaternion::identity), 0.0f, 0.01f);
    EXPECT_NEAR(t->localPosition().x, 2.5f, 1e-4f) << "the refused change left the position tween as it was";

    // A killed tween is left alone.
    move.Kill();
    // The handle is dead, so neither the new end nor the snap may revive it; the position stays at
    // 2.5.
    tween::ChangeEndValue(move, engine::Vector3::zero, 1.0f, true);
    Step(1.0f);
    EXPECT_NEAR(t->localPosition().x, 2.5f, 1e-4f);
}

}  // namespace
