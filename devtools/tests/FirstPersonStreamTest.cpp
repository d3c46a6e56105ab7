/*
 * Streams and records a simulated scene and checks what arrives at a viewer in the same process. A
 * test presses a button or calls Stream(), then runs frames through Until() until the answer, a
 * decoded picture or a closed connection shows up, since the network side works on its own thread.
 * The viewer's list of received lines shows what the client asked and in which order. Three ways
 * into streaming are covered: the cast component, FPSStreamViewer with its configuration file, and
 * the debug page that shares one viewer.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/dirudu-stream-viewer/StreamViewer.h"
#include "app/dirudu-stream-viewer/ViewerAudioReceiver.h"
#include "app/dirudu-stream-viewer/ViewerVideoReceiver.h"
#include "devtools/FPSStreamViewer.h"
#include "devtools/debug/DebugSettingPageView.h"
#include "engine/app/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/templates/Templates.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "framework/paths/PathUtility.h"
#include "sdk/capture/tests/CaptureFixture.h"
#include "sdk/core/threading/MainThreadDispather.h"
#include "sdk/extensions/streaming/FirstPersonStreammingCast.h"
#include "sdk/extensions/streaming/NetworkSession.h"
#include "sdk/extensions/streaming/StreamingSettings.h"
#include "sdk/extensions/tests/support/StreamViewerFixture.h"

namespace dirudu::testing {
namespace {

using engine::LogType;

// The simulated glasses with the capture pipeline, a red wall before the capture camera, and the
// stream viewer on 127.0.0.1 with ports of its own, found by the glasses' search. Frames are 1/60 s
// of the host's clock and a few real milliseconds, so the viewer's thread keeps pace.
class FirstPersonStreamTest : public StreamViewerFixture {
protected:
    void SetUp() override {
        StreamViewerFixture::SetUp();
        // StartViewer() can fail fatally inside its own function, which would not end SetUp(). The
        // wrapper returns from here in that case, before the scene is built.
        ASSERT_NO_FATAL_FAILURE(StartViewer(true));

        engine::Ref<engine::SceneObject> wall = engine::SceneObject::Create("Wall");
        wall->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Primitives::GetMesh(engine::PrimitiveType::Cube));
        engine::Ref<engine::Material> red = engine::Object::New<engine::Material>(engine::Shader::Find("Unlit/Color"));
        red->SetColor(engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
        wall->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(red);
        wall->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, 6.0f));
        wall->transform()->SetLocalScale(engine::Vector3(40.0f, 40.0f, 0.1f));

        m_Cast = engine::SceneObject::Create("Cast")->AddComponent<FirstPersonStreammingCast>();
        // Only the rendered scene goes into the picture, so the red wall decides the colour that
        // the streaming test looks for.
        m_Cast->m_BlendMode = BlendMode::VirtualOnly;
        m_Cast->m_ResolutionLevel = ResolutionLevel::Low;
        m_Cast->m_AudioState = AudioState::None;
    }
    void TearDown() override {
        // The cast is null when SetUp() stopped early, because TearDown() runs even then. The
        // senders are destroyed before the base fixture is torn down.
        if (m_Cast) engine::Object::DestroyImmediate(m_Cast->sceneObject());
        m_StreamViewer.reset();
        // The debug page's viewer is process-wide; the next test's page makes its own.
        DebugSettingPageOne::ResetStreamViewer();
        StreamViewerFixture::TearDown();
    }

    // A press of the cast's stream (or record) button and its answer, once it came.
    std::optional<bool> Press(bool record = false) {
        // Stays empty when no answer comes in time, so a test can tell a refusal (false) from
        // silence (std::nullopt).
        std::optional<bool> answer;
        auto response = [&answer](bool result) { answer = result; };
        // The same call starts and stops: what a press does depends on whether the stream or
        // recording is running.
        record ? m_Cast->OnRecord(response) : m_Cast->OnStream(response);
        Until([&] { return answer.has_value(); });
        return answer;
    }
    // Counts whole lines that match exactly, including the JSON after a message's name.
    int Received(const std::string& line) const {
        int count = 0;
        for (const std::string& received : m_Viewer->Received()) count += received == line ? 1 : 0;
        return count;
    }
    // The error text is logged behind a literal "[Error]" prefix, which is added here so that the
    // tests can leave it out.
    int ErrorLines(const std::string& text) const { return Logs.Count(LogType::Error, "[Error]" + text); }

    engine::Ref<FirstPersonStreammingCast> m_Cast;
    std::unique_ptr<FPSStreamViewer> m_StreamViewer;
};

// Follows a whole stream: press, room entry, decoded picture, second press, room exit.
TEST_F(FirstPersonStreamTest, TheCastStreamsTheViewToTheViewerAndItsStopLeavesTheRoom) {
    EXPECT_EQ(Press(), std::optional<bool>(true));
    EXPECT_TRUE(m_Cast->IsStreamStarted());
    EXPECT_EQ(m_Cast->RTPPath(), "rtp://127.0.0.1:" + std::to_string(m_Viewer->Video()->RtpPort()))
        << "the RTP port of the settings, not the port the search's reply named";
    EXPECT_EQ(Received("EnterRoom"), 1);
    // The cast sends this request even with sound off, unlike FPSStreamViewer, which skips it
    // then.
    EXPECT_EQ(Received(R"(MessageSynchronization {"useAudio":false})"), 1);

    // Waiting for decoded frames shows that the picture was encoded, sent and decoded, not merely
    // that the start was answered.
    ASSERT_TRUE(Until([&] { return m_Viewer->Video()->FramesDecoded() >= 10; }));
    std::vector<std::uint8_t> rgba;
    int width = 0, height = 0;
    ASSERT_TRUE(m_Viewer->Video()->LatestFrame(rgba, width, height));
    const CaptureResolution low = FirstPersonStreammingCast::GetResolutionByLevel(ResolutionLevel::Low);
    // Clearing the lowest bit rounds an odd size down to an even one: 427 becomes 426, while 640
    // stays 640.
    EXPECT_EQ(width, low.width & ~1);
    EXPECT_EQ(height, low.height & ~1);
    // Byte offset of the middle pixel's red value, at four bytes per pixel. For 640x360 it is (180
    // * 640 + 320) * 4 = 462080.
    const std::size_t centre = (static_cast<std::size_t>(height / 2) * width + width / 2) * 4;
    // The colour went through lossy video coding, so a deviation of 16 steps is allowed.
    EXPECT_NEAR(rgba[centre], 255, 16) << "the red wall";
    EXPECT_NEAR(rgba[centre + 1], 0, 16);
    EXPECT_NEAR(rgba[centre + 2], 0, 16);

    EXPECT_EQ(Press(), std::optional<bool>(true));
    EXPECT_FALSE(m_Cast->IsStreamStarted());
    // The last lines are complete only when the connection has closed, so the list is read after
    // this wait.
    ASSERT_TRUE(Until([&] { return m_Viewer->OpenConnections() == 0; }, 5.0f));
    const std::vector<std::string> received = m_Viewer->Received();
    // Guards the index below: with fewer than two entries the unsigned size() - 2 would wrap to a
    // huge number.
    ASSERT_GE(received.size(), 2u);
    EXPECT_EQ(received[received.size() - 2], "ExitRoom");
    EXPECT_EQ(received.back(), "closed");
    EXPECT_FALSE(m_Cast->VideoCapture());
}

// Makes two recordings in a row and checks that both files exist, hold data and carry a plausible
// time in their names.
TEST_F(FirstPersonStreamTest, EachRecordingIsANewFileNamedByTheWallClock) {
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(Press(true), std::optional<bool>(true));
        EXPECT_TRUE(m_Cast->IsRecordStarted());
        ASSERT_TRUE(m_Cast->VideoCapture());
        // Half a second on the host's clock, which gives the recording some content before the
        // second press ends it.
        for (int frame = 0; frame < 30; ++frame) Frame();
        ASSERT_EQ(Press(true), std::optional<bool>(true));
        EXPECT_FALSE(m_Cast->IsRecordStarted());
    }
    std::vector<std::filesystem::path> recordings;
    for (const auto& entry : std::filesystem::directory_iterator(engine::Application::persistentDataPath()))
        if (entry.path().filename().string().starts_with("Zelvo_Record_")) recordings.push_back(entry.path());
    // The count is exact, so the data directory must hold no recording from an earlier test.
    ASSERT_EQ(recordings.size(), 2u) << "the second recording did not replace the first";
    // Read after both recordings have ended, so a name that holds a wall clock time cannot lie
    // later than this.
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    for (const auto& recording : recordings) {
        const std::string name = recording.filename().string();
        ASSERT_TRUE(name.ends_with(".mp4")) << name;
        // The prefix has 13 characters and ".mp4" has 4. From "Zelvo_Record_1700000000000.mp4", 30
        // characters long, this takes the 13 digits in between.
        const long long ms = std::stoll(name.substr(13, name.size() - 13 - 4));
        // Two minutes of slack for a slow run. A name built from the time since program start
        // would be far too small to pass.
        EXPECT_GT(ms, now - 120000) << name;
        EXPECT_LE(ms, now) << name;
        EXPECT_GT(std::filesystem::file_size(recording), 0u) << name;
    }
    EXPECT_EQ(Received("EnterRoom"), 0) << "a recording asks no server";
}

// Presses twice with no frame in between, so the second press falls into the first one's search.
TEST_F(FirstPersonStreamTest, WithoutAServerAPressDuringTheSearchIsIgnoredAndTheFirstGetsFalse) {
    m_Viewer->Stop();
    // Aims the search at the port of the stopped viewer, so that it stays on this machine and gets
    // no reply.
    StreamingSettings::SetBroadcastTarget("127.0.0.1", m_Viewer->DiscoveryPort());
    std::vector<int> answers;
    m_Cast->OnStream([&answers](bool result) { answers.push_back(result ? 1 : 0); });
    // Answers of 10 or 11 mark the second press, 0 or 1 the first, so one list shows who was
    // answered and how often.
    m_Cast->OnStream([&answers](bool result) { answers.push_back(result ? 11 : 10); });
    ASSERT_TRUE(Until([&] { return !answers.empty(); }, 6.0f));
    // A late answer to the second press would turn up during these frames and make the list
    // longer.
    for (int frame = 0; frame < 10; ++frame) Frame();
    // The braces make a list with the one element 0. With parentheses it would be an empty list.
    EXPECT_EQ(answers, std::vector<int>{0});
    EXPECT_EQ(ErrorLines("[FPStreammingCast] Can not find the server..."), 1);
    EXPECT_FALSE(m_Cast->IsStreamStarted());
}

// The server is found but leaves the sound request unanswered; the cast has to report that as a
// failure instead of streaming anyway.
TEST_F(FirstPersonStreamTest, AnUnconfirmedSoundRequestTellsThePanelFalseAndStartsNothing) {
    m_Viewer->SetAnswerRequests(false);
    EXPECT_EQ(Press(), std::optional<bool>(false));
    EXPECT_EQ(ErrorLines("[FPStreammingCast] Can not received response from server."), 1);
    EXPECT_FALSE(m_Cast->IsStreamStarted());
    EXPECT_FALSE(m_Cast->VideoCapture());
    // Gives frames sent by mistake half a second to arrive before the count is taken as zero.
    for (int frame = 0; frame < 30; ++frame) Frame();
    EXPECT_EQ(m_Viewer->Video()->FramesDecoded(), 0);
}

// No second press happens here: the stream ends because the unanswered heartbeats make the client
// give up the link.
TEST_F(FirstPersonStreamTest, ALostServerLinkStopsTheCapture) {
    ASSERT_EQ(Press(), std::optional<bool>(true));
    m_Viewer->SetAnswerHeartbeats(false);
    ASSERT_TRUE(Until([&] { return !m_Cast->IsStreamStarted(); }, 5.0f));
    EXPECT_FALSE(m_Cast->VideoCapture()) << "no RTP goes out after the link is gone";
}

// Runs the stream from a configuration file. It must be written before Init(), which reads it.
TEST_F(FirstPersonStreamTest, TheStreamViewerStreamsWithoutAskingTheServerWhenNoSoundIsWanted) {
    std::filesystem::create_directories(PathUtility::ZVResourcePath());
    // A size the camera offers, so the configuration is taken as written and does not fall back.
    const CaptureResolution camera = ZVVideoCapture::SupportedResolutions().front();
    std::ofstream(std::filesystem::path(PathUtility::ZVResourcePath()) / FPSStreamViewer::ConfigFileName)
        << R"({"blendMode":2,"resolution":{"width":)" << camera.width << R"(,"height":)" << camera.height
        << R"(,"refreshRate":30},"useAudio":false})";
    m_StreamViewer = std::make_unique<FPSStreamViewer>();
    m_StreamViewer->Init();
    EXPECT_EQ(m_StreamViewer->Config().blendMode, BlendMode::VirtualOnly);
    std::optional<bool> answer;
    m_StreamViewer->Stream([&answer](bool result) { answer = result; });
    ASSERT_TRUE(Until([&] { return answer.has_value(); }));
    EXPECT_TRUE(*answer);
    EXPECT_TRUE(m_StreamViewer->IsStreamStarted());
    ASSERT_TRUE(Until([&] { return m_Viewer->Video()->FramesDecoded() >= 5; }));
    EXPECT_EQ(Received("EnterRoom"), 1);
    // This is the difference from the cast: the room is entered, but nothing about sound is sent
    // when the file asks for none.
    for (const std::string& line : m_Viewer->Received()) EXPECT_FALSE(line.starts_with("MessageSynchronization")) << line;
    m_StreamViewer->Stream([&answer](bool result) { answer = result; });
    // The answer still holds the value from the start, so waiting for it would end at once. The
    // stream's own state is polled instead.
    ASSERT_TRUE(Until([&] { return !m_StreamViewer->IsStreamStarted(); }, 5.0f));
    ASSERT_TRUE(Until([&] { return m_Viewer->OpenConnections() == 0; }, 5.0f));
}

// With sound asked for, the server is asked first and the microphone's sound reaches the viewer two
// ports above the video: its test tone, not silence.
TEST_F(FirstPersonStreamTest, TheStreamViewersSoundReachesTheViewerTwoPortsAboveTheVideo) {
    std::filesystem::create_directories(PathUtility::ZVResourcePath());
    const CaptureResolution camera = ZVVideoCapture::SupportedResolutions().front();
    std::ofstream(std::filesystem::path(PathUtility::ZVResourcePath()) / FPSStreamViewer::ConfigFileName)
        << R"({"blendMode":2,"resolution":{"width":)" << camera.width << R"(,"height":)" << camera.height
        << R"(,"refreshRate":30},"useAudio":true})";
    ASSERT_NE(m_Viewer->Audio(), nullptr);
    // With the video on port 5000, for example, the sound would be expected on 5002.
    EXPECT_EQ(m_Viewer->Audio()->RtpPort(), m_Viewer->Video()->RtpPort() + 2);
    m_StreamViewer = std::make_unique<FPSStreamViewer>();
    m_StreamViewer->Init();
    std::optional<bool> answer;
    m_StreamViewer->Stream([&answer](bool result) { answer = result; });
    ASSERT_TRUE(Until([&] { return answer.has_value(); }));
    EXPECT_TRUE(*answer);
    const bool heard = Until([&] { return m_Viewer->Audio()->SamplesDecoded() >= ViewerAudioReceiver::SampleRate; });
    ASSERT_TRUE(heard) << "a second of sound";
    EXPECT_EQ(Received(R"(MessageSynchronization {"useAudio":true})"), 1);
    EXPECT_GT(m_Viewer->Video()->FramesDecoded(), 0);
    // Silence would be decoded into samples as well, so the count above proves only that sound
    // packets arrive. The peak proves that they carry a signal.
    EXPECT_GT(m_Viewer->Audio()->Peak(), 0.25f) << "the microphone's sound, not silence";
    m_StreamViewer->Stream([&answer](bool result) { answer = result; });
    ASSERT_TRUE(Until([&] { return !m_StreamViewer->IsStreamStarted(); }, 5.0f));
}

// The debug page's stream button drives the process's one stream viewer; its label follows the
// stream, also when the stop ends after the press, and a page opened later shows the running stream.
TEST_F(FirstPersonStreamTest, TheDebugPagesStreamButtonStreamsThroughTheSharedViewerAndItsLabelFollows) {
    std::filesystem::create_directories(PathUtility::ZVResourcePath());
    const CaptureResolution camera = ZVVideoCapture::SupportedResolutions().front();
    std::ofstream(std::filesystem::path(PathUtility::ZVResourcePath()) / FPSStreamViewer::ConfigFileName)
        << R"({"blendMode":2,"resolution":{"width":)" << camera.width << R"(,"height":)" << camera.height
        << R"(,"refreshRate":30},"useAudio":false})";
    DebugSettingPageView::RegisterTemplate();
    engine::Ref<engine::SceneObject> root;
    // Opens a page and keeps its root in the outer variable, so that the test can destroy the page
    // later. A failed instantiation yields an empty reference, which the assertions on the page
    // catch.
    const auto open = [&root] {
        root = engine::Templates::Instantiate(DebugSettingPageView::TEMPLATE);
        return root ? root->GetComponentInChildren<DebugSettingPageOne>(true) : engine::Ref<DebugSettingPageOne>();
    };
    // Reads the text afresh at each call, which lets Until() poll it while the stream starts.
    const auto label = [](const engine::Ref<DebugSettingPageOne>& page) {
        return page->m_StreamingBtn->GetComponentInChildren<engine::Text>(true)->text();
    };
    engine::Ref<DebugSettingPageOne> page = open();
    ASSERT_TRUE(page);
    ASSERT_TRUE(page->m_StreamingBtn);
    Frame();
    FPSStreamViewer* viewer = DebugSettingPageOne::StreamViewer();
    ASSERT_NE(viewer, nullptr) << "the first page makes the shared viewer";
    // The viewer lives as long as the program: an earlier test's page may have made it, with that
    // test's configuration.
    viewer->LoadConfig();
    EXPECT_EQ(label(page), "Stream");

    page->m_StreamingBtn->onClick().Invoke();
    ASSERT_TRUE(Until([&] { return label(page) == "StopStream"; }));
    EXPECT_TRUE(viewer->IsStreamStarted());
    ASSERT_TRUE(Until([&] { return m_Viewer->Video()->FramesDecoded() >= 3; }));

    // Destroys the page while the stream runs. From here on the old page reference must not be
    // used; the viewer pointer stays valid because the page does not own the viewer.
    engine::Object::DestroyImmediate(root);
    const engine::Ref<DebugSettingPageOne> later = open();
    ASSERT_TRUE(later);
    Frame();
    EXPECT_EQ(DebugSettingPageOne::StreamViewer(), viewer) << "one viewer for every page";
    EXPECT_EQ(label(later), "StopStream") << "the stream outlived the page that started it";

    later->m_StreamingBtn->onClick().Invoke();
    ASSERT_TRUE(Until([&] { return !viewer->IsStreamStarted(); }, 5.0f));
    // The stop was seen on the viewer, not on the page, so the page gets a frame to bring its
    // label up to date.
    Frame();
    EXPECT_EQ(label(later), "Stream") << "the label follows the stop that ended after the press";
    ASSERT_TRUE(Until([&] { return m_Viewer->OpenConnections() == 0; }, 5.0f));
    const std::vector<std::string> received = m_Viewer->Received();
    ASSERT_GE(received.size(), 2u);
    EXPECT_EQ(received[received.size() - 2], "ExitRoom");
}

}  // namespace
}  // namespace dirudu::testing
