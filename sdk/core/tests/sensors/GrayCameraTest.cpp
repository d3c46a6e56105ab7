/*
 * Tests the gray camera from the simulated sensor up to the textures of the two eyes. One capture
 * record holds the left image followed by the right, and two views share a single native camera
 * that splits it. The tests advance the simulator's clock, run host frames and compare each view's
 * raw bytes with the PNG files the simulator plays. Further tests cover the joining of two images
 * into one record, the check of the eye argument, and the poses that ZVFrameExtension keeps in
 * static state, which is why the fixture resets it around every test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

#include "imaging/ImageCodec.h"
#include "intake/RegularFile.h"
#include "sdk/core/ZVFrame.h"
#include "sdk/core/camera/CameraProxyFactory.h"
#include "sdk/core/sensors/FrameRawDataExtension.h"
#include "sdk/core/sensors/NativeGrayCamera.h"
#include "sdk/core/sensors/ZVFrameExtension.h"
#include "sdk/core/sensors/ZVGrayCamera.h"
#include "sdk/core/sensors/ZVGrayCameraTexture.h"
#include "sdk/core/tests/support/CameraFixture.h"
#include "zvapi/SimSensors.h"

namespace dirudu {
namespace {

using engine::LogType;

using testing::CaptureNumberOf;

// The model's gray frames as the glasses play them: left and right of each, in turn.
std::vector<std::vector<std::uint8_t>> GrayFrames(const char* eye) {
    std::vector<std::vector<std::uint8_t>> frames;
    for (int i = 0; i < 3; ++i) {
        // The files are named by eye and index, left_0.png to left_2.png, so a frame's place in
        // the result is its number in the cycle.
        const auto file = zvsim::GlassesProfile::DefaultFolder() / "gray" / (std::string(eye) + "_" + std::to_string(i) + ".png");
        const intake::FileText text = intake::ReadRegularFile(file);
        // The bytes are only viewed here, not copied, so text has to outlive the Decode call
        // below.
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.text.data());
        // Decoding to one channel gives one byte per pixel, the layout of the R8 textures the
        // views show.
        frames.push_back(imaging::ImageCodec::Decode({bytes, text.text.size()}, 1)->pixels);
    }
    return frames;
}

class GrayCameraTest : public testing::CameraFixture {
protected:
    void SetUp() override {
        CameraFixture::SetUp();
        // Poses read by an earlier test would otherwise still be held, and the test that expects
        // zero poses before the session runs would fail.
        ZVFrameExtension::Reset();
    }
    void TearDown() override {
        CameraFixture::TearDown();
        ZVFrameExtension::Reset();
    }
};

TEST_F(GrayCameraTest, BothEyesShareOneCameraAndShowHalvesOfTheSameCapture) {
    ZVGrayCameraTexture left(NativeGrayEye::LEFT);
    ZVGrayCameraTexture right(NativeGrayEye::RIGHT);
    EXPECT_EQ(left.NativeCameraProxy(), right.NativeCameraProxy());
    EXPECT_EQ(CameraProxyFactory::GetInstance(ZVGrayCamera::ID), left.NativeCameraProxy());
    // Two views were built and one camera was created, already before either view plays.
    EXPECT_EQ(Sim().CountCalls("ZVGrayscaleCameraCreate"), 1u);
    for (ZVGrayCameraTexture* view : {&left, &right}) {
        EXPECT_EQ(view->GetTexture()->width(), 640);
        EXPECT_EQ(view->GetTexture()->height(), 480);
        EXPECT_EQ(view->GetTexture()->format(), engine::TextureFormat::R8);
    }
    int updates = 0;
    // The handler is set before Play so that no frame is missed, and updates can be compared with
    // FrameCount.
    left.OnUpdate = [&](const CameraTextureFrame& frame) {
        ++updates;
        EXPECT_EQ(frame.texture, left.GetTexture());
    };
    left.Play();
    right.Play();
    Run(2);
    ASSERT_EQ(left.FrameCount(), 2);
    EXPECT_EQ(right.FrameCount(), 2);
    EXPECT_EQ(updates, 2);
    // Captures are numbered from 0, so after two of them the views hold number 1, which matches
    // index 1 of the decoded files.
    EXPECT_EQ(CaptureNumberOf(left.RawData()), 1u) << "the second capture";
    EXPECT_EQ(CaptureNumberOf(right.RawData()), 1u);
    const auto lefts = GrayFrames("left"), rights = GrayFrames("right");
    // The first four bytes are left out of each comparison with the files; the capture's number is
    // checked apart, through CaptureNumberOf.
    EXPECT_TRUE(std::equal(left.RawData().begin() + 4, left.RawData().end(), lefts[1].begin() + 4));
    EXPECT_TRUE(std::equal(right.RawData().begin() + 4, right.RawData().end(), rights[1].begin() + 4))
        << "the right view shows the second half of the record";
    EXPECT_EQ(left.CurrentFrame().exposureTime, 8000u);
    EXPECT_EQ(left.CurrentFrame().gain, 16u);
    // The second capture comes two periods of 33,333,333 ns after the clock's start, at 66,666,666
    // ns.
    EXPECT_EQ(left.CurrentFrame().timeStamp, zvsim::Simulator::kClockStart + 2 * 33'333'333);
    // Byte 5 lies past the four skipped ones and shows that the pixels reached the texture, not
    // just the raw data.
    EXPECT_EQ(left.GetTexture()->GetRawTextureData()[5], lefts[1][5]);
    left.Stop();
    right.Stop();
}

TEST_F(GrayCameraTest, TheLastViewStoppedDestroysTheCameraAndPlayingAgainMakesItAnew) {
    ZVGrayCameraTexture left(NativeGrayEye::LEFT);
    ZVGrayCameraTexture right(NativeGrayEye::RIGHT);
    left.Play();
    right.Play();
    // Both views are playing and have had a frame before the shared check begins, so the first
    // Stop leaves the camera with a user.
    Run(1);
    ExpectTheLastStopReleasesAndPlayingAgainRestarts(left, right, "ZVGrayscaleCamera", 2, 640);
}

TEST_F(GrayCameraTest, FramesUnderAFastCaptureThreadNeverMixTwoCaptures) {
    // 2000 captures a second are 0.5 ms apart, so the 5 ms step in the loop covers ten of them.
    ASSERT_TRUE(Sim().sensors().SetGrayCameraRate(2000));
    ZVGrayCameraTexture left(NativeGrayEye::LEFT);
    ZVGrayCameraTexture right(NativeGrayEye::RIGHT);
    left.Play();
    right.Play();
    const auto lefts = GrayFrames("left"), rights = GrayFrames("right");
    int shown = 0;
    for (int frame = 0; frame < 60; ++frame) {
        // The capture thread works through ten captures while the frame runs; now and then the
        // frame waits for it, so that a busy machine cannot starve it of every capture.
        Sim().AdvanceClock(5 * kMs);
        // The wait falls on frames 4, 9 and so on to 59, twelve in all, which is the minimum asked
        // of shown below. On the other frames the capture thread may still be writing while the
        // views read.
        if (frame % 5 == 4) Sim().sensors().WaitIdle();
        Host.RunFrames(1);
        // Until the first capture arrives there is nothing to compare, and such frames are not
        // counted as shown.
        if (left.FrameCount() == 0) continue;
        ++shown;
        const std::uint32_t number = CaptureNumberOf(left.RawData());
        // How many captures have passed is up to the threads, so no fixed number is expected, just
        // the same one for both eyes.
        ASSERT_EQ(CaptureNumberOf(right.RawData()), number) << "both eyes show one capture";
        // The three files repeat, so capture 7, for example, shows file 7 % 3 = 1.
        ASSERT_TRUE(std::equal(left.RawData().begin() + 4, left.RawData().end(), lefts[number % 3].begin() + 4));
        ASSERT_TRUE(std::equal(right.RawData().begin() + 4, right.RawData().end(), rights[number % 3].begin() + 4));
    }
    EXPECT_GE(shown, 12);
    left.Stop();
    right.Stop();
}

TEST_F(GrayCameraTest, MakeSafeTakesTwoImagesOfOneEvenSize) {
    const std::vector<std::uint8_t> leftImage{1, 2}, rightImage{3, 4};
    struct Case {
        const void* Left;
        const void* Right;
        // The size of both images together: 4 stands for two bytes from each side.
        int Size;
        bool Accepted;
    };
    // After the accepted case each row breaks one rule: a null left, a null right, zero, a
    // negative size, and an odd size that cannot be split in two. The -2 is even, so a test for
    // evenness alone would let it through.
    const Case cases[] = {{leftImage.data(), rightImage.data(), 4, true}, {nullptr, rightImage.data(), 4, false},
                          {leftImage.data(), nullptr, 4, false},          {leftImage.data(), rightImage.data(), 0, false},
                          {leftImage.data(), rightImage.data(), -2, false}, {leftImage.data(), rightImage.data(), 3, false}};
    for (const Case& c : cases) {
        FrameRawData frame;
        // Cleared for each case, so the count of one error line below belongs to this case alone.
        Logs.Clear();
        EXPECT_EQ(FrameRawDataExtension::MakeSafe(c.Left, c.Right, c.Size, 9, 2, 3, frame), c.Accepted) << c.Size;
        if (c.Accepted) {
            // The right image follows the left directly, the same order in which the views take
            // their halves.
            EXPECT_EQ(frame.data, (std::vector<std::uint8_t>{1, 2, 3, 4}));
            EXPECT_EQ(frame.timeStamp, 9u);
            EXPECT_EQ(frame.gain, 2u);
            EXPECT_EQ(frame.exposureTime, 3u);
        } else {
            EXPECT_EQ(Logs.CountStartingWith(LogType::Error, "[Error]lefttextureptr:"), 1);
        }
    }
}

TEST_F(GrayCameraTest, TheResolutionIsAskedOnlyForAGrayEye) {
    NativeGrayCamera camera;
    try {
        camera.GetResolution(0, 0);
        // Reached only if nothing was thrown; an exception of another type passes the handler
        // below and fails the test as well.
        FAIL() << "eye 0 is not a gray eye";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "GetResolution of eye:0, which should be type of NativeGrayEye");
    }
    // The gray eyes are numbered 3 and 4, and both report the size of one eye's image, not of the
    // whole record.
    for (int eye : {3, 4}) EXPECT_EQ(camera.GetResolution(0, eye), (NativeResolution{640, 480}));
}

TEST_F(GrayCameraTest, GrayEyePosesAreReadWhileTheSessionRunsAndKeptAfterwards) {
    // Before the session runs nothing is read, and both poses are at the origin.
    EXPECT_EQ(ZVFrameExtension::GrayEyePoseFromHead().LEyePose.position, engine::Vector3::zero);
    EXPECT_EQ(ZVFrameExtension::MagneticPoseFromHead().position, engine::Vector3::zero);
    ZVFrame::SetSessionStatus(SessionState::Running);
    const GrayEyePoseData poses = ZVFrameExtension::GrayEyePoseFromHead();
    EXPECT_NEAR(poses.LEyePose.position.x, -0.05f, 1e-5f);
    EXPECT_NEAR(poses.REyePose.position.x, 0.05f, 1e-5f);
    EXPECT_NEAR(ZVFrameExtension::MagneticPoseFromHead().position.x, 0.04f, 1e-5f);
    ZVFrame::SetSessionStatus(SessionState::Paused);
    // Pausing stops the reading but does not clear what was read, so the right eye is still at
    // 0.05.
    EXPECT_NEAR(ZVFrameExtension::GrayEyePoseFromHead().REyePose.position.x, 0.05f, 1e-5f) << "the last read";
    EXPECT_EQ(ZVFrameExtension::GetGrayCameraResolution(NativeGrayEye::RIGHT), (NativeResolution{640, 480}));
}

}  // namespace
}  // namespace dirudu
