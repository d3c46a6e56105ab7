/*
 * Runs the streaming samples against a simulated camera and a stream viewer on this machine, and
 * checks both ends: what the samples log and what the viewer receives. Tests press keys or call
 * the samples' methods, run frames until a condition holds, then compare the logged lines in
 * order. InfoLines empties the log as it reads, so each call covers the time since the one before.
 * The encoder's settings are picked out of the same log and kept for separate checks.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/dirudu-stream-viewer/StreamViewer.h"
#include "app/dirudu-stream-viewer/ViewerVideoReceiver.h"
#include "devtools/sdk_samples/streaming/AudioCaptureExample.h"
#include "devtools/sdk_samples/streaming/NetTest.h"
#include "devtools/sdk_samples/streaming/StreamingSampleSettings.h"
#include "devtools/sdk_samples/streaming/VideoCapture2RTPExample.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "sdk/capture/ZVAudioCapture.h"
#include "sdk/capture/ZVPreviewer.h"
#include "sdk/capture/ZVVideoCapture.h"
#include "sdk/capture/tests/CaptureFixture.h"
#include "sdk/core/threading/MainThreadDispather.h"
#include "sdk/extensions/streaming/NetworkSession.h"
#include "sdk/extensions/streaming/StreamingSettings.h"
#include "sdk/extensions/tests/support/StreamViewerFixture.h"

namespace dirudu::testing {
namespace {

using engine::LogType;
using engine::Ref;
using engine::SceneObject;

// The capture pipeline on the simulated glasses and the stream viewer on 127.0.0.1 with ports of
// its own, which the samples' settings name.
class StreamingSamplesTest : public StreamViewerFixture {
protected:
    void SetUp() override {
        StreamViewerFixture::SetUp();
        // A fatal failure inside a helper returns from that helper alone; the macro makes SetUp
        // return too.
        ASSERT_NO_FATAL_FAILURE(StartViewer(false));
        StreamingSampleSettings::SetServerAddress("127.0.0.1");
    }
    void TearDown() override {
        // The samples go first, while the viewer and the host they use still exist. A test may
        // have destroyed an object itself, hence the check.
        for (Ref<SceneObject>& object : m_Objects)
            if (object) engine::Object::DestroyImmediate(object);
        // The settings are static and would otherwise carry this test's address into the next one.
        StreamingSampleSettings::Reset();
        StreamViewerFixture::TearDown();
    }

    template <class T>
    Ref<T> Make(const char* name) {
        m_Objects.push_back(SceneObject::Create(name));
        Ref<T> component = m_Objects.back()->AddComponent<T>();
        // One frame lets the component start, so what it logs on starting is already there when
        // Make returns; tests that don't want those lines drop them with a call of InfoLines.
        Host.RunFrames(1);
        return component;
    }
    // A key press seen by the next frame, and released after it.
    void Press(engine::KeyCode key) {
        engine::Input::QueueKey(key, true);
        Host.RunFrames(1);
        engine::Input::QueueKey(key, false);
        // This second frame takes in the release, so the same key can be pressed again right
        // after, as the double stop with T does.
        Host.RunFrames(1);
    }
    // Frames with the camera delivering and a few real milliseconds, so the viewer's thread keeps pace.
    bool Until(const std::function<bool()>& done, float seconds = 30.0f) {
        // The limit is counted in engine time, not real time. The condition is asked before the
        // limit, so one that already holds succeeds without running a frame.
        const float until = engine::Time::time() + seconds;
        while (!done()) {
            if (engine::Time::time() > until) return false;
            CameraFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }
    // The samples' information lines since the last call, in order: the pipeline's own, which
    // begin with their class tag, left out; the encoder's configuration kept apart.
    std::vector<std::string> InfoLines() {
        std::vector<std::string> lines;
        for (const LogCapture::Line& line : Logs.Lines()) {
            if (line.Type != LogType::Log || !line.Message.starts_with("[Info]")) continue;
            // Drops the 6 characters of "[Info]". "[Info]Started Recording Video!" is kept as
            // "Started Recording Video!", while a line whose rest begins with a bracket is left
            // out unless the tag is [NetTest].
            const std::string text = line.Message.substr(6);
            // Taken before the filter below, which would leave a tagged configuration line out.
            // m_Config is not cleared between calls and keeps the last one seen.
            if (text.find("Encoder] Config ") != std::string::npos) m_Config = text.substr(text.find('{'));
            if (!text.starts_with("[") || text.starts_with("[NetTest]")) lines.push_back(text);
        }
        Logs.Clear();
        return lines;
    }
    // Frames with the glasses' camera delivering, until a sample's line is logged.
    bool UntilLine(const std::string& text) {
        // Compares whole lines and leaves the log as it is, so a following InfoLines still returns
        // the full sequence up to the awaited line.
        bool seen = false;
        return CameraFramesUntil([&] {
            for (const LogCapture::Line& line : Logs.Lines()) seen = seen || line.Message == "[Info]" + text;
            return seen;
        });
    }
    // Counts whole messages equal to the line, over everything the viewer has received so far.
    int Received(const std::string& line) const {
        int count = 0;
        for (const std::string& received : m_Viewer->Received()) count += received == line ? 1 : 0;
        return count;
    }

    // The encoder's last configuration, as JSON text.
    std::string m_Config;

private:
    std::vector<Ref<SceneObject>> m_Objects;
};

const std::vector<std::string> kVideoStopChain = {"Stop Video Capture!", "Stopped Recording Video!",
                                                  "Stopped Video Capture Mode!"};

TEST_F(StreamingSamplesTest, RStreamsTheLargestPictureByRtpToTheServerAndTStopsTheStreamThenTheMode) {
    Ref<VideoCapture2RTPExample> example = Make<VideoCapture2RTPExample>("VideoCapture2RTPExample");
    Ref<SceneObject> panel = SceneObject::Create("Previewer");
    Ref<ZVPreviewer> previewer = panel->AddComponent<ZVPreviewer>();
    previewer->PreviewScreen = SceneObject::Create("Screen", panel->transform())->AddComponent<engine::RawImage>();
    previewer->StateIcon = SceneObject::Create("State", panel->transform())->AddComponent<engine::Image>();
    // Handed over before R is pressed, so the previewer is in place when the capture starts.
    example->Previewer = previewer;
    ASSERT_TRUE(example->capture());
    EXPECT_EQ(example->RTPPath(), "rtp://127.0.0.1:" + std::to_string(m_Viewer->Video()->RtpPort()));
    // Called for its side effect: it empties the log, so the next list begins with the key press.
    InfoLines();

    Press(engine::KeyCode::R);
    ASSERT_TRUE(UntilLine("Started Recording Video!"));
    // The standard 1280 x 720 of the glasses' camera, its half and one and a half: the largest.
    EXPECT_EQ(InfoLines(), (std::vector<std::string>{"cameraResolution:1920x1080", "cameraFramerate:30",
                                                     "Created VideoCapture Instance!", "Started Video Capture Mode!",
                                                     "Started Recording Video!"}));
    // Opaque holograms, the microphone only.
    EXPECT_NE(m_Config.find(R"("useAlpha":false)"), std::string::npos) << m_Config;
    EXPECT_NE(m_Config.find(R"("addMicphoneAudio":true,"addInternalAudio":false)"), std::string::npos) << m_Config;
    // Together with the check of RTPPath above, this ties the encoder's target to the port the
    // viewer listens on.
    EXPECT_NE(m_Config.find(R"("outPutPath":")" + example->RTPPath() + "\""), std::string::npos) << m_Config;
    EXPECT_TRUE(example->capture()->IsRecording());
    EXPECT_EQ(previewer->StateIcon->color(), engine::Color(0, 1, 0, 1)) << "the previewer shows it streaming";
    ASSERT_TRUE(Until([&] { return m_Viewer->Video()->FramesDecoded() >= 3; })) << "the server receives the stream";
    std::vector<std::uint8_t> rgba;
    int width = 0, height = 0;
    ASSERT_TRUE(m_Viewer->Video()->LatestFrame(rgba, width, height));
    // 1280 x 1.5 = 1920 and 720 x 1.5 = 1080: the decoded picture has the size the sample logged,
    // so nothing scaled it on the way.
    EXPECT_EQ(width, 1920);
    EXPECT_EQ(height, 1080);

    Press(engine::KeyCode::T);
    // No wait comes before this, so the whole stop chain has to finish within the two frames of
    // Press.
    EXPECT_EQ(InfoLines(), kVideoStopChain);
    EXPECT_FALSE(example->capture()->IsRecording());
    EXPECT_EQ(previewer->StateIcon->color(), engine::Color(1, 0, 0, 1));
    // The panel was not made by Make, so TearDown does not know it and the test has to destroy it.
    engine::Object::DestroyImmediate(panel);
}

TEST_F(StreamingSamplesTest, AStopWhileNotStreamingStillWalksTheStopChain) {
    Ref<VideoCapture2RTPExample> example = Make<VideoCapture2RTPExample>("VideoCapture2RTPExample");
    ASSERT_TRUE(example->capture());
    InfoLines();
    Press(engine::KeyCode::T);
    EXPECT_EQ(InfoLines(), kVideoStopChain) << "the failed stop still stops the video mode";
    Press(engine::KeyCode::T);
    EXPECT_EQ(InfoLines(), kVideoStopChain) << "and again";
    // Neither stop may have started a stream: the viewer decoded no frame at all.
    EXPECT_EQ(m_Viewer->Video()->FramesDecoded(), 0);
}

TEST_F(StreamingSamplesTest, TheAudioSampleRecordsOnRAndStopsOnTAndAStopAloneWalksTheChain) {
    const std::vector<std::string> stop = {"Stop Audio Capture!", "Stopped Recording Audio!", "Stopped Audio Capture Mode!"};
    Ref<AudioCaptureExample> example = Make<AudioCaptureExample>("AudioCaptureExample");
    ASSERT_TRUE(example->capture());
    EXPECT_EQ(example->audioState, AudioState::ApplicationAndMicAudio);
    InfoLines();

    // A stop before any recording comes first, so the recording below also shows that such a stop
    // leaves the sample able to start.
    Press(engine::KeyCode::T);
    EXPECT_EQ(InfoLines(), stop);

    Press(engine::KeyCode::R);
    ASSERT_TRUE(UntilLine("Started Recording Audio!"));
    EXPECT_EQ(InfoLines(), (std::vector<std::string>{"Created AudioCapture Instance!", "Started Audio Capture Mode!",
                                                     "Started Recording Audio!"}));
    EXPECT_TRUE(example->capture()->IsRecording());
    // No picture, see-through holograms, both sounds.
    EXPECT_NE(m_Config.find(R"("width":0,"height":0)"), std::string::npos) << m_Config;
    EXPECT_NE(m_Config.find(R"("useAlpha":true)"), std::string::npos) << m_Config;
    EXPECT_NE(m_Config.find(R"("addMicphoneAudio":true,"addInternalAudio":true)"), std::string::npos) << m_Config;
    // The encoder exists while recording and must be null after the stop, which shows that the
    // mode was left and not just the recording ended.
    ASSERT_NE(example->capture()->Encoder(), nullptr);
    Press(engine::KeyCode::T);
    EXPECT_EQ(InfoLines(), stop);
    EXPECT_FALSE(example->capture()->IsRecording());
    EXPECT_EQ(example->capture()->Encoder(), nullptr) << "audio mode stopped";
}

TEST_F(StreamingSamplesTest, NetTestDrivesTheSessionWithTheServerByHand) {
    Ref<NetTest> test = Make<NetTest>("NetTest");
    EXPECT_EQ(InfoLines().front(), "[NetTest] EnterRoomData result:False") << "the serialiser's round trip";
    test->Connect();
    // The client's state and the server's count of connections are separate views of one
    // connection, so each is waited for in turn.
    ASSERT_TRUE(Until([&] { return NetworkSession::CurState() == ClientState::Connected; }));
    EXPECT_TRUE(Until([&] { return m_Viewer->OpenConnections() == 1; }, 5.0f)) << "the server of the settings";
    test->EnterRoom();
    test->UpdateCameraParam();
    test->ExitRoom();
    // Waits for the last of the three messages alone. They are sent in this order, so the earlier
    // two are expected to be there by then and are counted without a wait.
    ASSERT_TRUE(Until([&] { return Received("ExitRoom") == 1; }));
    EXPECT_EQ(Received("EnterRoom"), 1);
    EXPECT_EQ(Received("UpdateCameraParam"), 1);
    test->Disconnect();
    ASSERT_TRUE(Until([&] { return m_Viewer->OpenConnections() == 0; }, 5.0f));
    // The viewer notes the end of a connection in the same list as its messages, so "closed" must
    // be the last entry.
    EXPECT_EQ(m_Viewer->Received().back(), "closed");
}

}  // namespace
}  // namespace dirudu::testing
