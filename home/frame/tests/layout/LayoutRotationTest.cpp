/*
 * Drives the wall's rotation component through scripted controllers, one frame at a time, from
 * trigger and touch to the drawer's centre. A press on the wall starts a drag, finger movement
 * turns the canvas, and the release ends in coasting, or in a spring-back when a border was
 * passed. A finger moving right lowers the centre, by 0.4 m for one pad unit. Aiming comes before
 * pressing, because where the laser points at the press decides whether a drag starts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "home/frame/layout/FrameInfiniteCircleLayout.h"
#include "home/frame/layout/LayoutRotation.h"
#include "home/frame/tests/layout/LayoutFixture.h"
#include "sdk/input/tests/pointer/PointerFixture.h"

namespace dirudu {
namespace {

using engine::Vector2;
using engine::Vector3;

// The home wall around the origin with its rotation, two scripted controllers (right is the
// domain hand) and the right laser at the origin; frames of 1/60 s.
class LayoutRotationTest : public testing::PointerFixture {
protected:
    static constexpr float k_Frame = 1.0f / 60.0f;

    void SetUp() override {
        PointerFixture::SetUp();
        Scripted->Count = 2;
        Frames(1, k_Frame);
        // Built after the base fixture is set up, because the wall needs a running host.
        m_Wall = testing::HomeWall::Make();
        m_Rotation = m_Wall.layout->GetRootTransform()->sceneObject()->AddComponent<LayoutRotation>();
        m_Rotation->SetFrameLayout(m_Wall.layout);
        // The laser rests on the middle of the wall for one frame, so tests that do not aim
        // themselves press on the wall.
        Aim(0, 0);
        Frames(1, k_Frame);
    }

    FrameInfiniteCircleLayout& Layout() { return *m_Wall.layout; }
    float Center() { return Layout().DrawerCenter(); }
    void Aim(float degrees, float height) {
        testing::PointerRig::Aim(Rig.right, Vector3::zero, testing::HomeWall::FromCentre(degrees, height).direction);
    }
    // The right trigger pressed with the finger resting on the pad.
    void Press() {
        Scripted->Held[0] = ControllerButton::TRIGGER;
        Scripted->Touching[0] = true;
        Scripted->Touch[0] = {-0.8f, 0.1f};
        // This frame sees the finger at its starting place, so the first slide is measured from
        // there.
        Frames(1, k_Frame);
    }
    // Slides the finger by dx per frame.
    void Slide(float dx, int frames) {
        for (int i = 0; i < frames; ++i) {
            Scripted->Touch[0].x += dx;
            Frames(1, k_Frame);
        }
    }
    void Release() {
        // Trigger and touch go in the same frame, the one in which the drag ends.
        Scripted->Held[0] = NoButton;
        Scripted->Touching[0] = false;
        Scripted->Touch[0] = {};
        Frames(1, k_Frame);
    }

    testing::HomeWall m_Wall;
    engine::Ref<LayoutRotation> m_Rotation;
};

TEST_F(LayoutRotationTest, APressOffTheWallNeverDrags) {
    struct Aiming {
        const char* name;
        float degrees, height;
    };
    const Aiming cases[] = {{"above the rows", 0, 1.5f}, {"below the rows", 0, -1.5f}, {"behind, out of the drawer", 170, 0}};
    for (const Aiming& c : cases) {
        Aim(c.degrees, c.height);
        Press();
        Slide(0.2f, 5);
        // Released while still aiming off the wall, so that the next case begins with a new press.
        Release();
        EXPECT_FLOAT_EQ(Center(), 0.0f) << c.name;
        EXPECT_FALSE(m_Rotation->InAnimation()) << c.name;
    }
}

TEST_F(LayoutRotationTest, AFastDragTurnsByTheTouchAndCoastsTheSameWayUntilTheSpeedIsTiny) {
    // Sixty columns put the borders about 15 m away, so the drag and the start of the coasting
    // stay clear of them.
    Layout().SetHorizontalExtend(-60, 60);
    Press();
    Slide(0.2f, 5);
    EXPECT_NEAR(Center(), -0.4f, 1e-4f) << "one pad unit to the right is 0.4 m of canvas";
    EXPECT_FALSE(m_Rotation->InAnimation()) << "no coasting while held";
    Release();
    ASSERT_TRUE(m_Rotation->InAnimation());
    // Direction 1 goes with a falling centre: it names the way the finger moved.
    EXPECT_EQ(m_Rotation->AnimDirection(), 1);

    float center = Center(), speed = m_Rotation->AnimSpeed(), last = speed;
    Frames(60, k_Frame);
    // The speed falls by a factor of 0.2 to the power of the elapsed seconds, about 0.9735 for
    // each frame of 1/60 s.
    EXPECT_NEAR(m_Rotation->AnimSpeed() / speed, 0.2f, 1e-3f) << "0.2 of the speed is left after a second";
    EXPECT_LT(Center(), center) << "the same direction as the drag";
    // Keeps the speed and centre from before each frame, so after the loop they describe the last
    // moment of coasting. The limit of 2000 frames ends a run that never slows down.
    for (int i = 0; i < 2000 && m_Rotation->InAnimation(); ++i) {
        last = m_Rotation->AnimSpeed();
        center = Center();
        Frames(1, k_Frame);
    }
    ASSERT_FALSE(m_Rotation->InAnimation());
    EXPECT_GT(last, 0.05f);
    EXPECT_LE(last * std::pow(0.2f, k_Frame), 0.05f) << "it stops at the first speed of 0.05 or less";
    EXPECT_FLOAT_EQ(Center(), center) << "the stopping frame does not turn";
}

TEST_F(LayoutRotationTest, ATriggerPressOnTheOtherHandStopsCoasting) {
    Layout().SetHorizontalExtend(-60, 60);
    Press();
    Slide(-0.2f, 5);
    Release();
    ASSERT_TRUE(m_Rotation->InAnimation());
    EXPECT_EQ(m_Rotation->AnimDirection(), -1);
    // With the laser above the rows no press can start a drag, so it is the other hand's trigger
    // alone that ends the coasting.
    Aim(0, 1.5f);
    Scripted->Held[1] = ControllerButton::TRIGGER;
    Frames(1, k_Frame);
    EXPECT_FALSE(m_Rotation->InAnimation());
    const float center = Center();
    Frames(10, k_Frame);
    EXPECT_FLOAT_EQ(Center(), center);
}

TEST_F(LayoutRotationTest, ADragEndingPastABorderSpringsBackWithoutCoasting) {
    // 60 units bring the centre to -2.4, just inside the border at about -2.51; the drag's further
    // 0.4 m carries it past.
    ASSERT_TRUE(Layout().HorizontalRotate(60.0f, false));
    Press();
    Slide(0.2f, 5);
    EXPECT_LT(Center(), -Layout().LeftBorder()) << "held, the drag passes the border";
    Release();
    EXPECT_FALSE(m_Rotation->InAnimation());
    // 31 frames are a little over the half second that the spring takes.
    Frames(31, k_Frame);
    EXPECT_NEAR(Center(), -Layout().LeftBorder(), 1e-4f);
}

TEST_F(LayoutRotationTest, WithRotationOffOnlyAnExternalDeltaTurnsTheWallForOneFrame) {
    Layout().SetHorizontalExtend(-60, 60);
    m_Rotation->SetCanRotation(false);
    Press();
    Slide(0.2f, 5);
    Release();
    EXPECT_FLOAT_EQ(Center(), 0.0f);

    // Half a unit on x gives 0.5 * 0.4 = 0.2 m, even with rotation switched off.
    m_Rotation->SetExternalDragDelta({0.5f, 3.0f});
    Frames(1, k_Frame);
    EXPECT_NEAR(Center(), -0.2f, 1e-4f) << "only x is used";
    EXPECT_TRUE(m_Rotation->InAnimation()) << "the trigger is not held, so the drag ends with coasting";
    const float center = Center();
    Frames(1, k_Frame);
    EXPECT_LT(Center(), center) << "coasting, not another drag";
    // The delta is used for one frame, yet its value can still be read afterwards.
    EXPECT_NEAR(m_Rotation->ExternalDragDelta().x, 0.5f, 1e-6f);
}

}  // namespace
}  // namespace dirudu
