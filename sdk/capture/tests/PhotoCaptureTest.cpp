/*
 * Runs photo capture from start to stop: a test starts photo mode, pumps camera frames until the
 * start is answered, asks for photos and decodes the bytes to compare format, size and centre
 * colour. Answers come through callbacks that fill local optionals, so a test can check when an
 * answer arrives as well as what it holds: inside the call, in a later frame, or at the stop. The
 * failure tests require an answer even where no photo can be made. Read-back support and forced
 * failures are static switches, which the fixture puts back after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/AsyncGPUReadback.h"
#include "engine/render/Texture2D.h"
#include "imaging/ImageCodec.h"
#include "intake/RegularFile.h"
#include "sdk/capture/ImageEncoder.h"
#include "sdk/capture/RGBCameraFrameProvider.h"
#include "sdk/capture/ZVPhotoCapture.h"
#include "sdk/capture/tests/CaptureFixture.h"
#include "zvapi/SimEnterprise.h"

namespace dirudu::testing {
namespace {

using engine::LogType;

// The camera video's flat colour (the build's generator).
constexpr int kCameraColour[3] = {40, 160, 110};

// Both arguments of one photo callback. Wrapped in an optional it separates "not answered yet"
// from "answered with an error and a null frame".
struct Photo {
    PhotoCaptureResult result;
    std::shared_ptr<PhotoCaptureFrame> frame;
};

// Asks for three channels, which the stride of 3 in ExpectCameraColour relies on. Bytes that
// cannot be decoded become a default image, so a caller must check it before touching pixels.
imaging::Image Decoded(const std::vector<std::uint8_t>& bytes) {
    std::optional<imaging::Image> image = imaging::ImageCodec::Decode(bytes, 3);
    return image ? *image : imaging::Image{};
}

// The validity check is fatal and leaves this function before the pixel access; the calling test
// carries on.
void ExpectCameraColour(const imaging::Image& image, int tolerance) {
    ASSERT_TRUE(image.IsValid());
    // Offset of the middle pixel. For 160 by 96 it is (48 * 160 + 80) * 3 = 23280. The cast comes
    // before the multiplication so that the product is computed in size_t.
    const std::uint8_t* centre = &image.pixels[(static_cast<std::size_t>(image.height / 2) * image.width + image.width / 2) * 3];
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(centre[c], kCameraColour[c], tolerance) << "channel " << c;
}

class PhotoCaptureTest : public CaptureFixture {
protected:
    // The read-back switches are static and would carry over into the next test of the same
    // process, so they are reset whether or not this test changed them.
    void TearDown() override {
        engine::AsyncGPUReadback::SetSupported(true);
        engine::AsyncGPUReadback::FailRequests(0);
        CaptureFixture::TearDown();
    }

    static CameraParameters Params(BlendMode blend, CapturePixelFormat format = CapturePixelFormat::PNG) {
        CameraParameters parameters = Small(blend, AudioState::None);
        parameters.pixelFormat = format;
        return parameters;
    }
    // The lambda writes to a local variable, so this helper depends on CreateAsync answering
    // before it returns.
    std::shared_ptr<ZVPhotoCapture> Create() {
        std::shared_ptr<ZVPhotoCapture> capture;
        ZVPhotoCapture::CreateAsync(false, [&](std::shared_ptr<ZVPhotoCapture> made) { capture = std::move(made); });
        return capture;
    }
    // A capture whose photo mode reported Success, or none.
    std::shared_ptr<ZVPhotoCapture> Ready(const CameraParameters& parameters) {
        auto capture = Create();
        std::optional<PhotoCaptureResult> started;
        capture->StartPhotoModeAsync(parameters, [&](PhotoCaptureResult result) { started = result; }, false);
        // The start is answered only as frames pass, so they are pumped here. The left side
        // short-circuits, and started is read only once it holds a value. No answer and a refused
        // start both give null, which callers assert on.
        if (!CameraFramesUntil([&] { return started.has_value(); }) || !started->success()) return nullptr;
        return capture;
    }
    // Requests one photo and pumps camera frames until it is answered. An empty return means that
    // no answer came in time; a failed photo comes back as a value whose result says so.
    std::optional<Photo> Take(ZVPhotoCapture& capture) {
        std::optional<Photo> photo;
        capture.TakePhotoAsync([&](PhotoCaptureResult result, std::shared_ptr<PhotoCaptureFrame> frame) {
            photo = Photo{result, std::move(frame)};
        });
        CameraFramesUntil([&] { return photo.has_value(); }, 20);
        return photo;
    }
};

TEST_F(PhotoCaptureTest, BlendPhotosShowTheCameraPictureAsPngOrJpegByPixelFormatInMemoryAndOnDisk) {
    struct Case {
        CapturePixelFormat pixelFormat;
        CapturePixelFormat frameFormat;
        imaging::ImageFormat encoded;
        int tolerance;
    };
    // The requested format and the delivered one differ for BGRA32: the photo comes back as JPEG,
    // and the frame's pixelFormat names what the bytes really are. JPEG rows get a wider tolerance
    // because the compression is lossy.
    const Case cases[] = {{CapturePixelFormat::PNG, CapturePixelFormat::PNG, imaging::ImageFormat::Png, 6},
                          {CapturePixelFormat::BGRA32, CapturePixelFormat::JPEG, imaging::ImageFormat::Jpeg, 10},
                          {CapturePixelFormat::JPEG, CapturePixelFormat::JPEG, imaging::ImageFormat::Jpeg, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.pixelFormat));
        auto capture = Create();
        std::optional<PhotoCaptureResult> started;
        // Minus one means "not seen yet", so the first ready frame is kept and later ones do not
        // overwrite it.
        int readyAt = -1, startedAt = -1;
        capture->StartPhotoModeAsync(Params(BlendMode::Blend, c.pixelFormat),
                                     [&](PhotoCaptureResult result) { started = result; }, false);
        auto* provider = dynamic_cast<RGBCameraFrameProvider*>(capture->GetContext()->GetFrameProvider());
        ASSERT_TRUE(provider) << "the blend shows the colour camera";
        // Both indices are sampled after the same pumped frame, so their difference counts whole
        // frames: ready seen at 5 means started at 8. The loop is bounded, so a start that never
        // comes fails the assertion below instead of hanging.
        for (int frame = 0; frame < 60 && !started; ++frame) {
            CameraFrames(1);
            if (readyAt < 0 && provider->IsFrameReady()) readyAt = frame;
            if (started) startedAt = frame;
        }
        ASSERT_TRUE(started && started->success());
        EXPECT_EQ(startedAt - readyAt, 3) << "three ends of frame after the first camera frame";

        std::optional<Photo> photo = Take(*capture);
        ASSERT_TRUE(photo && photo->result.success());
        ASSERT_TRUE(photo->frame);
        EXPECT_EQ(photo->frame->pixelFormat, c.frameFormat);
        EXPECT_EQ(imaging::ImageCodec::DetectFormat(photo->frame->data), c.encoded);
        const imaging::Image image = Decoded(photo->frame->data);
        EXPECT_EQ(image.width, 160);
        EXPECT_EQ(image.height, 96);
        ExpectCameraColour(image, c.tolerance);
        engine::Matrix4x4 matrix;
        EXPECT_FALSE(photo->frame->TryGetCameraToWorldMatrix(matrix)) << "a photo does not know its camera";
        EXPECT_FALSE(photo->frame->TryGetProjectionMatrix(matrix));
        // Begins at 4 by 4, so a width of 160 afterwards proves that the upload resizes the
        // texture.
        auto texture = engine::Object::New<engine::Texture2D>(4, 4);
        photo->frame->UploadImageDataToTexture(*texture);
        EXPECT_EQ(texture->width(), 160);

        for (PhotoCaptureFileOutputFormat format : {PhotoCaptureFileOutputFormat::PNG, PhotoCaptureFileOutputFormat::JPG}) {
            const auto path = m_Folder.path / (format == PhotoCaptureFileOutputFormat::PNG ? "photo.png" : "photo.jpg");
            std::optional<PhotoCaptureResult> written;
            // No frame is pumped between this call and the check, so the overload that writes a
            // file must finish the file and answer before it returns, unlike the in-memory request
            // in Take.
            capture->TakePhotoAsync(path.string(), format, [&](PhotoCaptureResult result) { written = result; });
            ASSERT_TRUE(written && written->success()) << "written at once";
            const intake::FileText file = intake::ReadRegularFile(path);
            ASSERT_TRUE(file);
            const std::vector<std::uint8_t> bytes(file.text.begin(), file.text.end());
            // The file's encoding follows the output format argument and not the pixel format of
            // the mode: a mode started with JPEG still writes a PNG here.
            EXPECT_EQ(imaging::ImageCodec::DetectFormat(bytes), format == PhotoCaptureFileOutputFormat::PNG
                                                                     ? imaging::ImageFormat::Png
                                                                     : imaging::ImageFormat::Jpeg);
            ExpectCameraColour(Decoded(bytes), 10);
            // A finished write leaves no ".part" file next to the photo.
            EXPECT_FALSE(std::filesystem::exists(path.string() + ".part"));
        }
        std::optional<PhotoCaptureResult> stopped;
        capture->StopPhotoModeAsync([&](PhotoCaptureResult result) { stopped = result; });
        EXPECT_TRUE(stopped && stopped->success());
        capture->Dispose();
        // The preview can still be asked for after Dispose and is then empty.
        EXPECT_FALSE(capture->PreviewTexture());
    }
}

TEST_F(PhotoCaptureTest, WithoutCameraFramesTheModeTimesOutAfterThreeSecondsAndPhotosFail) {
    // Switched off before the mode starts, so not even a first camera frame arrives.
    Sim().enterprise().SetRgbCameraEnabled(false);
    auto capture = Create();
    std::optional<PhotoCaptureResult> started;
    capture->StartPhotoModeAsync(Params(BlendMode::Blend), [&](PhotoCaptureResult result) { started = result; }, false);
    // One long step and three frames of a sixtieth make 2.95 s, just short of the limit. The 0.1 s
    // step and one more frame below bring it to about 3.07 s, just past it.
    Host.Step(2.9f);
    Host.RunFrames(3);
    EXPECT_FALSE(started) << "still waiting at 2.95 s";
    Host.Step(0.1f);
    Host.RunFrames(1);
    ASSERT_TRUE(started);
    EXPECT_EQ(started->resultType, CaptureResultType::TimeOutError);
    // Exactly one line: the timeout is reported once.
    EXPECT_EQ(Logs.CountContaining(LogType::Error, "[PhotoCapture] Get rgbcamera data timeout..."), 1);

    // The mode stays started; with no picture every request still hears back.
    std::optional<Photo> photo;
    // With no picture there is nothing to read back, so the answer is checked without pumping a
    // frame. It is an UnknownError with a null frame; the timeout code belongs to the start alone.
    capture->TakePhotoAsync([&](PhotoCaptureResult result, std::shared_ptr<PhotoCaptureFrame> frame) {
        photo = Photo{result, std::move(frame)};
    });
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->result.resultType, CaptureResultType::UnknownError);
    EXPECT_FALSE(photo->frame);
    EXPECT_EQ(Logs.CountContaining(LogType::Warning, "[ImageEncoder] Lost frame data."), 1);
    std::optional<PhotoCaptureResult> written;
    capture->TakePhotoAsync((m_Folder.path / "none.png").string(), PhotoCaptureFileOutputFormat::PNG,
                            [&](PhotoCaptureResult result) { written = result; });
    ASSERT_TRUE(written);
    EXPECT_EQ(written->resultType, CaptureResultType::UnknownError);
    EXPECT_EQ(Logs.CountContaining(LogType::Warning, "Current frame is empty!"), 1);
    // The failed request must not leave an empty file behind.
    EXPECT_FALSE(std::filesystem::exists(m_Folder.path / "none.png"));
}

TEST_F(PhotoCaptureTest, TwoRequestsInOneFrameAreAnsweredInOrderAndAnotherSizeIsScaled) {
    auto capture = Ready(Params(BlendMode::VirtualOnly));
    ASSERT_TRUE(capture);
    // The task is handed straight to the behaviour because it carries its own width and height,
    // which the photo calls used elsewhere here do not take.
    auto* behaviour = dynamic_cast<ZVCaptureBehaviour*>(capture->GetContext()->GetBehaviour());
    ASSERT_TRUE(behaviour);
    std::vector<std::pair<int, imaging::Image>> answers;
    for (int width : {160, 80}) {
        CaptureTask task;
        task.Width = width;
        // Multiplies before dividing to keep integer precision: 80 * 96 / 160 = 48, and 160 gives
        // 96.
        task.Height = width * 96 / 160;
        task.CaptureFormat = PhotoCaptureFileOutputFormat::PNG;
        task.OnReceive = [&](const CaptureTask& done, std::optional<std::vector<std::uint8_t>> data) {
            answers.emplace_back(done.Width, data ? Decoded(*data) : imaging::Image{});
        };
        behaviour->DoAsyn(std::move(task));
    }
    EXPECT_TRUE(answers.empty()) << "the read-backs complete in a later frame";
    CameraFramesUntil([&] { return answers.size() == 2; }, 10);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].first, 160);
    EXPECT_EQ(answers[1].first, 80);
    EXPECT_EQ(answers[1].second.width, 80);
    EXPECT_EQ(answers[1].second.height, 48);
    // Logged once for two requests: the task of width 160 matches the source and needs no scaling.
    EXPECT_EQ(Logs.CountContaining(LogType::Log,
                                   "[BlendCamera] need to scale the texture which origin width:160 and out put width:80"),
              1);
}

TEST_F(PhotoCaptureTest, AnAnswerThatDisposesTheCaptureEndsThePollAndTheRestIsAnsweredWithoutBytes) {
    auto capture = Ready(Params(BlendMode::VirtualOnly));
    ASSERT_TRUE(capture);
    auto* behaviour = dynamic_cast<ZVCaptureBehaviour*>(capture->GetContext()->GetBehaviour());
    ASSERT_TRUE(behaviour);
    std::vector<bool> answers;  // whether each answer had bytes
    // The callback below copies k, since the loop variable is gone by the time the answers arrive.
    for (int k = 0; k < 2; ++k) {
        CaptureTask task;
        task.Width = 160;
        task.Height = 96;
        task.CaptureFormat = PhotoCaptureFileOutputFormat::PNG;
        // The first answer closes the capture, which frees the encoder still answering.
        task.OnReceive = [&, k](const CaptureTask&, std::optional<std::vector<std::uint8_t>> data) {
            // Noted before Dispose runs, so the list still reads true, false if the second task is
            // answered from within Dispose.
            answers.push_back(data.has_value());
            // The test holds the capture through its own shared pointer, so the object itself
            // outlives this call and only what it releases goes away.
            if (k == 0) capture->Dispose();
        };
        behaviour->DoAsyn(std::move(task));
    }
    CameraFramesUntil([&] { return answers.size() == 2; }, 10);
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    // A few more frames give a leftover read-back the chance to answer a second time, which the
    // count would show.
    Host.RunFrames(3);
    EXPECT_EQ(answers.size(), 2u) << "nothing is answered twice";
}

TEST_F(PhotoCaptureTest, WithoutAsynchronousReadBackThePhotoArrivesInsideTheCall) {
    auto capture = Ready(Params(BlendMode::Blend, CapturePixelFormat::JPEG));
    ASSERT_TRUE(capture);
    // Turned off only once the mode is running, so the change affects the photo request and not
    // the start. The request then has to read the pixels back while the caller waits.
    engine::AsyncGPUReadback::SetSupported(false);
    std::optional<Photo> photo;
    capture->TakePhotoAsync([&](PhotoCaptureResult result, std::shared_ptr<PhotoCaptureFrame> frame) {
        photo = Photo{result, std::move(frame)};
    });
    ASSERT_TRUE(photo) << "answered before the call returned";
    ASSERT_TRUE(photo->result.success());
    EXPECT_EQ(photo->frame->pixelFormat, CapturePixelFormat::JPEG);
    ExpectCameraColour(Decoded(photo->frame->data), 10);
}

TEST_F(PhotoCaptureTest, AFailedReadBackAndARequestPendingAtStopAreAnsweredWithUnknownError) {
    auto capture = Ready(Params(BlendMode::VirtualOnly));
    ASSERT_TRUE(capture);
    // One forced failure, used up by the first Take; the second Take shows that a failed read-back
    // does not block the next one.
    engine::AsyncGPUReadback::FailRequests(1);
    std::optional<Photo> failed = Take(*capture);
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->result.resultType, CaptureResultType::UnknownError);
    EXPECT_FALSE(failed->frame);
    EXPECT_EQ(Logs.CountContaining(LogType::Error, "GPU readback error detected"), 1);
    std::optional<Photo> next = Take(*capture);
    ASSERT_TRUE(next && next->result.success()) << "the next read-back works";

    std::optional<Photo> pending;
    capture->TakePhotoAsync([&](PhotoCaptureResult result, std::shared_ptr<PhotoCaptureFrame> frame) {
        pending = Photo{result, std::move(frame)};
    });
    EXPECT_FALSE(pending);
    // No frame has run since the request, so its read-back is still open when the stop comes. The
    // stop accepts an empty callback.
    capture->StopPhotoModeAsync({});
    ASSERT_TRUE(pending) << "the stop answers what waits";
    EXPECT_EQ(pending->result.resultType, CaptureResultType::UnknownError);
    Host.RunFrames(3);
    std::optional<Photo> stopped;
    // After the stop a request is turned down inside the call, with the same error as the one that
    // was cut off.
    capture->TakePhotoAsync([&](PhotoCaptureResult result, std::shared_ptr<PhotoCaptureFrame> frame) {
        stopped = Photo{result, std::move(frame)};
    });
    ASSERT_TRUE(stopped);
    EXPECT_EQ(stopped->result.resultType, CaptureResultType::UnknownError);
}

}  // namespace
}  // namespace dirudu::testing
