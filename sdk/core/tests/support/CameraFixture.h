#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "sdk/core/ZVDevice.h"
#include "sdk/core/camera/CameraProxyFactory.h"
#include "sdk/core/tests/support/DeviceFixture.h"
#include "zvapi/SimSensors.h"

namespace dirudu::testing {

// The capture number the simulated cameras write into the first four bytes of each image
// (little-endian); all ones when the image is shorter.
inline std::uint32_t CaptureNumberOf(const std::vector<std::uint8_t>& bytes) {
    return bytes.size() < 4 ? 0xFFFFFFFFu
                            : std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
                                  std::uint32_t{bytes[3]} << 24;
}

// The glasses device ready for the cameras; the cameras made are forgotten afterwards.
class CameraFixture : public DeviceFixture {
protected:
    static constexpr std::uint64_t kMs = 1'000'000;

    void SetUp() override {
        DeviceFixture::SetUp();
        ZVDevice::Init();
    }
    void TearDown() override {
        CameraProxyFactory::Clear();
        DeviceFixture::TearDown();
    }
    // Frames with the glasses' clock moved on by each.
    void Run(int frames, std::uint64_t step = 34 * kMs) {
        for (int i = 0; i < frames; ++i) {
            Sim().AdvanceClock(step);
            Sim().sensors().WaitIdle();
            Host.RunFrames(1);
        }
    }

    // Two playing views of one camera ("Prefix" + "Destroy" etc. name its native functions):
    // stopping the first leaves the second running (framesAfterFirstStop frames by then); stopping
    // the second stops and destroys the camera and empties the view; playing it again makes the
    // camera anew, which delivers into a texture of the given width made again.
    template <class View>
    void ExpectTheLastStopReleasesAndPlayingAgainRestarts(View& first, View& second, const std::string& prefix,
                                                          int framesAfterFirstStop, int width) {
        first.Stop();
        Run(1);
        EXPECT_EQ(second.FrameCount(), framesAfterFirstStop) << "the other view goes on";
        EXPECT_EQ(Sim().CountCalls(prefix + "Destroy"), 0u);
        second.Stop();
        EXPECT_EQ(Sim().CountCalls(prefix + "StopCapture"), 1u);
        EXPECT_EQ(Sim().CountCalls(prefix + "Destroy"), 1u);
        EXPECT_TRUE(second.RawData().empty());
        Run(1);
        EXPECT_EQ(second.FrameCount(), 0);

        second.Play();
        EXPECT_EQ(Sim().CountCalls(prefix + "Create"), 2u);
        Run(1);
        EXPECT_EQ(second.FrameCount(), 1) << "the new camera delivers";
        EXPECT_EQ(second.GetTexture()->width(), width) << "the texture is made again";
        second.Stop();
    }
};

}  // namespace dirudu::testing
