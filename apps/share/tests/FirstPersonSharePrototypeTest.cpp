/*
 * Drives the screen share prototype frame by frame against a channel relay on loopback. The first
 * fixture signs its own tokens and steps the host by hand, because joins, remote users and pushed
 * pictures only show up as frames pass. A fake display gives the shared window a small known size,
 * which the tests find again in the textures and in the picture a second client receives. The
 * second fixture supplies no key, so the prototype has to get one from the sign-in services for
 * the current account. Both watch the log to see which path was taken and that keys do not appear
 * in it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "android/IDisplayProxy.h"
#include "android/web/WebApplication2D.h"
#include "app/dirudu-services/RtcRelay.h"
#include "app/dirudu-services/ServiceSigner.h"
#include "apps/share/engine/AgoraEngine.h"
#include "apps/share/prototype/FPSShareView.h"
#include "apps/share/prototype/ScreenShareDemo.h"
#include "apps/share/tests/ShareServicesFixture.h"
#include "framework/account/AccountManager.h"
#include "engine/app/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "vendor/rtc/RtcEngine.h"

namespace dirudu {
namespace {

// The token, the prototype and the guest all have to use this app id and channel, since both are
// among the fields the signer signs.
constexpr const char* kAppId = "prototype-share-app-id";
constexpr const char* kChannel = "prototype-channel";

// Supplies a fixed 64 by 48 display, so a picture of that size can only have come from the window
// and not from a default of the encoder.
class FakeDisplay : public IDisplayProxy {
public:
    int GetDisplayId() override { return 3; }
    int GetWidth() override { return 64; }
    int GetHeight() override { return 48; }
    int GetRotation() override { return 0; }
    int CreateTexture() override { return 11; }
    engine::Vector3 GetPosition() override { return engine::Vector3(0, 0, 1); }
    engine::Vector3 GetOrientation() override { return engine::Vector3(0, 0, 0); }
};

// The prototype against a channel relay on loopback whose tokens a signer of the test makes.
class FirstPersonSharePrototypeTest : public ::testing::Test {
protected:
    // The relay has to start before its port is read, and the engine has to know the port before a
    // prototype joins.
    void SetUp() override {
        ASSERT_TRUE(m_Relay.Start());
        AgoraEngine::SetRelay("127.0.0.1", m_Relay.GetPort());
        WebApplication2D::RegisterTemplates();
        m_Token = engine::Application::logMessageReceived().Subscribe(
            [this](const std::string& message, const std::string&, engine::LogType) { m_Log.push_back(message); });
    }
    void TearDown() override {
        // The subscribed handler captures this fixture, so it must be gone before the fixture is
        // destroyed.
        engine::Application::logMessageReceived().Unsubscribe(m_Token);
        m_Demo = nullptr;
        m_Relay.Stop();
    }
    std::string Token(const std::string& account) const {
        const auto now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
        // The key is valid for an hour from now, far longer than a test runs, and only for the
        // account given.
        return m_Signer.Sign(RtcRelay::TokenFields(kAppId, kChannel, account), now + 3600);
    }
    // A prototype that starts with its next frame.
    engine::Ref<ScreenShareDemo> Start(const std::string& token) {
        m_Demo = engine::SceneObject::Create("ScreenShareDemo")->AddComponent<ScreenShareDemo>();
        m_Demo->APP_ID = kAppId;
        m_Demo->CHANNEL_NAME = kChannel;
        m_Demo->USER_ACCOUNT = "owner";
        m_Demo->TOKEN = token;
        // The fields are set before this frame because the component starts in it. Values set
        // later would miss the start.
        Frame();
        return m_Demo;
    }
    void Frame() { m_Host.Step(1.0f / 60.0f); }
    // Steps frames until the condition holds or five seconds have passed. The condition is tested
    // before each frame, so one that already holds runs none, and once more at the end so that the
    // last frame still counts.
    bool FramesUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Frame();
            std::this_thread::yield();
        }
        return done();
    }
    bool Logged(const std::string& part) const {
        for (const std::string& line : m_Log)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    // Replaces the whole file. The stream is a temporary, so the text is written and the file
    // closed when the statement ends.
    void WriteConfig(const std::string& text) {
        std::ofstream(engine::Application::persistentDataPath() + "/" + ScreenShareDemo::CONFIG_FILE) << text;
    }
    std::shared_ptr<WebApplication2D> Window() {
        return BaseApplication2D::Create<WebApplication2D>(std::make_shared<FakeDisplay>());
    }

    // Members are destroyed in reverse order, so the host outlives the prototype reference, and
    // the signer outlives the relay that is built on it.
    engine::Host m_Host;
    ServiceSigner m_Signer{"prototype secret"};
    RtcRelay m_Relay{m_Signer};
    engine::Ref<ScreenShareDemo> m_Demo;
    engine::EventToken m_Token = 0;
    std::vector<std::string> m_Log;
};

TEST_F(FirstPersonSharePrototypeTest, ResolutionPressesCycleFromTheFirstConfiguration) {
    const auto demo = Start(Token("owner"));
    EXPECT_EQ(demo->GetResolution(), ScreenShareDemo::Dimensions(1920, 1080)) << "the start applies index 1";
    // Starting at index 1, two presses reach the smallest size, the third wraps round to index 0
    // with 2550 by 1440, and the fourth is back at the start.
    const std::vector<ScreenShareDemo::Dimensions> presses = {{1280, 720}, {960, 540}, {2550, 1440}, {1920, 1080}};
    for (const auto& expected : presses) {
        EXPECT_EQ(demo->ChangeResolution(), expected);
        EXPECT_EQ(demo->EncoderConfiguration().Width, expected.first);
        EXPECT_EQ(demo->EncoderConfiguration().Height, expected.second);
        EXPECT_EQ(demo->EncoderConfiguration().FrameRate, 15);
    }
    // The resolution is the one the fourth press left. The other lines have their values for a
    // prototype that never joined.
    EXPECT_EQ(demo->Status(), "IsRoom:False\nChannel:\nUId:0\nRsl:1920X1080");
}

TEST_F(FirstPersonSharePrototypeTest, TheKeyComesFromTheConfigFileElseFromTheFallbackAndIsNeverLogged) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
        // When false, the TOKEN field gets a stale text, so a join can only have used the key in
        // the file.
        bool fallbackValid;
        bool joins;
    };
    const std::string valid = Token("owner");
    // A missing and an empty file both lead to the fallback. A key in the file wins over the
    // field, and its trailing newline does no harm. A wrong key in the file also wins, so the
    // valid fallback does not rescue that join.
    const std::vector<Case> cases = {
        {"no file", [] {}, true, true},
        {"an empty file", [this] { WriteConfig(""); }, true, true},
        {"a key in the file", [this, valid] { WriteConfig(valid + "\n"); }, false, true},
        {"a wrong key in the file", [this] { WriteConfig("not-a-key"); }, true, false},
    };
    for (const Case& c : cases) {
        // Clears what the case before wrote; removing a file that does not exist is no error here.
        std::filesystem::remove(engine::Application::persistentDataPath() + "/" + ScreenShareDemo::CONFIG_FILE);
        c.prepare();
        // Logged searches everything collected so far, so an error line of an earlier case would
        // end the wait below too soon.
        m_Log.clear();
        const auto demo = Start(c.fallbackValid ? valid : std::string("stale"));
        demo->JoinChannel(vendor::RtcClientRole::Broadcaster);
        // Waits for either outcome, so the case that is refused does not have to use up the whole
        // time limit.
        EXPECT_EQ(FramesUntil([&] { return demo->InRoom() || Logged("OnSDKError"); }), true) << c.name;
        EXPECT_EQ(demo->InRoom(), c.joins) << c.name;
        EXPECT_TRUE(Logged("LoadConfigData try persistant path: ")) << c.name;
        EXPECT_FALSE(Logged(valid)) << c.name << ": the key stays out of the log";
        if (c.joins) {
            EXPECT_EQ(demo->ChannelName(), kChannel);
            EXPECT_NE(demo->Uid(), 0u);
            demo->LeaveChannel();
            EXPECT_TRUE(FramesUntil([&] { return !demo->InRoom(); })) << c.name;
        }
        // A prototype left alive would go on running in the frames of the next case.
        engine::Object::DestroyImmediate(demo->sceneObject());
    }
}

TEST_F(FirstPersonSharePrototypeTest, AGuestSeesTheSharedWindowAndGetsAViewThatGoesWhenItLeaves) {
    const auto demo = Start(Token("owner"));
    demo->JoinChannel(vendor::RtcClientRole::Broadcaster);
    ASSERT_TRUE(FramesUntil([&] { return demo->InRoom(); }));
    const auto window = Window();
    ASSERT_TRUE(window->GetContentTexture());
    demo->ShareWebApp(window);

    vendor::RtcEngineContext context;
    context.AppId = kAppId;
    context.RelayPort = m_Relay.GetPort();
    vendor::RtcEngine guest(context);
    bool guestIn = false;
    vendor::RtcEventHandler handler;
    handler.OnJoinChannelSuccess = [&](const std::string&, std::uint32_t, int) { guestIn = true; };
    guest.SetEventHandler(handler);
    guest.SetClientRole(vendor::RtcClientRole::Audience);
    ASSERT_EQ(guest.JoinChannelWithUserAccount(Token("guest"), kChannel, "guest"), 0);
    std::vector<std::uint8_t> picture;
    int width = 0, height = 0;
    // The guest is a bare engine without a component, so its events are polled by hand, while the
    // frames of FramesUntil drive the prototype. The picture is asked for only after the guest's
    // own join, under the uid of the sharing side.
    ASSERT_TRUE(FramesUntil([&] {
        guest.Poll();
        return guestIn && guest.GetRemoteVideoFrame(demo->Uid(), picture, width, height);
    }));
    // The picture has the size of the window, not the 1920 by 1080 that the prototype applies at
    // its start.
    EXPECT_EQ(width, 64);
    EXPECT_EQ(height, 48);
    // The guest sends no picture; its joining alone is enough for a view.
    ASSERT_TRUE(FramesUntil([&] { return demo->RemoteViews().size() == 1; }));
    EXPECT_TRUE(demo->RemoteViews().begin()->second);
    EXPECT_TRUE(Logged("OnUserJoined uid: $"));

    guest.LeaveChannel();
    EXPECT_TRUE(FramesUntil([&] { return demo->RemoteViews().empty(); }));
    EXPECT_TRUE(Logged("OnUserOffLine uid: $"));
    demo->OnWebAppClose(window);
}

TEST_F(FirstPersonSharePrototypeTest, OneFrameIsPushedEachFrameAndClosingTheWindowStopsThemAndDropsTheTextures) {
    const auto demo = Start(Token("owner"));
    // The name is appended without a slash, unlike that of the config file.
    const std::string saved = engine::Application::persistentDataPath() + ScreenShareDemo::SAVED_FRAME;
    const auto window = Window();
    demo->ShareWebApp(window);
    for (int frame = 0; frame < 100; ++frame) Frame();
    // A routine a frame, each pushing every frame, would have pushed thousands by now.
    EXPECT_GE(demo->FrameCounter(), 99);
    // The range allows one frame for the sharing to get going. If every frame added a routine that
    // pushes each frame, 100 frames would give 1 + 2 + ... + 100 = 5050 pushes.
    EXPECT_LE(demo->FrameCounter(), 100);
    ASSERT_TRUE(demo->ShareTexture());
    EXPECT_EQ(demo->ShareTexture()->width(), 64);
    ASSERT_TRUE(demo->ShareRenderTexture());
    ASSERT_TRUE(std::filesystem::exists(saved)) << "the first frame is saved";
    std::ifstream png(saved, std::ios::binary);
    char magic[4] = {};
    png.read(magic, 4);
    // A PNG file starts with a byte that is not a letter, followed by the letters PNG, so the
    // comparison skips the first byte.
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");

    demo->OnWebAppClose(window);
    // No frame runs between closing and this check, so the textures have to be dropped inside the
    // call.
    EXPECT_FALSE(demo->ShareTexture());
    EXPECT_FALSE(demo->ShareRenderTexture());
    const int pushed = demo->FrameCounter();
    for (int frame = 0; frame < 10; ++frame) Frame();
    EXPECT_EQ(demo->FrameCounter(), pushed);

    // Another window makes new textures and saves its first frame again.
    std::filesystem::remove(saved);
    const auto other = Window();
    demo->ShareWebApp(other);
    Frame();
    Frame();
    // The counter carries on from the first window; had it begun again, two frames could not
    // exceed the earlier count.
    EXPECT_GT(demo->FrameCounter(), pushed);
    EXPECT_TRUE(demo->ShareTexture());
    EXPECT_TRUE(std::filesystem::exists(saved));
}

TEST_F(FirstPersonSharePrototypeTest, TheButtonPanelFlipsOnlyOnASuccessfulResponse) {
    const auto view = engine::SceneObject::Create("View")->AddComponent<FPSShareView>();
    // The rows run on one view and build on each other: a failed response keeps the state, false
    // at first and true later, and a successful one flips it.
    for (const auto& [result, inRoom] : {std::pair{false, false}, std::pair{true, true}, std::pair{false, true}, std::pair{true, false}}) {
        view->OnButtonResponse(result);
        EXPECT_EQ(view->InRoom(), inRoom) << result;
    }
}

// Without agora_config.txt and a TOKEN, the key is one the shipped loopback services sign for the
// channel and the signed-in account, got as the share feature gets its keys.
class FirstPersonSharePrototypeServicesTest : public sharetest::ShareServicesFixture {
protected:
    void SetUp() override {
        // The base goes first because the relay port is read from its vendor services. A leftover
        // config file would supply a key and keep the services from being asked.
        ShareServicesFixture::SetUp();
        AgoraEngine::SetRelay("127.0.0.1", m_Vendor.RtcPort());
        std::filesystem::remove(engine::Application::persistentDataPath() + "/" + ScreenShareDemo::CONFIG_FILE);
    }
    void TearDown() override {
        // The test clears the reference after each case, so this only acts when a failed assertion
        // ended it midway.
        if (m_Demo) engine::Object::DestroyImmediate(m_Demo->sceneObject());
        ShareServicesFixture::TearDown();
    }
    static std::int64_t Now() {
        return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    }
    engine::Ref<ScreenShareDemo> m_Demo;
};

TEST_F(FirstPersonSharePrototypeServicesTest, WithoutAKeyTheServicesSignOneForTheSignedInAccountAndItIsNeverLogged) {
    struct Case {
        const char* name;
        const char* userId;   // the signed-in account; empty: none
        const char* channel;  // the sign-in server signs for ten letters only
        bool joins;
        const char* logged;
    };
    // The channel fpssharing has ten letters and gets a key. The name fps-share has nine
    // characters, one of them a hyphen, so the server refuses it although the account is the same.
    const std::vector<Case> cases = {
        {"nobody signed in", "", "fpssharing", false, "No key: agora_config.txt is missing and no account is signed in"},
        {"signed in", "zv-10001", "fpssharing", true, "onJoinChannelSuccess channelName: fpssharing"},
        {"a channel the server refuses", "zv-10001", "fps-share", false, "No key: the services signed none for channel fps-share"},
    };
    for (const Case& c : cases) {
        SetRow(SharedSettings::k_Auth0UserId, c.userId);
        // The account has to show in the settings before the join, or the key would be asked for
        // as the previous user.
        ASSERT_TRUE(Until([&] { return SharedSettings::Auth0UserId() == c.userId; })) << c.name;
        // The first join starts the account manager itself; later ones follow the change of account.
        if (AccountManager::Instance().accountState() != AccountState::None) AccountManager::Instance().OnUserChanged();
        // Taken before the join, so that the second in which the key is signed lies between this
        // and the later reading.
        const std::int64_t before = Now();
        m_Demo = engine::SceneObject::Create("ScreenShareDemo")->AddComponent<ScreenShareDemo>();
        m_Demo->APP_ID = sharetest::kSoundAppId;
        m_Demo->CHANNEL_NAME = c.channel;
        Host().RunFrames(1);
        m_Demo->JoinChannel(vendor::RtcClientRole::Broadcaster);
        m_Demo->JoinChannel(vendor::RtcClientRole::Broadcaster);  // a second press while the key is asked for
        EXPECT_TRUE(Until([&] { return LinesWith(c.logged) > 0; })) << c.name;
        EXPECT_EQ(m_Demo->InRoom(), c.joins) << c.name;
        EXPECT_EQ(LinesWith("JoinChannel ret: 0, Broadcaster"), c.joins ? 1 : 0) << c.name << ": one join for two presses";
        if (c.joins) {
            EXPECT_EQ(m_Demo->ChannelName(), c.channel);
            EXPECT_NE(m_Demo->Uid(), 0u);
            // The relay admitted it as the account the key was signed for.
            EXPECT_EQ(m_Vendor.Rtc().QueryChannel(sharetest::kSoundAppId, c.channel).Accounts,
                      std::vector<std::string>{c.userId});
            const std::int64_t after = Now();
            // The test never sees the key, so it signs one for every second in which the services
            // may have done so and searches the log for each. With readings of 100 and 102 it
            // tries 100 to 103, the last as a margin. This relies on equal fields and expiry
            // giving an equal key.
            for (std::int64_t at = before; at <= after + 1; ++at) {
                const std::string key = m_Vendor.Signer().Sign(
                    RtcRelay::TokenFields(sharetest::kSoundAppId, c.channel, c.userId), at + s_ChannelTokenSeconds);
                EXPECT_EQ(LinesWith(key), 0) << c.name << ": the key stays out of the log";
            }
            m_Demo->LeaveChannel();
            EXPECT_TRUE(Until([&] { return !m_Demo->InRoom(); })) << c.name;
        }
        engine::Object::DestroyImmediate(m_Demo->sceneObject());
        // Keeps TearDown from destroying the object a second time.
        m_Demo = nullptr;
        // The checks count lines per case; the join line of the second case would otherwise break
        // the zero expected in the third.
        Log().Clear();
    }
}

}  // namespace
}  // namespace dirudu
