/*
 * Checks what a laser curve and two reticles show while the right laser hits nothing, hits a box,
 * is pressed or carries an object. The fixture leaves only the right raycaster on and attaches the
 * three visuals to it. A test then places a unit box ahead, holds or frees the trigger, runs
 * frames and reads back states, positions and scales. The laser starts at the origin along +z, so
 * the expected points lie on the z axis unless an object is carried to the side.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "sdk/input/laser/BrightLaserReticle.h"
#include "sdk/input/laser/FlexLaserVisual.h"
#include "sdk/input/laser/LaserRaycastTarget.h"
#include "sdk/input/laser/PointerVisuals.h"
#include "sdk/input/laser/ZVLaserReticle.h"
#include "sdk/input/tests/pointer/PointerFixture.h"
#include "foundation/tests/support/VectorExpectations.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

using testing::ExpectNear;

// The right laser with the three visuals from their templates.
class PointerVisualsTest : public testing::PointerFixture {
protected:
    void SetUp() override {
        PointerFixture::SetUp();
        // With the gaze and the left laser off, hits and presses can come only from the right
        // laser.
        Rig.gaze->SetEnabled(false);
        Rig.left->SetEnabled(false);
        // The templates have to be registered before Attach asks for them by path.
        PointerVisuals::RegisterTemplates();
        Laser = PointerVisuals::Attach(Rig.right, PointerVisuals::FlexLaserPath)->GetComponent<FlexLaserVisual>();
        Plain = PointerVisuals::Attach(Rig.right, PointerVisuals::LaserReticlePath)->GetComponent<ZVLaserReticle>();
        Bright = PointerVisuals::Attach(Rig.right, PointerVisuals::BrightLaserReticlePath)->GetComponent<BrightLaserReticle>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use all
        // three without checking them.
        ASSERT_TRUE(Laser && Plain && Bright);
    }
    // A unit box whose near face stands `distance` ahead of the laser.
    Ref<SceneObject> Ahead(float distance) { return Box("Target", {0, 0, distance + 0.5f}); }
    bool Shown(const Ref<SceneObject>& visual) const { return visual->activeSelf(); }

    Ref<FlexLaserVisual> Laser;
    Ref<ZVLaserReticle> Plain;
    Ref<BrightLaserReticle> Bright;
};

TEST_F(PointerVisualsTest, WithNothingHitTheReticlesWaitAtTheirDistanceAhead) {
    Frames(2);
    EXPECT_EQ(Plain->State(), ZVLaserReticle::ReticleState::Normal);
    ExpectNear(Plain->transform()->position(), {0, 0, 2.5f});
    // The two reticles differ without a hit: the plain one stays visible in its Normal state, the
    // bright one hides.
    EXPECT_EQ(Bright->State(), BrightLaserReticle::ReticleState::Hide);
    ExpectNear(Bright->transform()->position(), {0, 0, 2.5f});  // hidden, still placed
    EXPECT_FALSE(Bright->HitTarget());
    ExpectNear(Laser->ControlEndPoint(), {0, 0, 1.2f});
}

TEST_F(PointerVisualsTest, OnAHitTheReticleSitsThereAtItsApparentSize) {
    Ref<SceneObject> target = Ahead(1.0f);
    Frames(2);
    EXPECT_EQ(Plain->State(), ZVLaserReticle::ReticleState::Hover);
    // Ahead(1) centres the unit box at z = 1.5, so its near face, where the laser hits, is at z =
    // 1.
    ExpectNear(Plain->transform()->position(), {0, 0, 1});
    ExpectNear(Plain->transform()->localScale(), Vector3::one * 0.02f);
    EXPECT_EQ(Plain->HitTarget(), target);
    EXPECT_EQ(Bright->State(), BrightLaserReticle::ReticleState::Hover);
    Trigger(true);
    Frames(1);
    EXPECT_EQ(Bright->State(), BrightLaserReticle::ReticleState::Normal) << "the plain marker while pressed";
    // The box is still hit and the trigger still held; the switch overrides both.
    ZVInput::SetReticleVisualActive(false);
    Frames(1);
    EXPECT_EQ(Plain->State(), ZVLaserReticle::ReticleState::Hide);
    EXPECT_EQ(Bright->State(), BrightLaserReticle::ReticleState::Hide);
}

TEST_F(PointerVisualsTest, TheBrightReticleShowsTheKindOfTarget) {
    using Type = LaserRaycastTarget::TargetTypeEnum;
    using State = BrightLaserReticle::ReticleState;
    Ref<LaserRaycastTarget> marker = Ahead(1.0f)->AddComponent<LaserRaycastTarget>();
    struct Case {
        Type type;
        bool pressed;
        State state;
        // A pointer to member, so a row can name a visual without holding an object; it is applied
        // to Bright in the loop.
        Ref<SceneObject> BrightLaserReticle::*visual;
    };
    // State and visual are separate columns because they do not match one to one. Pause and
    // PauseClick share a visual, and Editable reports Hide while its I-beam is shown.
    const std::vector<Case> cases = {
        {Type::Pause, false, State::Pause, &BrightLaserReticle::m_PauseVisual},
        {Type::Pause, true, State::PauseClick, &BrightLaserReticle::m_PauseVisual},
        {Type::Play, false, State::Play, &BrightLaserReticle::m_PlayVisual},
        {Type::Play, true, State::PlayClick, &BrightLaserReticle::m_PlayVisual},
        {Type::Hand, false, State::HandUp, &BrightLaserReticle::m_HandUpVisual},
        {Type::Hand, true, State::HandDown, &BrightLaserReticle::m_HandDownVisual},
        {Type::Editable, false, State::Hide, &BrightLaserReticle::m_IBeamVisual},
        {Type::None, false, State::Hover, &BrightLaserReticle::m_HoverVisual},
    };
    for (const Case& c : cases) {
        // The same marker is changed in place, so each row also tests the change from the state
        // the row before it left behind.
        marker->targetType = c.type;
        Trigger(c.pressed);
        Frames(2);
        EXPECT_EQ(Bright->State(), c.state) << static_cast<int>(c.type) << c.pressed;
        // Goes through all seven visuals, so one left on from an earlier row fails as surely as a
        // missing one.
        for (const Ref<SceneObject>& each : {Bright->m_DefaultVisual, Bright->m_HoverVisual, Bright->m_IBeamVisual,
                                             Bright->m_PauseVisual, Bright->m_PlayVisual, Bright->m_HandUpVisual,
                                             Bright->m_HandDownVisual})
            EXPECT_EQ(Shown(each), each == (*Bright).*c.visual) << static_cast<int>(c.type) << c.pressed << each->name();
    }
}

TEST_F(PointerVisualsTest, PressingOverAVideoShrinksThePauseMarkAndReleasingGrowsItBack) {
    Ahead(1.0f)->AddComponent<LaserRaycastTarget>()->targetType = LaserRaycastTarget::TargetTypeEnum::Pause;
    Trigger(true);
    // Enough frames for the scaling to finish: the mark ends at 4 while pressed and returns to 5
    // once released.
    Frames(30);
    ExpectNear(Bright->m_PauseVisual->transform()->localScale(), Vector3::one * 4.0f);
    Trigger(false);
    Frames(30);
    ExpectNear(Bright->m_PauseVisual->transform()->localScale(), Vector3::one * 5.0f);
}

TEST_F(PointerVisualsTest, TheLaserStopsShortOfTheHitAndHidesWithItsSwitch) {
    struct Case {
        float distance, end;
    };
    Ref<SceneObject> target = Ahead(5.0f);
    // A hit at 5 ends the curve 0.75 short of it, at 4.25. With the hit at 40 the end stays at 8
    // and no longer follows the target.
    for (const Case& c : std::vector<Case>{{5.0f, 4.25f}, {40.0f, 8.0f}}) {
        // The range must exceed 40, or the second row's box would be out of reach and count as no
        // hit.
        Rig.right->SetFarDistance(50.0f);
        target->transform()->SetPosition({0, 0, c.distance + 0.5f});
        Frames(40);  // the curve's end eases in over half a second
        ExpectNear(Laser->ControlEndPoint(), {0, 0, c.end});
        ExpectNear(Laser->TargetPosition(), {0, 0, c.end}, 1e-3f);
    }
    // The joints run straight from the laser's start to just short of the end.
    ExpectNear(Vector3(Laser->Joints()[100].x, Laser->Joints()[100].y, Laser->Joints()[100].z), {0, 0, 8.0f * 100 / 101});
    // Hiding switches the renderer off but leaves the component in place, so this reference serves
    // for both checks.
    const Ref<engine::MeshRenderer> renderer = Laser->GetComponent<engine::MeshRenderer>();
    EXPECT_TRUE(renderer->enabled());
    EXPECT_TRUE(engine::Shader::Find("Zelvo/FlexLaser"));
    ZVInput::SetLaserVisualActive(false);
    Frames(1);
    EXPECT_FALSE(renderer->enabled());
}

TEST_F(PointerVisualsTest, ACarriedObjectPullsTheCurvesEndOverHalfASecond) {
    // Lets the curve settle at its resting end, 1.2 ahead, so that the easing below starts from a
    // known point.
    Frames(40);
    Ref<engine::Transform> carried = SceneObject::Create("Carried")->transform();
    // At the same depth as the resting end and 1 to the side, so the end has to move along x only.
    carried->SetPosition({1, 0, 1.2f});
    Laser->SelectedObject = carried;
    Frames(1);
    ExpectNear(Laser->TargetPosition(), {0, 0, 1.2f});  // no easing in the frame of the change
    Frames(15);
    // Sixteen frames after the change the end must be under way but not there. The wide bounds
    // leave the shape of the easing open.
    const Vector3 halfway = Laser->TargetPosition();
    EXPECT_GT(halfway.x, 0.1f);
    EXPECT_LT(halfway.x, 1.0f);
    // Brings the total to 46 frames since the change, past the end of the easing.
    Frames(30);
    ExpectNear(Laser->TargetPosition(), {1, 0, 1.2f});
    // The curve bends sideways: its plane's normal is vertical.
    EXPECT_NEAR(std::fabs(Laser->ShaderNormal().y), 1.0f, 1e-4f);
}

}  // namespace
}  // namespace dirudu
