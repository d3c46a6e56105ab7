/*
 * Checks the wrapper around the native rendering module against the simulator: its lifecycle, its
 * ring of frame records and its present times. WriteFrameData fills a record, DoExtendedRenderring
 * takes the oldest one and submits it, and the simulator's sink and call counts show what reached
 * the native side.
 */
#include "sdk/core/rendering/NativeRenderring.h"

#include <gtest/gtest.h>

#include "sdk/core/tests/support/DeviceFixture.h"
#include "zvapi/sink/RenderSink.h"

namespace dirudu {
namespace {

using engine::LogType;

class NativeRenderringTest : public testing::DeviceFixture {};

TEST_F(NativeRenderringTest, AFailedCreateLeavesNoModuleAndTheLifecycleCallsNothing) {
    NativeRenderring native;
    // Just one failure is injected, so the second Create further down succeeds on the same object.
    Sim().InjectFailure("ZVRenderingCreate", ZV_GLASSES_DISCONNECT, 1);
    EXPECT_FALSE(native.Create());
    EXPECT_EQ(native.RenderingHandle(), 0u);
    EXPECT_EQ(Logs.Count(LogType::Error, "[Error][NativeRenderring] Create: GlassesDisconnect"), 1);
    EXPECT_FALSE(native.Start());
    EXPECT_FALSE(native.Pause());
    EXPECT_FALSE(native.Resume());
    EXPECT_FALSE(native.Destroy());
    for (const char* function : {"ZVRenderingInitSetTextureColorSpace", "ZVRenderingStart", "ZVRenderingPause",
                                 "ZVRenderingResume", "ZVRenderingDestroy"})
        EXPECT_EQ(Sim().CountCalls(function), 0u) << function;

    ASSERT_TRUE(native.Create());
    EXPECT_TRUE(native.Start());
    EXPECT_TRUE(native.Destroy());
    // The first Destroy gave up the module, so this one is refused and the native call count stays
    // at 1.
    EXPECT_FALSE(native.Destroy());
    EXPECT_EQ(Sim().CountCalls("ZVRenderingDestroy"), 1u);
}

// The records go to the render thread's steps in the order they were written, each with its own
// data; with every record waiting, the next write is refused.
TEST_F(NativeRenderringTest, EachWrittenFrameIsTakenOnceInOrderAndAFullRingRefusesMore) {
    NativeRenderring native(2);
    ASSERT_TRUE(native.Create());
    ASSERT_TRUE(native.Start());
    // Only the addresses matter: they serve as four distinct texture handles, so frame 1 uses
    // entries 2 and 3.
    int textures[4] = {};
    for (int i = 0; i < 2; ++i) {
        FrameInfo frame;
        frame.leftTex = reinterpret_cast<std::uint64_t>(&textures[2 * i]);
        frame.rightTex = reinterpret_cast<std::uint64_t>(&textures[2 * i + 1]);
        frame.presentTime = 100 + static_cast<std::uint64_t>(i);
        frame.headPose = NativeMat4f::identity;
        frame.frameHandle = native.CreateFrameHandle();
        ASSERT_TRUE(native.WriteFrameData(frame, true)) << i;
    }
    // Both records of the ring of two are waiting, so the write is refused and the pending count
    // stays at 2.
    FrameInfo more;
    EXPECT_FALSE(native.WriteFrameData(more, true));
    EXPECT_EQ(native.pendingFrames(), 2);
    native.DoExtendedRenderring();
    native.DoExtendedRenderring();
    native.DoExtendedRenderring();  // nothing left: nothing submitted
    EXPECT_EQ(native.pendingFrames(), 0);
    const std::vector<zvsim::SubmittedFrame> frames = Sim().sink().Frames();
    ASSERT_EQ(frames.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(frames[i].textures[0], reinterpret_cast<std::uintptr_t>(&textures[2 * i]));
        EXPECT_EQ(frames[i].textures[1], reinterpret_cast<std::uintptr_t>(&textures[2 * i + 1]));
        EXPECT_EQ(frames[i].presentTime, 100 + i);
    }
    // Each native frame is gone once shown.
    EXPECT_EQ(Sim().CountCalls("ZVFrameDestroy"), 2u);
    // Taking the records freed them, so the write refused before now fits.
    EXPECT_TRUE(native.WriteFrameData(more, true));
}

TEST_F(NativeRenderringTest, PresentTimesComeFromTheModuleOnceThereIsOne) {
    NativeRenderring native;
    std::uint64_t time = 7;
    native.GetFramePresentTime(time);
    // Without a module the value passed in is left as it was, while the call by count reports
    // failure.
    EXPECT_EQ(time, 7u);
    EXPECT_FALSE(native.GetFramePresentTimeByCount(time, 1));
    ASSERT_TRUE(native.Create());
    native.GetFramePresentTime(time);
    EXPECT_EQ(time, Sim().Now() + Sim().FramePeriod());
    ASSERT_TRUE(native.GetFramePresentTimeByCount(time, 2));
    // A count of 2 means three periods ahead: the count is added to the next frame, which is
    // itself one period away.
    EXPECT_EQ(time, Sim().Now() + 3 * Sim().FramePeriod());
}

}  // namespace
}  // namespace dirudu
