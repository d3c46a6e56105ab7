/*
 * Drives the pen samples with a scripted right hand and checks the strokes, sparks and delayed
 * destruction that follow. PointAt writes a gesture and tip position into the hand service, and
 * Frames then steps the engine so that a pen can react; without a Frames call nothing is observed.
 * A pen does not read the hand alone: a PenCtrl on a separate object is given the pen to steer.
 * Lifetimes are checked through Ref, which tests false once its object has been destroyed.
 */
#include <gtest/gtest.h>

#include "devtools/sdk_samples/pens/Pens.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/templates/Templates.h"
#include "sdk/input/tests/support/HandsFixture.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

constexpr const char* kLine = "Tests/PenLine";

// Hand tracking running on scripted hands, and a line template.
class PenSamplesTest : public testing::HandsFixture {
protected:
    // The base fixture comes first and tracking is started last, after the input exists and has
    // had one frame. A failed ASSERT here makes gtest skip the test body, so the tests may assume
    // running hand tracking.
    void SetUp() override {
        HandsFixture::SetUp();
        engine::Templates::Register(kLine, [] {
            Ref<SceneObject> object = SceneObject::Create("Line");
            object->AddComponent<engine::LineRenderer>();
            return object;
        });
        MakeInput();
        Frames(1);
        ASSERT_TRUE(ZVInput::Hands().StartHandTracking());
    }
    void TearDown() override {
        engine::Templates::Unregister(kLine);
        HandsFixture::TearDown();
    }

    // The right hand pointing with its index tip at `tip`.
    void PointAt(const Vector3& tip, HandGesture gesture = HandGesture::Point) {
        Service->Right.isTracked = true;
        Service->Right.currentGesture = gesture;
        Service->Right.jointsPoseDict[HandJointID::IndexTip] = engine::Pose(tip, engine::Quaternion::identity);
    }
    // The pen's own transform serves as its penPoint, so the pen needs no child object. The
    // PenCtrl lives on an object of its own and reaches the pen only through the reference set
    // here.
    Ref<LinePen> MakeLinePen() {
        Ref<SceneObject> object = SceneObject::Create("LinePen");
        Ref<LinePen> pen = object->AddComponent<LinePen>();
        pen->lineTemplate = kLine;
        pen->penPoint = object->transform();
        Ref<PenCtrl> control = SceneObject::Create("PenCtrl")->AddComponent<PenCtrl>();
        control->pen = pen;
        return pen;
    }
};

TEST_F(PenSamplesTest, AStillPointingHandAddsTwoPointsThenNoneUntilTheTipMovesACentimetre) {
    Ref<LinePen> pen = MakeLinePen();
    PointAt({0, 0, 0.4f});
    Frames(5);
    ASSERT_TRUE(pen->lineObject());
    EXPECT_EQ(pen->points().size(), 2u);
    // The step is measured from the last stored point, not from the last tip position. From x = 0,
    // 9 mm adds nothing; 10.5 mm does, although that is only 1.5 mm beyond the previous tip.
    PointAt({0.009f, 0, 0.4f});
    Frames(3);
    EXPECT_EQ(pen->points().size(), 2u) << "9 mm is short of a segment";
    PointAt({0.0105f, 0, 0.4f});
    Frames(3);
    ASSERT_EQ(pen->points().size(), 3u);
    EXPECT_EQ(pen->points().back(), Vector3(0.0105f, 0, 0.4f));

    Ref<engine::LineRenderer> line = pen->lineObject()->GetComponent<engine::LineRenderer>();
    ASSERT_TRUE(line);
    // The renderer must hold the same list as the pen, so a point added to one and not the other
    // fails here.
    EXPECT_EQ(line->positions(), pen->points());
    EXPECT_FLOAT_EQ(line->startWidth(), 0.005f);
    EXPECT_FLOAT_EQ(line->endWidth(), 0.005f);
    EXPECT_EQ(line->numCapVertices(), 8);
    EXPECT_EQ(line->numCornerVertices(), 8);
    EXPECT_EQ(pen->lineObject()->transform()->parent(), pen->transform()) << "the stroke grows under the pen";
}

TEST_F(PenSamplesTest, BreakingTheGestureForAFrameEndsTheStrokeWhichGoesEightSecondsLater) {
    Ref<LinePen> pen = MakeLinePen();
    PointAt({0, 0, 0.4f});
    Frames(3);
    const Ref<SceneObject> first = pen->lineObject();
    ASSERT_TRUE(first);
    // A single frame with another gesture is enough to end the stroke. The next point is 10 cm
    // away, so a stroke that had wrongly continued would show up as a longer first line.
    PointAt({0, 0, 0.4f}, HandGesture::OpenHand);
    Frames(1);
    PointAt({0.1f, 0, 0.4f});
    Frames(3);
    ASSERT_TRUE(pen->lineObject());
    EXPECT_NE(pen->lineObject(), first) << "pointing again starts a new line";
    ASSERT_TRUE(first) << "the finished stroke stays for a while";
    EXPECT_FALSE(first->transform()->parent()) << "let go into the world";
    EXPECT_EQ(first->GetComponent<engine::LineRenderer>()->positionCount(), 2);
    EXPECT_EQ(pen->points().front(), Vector3(0.1f, 0, 0.4f)) << "the new stroke starts afresh";
    // 78 frames of 0.1 s make 7.8 s, which with the few frames already run since the break stays
    // under 8 s. Four more pass 8.2 s.
    Frames(78, 0.1f);
    EXPECT_TRUE(first);
    Frames(4, 0.1f);
    EXPECT_FALSE(first) << "gone 8 s after the stroke ended";
    EXPECT_TRUE(pen->lineObject());
}

TEST_F(PenSamplesTest, ASecondShorterDelayDoesNotBringTheDestructionForward) {
    Ref<SceneObject> object = SceneObject::Create("Doomed");
    Ref<DelayAutoDestroySelf> destroy = object->AddComponent<DelayAutoDestroySelf>();
    // The first call fixes the deadline at 3 s. At 2.0 s the later 1 s request would have fired
    // had it counted; at 3.1 s the first one has.
    destroy->DestroySelfWithDelay(3.0f);
    destroy->DestroySelfWithDelay(1.0f);
    Frames(20, 0.1f);
    EXPECT_TRUE(object) << "still there after 2 s";
    Frames(11, 0.1f);
    EXPECT_FALSE(object);

    // Armed as it wakes, with its own delay.
    Ref<SceneObject> woken = SceneObject::Create("Woken");
    // Deactivated before the component is added, so that its fields can be set before it wakes.
    // SetActive(true) then arms it at once, with no frame in between, and 0.6 s outlasts the 0.5 s
    // delay.
    woken->SetActive(false);
    Ref<DelayAutoDestroySelf> self = woken->AddComponent<DelayAutoDestroySelf>();
    self->triggerDestroyOnAwake = true;
    self->delaySeconds = 0.5f;
    woken->SetActive(true);
    EXPECT_TRUE(self->HasTriggedDestroy());
    Frames(6, 0.1f);
    EXPECT_FALSE(woken);
}

TEST_F(PenSamplesTest, TheParticlePenEmitsWhilePointingAndItsSparksOutliveTheStroke) {
    Ref<SceneObject> object = SceneObject::Create("ParticlePen");
    Ref<ParticlePen> pen = object->AddComponent<ParticlePen>();
    Ref<engine::ParticleSystem> system = object->AddComponent<engine::ParticleSystem>();
    // No burst and a steady rate make the count depend on emission time alone. The 5 s lifetime
    // keeps sparks from expiring while they are counted.
    system->burstCount = 0;
    system->emissionRate = 30.0f;
    system->startLifetime = 5.0f;
    pen->particles.push_back(system);
    // An empty slot in the list must be passed over, not dereferenced.
    pen->particles.push_back(nullptr);
    Ref<PenCtrl> control = SceneObject::Create("PenCtrl")->AddComponent<PenCtrl>();
    control->pen = pen;

    PointAt({0.05f, 0, 0.3f});
    Frames(30);
    EXPECT_TRUE(system->isPlaying());
    EXPECT_EQ(pen->transform()->position(), Vector3(0.05f, 0, 0.3f)) << "the pen rides on the index tip";
    const int emitted = system->particleCount();
    EXPECT_GT(emitted, 10);
    PointAt({0.05f, 0, 0.3f}, HandGesture::Grab);
    Frames(3);
    EXPECT_FALSE(system->isPlaying());
    const int left = system->particleCount();
    // At least as many, not equal: sparks may still be emitted before the pen sees the changed
    // gesture.
    EXPECT_GE(left, emitted);
    Frames(30);
    EXPECT_EQ(system->particleCount(), left) << "nothing more emitted, nothing taken";

    // Without hand tracking the pen keeps what it was doing.
    PointAt({0.05f, 0, 0.3f});
    Frames(3);
    ASSERT_TRUE(pen->IsDrawing());
    // Tracking stops while the hand still points, so the pen must keep its state rather than treat
    // missing tracking as a broken gesture.
    ASSERT_TRUE(ZVInput::Hands().StopHandTracking());
    Frames(3);
    EXPECT_TRUE(pen->IsDrawing());
    EXPECT_TRUE(system->isPlaying());
}

}  // namespace
}  // namespace dirudu
