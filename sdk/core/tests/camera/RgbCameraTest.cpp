/*
 * Plays the RGB camera through texture views on a simulated device and compares what arrives with
 * a known flat colour. A view gets its images from a camera proxy that the factory hands out per
 * camera ID, so views of the same camera share one proxy and one capture. Play starts delivery,
 * each engine frame run by the fixture moves at most one capture into the views, and the last Stop
 * lets the camera go. The fixture's simulator counts the native calls and supplies the clock that
 * stamps the captures.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "sdk/core/camera/CameraProxyFactory.h"
#include "sdk/core/camera/ZVRGBCamTexture.h"
#include "sdk/core/camera/ZVRGBCamTextureYUV.h"
#include "sdk/core/camera/ZVRgbCamera.h"
#include "sdk/core/tests/support/CameraFixture.h"
#include "zvapi/SimEnterprise.h"

namespace dirudu {
namespace {

using engine::LogType;

constexpr int kWidth = 1280, kHeight = 720;
// The camera video's flat colour (the build's generator) and its full-range BT.601 form.
constexpr int kRgb[3] = {40, 160, 110};
// Worked from kRgb: Y = 0.299*40 + 0.587*160 + 0.114*110 = 118.4, U = 128 + 0.564*(110 - 118.4) =
// 123.3 and V = 128 + 0.713*(40 - 118.4) = 72.1, each rounded. Change both arrays together.
constexpr int kYuv[3] = {118, 123, 72};
// H.264 keeps a flat colour within a few levels.
constexpr int kTolerance = 5;

using RgbCameraTest = testing::CameraFixture;
using testing::CaptureNumberOf;

TEST_F(RgbCameraTest, TwoViewsShareOneImageAFrameAndTheLastStopReleasesTheCamera) {
    ZVRGBCamTexture first;
    ZVRGBCamTexture second;
    EXPECT_EQ(first.NativeCameraProxy(), second.NativeCameraProxy());
    EXPECT_EQ(CameraProxyFactory::GetInstance(ZVRgbCamera::ID), first.NativeCameraProxy());
    EXPECT_EQ(Sim().CountCalls("ZVRGBCameraCreate"), 1u);
    EXPECT_EQ(first.GetTexture()->width(), kWidth);
    EXPECT_EQ(first.GetTexture()->height(), kHeight);
    EXPECT_EQ(first.GetTexture()->format(), engine::TextureFormat::RGB24);
    int updates = 0;
    first.OnUpdate = [&](const CameraTextureFrame& frame) {
        ++updates;
        EXPECT_EQ(frame.texture, first.GetTexture());
    };
    first.Play();
    second.Play();
    // Three captures in one engine frame: the frame takes one, the same for both views.
    Run(1, 100 * kMs);
    EXPECT_EQ(first.FrameCount(), 1);
    EXPECT_EQ(second.FrameCount(), 1);
    EXPECT_EQ(CaptureNumberOf(first.RawData()), 0u) << "the oldest capture first";
    EXPECT_EQ(first.RawData(), second.RawData());
    EXPECT_TRUE(first.DidUpdateThisFrame());
    Run(1);
    EXPECT_EQ(CaptureNumberOf(second.RawData()), 1u);
    EXPECT_EQ(updates, 2);
    // Captures are numbered from 0 and the first is stamped one period after the start, so capture
    // 1 carries two periods of 33,333,333 ns.
    EXPECT_EQ(first.CurrentFrame().timeStamp, zvsim::Simulator::kClockStart + 2 * 33'333'333);
    ASSERT_EQ(first.RawData().size(), static_cast<std::size_t>(kWidth) * kHeight * 3);
    // Byte offset of the middle pixel: (360 * 1280 + 640) * 3 = 1,384,320. Adding 0, 1 or 2 picks
    // red, green or blue.
    const std::size_t centre = (static_cast<std::size_t>(kHeight / 2) * kWidth + kWidth / 2) * 3;
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(first.RawData()[centre + c], kRgb[c], kTolerance) << "channel " << c;
    EXPECT_EQ(first.GetTexture()->GetRawTextureData()[centre + 1], first.RawData()[centre + 1]) << "uploaded";

    ExpectTheLastStopReleasesAndPlayingAgainRestarts(first, second, "ZVRGBCamera", 3, kWidth);
}

TEST_F(RgbCameraTest, AYuvImageSplitsIntoTheLumaAndTwoQuarterChromaPlanesAlsoAfterARestart) {
    ZVRGBCamTextureYUV view;
    EXPECT_EQ(NativeCameraProxy::GetActiveCameraImageFormat(ZVRgbCamera::ID), CameraImageFormat::YUV_420_888);
    int updates = 0;
    view.OnUpdate = [&](const ZVRGBCamTextureYUV::YUVTextureFrame&) { ++updates; };
    for (int round = 0; round < 2; ++round) {
        // The clock keeps running between rounds, so the expected stamp is counted from this play
        // and not from the simulator's start.
        const std::uint64_t playedAt = Sim().Now();
        view.Play();
        Run(2);
        ASSERT_EQ(view.FrameCount(), 2) << "round " << round;
        const auto& frame = view.GetTexture();
        const std::size_t plane = static_cast<std::size_t>(kWidth) * kHeight;
        ASSERT_EQ(frame.YBuf.size(), plane);
        ASSERT_EQ(frame.UBuf.size(), plane / 4);
        ASSERT_EQ(frame.VBuf.size(), plane / 4);
        EXPECT_EQ(CaptureNumberOf(frame.YBuf), 1u) << "the second capture's luma";
        // Half the plane is 360 full rows, and half a width more lands on the middle pixel.
        EXPECT_NEAR(frame.YBuf[plane / 2 + kWidth / 2], kYuv[0], kTolerance);
        // A chroma plane is 640 by 360, so plane / 8 = 115,200 skips 180 of its rows and kWidth /
        // 4 = 320 reaches the middle of the next.
        EXPECT_NEAR(frame.UBuf[plane / 8 + kWidth / 4], kYuv[1], kTolerance);
        EXPECT_NEAR(frame.VBuf[plane / 8 + kWidth / 4], kYuv[2], kTolerance);
        EXPECT_EQ(frame.textureY->width(), kWidth);
        EXPECT_EQ(frame.textureU->width(), kWidth / 2);
        EXPECT_EQ(frame.textureV->height(), kHeight / 2);
        EXPECT_EQ(frame.textureV->GetRawTextureData()[100], frame.VBuf[100]);
        EXPECT_EQ(frame.timeStamp, playedAt + 2 * 33'333'333) << "stamped with the glasses' clock";
        // The last view's stop releases the camera; the next play starts it again in YUV.
        view.Stop();
        EXPECT_TRUE(view.GetTexture().YBuf.empty());
    }
    EXPECT_EQ(updates, 4);
    EXPECT_EQ(Sim().CountCalls("ZVRGBCameraSetImageFormat"), 2u);
}

TEST_F(RgbCameraTest, GlassesWithoutTheCameraOrWithItSwitchedOffRefuseTheStart) {
    struct Case {
        const char* model;
        bool switchedOff;
        const char* logged;
    };
    // The two refusals come at different steps: one model fails when the camera is created, the
    // other creates it but fails when capture starts.
    const Case cases[] = {{"Plover", false, "[NativeCamera] Create: "},
                          {"Kestrel", true, "[NativeCamera] StartCapture: "}};
    for (const Case& c : cases) {
        // Proxies are shared through the factory, so one made for the previous model must go
        // before the device changes.
        CameraProxyFactory::Clear();
        ASSERT_TRUE(Glasses(c.model));
        ZVDevice::Reset();
        ZVDevice::Init();
        Sim().enterprise().SetRgbCameraEnabled(!c.switchedOff);
        Logs.Clear();
        {
            // The view lives only in this block and is gone before the next case clears the
            // factory.
            ZVRGBCamTexture view;
            view.Play();
            Run(3);
            EXPECT_EQ(view.FrameCount(), 0) << c.model;
            // Three frames ran after the refusal, so a count of one also shows that the start is
            // not retried and logged on every frame.
            EXPECT_EQ(Logs.CountContaining(LogType::Error, c.logged), 1) << "the binding logs the refusal";
            view.Stop();
        }
    }
}

}  // namespace
}  // namespace dirudu
