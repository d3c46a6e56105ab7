/*
 * Compares the recorded joints of the left hand with those of the right, set by set and joint by
 * joint. Both lists come straight from the hand-tracking simulation, with no module or glasses
 * involved, and must agree in length and joint order.
 */
#include <gtest/gtest.h>

#include "engine/math/Vector3.h"
#include "zvapi/SimHandTracking.h"

namespace zvsim {
namespace {

engine::Vector3 Mirror(const engine::Vector3& v) { return {-v.x, v.y, v.z}; }

void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected) {
    // One distance covers x, y and z with a single tolerance.
    EXPECT_NEAR(engine::Vector3::Distance(actual, expected), 0.0f, 1e-5f)
        << actual.x << " " << actual.y << " " << actual.z << " vs " << expected.x << " " << expected.y << " " << expected.z;
}

// A left hand is the recorded right hand seen in a mirror across the head's middle: each joint at
// the mirrored place, its axes mirrored with it.
TEST(MirroredHandsTest, ALeftRecordedHandIsTheRightOneMirroredAcrossTheMiddle) {
    for (const char* set : {"OpenHand", "Grab", "Point", "Victory", "SystemGesture"}) {
        SCOPED_TRACE(set);
        std::string error;
        const auto right = SimHandTracking::RecordedJoints(set, ZV_HAND_TYPE_RIGHT, &error);
        const auto left = SimHandTracking::RecordedJoints(set, ZV_HAND_TYPE_LEFT, &error);
        // Both results are dereferenced below, so a set that fails to load must end the test here.
        ASSERT_TRUE(right && left) << error;
        ASSERT_EQ(left->size(), right->size());
        bool anyAside = false;
        for (std::size_t i = 0; i < left->size(); ++i) {
            const auto& [rightType, rightPose] = (*right)[i];
            const auto& [leftType, leftPose] = (*left)[i];
            EXPECT_EQ(leftType, rightType);
            ExpectNear(leftPose.position, Mirror(rightPose.position));
            // Three axes pin down the whole rotation. The axis is mirrored before turning and the
            // result after it, because one mirroring alone would change handedness, which no
            // rotation can match.
            for (const engine::Vector3& axis : {engine::Vector3::up, engine::Vector3::forward, engine::Vector3::right})
                ExpectNear(leftPose.rotation * axis, Mirror(rightPose.rotation * Mirror(axis)));
            // With each joint at x = 0 a hand would equal its mirror image, and the position check
            // would prove nothing.
            anyAside = anyAside || std::fabs(rightPose.position.x) > 0.01f;
        }
        EXPECT_TRUE(anyAside) << "a recorded hand is held to one side";
    }
}

}  // namespace
}  // namespace zvsim
