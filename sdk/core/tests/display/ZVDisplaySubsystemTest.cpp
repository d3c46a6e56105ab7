/*
 * Checks how ZVDisplaySubsystem maps Start, Pause, Resume and Stop to calls on the native display,
 * and when running() changes. The constructor makes the native display, which is reached through a
 * static accessor and so is shared by the subsystems. The tests count the recorded calls, inject
 * failures and compare handles.
 */
#include "sdk/core/display/ZVDisplaySubsystem.h"

#include <gtest/gtest.h>

#include "sdk/core/errors/ZVNativeError.h"
#include "sdk/core/tests/support/DisplayFixture.h"

namespace dirudu {
namespace {

class ZVDisplaySubsystemTest : public testing::DisplayFixture {
protected:
    static std::size_t Calls(const char* function) { return Sim().CountCalls(function); }
    // The subsystems take its address; as a fixture member it outlives those made in a test body.
    ZVDisplaySubsystemDescriptor m_Descriptor;
};

TEST_F(ZVDisplaySubsystemTest, EachStepReachesTheNativeDisplayOnceAndStopDestroysIt) {
    ZVDisplaySubsystem display(&m_Descriptor);
    EXPECT_EQ(Calls("ZVDisplayCreate"), 1u);
    EXPECT_NE(ZVDisplaySubsystem::NativeMultiDisplay()->MultiDisplayHandle(), 0u);
    EXPECT_FALSE(display.running());

    display.Start();
    // Each step is repeated to show that a call asking for the state already reached does not go
    // to the library again.
    display.Start();
    EXPECT_TRUE(display.running());
    display.Pause();
    display.Pause();
    EXPECT_FALSE(display.running());
    display.Resume();
    display.Resume();
    EXPECT_TRUE(display.running());
    display.Stop();
    display.Stop();
    EXPECT_FALSE(display.running());
    for (const char* function : {"ZVDisplayStart", "ZVDisplayPause", "ZVDisplayResume", "ZVDisplayStop", "ZVDisplayDestroy"})
        EXPECT_EQ(Calls(function), 1u) << function;
    // The wrapper object stays reachable after Stop; a handle of 0 marks that it has no native
    // display.
    EXPECT_EQ(ZVDisplaySubsystem::NativeMultiDisplay()->MultiDisplayHandle(), 0u);
}

TEST_F(ZVDisplaySubsystemTest, AStopBeforeAnyStartTouchesNothing) {
    ZVDisplaySubsystem display(&m_Descriptor);
    display.Stop();
    display.Pause();
    EXPECT_EQ(Calls("ZVDisplayStop"), 0u);
    EXPECT_EQ(Calls("ZVDisplayDestroy"), 0u);
    EXPECT_EQ(Calls("ZVDisplayPause"), 0u);
    // Stop did nothing here, so the native display made by the constructor has not been destroyed
    // yet.
    testing::StopDisplays();
}

// A display whose native start fails does not count as running, so nothing waiting for a running
// display starts on it.
TEST_F(ZVDisplaySubsystemTest, AFailedNativeStartLeavesTheSubsystemNotRunning) {
    // Only the disconnect is thrown to the caller; the other two failures show in nothing but
    // running() staying false.
    const struct {
        ZVResult Result;
        bool Thrown;
    } cases[] = {{ZV_FAILURE, false}, {ZV_INVALID_ARGUMENT, false}, {ZV_GLASSES_DISCONNECT, true}};
    for (const auto& c : cases) {
        ZVDisplaySubsystem display(&m_Descriptor);
        // The 1 limits the failure to a single call, so the second Start in the same round
        // succeeds.
        Sim().InjectFailure("ZVDisplayStart", c.Result, 1);
        if (c.Thrown) {
            EXPECT_THROW(display.Start(), ZVGlassesConnectError);
        } else {
            EXPECT_NO_THROW(display.Start());
        }
        EXPECT_FALSE(display.running()) << c.Result;
        // The next start runs.
        display.Start();
        EXPECT_TRUE(display.running()) << c.Result;
        display.Stop();
    }
}

TEST_F(ZVDisplaySubsystemTest, AFailedResumeOrPauseKeepsTheStateTheDisplayIsIn) {
    ZVDisplaySubsystem display(&m_Descriptor);
    display.Start();
    Sim().InjectFailure("ZVDisplayPause", ZV_FAILURE, 1);
    // The failed pause leaves running() true, which is why the second Pause below is not skipped
    // as a repeat.
    display.Pause();
    EXPECT_TRUE(display.running());
    display.Pause();
    Sim().InjectFailure("ZVDisplayResume", ZV_GLASSES_DISCONNECT, 1);
    // Start throws on a disconnect, but Resume does not: the display just stays paused and can be
    // resumed again.
    display.Resume();
    EXPECT_FALSE(display.running());
    display.Resume();
    EXPECT_TRUE(display.running());
    display.Stop();
}

TEST_F(ZVDisplaySubsystemTest, ASecondSubsystemTakesOverTheNativeDisplayAndAStartAfterStopMakesANewOne) {
    ZVDisplaySubsystem first(&m_Descriptor);
    const std::uint64_t firstHandle = ZVDisplaySubsystem::NativeMultiDisplay()->MultiDisplayHandle();
    // Constructing a second subsystem replaces the shared native display, so Start on the first
    // now acts on the second's handle.
    ZVDisplaySubsystem second(&m_Descriptor);
    const std::uint64_t secondHandle = ZVDisplaySubsystem::NativeMultiDisplay()->MultiDisplayHandle();
    EXPECT_NE(firstHandle, secondHandle);
    first.Start();
    const std::vector<zvsim::ApiCall> calls = Sim().Calls();
    EXPECT_EQ(std::string(calls.back().function), "ZVDisplayStart");
    EXPECT_EQ(calls.back().handle, secondHandle);

    first.Stop();
    first.Start();
    EXPECT_TRUE(first.running());
    // Three creations: one for each constructor, and one for the Start after Stop, which had
    // destroyed the display.
    EXPECT_EQ(Calls("ZVDisplayCreate"), 3u);
    first.Stop();
}

}  // namespace
}  // namespace dirudu
