#include <atomic>

#include "SimulatorTestSupport.h"

namespace zvsim::testing {
namespace {

std::atomic<int> g_Notices{0};
void CountWear(uint64_t, int32_t, uint64_t) { g_Notices.fetch_add(1); }

class ConcurrencyTest : public SimulatorTest {};

// The SDK calls from its main, worker and render threads on the same handles while notices run
// on the library's thread; without the library's locks this races (seen under ThreadSanitizer).
TEST_F(ConcurrencyTest, CallsFromSeveralThreadsOnOneHandleAreSafe) {
    const Tracking t = StartTracking();
    uint64_t control = 0, rendering = 0;
    ASSERT_EQ(ZVGlassesControlCreate(&control), ZV_SUCCESS);
    ASSERT_EQ(ZVGlassesControlSetGlassesWearingCallback(control, &CountWear, 1), ZV_SUCCESS);
    ASSERT_EQ(ZVGlassesControlStart(control), ZV_SUCCESS);
    ASSERT_EQ(ZVRenderingCreate(&rendering), ZV_SUCCESS);
    ASSERT_EQ(ZVRenderingStart(rendering), ZV_SUCCESS);
    g_Notices = 0;
    std::atomic<bool> stop{false};
    std::atomic<int> acquired{0};
    // Worker: mode switches and brightness. Render thread: frames and present times.
    std::thread worker([&] {
        for (int i = 0; !stop; ++i) {
            ZVTrackingSetTrackingMode(t.tracking, i % 2 ? ZV_TRACKING_MODE_3DOF : ZV_TRACKING_MODE_6DOF);
            ZVGlassesControlSetBrightness(control, i % 8);
        }
    });
    std::thread render([&] {
        while (!stop) {
            uint64_t frame = 0, present = 0;
            ZVRenderingGetFramePresentTime(rendering, &present);
            ZVFrameCreate(rendering, &frame);
            ZVFrameSetPresentTime(rendering, frame, present);
            ZVFrameDestroy(rendering, frame);
        }
    });
    for (int frame = 0; frame < 300; ++frame) {
        sim().AdvanceClock(sim().FramePeriod());
        sim().SetLivePose(engine::Pose({0, 0, static_cast<float>(frame)}, engine::Quaternion::identity));
        if (frame % 10 == 0) sim().SetWearing(frame % 20 == 0);
        engine::Pose pose;
        int32_t reason = 0;
        if (PoseAt(t, sim().Now(), pose, reason) == ZV_SUCCESS) ++acquired;
        int32_t level = 0;
        ZVGlassesControlGetBrightness(control, &level);
        EXPECT_GE(level, 0);
        EXPECT_LE(level, 7);
    }
    stop = true;
    worker.join();
    render.join();
    sim().WaitForCallbacks();
    EXPECT_EQ(acquired, 300);
    EXPECT_EQ(g_Notices, 30);
}

}  // namespace
}  // namespace zvsim::testing
