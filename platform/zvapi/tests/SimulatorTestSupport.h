/*
 * Puts the one shared Simulator into a known state around each test and wraps the native calls
 * that the tests repeat. SetUp resets it onto a manual clock, and TearDown resets it again so that
 * what one test scripted does not reach the next. The helpers lead from a started tracking to a
 * pose read back in engine form, and the callback log gathers what callbacks report from their own
 * threads.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "zvapi/NativePose.h"
#include "zvapi/Simulator.h"
#include "zvapi/zv_api.h"

namespace zvsim::testing {

// Fresh glasses on the manual clock for each test (the Kestrel unless a test asks otherwise).
class SimulatorTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Reset("Kestrel")); }
    void TearDown() override { sim().Reset(); }

    static Simulator& sim() { return Simulator::Instance(); }
    static bool Reset(const std::string& profile, bool attached = true) {
        SimulatorOptions options;
        options.profile = profile;
        options.clock = ClockMode::Manual;
        options.attached = attached;
        return sim().Reset(options);
    }

    // A started tracking with its head tracking.
    struct Tracking {
        uint64_t tracking = 0;
        uint64_t head = 0;
    };
    // The mode goes in before the start, through the Init setter. GoogleTest's ASSERT macros need
    // a function that returns void, so these are EXPECT and the struct comes back even after a
    // failed call.
    static Tracking StartTracking(int32_t mode = ZV_TRACKING_MODE_6DOF) {
        Tracking t;
        EXPECT_EQ(ZVTrackingCreate(&t.tracking), ZV_SUCCESS);
        EXPECT_EQ(ZVTrackingInitSetTrackingMode(t.tracking, mode), ZV_SUCCESS);
        EXPECT_EQ(ZVTrackingStart(t.tracking), ZV_SUCCESS);
        EXPECT_EQ(ZVHeadTrackingCreate(t.tracking, &t.head), ZV_SUCCESS);
        return t;
    }

    // Acquire, read and release a pose at time; the result of the acquire.
    static ZVResult PoseAt(const Tracking& t, uint64_t time, engine::Pose& pose, int32_t& reason) {
        // If the acquire is refused, pose and reason keep the caller's values. On success the
        // handle is destroyed here, so the caller has nothing to release.
        uint64_t handle = 0;
        const ZVResult acquired = ZVHeadTrackingAcquireTrackingPose(t.tracking, t.head, time, &handle);
        if (acquired != ZV_SUCCESS) return acquired;
        ZVMat4f matrix{};
        EXPECT_EQ(ZVTrackingPoseGetPose(t.tracking, handle, &matrix), ZV_SUCCESS);
        EXPECT_EQ(ZVTrackingPoseGetTrackingReason(t.tracking, handle, &reason), ZV_SUCCESS);
        EXPECT_EQ(ZVTrackingPoseDestroy(t.tracking, handle), ZV_SUCCESS);
        pose = FromNativeMatrix(matrix);
        return ZV_SUCCESS;
    }
};

inline void ExpectPoseNear(const engine::Pose& actual, const engine::Pose& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.position.x, expected.position.x, tolerance);
    EXPECT_NEAR(actual.position.y, expected.position.y, tolerance);
    EXPECT_NEAR(actual.position.z, expected.position.z, tolerance);
    // q and -q are one rotation.
    const float dot = std::fabs(engine::Quaternion::Dot(actual.rotation, expected.rotation));
    // For unit quaternions the dot is the cosine of half the angle between them, so 1e-4 lets
    // about 1.6 degrees through.
    EXPECT_NEAR(dot, 1.0f, tolerance) << "rotations differ";
}

// What the callbacks saw: values and threads, awaited without sleeping.
struct CallbackLog {
    struct Entry {
        std::string what;
        uint64_t handle = 0;
        int64_t value = 0;
        uint64_t user = 0;
        std::thread::id thread;
    };
    std::mutex mutex;
    std::vector<Entry> entries;

    void Add(std::string what, uint64_t handle, int64_t value, uint64_t user) {
        std::lock_guard lock(mutex);
        entries.push_back({std::move(what), handle, value, user, std::this_thread::get_id()});
    }
    std::vector<Entry> Take() {
        // Wait before locking: a callback still running needs the mutex in Add, and holding it
        // here would block both.
        Simulator::Instance().WaitForCallbacks();
        std::lock_guard lock(mutex);
        // The move empties entries, so the next Take returns just what was added since.
        return std::move(entries);
    }
};

}  // namespace zvsim::testing
