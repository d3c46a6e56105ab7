/*
 * Takes ZVObserverViewCapture through its life: create, enter observer view mode, start towards an
 * address, stream, stop. InMode does the first two steps and StartTo the third, so a test calls
 * them in that order. The running viewer of the fixture is the other end, and tests look at both:
 * the capture's context, encoder and camera here, the decoded frames and received messages there.
 * Starting, streaming and losing the viewer take time and are awaited with Until, whereas
 * creating, entering the mode and stopping are expected to answer within the call.
 */
#include "sdk/extensions/streaming/observer/ZVObserverViewCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <thread>

#include "app/dirudu-stream-viewer/StreamViewer.h"
#include "app/dirudu-stream-viewer/ViewerVideoReceiver.h"
#include "engine/time/Time.h"
#include "foundation/tests/support/LoopbackPort.h"
#include "sdk/capture/tests/CaptureFixture.h"
#include "sdk/core/threading/MainThreadDispather.h"
#include "sdk/extensions/compositor/ProjectMatrixUtility.h"
#include "sdk/extensions/streaming/NetworkSession.h"
#include "sdk/extensions/streaming/StreamingSettings.h"
#include "sdk/extensions/streaming/observer/ObserverViewFrameCaptureContext.h"
#include "sdk/extensions/streaming/observer/ObserverViewFrameProvider.h"
#include "sdk/extensions/streaming/observer/ZVObserverViewBehaviour.h"
#include "sdk/extensions/tests/support/StreamViewerFixture.h"

namespace dirudu::testing {
namespace {

using Result = ObserverViewCaptureResultType;

// The observer view on the simulated glasses against the stream viewer on 127.0.0.1, in frames of
// 1/60 s of the host's clock and a few real milliseconds each.
class ObserverViewCaptureTest : public StreamViewerFixture {
protected:
    // A failed assertion inside StartViewer returns from that function alone; the macro ends SetUp
    // as well.
    void SetUp() override {
        StreamViewerFixture::SetUp();
        ZVObserverViewBehaviour::RegisterTemplates();
        ASSERT_NO_FATAL_FAILURE(StartViewer(false));
    }
    // The capture goes while the viewer and the host are still there. It is null when a test ended
    // before InMode had made one.
    void TearDown() override {
        if (m_Capture) m_Capture->Dispose();
        m_Capture.reset();
        StreamViewerFixture::TearDown();
    }
    // A capture in observer view mode at 160 x 96.
    void InMode(BlendMode blend = BlendMode::VirtualOnly) {
        // The callback has to run before CreateAsync returns, as the next line checks the member
        // without running a frame. The same holds for the start of the mode below.
        ZVObserverViewCapture::CreateAsync(false, [this](std::shared_ptr<ZVObserverViewCapture> made) { m_Capture = std::move(made); });
        ASSERT_TRUE(m_Capture);
        CameraParameters parameters(CamMode::None, blend);
        parameters.cameraResolutionWidth = 160;
        parameters.cameraResolutionHeight = 96;
        std::optional<ObserverViewCaptureResult> started;
        m_Capture->StartObserverViewModeAsync(parameters, AudioState::None, [&](ObserverViewCaptureResult r) { started = r; }, true);
        ASSERT_TRUE(started && started->success());
    }
    // Gives the answer, or nullopt when none came in time. Tests compare with an optional, so a
    // missing answer fails as a mismatch instead of reading an empty value.
    std::optional<Result> StartTo(const std::string& ip) {
        std::optional<Result> answer;
        m_Capture->StartObserverViewAsync(ip, [&answer](ObserverViewCaptureResult r) { answer = r.resultType; });
        Until([&] { return answer.has_value(); });
        return answer;
    }
    // Read anew from the camera on each call, so it can be polled while the server's parameters
    // are on their way.
    engine::Matrix4x4 Projection() const { return m_Capture->GetContext()->GetBehaviour()->CaptureCamera->projectionMatrix(); }

    std::shared_ptr<ZVObserverViewCapture> m_Capture;
};

TEST_F(ObserverViewCaptureTest, WithoutAnRgbCameraTheResolutionsAreTheDefaultsAndBlendBecomesVirtualOnly) {
    ASSERT_TRUE(UseGlasses("Plover"));
    EXPECT_EQ(ZVObserverViewCapture::SupportedResolutions(),
              (std::vector<CaptureResolution>{{1280, 720, 30}, {640, 360, 30}, {1920, 1080, 30}}));
    // Blend is asked for on purpose: the mode still starts, but the request is changed to
    // VirtualOnly with a single warning.
    InMode(BlendMode::Blend);
    EXPECT_EQ(m_Capture->GetContext()->RequestCameraParam().blendMode, BlendMode::VirtualOnly);
    EXPECT_EQ(Logs.Count(engine::LogType::Warning, "[Warning][VideoCapture] AutoAdaptBlendMode : Blend => VirtualOnly"), 1);
}

TEST_F(ObserverViewCaptureTest, TheDefaultIntrinsicsGiveTheCamerasFieldOfViewAndTheServersParametersReplaceIt) {
    InMode();
    // Each side is a tangent, a pixel distance from the principal point over the focal length:
    // left 939.51337 / 1402.0653 = 0.670 and right 980.48663 / 1402.0653 = 0.699.
    const Fov4f fov = ProjectMatrixUtility::CalculateFOVByFCC(ZVObserverViewBehaviour::DefaultFCC(), 1920, 1080);
    EXPECT_NEAR(fov.left, 939.51337 / 1402.0653, 1e-4);
    EXPECT_NEAR(fov.right, (1920 - 939.51337) / 1402.0653, 1e-4);
    EXPECT_NEAR(fov.top + fov.bottom, 1080 / 1401.163, 1e-4);
    // About 69 degrees across and 42 up and down.
    EXPECT_NEAR(2 * std::atan(1920 / 2 / 1402.0653) * 180 / M_PI, 68.8, 0.5);
    // The width of 1.369 gives 2 / 1.369 = 1.460 for the first element. The capture is 160 x 96,
    // yet the projection follows the 1920 x 1080 intrinsics.
    EXPECT_NEAR(Projection()(0, 0), 2.0 / (fov.left + fov.right), 1e-3);
    EXPECT_NEAR(Projection()(1, 1), 2.0 / (fov.top + fov.bottom), 1e-3);

    ASSERT_EQ(StartTo("127.0.0.1"), std::optional<Result>(Result::Success));
    // The sides add up to 0.5 + 0.6 = 1.1 across and 0.3 + 0.4 = 0.7 in height, so the elements
    // should become 1.818 and 2.857. The message travels over the session, so it can be sent after
    // the start has succeeded and its effect has to be awaited.
    m_Viewer->SendCameraParam(ViewerFov{0.5, 0.6, 0.3, 0.4});
    ASSERT_TRUE(Until([&] { return std::abs(Projection()(0, 0) - 2.0f / 1.1f) < 1e-3f; }, 3.0f));
    EXPECT_NEAR(Projection()(1, 1), 2.0 / 0.7, 1e-3);
}

TEST_F(ObserverViewCaptureTest, ThePictureReachesTheViewerAndASecondStartIsRefused) {
    InMode();
    ASSERT_EQ(StartTo("127.0.0.1"), std::optional<Result>(Result::Success));
    EXPECT_TRUE(m_Capture->IsRecording());
    const std::vector<std::string> received = m_Viewer->Received();
    EXPECT_EQ(std::count(received.begin(), received.end(), "EnterRoom"), 1);
    ASSERT_TRUE(Until([&] { return m_Viewer->Video()->FramesDecoded() >= 5; }));
    std::vector<std::uint8_t> rgba;
    int width = 0, height = 0;
    ASSERT_TRUE(m_Viewer->Video()->LatestFrame(rgba, width, height));
    EXPECT_EQ(width, 160);
    EXPECT_EQ(height, 96);
    // The refusal must leave the first capture alone, so the recording flag and then the picture
    // are checked again.
    EXPECT_EQ(StartTo("127.0.0.1"), std::optional<Result>(Result::UnknownError));
    EXPECT_TRUE(m_Capture->IsRecording());
    // Counting from here proves that new frames arrive after the refused start; the total alone
    // would also pass with a picture that had frozen.
    const int before = m_Viewer->Video()->FramesDecoded();
    ASSERT_TRUE(Until([&] { return m_Viewer->Video()->FramesDecoded() > before + 3; })) << "the running capture goes on";
    std::optional<Result> stopped;
    m_Capture->StopObserverViewAsync([&](ObserverViewCaptureResult r) { stopped = r.resultType; });
    EXPECT_EQ(stopped, std::optional<Result>(Result::Success));
    // With nothing left to stop the answer is an error, and it overwrites the Success stored by
    // the first call.
    m_Capture->StopObserverViewAsync([&](ObserverViewCaptureResult r) { stopped = r.resultType; });
    EXPECT_EQ(stopped, std::optional<Result>(Result::UnknownError));
}

TEST_F(ObserverViewCaptureTest, TheViewerGoingAwayStopsTheCapture) {
    InMode();
    ASSERT_EQ(StartTo("127.0.0.1"), std::optional<Result>(Result::Success));
    ObserverViewFrameCaptureContext* context = m_Capture->GetContext();
    ASSERT_TRUE(context->GetEncoder()->isStarted());
    // The viewer stays up and merely falls silent, so the loss has to be noticed from the missing
    // heartbeat answers. That takes a while, hence the longer limit of 5 s.
    m_Viewer->SetAnswerHeartbeats(false);
    ASSERT_TRUE(Until([&] { return !context->GetEncoder()->isStarted(); }, 5.0f));
    EXPECT_FALSE(context->GetFrameProvider()->IsPlaying());
}

TEST_F(ObserverViewCaptureTest, NoServerReportsServiceIsNotAvailableAndReleasesTheContext) {
    InMode();
    // The viewer from SetUp is still running, so the session is pointed at another port to find no
    // server. This has to come before StartTo.
    StreamingSettings::SetSessionPort(testing::SilentLoopbackPort());
    EXPECT_EQ(StartTo("127.0.0.1"), std::optional<Result>(Result::ServiceIsNotAvailable));
    EXPECT_FALSE(m_Capture->IsRecording());
    // The context object itself remains reachable after the failure; what is gone is its
    // initialized state and, below, the behaviour in the scene.
    EXPECT_FALSE(m_Capture->GetContext()->IsInitialized());
    EXPECT_FALSE(engine::Object::FindObjectOfType<ZVObserverViewBehaviour>());
}

}  // namespace
}  // namespace dirudu::testing
