/*
 * Checks video recording from the JSON text given to the native encoder up to MP4 files that are
 * opened and decoded again. A typical test enters video mode, starts a recording, steps the host
 * so that frames are blended and committed, then stops. The codec library's call log shows the
 * order of calls, and a forced failure shows how a dead start is reported. Recordings share one
 * native encoder, so the failure tests also check that it is idle afterwards. Resolution choice,
 * context life, frame pacing and permissions are tested on their own.
 */
#include <gtest/gtest.h>

extern "C" {
#include <libavformat/avformat.h>
}

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/time/Time.h"
#include "engine/video/VideoDecoder.h"
#include "phone/PhoneControl.h"
#include "sdk/capture/NativeEncodeConfig.h"
#include "sdk/capture/NullDataFrameProvider.h"
#include "sdk/capture/RGBCameraFrameProvider.h"
#include "sdk/capture/VideoEncoder.h"
#include "sdk/capture/tests/CaptureFixture.h"
#include "sdk/core/NativeConstants.h"
#include "sdk/core/errors/DIRoraveError.h"
#include "sdk/core/permissions/ZVAndroidPermissionsManager.h"

namespace dirudu::testing {
namespace {

using engine::LogType;
using vendor::media_codec::Calls;

// Compares whole strings, so the order and the exact spelling of the keys, outPutPath and
// useLinnerTexture included, are part of what is checked.
TEST(NativeEncodeConfigTest, TheJsonTextIsTheEncodersConfigurationByteForByte) {
    struct Case {
        BlendMode blend;
        AudioState audio;
        float opacity;
        std::string path;
        std::string json;
    };
    // Each row varies several inputs. Widescreen doubles the width from 1280 to 2560, the path's
    // prefix picks codecType, and the audio state sets the two sound flags. Opacity 0 gives
    // useAlpha true, while 0.5 and 1 give false. An empty path counts as a local file.
    const std::vector<Case> cases = {
        {BlendMode::Blend, AudioState::ApplicationAndMicAudio, 1.0f, "/sdcard/Zelvo_Video_1.mp4",
         R"({"width":1280,"height":720,"bitRate":10240000,"fps":30,"codecType":0,"outPutPath":"/sdcard/Zelvo_Video_1.mp4","useStepTime":0,"useAlpha":false,"useLinnerTexture":false,"addMicphoneAudio":true,"addInternalAudio":true,"audioSampleRate":16000,"audioBitRate":128000})"},
        {BlendMode::WidescreenBlend, AudioState::MicAudio, 0.0f, "rtmp://live.example/app",
         R"({"width":2560,"height":720,"bitRate":10240000,"fps":30,"codecType":1,"outPutPath":"rtmp://live.example/app","useStepTime":0,"useAlpha":true,"useLinnerTexture":false,"addMicphoneAudio":true,"addInternalAudio":false,"audioSampleRate":16000,"audioBitRate":128000})"},
        {BlendMode::VirtualOnly, AudioState::None, 0.5f, "rtp://127.0.0.1:5004",
         R"({"width":1280,"height":720,"bitRate":10240000,"fps":30,"codecType":2,"outPutPath":"rtp://127.0.0.1:5004","useStepTime":0,"useAlpha":false,"useLinnerTexture":false,"addMicphoneAudio":false,"addInternalAudio":false,"audioSampleRate":16000,"audioBitRate":128000})"},
        {BlendMode::RGBOnly, AudioState::ApplicationAudio, 1.0f, "",
         R"({"width":1280,"height":720,"bitRate":10240000,"fps":30,"codecType":0,"outPutPath":"","useStepTime":0,"useAlpha":false,"useLinnerTexture":false,"addMicphoneAudio":false,"addInternalAudio":true,"audioSampleRate":16000,"audioBitRate":128000})"},
    };
    for (const Case& c : cases) {
        CameraParameters parameters(CamMode::VideoMode, c.blend);
        parameters.audioState = c.audio;
        parameters.hologramOpacity = c.opacity;
        EXPECT_EQ(NativeEncodeConfig(parameters, c.path).ToString(), c.json);
    }
    const std::vector<std::pair<std::string, NativeEncodeConfig::CodecType>> paths = {
        {"rtmp://a/b", NativeEncodeConfig::CodecType::Rtmp},
        {"rtp://1.2.3.4:5", NativeEncodeConfig::CodecType::Rtp},
        {"/data/x.mp4", NativeEncodeConfig::CodecType::Local},
        {"RTP://upper", NativeEncodeConfig::CodecType::Local},
    };
    for (const auto& [path, type] : paths) EXPECT_EQ(NativeEncodeConfig::GetCodecTypeByPath(path), type) << path;
}

class VideoCaptureTest : public CaptureFixture {};

TEST(CaptureResolutionTest, TheLargestIsTheOneOfMostPixelsAndTheFirstOfEquals) {
    struct Case {
        std::vector<CaptureResolution> offered;
        CaptureResolution largest;
    };
    // An empty offer gives 0 by 0 at 30. Both pictures of equal size have 1,440,000 pixels, so the
    // frame rate of 60 does not break the tie. The last row has 2,500,000,000 pixels, above the
    // 2,147,483,647 of a 32-bit int; a wrapped product would turn negative and let 1280 by 720
    // win.
    const std::vector<Case> cases = {
        {{}, {0, 0, 30}},
        {{{1280, 720, 30}}, {1280, 720, 30}},
        {{{640, 360, 30}, {1920, 1080, 60}, {1280, 720, 30}}, {1920, 1080, 60}},
        // A wide and a tall picture of one size: the first offered stays.
        {{{1600, 900, 30}, {900, 1600, 60}}, {1600, 900, 30}},
        // More pixels than an int holds.
        {{{1280, 720, 30}, {50000, 50000, 30}}, {50000, 50000, 30}},
    };
    for (const Case& c : cases) {
        const CaptureResolution largest = LargestResolution(c.offered);
        EXPECT_EQ(largest, c.largest) << c.offered.size() << " offered, got " << largest.width << "x" << largest.height;
    }
}

TEST_F(VideoCaptureTest, ARecordingCallsTheEncoderInOrderWithEveryFramesStamp) {
    CameraParameters parameters = Small(BlendMode::VirtualOnly, AudioState::None);
    // Opacity 0 would put useAlpha true into the configuration, so the false found further down
    // proves that video mode overrides it.
    parameters.hologramOpacity = 0.0f;
    auto capture = InVideoMode(parameters);
    ASSERT_TRUE(capture);
    const auto path = (m_Folder.path / "order.mp4").string();
    auto answer = Record(*capture, path);
    ASSERT_TRUE(answer && answer->success());
    EXPECT_TRUE(capture->IsRecording());
    Host.RunFrames(20);
    // Goes to the shared native encoder directly while it records. It must refuse on its own,
    // which is why only one HWEncoderStart is expected in the log.
    EXPECT_FALSE(NativeEncoder::GetInstance().Start()) << "the video encoder runs already";
    EXPECT_EQ(Logs.CountContaining(LogType::Warning, "[NativeEncoder] video encoder is already working"), 1);
    std::optional<VideoCaptureResult> stopped;
    capture->StopRecordingAsync([&](VideoCaptureResult result) { stopped = result; });
    ASSERT_TRUE(stopped && stopped->success());

    const auto calls = Calls();
    std::vector<std::string> head, stamps;
    for (const auto& call : calls) {
        // Splits the log in two: the surface updates, whose number depends on the frames, give the
        // stamps, and the rest is the control sequence compared in order. Volume calls keep their
        // argument, so their channel and level are compared too.
        if (call.name == "HWEncoderUpdateSurface") stamps.push_back(call.argument);
        else head.push_back(call.name + (call.name == "HWEncoderAdjustVolume" ? " " + call.argument : ""));
    }
    // There is no HWEncoderDestroy in the list, because the log is read while the capture still
    // exists.
    const std::vector<std::string> expected = {"HWEncoderCreate", "HWEncoderAdjustVolume 0 5.000000",
                                               "HWEncoderAdjustVolume 1 1.000000", "HWEncoderSetConfigration",
                                               "HWEncoderSetMediaProjection", "HWEncoderStart",
                                               "HWEncoderStop"};
    EXPECT_EQ(head, expected) << "Kestrel's microphone at 5, the application at 1; the second start is refused before the library";
    for (const auto& call : calls) {
        // The order checked above puts the configuration before the start, so both have been
        // looked at when the loop ends here.
        if (call.name == "HWEncoderStart") {
            EXPECT_TRUE(call.onRenderThread);
            break;
        }
        if (call.name == "HWEncoderSetConfigration") {
            EXPECT_NE(call.argument.find(R"("useAlpha":false)"), std::string::npos) << "video mode forces full opacity";
        }
    }
    // The blender's count and the encoder's surface updates must agree: a frame that is counted
    // but not sent, or sent twice, shows here.
    ASSERT_EQ(static_cast<int>(stamps.size()), capture->GetContext()->GetBlender()->FrameCount) << "one per committed frame";
    // Twenty host frames last a third of a second, which is about ten pictures at 30 per second; 8
    // leaves room for the start.
    EXPECT_GE(stamps.size(), 8u);
    for (std::size_t i = 1; i < stamps.size(); ++i)
        EXPECT_GE(std::stoull(stamps[i]) - std::stoull(stamps[i - 1]), 30000000ull) << "frames at least 30 ms apart";
    EXPECT_TRUE(std::filesystem::exists(path));
}

TEST_F(VideoCaptureTest, AFailedNativeStartReportsUnknownErrorAndStopsTheCapture) {
    auto capture = InVideoMode(Small(BlendMode::VirtualOnly, AudioState::None));
    ASSERT_TRUE(capture);
    // Set before the recording begins, so that creating and configuring the encoder still work and
    // the start is the call that fails.
    vendor::media_codec::FailCall("HWEncoderStart", 1);
    auto answer = Record(*capture, (m_Folder.path / "dead.mp4").string());
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->resultType, CaptureResultType::UnknownError);
    EXPECT_FALSE(capture->IsRecording());
    EXPECT_FALSE(NativeEncoder::GetInstance().videoEncoderWorking());
    // Ten more host frames would bring about five more commits if the provider still played, so an
    // unchanged count shows that it stopped.
    const int committed = capture->GetContext()->GetBlender()->FrameCount;
    Host.RunFrames(10);
    EXPECT_EQ(capture->GetContext()->GetBlender()->FrameCount, committed) << "the provider stopped";
    std::optional<VideoCaptureResult> stopped;
    // Stopping when nothing records is an error, not a silent success, and it is answered inside
    // the call.
    capture->StopRecordingAsync([&](VideoCaptureResult result) { stopped = result; });
    EXPECT_EQ(stopped->resultType, CaptureResultType::UnknownError) << "nothing records";
}

TEST_F(VideoCaptureTest, ARecordingStoppedInTheFrameItStartedReportsItsStartAsFailed) {
    auto capture = InVideoMode(Small(BlendMode::VirtualOnly, AudioState::None));
    ASSERT_TRUE(capture);
    std::optional<VideoCaptureResult> started, stopped;
    // No frame runs between the start and the stop. The stop is answered at once, while the start
    // waits for the render thread; when that answer comes, its recording is already over, so it
    // has to report a failure and must not set IsRecording.
    capture->StartRecordingAsync((m_Folder.path / "brief.mp4").string(), [&](VideoCaptureResult result) { started = result; });
    capture->StopRecordingAsync([&](VideoCaptureResult result) { stopped = result; });
    EXPECT_TRUE(stopped.has_value());
    EXPECT_FALSE(started.has_value()) << "the render thread has not answered yet";
    ASSERT_TRUE(RunUntil([&] { return started.has_value(); }));
    EXPECT_EQ(started->resultType, CaptureResultType::UnknownError);
    EXPECT_FALSE(capture->IsRecording());
    // Extra frames catch a late answer that would turn the recording on again.
    Host.RunFrames(5);
    EXPECT_FALSE(capture->IsRecording());
    EXPECT_FALSE(NativeEncoder::GetInstance().videoEncoderWorking());

    // The next recording starts as usual.
    auto again = Record(*capture, (m_Folder.path / "again.mp4").string());
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->success());
    EXPECT_TRUE(capture->IsRecording());
    capture->StopRecordingAsync({});
}

TEST_F(VideoCaptureTest, EncodersShareOneNativeEncoderUntilTheLastIsReleased) {
    auto first = std::make_unique<VideoEncoder>();
    auto second = std::make_unique<VideoEncoder>();
    // The native encoder lives as long as one VideoEncoder still uses it: the first release leaves
    // it in place and the second destroys it. The log therefore holds one create and one destroy
    // for two encoders.
    first->Release();
    EXPECT_TRUE(NativeEncoder::HasInstance());
    second->Release();
    EXPECT_FALSE(NativeEncoder::HasInstance());
    EXPECT_EQ(EncoderCalls(), (std::vector<std::string>{"HWEncoderCreate", "HWEncoderDestroy"}));
}

TEST_F(VideoCaptureTest, TheContextRebuildsOnASecondStartRefusesAWrongModeAndLeavesTheListOnRelease) {
    auto context = FrameCaptureContextFactory::Create();
    EXPECT_EQ(context->PreviewTexture(), nullptr);
    // Counted after Create, so the number includes this context; that is why the final release is
    // expected to give one less.
    const std::size_t listed = FrameCaptureContextFactory::ContextCount();
    // Neither call has an effect before a start: the context stays in the list and can still be
    // started below.
    context->StopCapture();
    context->Release();
    EXPECT_EQ(FrameCaptureContextFactory::ContextCount(), listed) << "a context never started is not released";

    CameraParameters wrong = Small(BlendMode::VirtualOnly, AudioState::None);
    // A mode that is neither photo nor video is refused with an exception. The same context starts
    // normally afterwards, so the refusal leaves it usable.
    wrong.camMode = CamMode::None;
    try {
        context->StartCaptureMode(wrong);
        ADD_FAILURE() << "a wrong mode starts";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "CamMode need to be set correctly for capture behaviour!");
    }
    context->StartCaptureMode(Small(BlendMode::VirtualOnly, AudioState::None));
    const auto firstTexture = context->PreviewTexture();
    // A second start releases what the first one built and then builds anew. Without that release
    // two record behaviours would be found below instead of one.
    context->StartCaptureMode(Small(BlendMode::VirtualOnly, AudioState::None));
    EXPECT_EQ(Logs.CountContaining(LogType::Warning, "[CaptureContext] Capture context has been started already, release it and restart a new one."), 1);
    EXPECT_NE(context->PreviewTexture(), firstTexture) << "rebuilt";
    EXPECT_EQ(engine::Object::FindObjectsOfType<ZVRecordBehaviour>().size(), 1u);
    context->Release();
    EXPECT_EQ(FrameCaptureContextFactory::ContextCount(), listed - 1);
    EXPECT_TRUE(engine::Object::FindObjectsOfType<ZVRecordBehaviour>().empty());
}

TEST_F(VideoCaptureTest, NothingIsCommittedBeforeTheCameraInitialiserHasItsMatrices) {
    ZVDevice::Reset();  // the glasses' projections are not there
    auto context = FrameCaptureContextFactory::Create();
    context->StartCaptureMode(Small(BlendMode::VirtualOnly, AudioState::None));
    // The provider is played directly, without a recording, so the blender's count shows commits
    // independently of the native encoder's start.
    context->GetFrameProvider()->Play();
    Host.RunFrames(10);
    EXPECT_EQ(context->GetBlender()->FrameCount, 0);
    EXPECT_GE(Logs.CountContaining(LogType::Log, "[ZVCameraInitializer] Waitting to initialize camera param."), 5);
    // Once the device is there, the same context begins to commit without being restarted.
    ZVDevice::Init();
    Host.RunFrames(10);
    EXPECT_GT(context->GetBlender()->FrameCount, 0);
    context->Release();
}

TEST_F(VideoCaptureTest, TheEmptyFrameProviderKeepsItsRateOnlyWhilePlaying) {
    // The steps cover hosts faster and slower than the rate of 30. At 1/60 every second step is
    // due and at 1/90 every third, both 33.3 ms apart. At 1/20 each step is already late, and the
    // provider must not make up for it with two frames in one.
    for (const float step : {1.0f / 60.0f, 1.0f / 90.0f, 1.0f / 20.0f}) {
        NullDataFrameProvider provider(30);
        std::vector<double> times;
        int lastFrame = -1;
        bool twiceInAFrame = false;
        AbstractFrameProvider::UpdateImageFrame::Handler heard([&](const UniversalTextureFrame& frame) {
            // Compares the engine's frame number with that of the previous call; once true, it
            // stays true until the checks after the loop.
            twiceInAFrame = twiceInAFrame || engine::Time::frameCount() == lastFrame;
            lastFrame = engine::Time::frameCount();
            times.push_back(engine::Time::unscaledTimeAsDouble());
            EXPECT_TRUE(frame.textures.empty());
        });
        provider.OnUpdate += heard;
        // Time passes before Play to show that it is not saved up: the first step after Play
        // brings one frame, not a burst.
        for (int i = 0; i < 10; ++i) Host.Step(step);
        EXPECT_TRUE(times.empty()) << "nothing while stopped";
        EXPECT_FALSE(provider.IsFrameReady());
        provider.Play();
        Host.Step(step);
        EXPECT_EQ(times.size(), 1u) << "the first frame at the next end of frame";
        for (int i = 0; i < 60; ++i) Host.Step(step);
        EXPECT_FALSE(twiceInAFrame);
        // The gap is measured against 30 ms, a little under the 33.3 ms of the rate, and the small
        // allowance absorbs rounding in the summed step times.
        for (std::size_t i = 1; i < times.size(); ++i) EXPECT_GE(times[i] - times[i - 1], 0.03 - 1e-4) << step;
        EXPECT_TRUE(provider.IsFrameReady());
        const std::size_t heardSoFar = times.size();
        // The handler is still attached, so the silence that follows comes from the provider and
        // not from a missing listener.
        provider.Release();
        for (int i = 0; i < 10; ++i) Host.Step(step);
        EXPECT_EQ(times.size(), heardSoFar) << "released for good";
    }
}

TEST_F(VideoCaptureTest, PermissionsGateVideoModeWithTheirLogsErrorsAndGrant) {
    struct Case {
        AudioState audio;
        bool grantAudio, grantScreen;
        bool starts;
        const char* log;   // the error line, or none
        const char* tip;   // the session error's text, or none
        bool projection;
    };
    const char* kAudioLog = "[VideoCapture] Record audio need the permission of 'android.permission.RECORD_AUDIO'.";
    const char* kScreenLog = "[VideoCapture] Screen capture is denied by user.";
    // Refusals first: a granted permission stays with the phone.
    const std::vector<Case> cases = {
        {AudioState::None, false, false, true, nullptr, nullptr, false},
        {AudioState::MicAudio, false, true, false, kAudioLog, NativeConstants::AudioPermissionDenyErrorTip.c_str(), false},
        {AudioState::ApplicationAndMicAudio, false, true, false, kAudioLog, NativeConstants::AudioPermissionDenyErrorTip.c_str(), false},
        {AudioState::MicAudio, true, false, true, nullptr, nullptr, false},
        {AudioState::ApplicationAudio, true, false, false, kScreenLog, NativeConstants::ScreenCaptureDenyErrorTip.c_str(), false},
        {AudioState::ApplicationAudio, true, true, true, nullptr, nullptr, true},
        {AudioState::ApplicationAndMicAudio, true, true, true, nullptr, nullptr, true},
    };
    for (const Case& c : cases) {
        // Packs the case into one number for the failure message: an audio state of value 2 with
        // both permissions granted reads 23.
        SCOPED_TRACE(static_cast<int>(c.audio) * 10 + c.grantAudio * 2 + c.grantScreen);
        // Clears what the manager remembers from the case before; the phone keeps its own grants,
        // hence the order of the table.
        ZVAndroidPermissionsManager::Reset();
        m_Phone->Control().SetPermissionAnswers(c.grantAudio, c.grantScreen);
        Logs.Clear();
        std::vector<std::string> errors;
        ZVEvent<const DIRoraveError&>::Handler onError([&](const DIRoraveError& error) { errors.push_back(error.msg); });
        // The event is static and outlives this handler, so the handler is taken off again as soon
        // as the start has been answered.
        ZVSessionManager::OnKernalError += onError;
        std::shared_ptr<ZVVideoCapture> capture;
        ZVVideoCapture::CreateAsync(false, [&](std::shared_ptr<ZVVideoCapture> made) { capture = std::move(made); });
        std::optional<VideoCaptureResult> started;
        capture->StartVideoModeAsync(Small(BlendMode::VirtualOnly, c.audio), [&](VideoCaptureResult r) { started = r; }, false);
        ASSERT_TRUE(RunUntil([&] { return started.has_value(); }));
        ZVSessionManager::OnKernalError -= onError;
        EXPECT_EQ(started->success(), c.starts);
        EXPECT_EQ(capture->GetContext()->IsInitialized(), c.starts);
        // Where a case expects no error, the general prefix is searched instead and must be found
        // zero times, so an unexpected error line fails too.
        EXPECT_EQ(Logs.CountContaining(LogType::Error, c.log ? c.log : "[VideoCapture]"), c.log ? 1 : 0);
        // Compares whole lists: a refusal sends exactly one session error, and a good start sends
        // none. A refused microphone ends the start with the audio text even when the screen would
        // have been granted.
        EXPECT_EQ(errors, c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{});
        if (c.starts) {
            // The projection is needed only for the application's sound, so microphone-only and
            // silent recordings start without one. It is read only after a successful start, when
            // the context is initialised.
            EXPECT_EQ(!capture->GetContext()->RequestCameraParam().mediaProjection.IsNull(), c.projection);
        }
        if (c.grantAudio && c.audio != AudioState::None) {
            EXPECT_TRUE(ZVAndroidPermissionsManager::IsPermissionGranted(ZVVideoCapture::RecordAudioPermission)) << "stored";
        }
        capture->Dispose();
    }
}

TEST_F(VideoCaptureTest, WithoutAnRgbCameraTheResolutionsAreTheDefaultItsHalfAndOneAndAHalf) {
    ASSERT_TRUE(UseGlasses("Plover"));
    // From 1280 by 720, half is 640 by 360 and one and a half times is 1920 by 1080. The order
    // counts, because the lists are compared element by element.
    EXPECT_EQ(ZVVideoCapture::SupportedResolutions(),
              (std::vector<CaptureResolution>{{1280, 720, 30}, {640, 360, 30}, {1920, 1080, 30}}));
    // A size that is not in the list still gets the one rate of 30.
    EXPECT_EQ(ZVVideoCapture::GetSupportedFrameRatesForResolution({1, 1, 30}), std::vector<int>{30});
    // With no camera picture to blend, the mode falls back to the virtual content alone.
    EXPECT_EQ(FrameCaptureContext::AutoAdaptBlendMode(BlendMode::Blend), BlendMode::VirtualOnly);
}

struct Stream {
    AVCodecID codec = AV_CODEC_ID_NONE;
    int width = 0, height = 0, packets = 0;
};

// Lists a file's streams in file order with the number of packets in each. A file that cannot be
// opened gives an empty list, so a caller's check on the number of streams fails cleanly.
std::vector<Stream> StreamsOf(const std::string& file) {
    // Must be null: avformat_open_input then allocates the context itself, and on failure it frees
    // it again, so the early return has nothing to clean up.
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, file.c_str(), nullptr, nullptr) < 0) return {};
    avformat_find_stream_info(format, nullptr);
    std::vector<Stream> streams(format->nb_streams);
    for (unsigned i = 0; i < format->nb_streams; ++i)
        streams[i] = {format->streams[i]->codecpar->codec_id, format->streams[i]->codecpar->width,
                      format->streams[i]->codecpar->height, 0};
    AVPacket* packet = av_packet_alloc();
    // Reads until the end of the file or an error, both of which are negative. The one packet is
    // reused, so its data must be released after each read.
    while (av_read_frame(format, packet) >= 0) {
        ++streams[static_cast<std::size_t>(packet->stream_index)].packets;
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    avformat_close_input(&format);
    return streams;
}

TEST_F(VideoCaptureTest, TwoSecondsOfAMovingCubeBecomeAnMp4WithPicturesAndSound) {
    m_Phone->Control().SetPermissionAnswers(true, true);
    engine::Ref<engine::SceneObject> cube = engine::SceneObject::Create("Cube");
    cube->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Primitives::GetMesh(engine::PrimitiveType::Cube));
    cube->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
        engine::Object::New<engine::Material>(engine::Shader::Find("Unlit/Color")));
    // The microphone gives the file its second stream; the permission answers above have to be set
    // before the mode starts.
    auto capture = InVideoMode(Small(BlendMode::VirtualOnly, AudioState::MicAudio));
    ASSERT_TRUE(capture);
    const auto path = (m_Folder.path / "Zelvo_Video_1.mp4").string();
    auto answer = Record(*capture, path);
    ASSERT_TRUE(answer && answer->success());
    // Two seconds at 60 frames each. The cube moves from x = -1 to about 0.98 in front of the
    // camera, so successive pictures differ.
    for (int i = 0; i < 120; ++i) {
        cube->transform()->SetPosition(engine::Vector3(-1.0f + i / 60.0f, 0.0f, 3.0f));
        Host.RunFrames(1);
    }
    std::optional<VideoCaptureResult> stopped;
    capture->StopRecordingAsync([&](VideoCaptureResult result) { stopped = result; });
    ASSERT_TRUE(stopped && stopped->success());
    std::optional<VideoCaptureResult> modeStopped;
    capture->StopVideoModeAsync([&](VideoCaptureResult result) { modeStopped = result; });
    capture->Dispose();

    // An MP4 can be read only after its index has been written at the end, so the file is opened
    // after the recording has stopped.
    const std::vector<Stream> streams = StreamsOf(path);
    ASSERT_EQ(streams.size(), 2u);
    EXPECT_EQ(streams[0].codec, AV_CODEC_ID_H264);
    EXPECT_EQ(streams[0].width, 160);
    EXPECT_EQ(streams[0].height, 96);
    // Two seconds at 30 pictures per second, one packet each; 3 either way covers the start and
    // the stop.
    EXPECT_NEAR(streams[0].packets, 60, 3);
    EXPECT_EQ(streams[1].codec, AV_CODEC_ID_AAC);
    // An AAC packet usually holds 1024 samples, so two seconds at 16 kHz give about 31; 25 leaves
    // room for sound that begins late.
    EXPECT_GE(streams[1].packets, 25) << "about two seconds of 16 kHz sound";
}

TEST_F(VideoCaptureTest, ABlendRecordingShowsTheCameraVideoWhereNoVirtualContentIs) {
    auto capture = InVideoMode(Small(BlendMode::Blend, AudioState::None));
    ASSERT_TRUE(capture);
    ASSERT_TRUE(dynamic_cast<RGBCameraFrameProvider*>(capture->GetContext()->GetFrameProvider()));
    const auto path = (m_Folder.path / "blend.mp4").string();
    auto answer = Record(*capture, path);
    ASSERT_TRUE(answer && answer->success());
    // Blend mode takes its pictures from the colour camera, so camera frames are fed here rather
    // than host frames alone.
    CameraFrames(30);
    capture->StopRecordingAsync({});
    capture->StopVideoModeAsync({});
    capture->Dispose();

    engine::video_detail::VideoDecoder decoder;
    engine::video_detail::VideoDecoder::Options options;
    options.decodeAudio = false;
    ASSERT_TRUE(decoder.Open(path, options)) << decoder.error();
    EXPECT_EQ(decoder.info().width, 160);
    engine::video_detail::DecodedFrame frame;
    int frames = 0;
    // The loop ends at the end of the file and also on a decoding error, so the count after it is
    // needed to show that enough pictures were checked. The centre of a 160 by 96 picture with
    // four bytes per pixel lies at (48 * 160 + 80) * 4 = 31040.
    while (decoder.NextFrame(frame) == engine::video_detail::VideoDecoder::Result::Frame) {
        ++frames;
        // The camera video's flat colour, twice through H.264.
        const std::uint8_t* centre = &frame.rgba[(static_cast<std::size_t>(48) * 160 + 80) * 4];
        EXPECT_NEAR(centre[0], 40, 12);
        EXPECT_NEAR(centre[1], 160, 12);
        EXPECT_NEAR(centre[2], 110, 12);
    }
    // Thirty camera frames were fed; the lower bound allows for some that fall outside the
    // recording.
    EXPECT_GE(frames, 20) << "one picture per camera frame";
}

}  // namespace
}  // namespace dirudu::testing
