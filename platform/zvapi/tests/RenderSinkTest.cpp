/*
 * Follows frames from their submission through the C interface to the composed pane and to the PNG
 * and MP4 files made from it. The fixture renders two eye textures in known colours, and
 * SubmitFrames queues the SDK's calls on the render thread and waits for them, so a test can then
 * read the sink's frames, counters and last picture. Outputs have to be switched on before the
 * frames are submitted, because the pane is read back only when an output wants it.
 */
#include <fstream>
#include <iterator>

extern "C" {
#include <libavformat/avformat.h>
}

#include "SimulatorTestSupport.h"
#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/tests/support/TempFolder.h"
#include "imaging/ImageCodec.h"
#include "zvapi/HostLink.h"
#include "zvapi/sink/RenderSink.h"

namespace zvsim::testing {
namespace {

// A small model, so that the pane (two 16 x 8 displays side by side) is cheap to read back.
const char* const kTinyProfile = R"({"name":"Tiny","deviceType":1,"features":[1,2],"controller":{"kind":"phone"},
  "devices":{"LEFT_DISPLAY":{"resolution":[16,8],"fov":{"left":-1,"right":1,"top":0.5,"bottom":-0.5}},
             "RIGHT_DISPLAY":{"resolution":[16,8],"fov":{"left":-1,"right":1,"top":0.5,"bottom":-0.5}}}})";

// Red and blue share no channel, so ExpectHalves can tell the eyes apart from bytes 0 and 2 of a
// pixel.
const engine::Color kLeft(1, 0, 0, 1);
const engine::Color kRight(0, 0, 1, 1);

// The headless renderer, two eye textures cleared to known colours by two cameras, and the
// simulator's rendering module started the way the SDK starts it (created on the main thread).
class RenderSinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The profile has to be on disk before Reset looks it up by name in this folder.
        m_Folder.Write("Tiny.json", kTinyProfile);
        SimulatorOptions options;
        options.profile = "Tiny";
        options.profileFolder = m_Folder.path;
        options.clock = ClockMode::Manual;
        ASSERT_TRUE(sim().Reset(options));
        ASSERT_TRUE(engine::RenderSystem::Configure({engine::RendererType::Headless, 64, 64}));
        m_LeftTexture = EyeCamera(kLeft);
        m_RightTexture = EyeCamera(kRight);
        // One host frame lets both cameras clear their textures; before it the textures would not
        // hold the colours the tests look for.
        m_Host.RunFrames(1);
        ASSERT_EQ(ZVRenderingCreate(&m_Rendering), ZV_SUCCESS);
        ASSERT_EQ(ZVRenderingStart(m_Rendering), ZV_SUCCESS);
    }
    // The simulator is one instance shared by the whole process, so what a test set up must not
    // reach the next one. TearDown runs before the fixture's members are destroyed, so the host
    // and the textures still exist during the reset.
    void TearDown() override { sim().Reset(); }

    static Simulator& sim() { return Simulator::Instance(); }

    engine::Ref<engine::RenderTexture> EyeCamera(const engine::Color& color) {
        auto camera = engine::SceneObject::Create("Eye")->AddComponent<engine::Camera>();
        camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(color);
        // The texture is twice the display's 16 x 8 in both directions, so composing has to scale
        // it. A flat colour stays the same under scaling, which keeps the exact comparisons valid.
        auto texture = engine::Object::New<engine::RenderTexture>(32, 16, 24);
        camera->SetTargetTexture(texture);
        return texture;
    }

    // The native pointer serves as the texture's identity: the sink finds the texture by this
    // value, and a frame naming a pointer it does not know is not composited.
    void* Pointer(const engine::Ref<engine::RenderTexture>& texture) const {
        return reinterpret_cast<void*>(texture->GetNativeTexturePtr());
    }

    // Submits frames the way the SDK's renderer does, on the render thread, and waits for them.
    void SubmitFrames(int count, void* left, void* right) {
        auto& renderThread = engine::RenderSystem::Current()->renderThread();
        for (int i = 0; i < count; ++i) {
            // Copied to a local so that the lambda, which runs later on the render thread, holds
            // the value and does not reach into the fixture.
            const uint64_t rendering = m_Rendering;
            // Frame i is due at kClockStart + 1000 i, starting again from i = 0 on each call. The
            // order test and the latency test both count on these exact times.
            const uint64_t present = Simulator::kClockStart + static_cast<uint64_t>(i) * 1000;
            renderThread.Queue(
                [rendering, present, left, right, i](int) {
                    uint64_t frame = 0;
                    ZVFrameCreate(rendering, &frame);
                    void* textures[2] = {left, right};
                    ZVFrameSetColorTextures(rendering, frame, textures, 2);
                    // The height carries the frame's index, so a test can read the submission
                    // order back from the pose. Y is not mirrored on the way, so frame 2 arrives
                    // with Y = 2.
                    ZVMat4f pose = ToNativeMatrix(engine::Pose({0, static_cast<float>(i), 0}, engine::Quaternion::identity));
                    ZVFrameSetRenderingPose(rendering, frame, &pose);
                    ZVVector3f point{0, 0, -1.4f}, normal{0, 0, 1};
                    ZVFrameSetFocusPlane(rendering, frame, &point, &normal);
                    ZVFrameSetPresentTime(rendering, frame, present);
                    ZVFrameSetFlag(rendering, frame, ZV_FRAME_CHANGED_FOCUS_PLANE);
                    ZVFrameSetColorTextureType(rendering, frame, ZV_TEXTURE_2D);
                    EXPECT_EQ(ZVRenderingDoRenderEx(rendering, frame), ZV_SUCCESS);
                    ZVFrameDestroy(rendering, frame);
                },
                1);
        }
        m_Host.RunFrames(1);
        // Waiting for the render thread makes the frames' effects complete before the test reads
        // the sink or looks for files.
        renderThread.WaitIdle();
    }

    // Every row: the left eye's red over the left half, the right eye's blue over the right.
    static void ExpectHalves(const uint8_t* rgba, int width, int height) {
        // Four bytes a pixel and no padding between rows: in a picture 32 wide, pixel (16, 0)
        // starts at byte 64.
        const auto at = [&](int x, int y) { return rgba + (static_cast<size_t>(y) * width + x) * 4; };
        for (int y : {0, height / 2, height - 1}) {
            // The samples include both sides of the seam. At a width of 32 they are x = 0, 8 and
            // 15 for the left eye and 16, 24 and 31 for the right, so a seam off by one pixel
            // fails.
            for (int x : {0, width / 4, width / 2 - 1}) {
                EXPECT_EQ(at(x, y)[0], 255) << x << "," << y;
                EXPECT_EQ(at(x, y)[2], 0) << x << "," << y;
            }
            for (int x : {width / 2, 3 * width / 4, width - 1}) {
                EXPECT_EQ(at(x, y)[0], 0) << x << "," << y;
                EXPECT_EQ(at(x, y)[2], 255) << x << "," << y;
            }
        }
    }

    engine::testing::TempFolder m_Folder;
    engine::Host m_Host;
    engine::Ref<engine::RenderTexture> m_LeftTexture;
    engine::Ref<engine::RenderTexture> m_RightTexture;
    uint64_t m_Rendering = 0;
};

TEST_F(RenderSinkTest, FramesReachTheSinkInOrderWithTheirTexturesAndRecords) {
    SubmitFrames(3, Pointer(m_LeftTexture), Pointer(m_RightTexture));
    const std::vector<SubmittedFrame> frames = sim().sink().Frames();
    ASSERT_EQ(frames.size(), 3u);
    const std::thread::id renderThread = frames[0].thread;
    // Submission happens on the render thread, not on the test's own; the loop below checks that
    // all three frames came from the same one.
    EXPECT_NE(renderThread, std::this_thread::get_id());
    for (int i = 0; i < 3; ++i) {
        const SubmittedFrame& f = frames[static_cast<size_t>(i)];
        // Sequence numbers start at 1, while i and the present times start at 0.
        EXPECT_EQ(f.sequence, static_cast<uint64_t>(i + 1));
        EXPECT_EQ(f.textures[0], m_LeftTexture->GetNativeTexturePtr());
        EXPECT_EQ(f.textures[1], m_RightTexture->GetNativeTexturePtr());
        EXPECT_EQ(f.textureCount, 2);
        EXPECT_FLOAT_EQ(f.pose.column3.Y, static_cast<float>(i));  // the submission order
        EXPECT_EQ(f.presentTime, Simulator::kClockStart + static_cast<uint64_t>(i) * 1000);
        EXPECT_EQ(f.flag, ZV_FRAME_CHANGED_FOCUS_PLANE);
        EXPECT_FLOAT_EQ(f.focusPoint.Z, -1.4f);
        EXPECT_FLOAT_EQ(f.focusNormal.Z, 1);
        EXPECT_TRUE(f.composited);
        EXPECT_EQ(f.thread, renderThread);
    }
    EXPECT_EQ(sim().sink().compositedCount(), 3u);
}

TEST_F(RenderSinkTest, ThePaneHoldsTheLeftEyeLeftAndTheRightEyeRight) {
    // Has to come before the frame: without an output that asks for it the pane is not read back,
    // and LastPicture would have nothing to give.
    sim().sink().KeepPictures(true);
    SubmitFrames(1, Pointer(m_LeftTexture), Pointer(m_RightTexture));
    Picture picture;
    ASSERT_TRUE(sim().sink().LastPicture(picture));
    EXPECT_EQ(picture.width, 32);
    EXPECT_EQ(picture.height, 8);
    ExpectHalves(picture.rgba.data(), picture.width, picture.height);
}

TEST_F(RenderSinkTest, ThePngOfAKnownClearColourHasThatColourInBothHalves) {
    const auto folder = m_Folder.path / "capture";
    ASSERT_TRUE(sim().sink().StartCapture(folder, 2));
    SubmitFrames(3, Pointer(m_LeftTexture), Pointer(m_RightTexture));
    EXPECT_EQ(sim().sink().capturedCount(), 2);  // frames 1 and 3
    // The files are named by frame number and not by a count of files, so an interval of 2 leaves
    // a gap at 000002.
    EXPECT_TRUE(std::filesystem::exists(folder / "glasses_000001.png"));
    EXPECT_FALSE(std::filesystem::exists(folder / "glasses_000002.png"));
    std::ifstream in(folder / "glasses_000003.png", std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Four channels are asked for whatever the PNG stores, since ExpectHalves steps through RGBA
    // pixels.
    auto image = imaging::ImageCodec::Decode(bytes, 4);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 32);
    EXPECT_EQ(image->height, 8);
    ExpectHalves(image->pixels.data(), image->width, image->height);
}

TEST_F(RenderSinkTest, ThePaneIsReadBackOnlyForTheFramesAnOutputAsksFor) {
    SubmitFrames(2, Pointer(m_LeftTexture), Pointer(m_RightTexture));
    EXPECT_EQ(sim().sink().compositedCount(), 2u);
    // Composing and reading back are counted separately: both frames were put together, but
    // neither was copied back.
    EXPECT_EQ(sim().sink().readBackCount(), 0u);
    Picture picture;
    EXPECT_FALSE(sim().sink().LastPicture(picture));
    // Every second frame as a PNG: frames 3 and 5 of 3 to 5.
    ASSERT_TRUE(sim().sink().StartCapture(m_Folder.path / "capture", 2));
    SubmitFrames(3, Pointer(m_LeftTexture), Pointer(m_RightTexture));
    // Frame 3 is taken, 4 is skipped and 5 is taken, so two read-backs match the two PNGs. The
    // capture also fills LastPicture, although KeepPictures was not called.
    EXPECT_EQ(sim().sink().readBackCount(), 2u);
    EXPECT_EQ(sim().sink().capturedCount(), 2);
    ASSERT_TRUE(sim().sink().LastPicture(picture));
    ExpectHalves(picture.rgba.data(), picture.width, picture.height);
}

TEST_F(RenderSinkTest, ARecordingIsAnH264FileOfTheFramesShown) {
    const auto file = m_Folder.path / "glasses.mp4";
    ASSERT_TRUE(sim().sink().StartRecording(file, 60));
    SubmitFrames(4, Pointer(m_LeftTexture), Pointer(m_RightTexture));
    EXPECT_FALSE(std::filesystem::exists(file));  // written when it stops
    ASSERT_TRUE(sim().sink().StopRecording());
    ASSERT_TRUE(std::filesystem::exists(file));
    // Once stopping has succeeded, nothing may be left under the temporary name.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".part"));
    AVFormatContext* format = nullptr;
    // Given a null context, FFmpeg allocates one here; avformat_close_input below frees it.
    // Opening the file also proves that it was finished properly and can be read.
    ASSERT_EQ(avformat_open_input(&format, file.c_str(), nullptr, nullptr), 0);
    ASSERT_GE(avformat_find_stream_info(format, nullptr), 0);
    ASSERT_EQ(format->nb_streams, 1u);
    const AVCodecParameters* codec = format->streams[0]->codecpar;
    EXPECT_EQ(codec->codec_id, AV_CODEC_ID_H264);
    EXPECT_EQ(codec->width, 32);
    EXPECT_EQ(codec->height, 8);
    // One stored video frame for each of the four submitted, with none dropped or repeated to fit
    // the 60 frames a second.
    EXPECT_EQ(format->streams[0]->nb_frames, 4);
    avformat_close_input(&format);
    // Nothing shown: no file.
    ASSERT_TRUE(sim().sink().StartRecording(m_Folder.path / "empty.mp4", 60));
    // False tells the caller that there is no recording to look for.
    EXPECT_FALSE(sim().sink().StopRecording());
    EXPECT_FALSE(std::filesystem::exists(m_Folder.path / "empty.mp4"));
}

TEST_F(RenderSinkTest, CaptureTakesTheScreenUntilTheGlassesShowFramesThenThePane) {
    const auto folder = m_Folder.path / "run";
    // Installs a capture of every frame that picks its source by itself: frame_ files hold the
    // screen, glasses_ files the pane.
    ASSERT_TRUE(CaptureFrames(m_Host, *engine::RenderSystem::Current(), sim(), folder, 1));
    // SetUp ran host frame 1 and these are 2 and 3, so the one SubmitFrames runs is 4. That gives
    // frame_000003 as a screen picture and glasses_000004 as the first pane.
    m_Host.RunFrames(2);
    SubmitFrames(1, Pointer(m_LeftTexture), Pointer(m_RightTexture));  // a third frame, the host's fourth
    m_Host.RunFrames(2);
    EXPECT_TRUE(std::filesystem::exists(folder / "frame_000003.png"));
    // Named by the host frame it was submitted in, not by how many the glasses showed before it.
    EXPECT_TRUE(std::filesystem::exists(folder / "glasses_000004.png"));
    EXPECT_FALSE(std::filesystem::exists(folder / "glasses_000001.png"));
    // The frame after the glasses' first one is theirs alone.
    EXPECT_FALSE(std::filesystem::exists(folder / "frame_000004.png"));
}

TEST_F(RenderSinkTest, AFrameNamingAnUnknownTextureIsKeptButNotShown) {
    // The address of a local is a non-null pointer that belongs to no texture.
    int unknown = 0;
    SubmitFrames(1, &unknown, Pointer(m_RightTexture));
    const auto frames = sim().sink().Frames();
    ASSERT_EQ(frames.size(), 1u);
    // The submission is still recorded, so a caller can see that the frame arrived and that only
    // its composition failed.
    EXPECT_FALSE(frames[0].composited);
    EXPECT_EQ(sim().sink().compositedCount(), 0u);
}

TEST_F(RenderSinkTest, FramesWhosePoseTheGlassesReportedAreTimedFromThatReport) {
    uint64_t tracking = 0, head = 0, pose = 0;
    ASSERT_EQ(ZVTrackingCreate(&tracking), ZV_SUCCESS);
    ASSERT_EQ(ZVTrackingStart(tracking), ZV_SUCCESS);
    ASSERT_EQ(ZVHeadTrackingCreate(tracking, &head), ZV_SUCCESS);
    // Poses for the present times of the first two frames of three.
    for (uint64_t present : {Simulator::kClockStart, Simulator::kClockStart + 1000}) {
        // Asking for a pose at a present time is what reports that time; destroying the handle
        // straight away does not take the report back.
        ASSERT_EQ(ZVHeadTrackingAcquireTrackingPose(tracking, head, present, &pose), ZV_SUCCESS);
        ASSERT_EQ(ZVTrackingPoseDestroy(tracking, pose), ZV_SUCCESS);
    }
    SubmitFrames(3, Pointer(m_LeftTexture), Pointer(m_RightTexture));
    // The frames are due at +0, +1000 and +2000, and no pose was asked for at +2000, so that one
    // goes untimed.
    EXPECT_EQ(sim().poseLatency().Summary().frames, 2u);
    sim().Reset();
    EXPECT_EQ(sim().poseLatency().Summary().frames, 0u);
}

TEST_F(RenderSinkTest, OnlyARunningRenderingShowsFrames) {
    uint64_t frame = 0;
    ASSERT_EQ(ZVFrameCreate(m_Rendering, &frame), ZV_SUCCESS);
    EXPECT_EQ(ZVRenderingDoRenderEx(m_Rendering, frame), ZV_INVALID_ARGUMENT);  // no textures yet
    void* textures[2] = {Pointer(m_LeftTexture), Pointer(m_RightTexture)};
    ASSERT_EQ(ZVFrameSetColorTextures(m_Rendering, frame, textures, 2), ZV_SUCCESS);
    // A refused texture type does not spoil the frame: the same handle is accepted further down.
    EXPECT_EQ(ZVFrameSetColorTextureType(m_Rendering, frame, ZV_TEXTURE_2D_ARRAY), ZV_UNSUPPORTED);
    ASSERT_EQ(ZVRenderingPause(m_Rendering), ZV_SUCCESS);
    // A paused rendering gives ZV_FAILURE, unlike the missing textures above, which make the frame
    // itself invalid.
    EXPECT_EQ(ZVRenderingDoRenderEx(m_Rendering, frame), ZV_FAILURE);
    ASSERT_EQ(ZVRenderingResume(m_Rendering), ZV_SUCCESS);
    EXPECT_EQ(ZVRenderingDoRenderEx(m_Rendering, frame), ZV_SUCCESS);
    // Three submissions were tried and only the last was accepted; the refused ones leave no frame
    // in the sink.
    EXPECT_EQ(sim().sink().frameCount(), 1u);
}

}  // namespace
}  // namespace zvsim::testing
