/*
 * Drives the wearer's side of an observer session from invitation to stop, then the panels' time
 * texts and the renderer on its own. In the session tests signals enter either from a running peer
 * over local services or straight through Receive, and the results are read from the proxy, the
 * pop-up, the status panel and the share engine. The peer and the guests advance only when a test
 * steps or polls them, so waits do that alongside the frames. Much of the state is static, which
 * is why tests and TearDown put flags and listeners back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/dirudu-observer/ObserverPeer.h"
#include "apps/share/ThirdObserverModule.h"
#include "apps/share/engine/AgoraEngine.h"
#include "apps/share/observer/AgoraVideoReceiver.h"
#include "apps/share/observer/InvitePopup.h"
#include "apps/share/observer/PhotonConnection.h"
#include "apps/share/observer/ThirdObserverMessages.h"
#include "apps/share/observer/ObserverTemplates.h"
#include "apps/share/observer/ServerPlayer.h"
#include "apps/share/observer/StatusUI.h"
#include "apps/share/observer/ThirdObserverCommands.h"
#include "apps/share/observer/ThirdObserverMediator.h"
#include "apps/share/observer/ThirdObserverProxy.h"
#include "apps/share/observer/ThirdObserverSignals.h"
#include "apps/share/observer/ThirdShareMsgBox.h"
#include "apps/share/signals/IMMessageData.h"
#include "apps/share/signals/ShareData.h"
#include "apps/share/signals/ShareIMProxy.h"
#include "apps/share/signals/ShareIMSDK.h"
#include "apps/share/tests/ShareServicesFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Text.h"
#include "framework/account/AccountManager.h"
#include "framework/applist/persistence/PersistenceDataProxy.h"
#include "framework/events/EventCenter.h"
#include "framework/settings/Constant.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/modules/ModuleManager.h"
#include "framework/uikit/LocalizedText.h"
#include "imaging/ImageCodec.h"
#include "mvc/Facade.h"
#include "sdk/core/threading/MainThreadDispather.h"
#include "sdk/input/ARInteractiveItem.h"
#include "vendor/rtc/RtcEngine.h"
#include "engine/ui/controls/Button.h"

namespace dirudu::sharetest {
namespace {

using namespace dirudu::observer;

// The wearer signed in with the share module's signals and the observer module loaded; the
// observer phone is the stand-in peer, signed in as the friend's account.
class ThirdObserverSessionTest : public ShareServicesFixture {
protected:
    void SetUp() override {
        ShareServicesFixture::SetUp();
        // The observer's picture is drawn for real.
        ASSERT_TRUE(engine::RenderSystem::Configure({engine::RendererType::Headless, 64, 64}));
        // The relay and room addresses are static settings, set before the engine component and
        // the observer module exist so that both start out with the fixture's ports.
        AgoraEngine::SetRelay("127.0.0.1", m_Vendor.RtcPort());
        CreateRoomCommand::SetRoomService(m_Vendor.RoomAppId(), "127.0.0.1:" + std::to_string(m_Vendor.RoomPort()));
        AccountManager::Instance().Init();
        MainThreadDispather::Initialize();
        ObserverTemplates::Register();
        // Texts come back as their key in angle brackets, so tview_connecting reads
        // "<tview_connecting>" and the checks depend on no translation.
        LocalizedText::Register([](const std::string& key) { return "<" + key + ">"; });
        m_Share = engine::SceneObject::Create("AgoraEngine")->AddComponent<AgoraEngine>();
        Host().RunFrames(1);
        // Initialisation runs on over several frames. Tests join channels straight away, so they
        // may start only after the last step.
        ASSERT_TRUE(Until([&] { return m_Share->InitStep() == ShareInitStep::Finish; }));
        // The facade gets the same proxy object that Receive calls, so injected signals and the
        // module's own traffic meet in one place.
        FacadeRefer::ScreenShareFacade()->RegisterProxy(m_IMProxy);
        ASSERT_TRUE(ModuleManager::Instance()->LoadModule<ThirdObserverModule>());
        // The wearer's head at the origin, looking along +z.
        engine::Ref<engine::SceneObject> head = engine::SceneObject::Create("Head");
        head->SetTag("MainCamera");
        head->AddComponent<engine::Camera>();
    }
    // Also runs when an assertion in SetUp stopped it early, hence the null checks. The peer goes
    // first, while the services it talks to are still up; the base fixture goes last.
    // InShareTaking and the facade cores outlive a test object and would otherwise carry over into
    // the next test.
    void TearDown() override {
        m_Peer.reset();
        LocalizedText::Register(nullptr);
        if (ModuleManager::Instance()) ModuleManager::Instance()->UnloadModule<ThirdObserverModule>();
        ThirdObserverModule::InShareTaking = false;
        mvc::Facade::RemoveCore(ThirdObserverCommand::FacadeName);
        mvc::Facade::RemoveCore("ScreenShareModule");
        if (m_Share) engine::Object::DestroyImmediate(m_Share->sceneObject());
        ShareServicesFixture::TearDown();
    }

    ObserverPeerOptions PeerOptions() {
        ObserverPeerOptions options;
        options.ServicesUrl = m_Http.GetBaseUrl();
        options.AccountToken = kFriendToken;
        options.UserId = kFriendId;
        options.WearerUserId = "zv-10001";
        options.ImAppId = 1400000001;
        options.ImPort = m_Vendor.ImPort();
        options.SoundAppId = kSoundAppId;
        options.RtcPort = m_Vendor.RtcPort();
        options.RoomAppId = m_Vendor.RoomAppId();
        options.RoomNameServer = "127.0.0.1:" + std::to_string(m_Vendor.RoomPort());
        options.WorkFolder = m_Folder / "observer";
        options.PictureFolder = m_Folder / "pictures";
        // In front of the wearer, two metres away, looking back at it.
        options.FirstViewer = ObserverPose::FacingFrom({0, 0, 2}, {0, 0, 0});
        // The orbit holds just the first pose, so the viewer stands still and the cube keeps its
        // place in each picture.
        options.Orbit = {options.FirstViewer};
        return options;
    }
    void StartPeer(ObserverPeerOptions options) {
        m_Peer = std::make_unique<ObserverPeer>(std::move(options));
        std::string error;
        ASSERT_TRUE(m_Peer->Start(error)) << error;
    }
    // Steps the peer before each look at the condition, so both ends of the session advance
    // together. A plain Until leaves the peer standing.
    bool UntilPeer(const std::function<bool()>& condition, int maxFrames = 900) {
        return Until([&] {
            if (m_Peer) m_Peer->Step();
            return condition();
        }, maxFrames);
    }
    std::shared_ptr<ThirdObserverProxy> Proxy() { return ThirdObserverProxy::Find(); }
    // A missing panel reads as a text of its own, so a comparison fails with a readable message
    // instead of dereferencing null.
    std::string StatusText() {
        engine::Ref<StatusUI> panel = StatusUI::Current();
        return panel && panel->statusText ? panel->statusText->text() : std::string("<no panel>");
    }
    // A signal as the messaging service hands it over, from the sender.
    void Receive(const std::string& sender, IMMessageID id, const std::string& content) {
        // The message skips the network and is handled within the call, so a test can look for the
        // pop-up on the next line. Sender and conversation are the same id.
        vendor::ImMessage message;
        message.Sender = sender;
        message.ConvId = sender;
        message.Elems.push_back({vendor::ImElemType::Text, ThirdObserverSignalText(id, content)});
        m_IMProxy->RecvNewMsgCallbackHandle(message);
    }
    // The age is in seconds and is taken off the server's time: 61 gives an invitation sent 61 s
    // ago, -30 one dated 30 s ahead.
    std::string Invitation(const std::string& key, std::int64_t age, const std::string& user = "zv-obs") {
        return InviteRequestMessage{key, user, "Observer", std::to_string(ShareIMSDK::Instance().ServerTime() - age)}.ToJson();
    }

    engine::Ref<AgoraEngine> m_Share;
    std::shared_ptr<ShareIMProxy> m_IMProxy = std::make_shared<ShareIMProxy>();
    std::unique_ptr<ObserverPeer> m_Peer;
};

// A cube of one colour at the point, drawn unlit.
void PlaceCube(const engine::Vector3& at, const engine::Color& colour) {
    // Without lighting the material's colour reaches the picture unshaded, which the fixed
    // thresholds in RedHalves rely on.
    engine::Ref<engine::SceneObject> cube = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Cube);
    cube->transform()->SetPosition(at);
    cube->transform()->SetLocalScale(engine::Vector3::one * 0.4f);
    engine::Ref<engine::Material> material = engine::Object::New<engine::Material>(engine::Shader::Find("Unlit/Color"));
    material->SetColor(colour);
    cube->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
}

// Pixels of the picture's left and right halves that are mostly red.
std::pair<int, int> RedHalves(const std::vector<std::uint8_t>& rgba, int width, int height) {
    // The bounds are loose because the picture has been streamed and need not hold pure red. The
    // middle column counts as right: at width 1920, x = 959 is left and x = 960 is right.
    int left = 0, right = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
            if (rgba[i] > 150 && rgba[i + 1] < 80 && rgba[i + 2] < 80) (x < width / 2 ? left : right)++;
        }
    return {left, right};
}

TEST_F(ThirdObserverSessionTest, AnInvitedWearerIsFilmedFromTheObserversSideUntilTheObserverStops) {
    // On the wearer's right: from the observer facing the wearer, it is on the picture's left.
    PlaceCube(engine::Vector3(0.5f, 0.0f, 1.0f), engine::Color::red);
    ObserverPeerOptions options = PeerOptions();
    // Holds the recording signal back for 90 steps, which leaves time to see the connected text
    // before the panel changes to recording.
    options.RecordAfterSteps = 90;
    StartPeer(options);

    ASSERT_TRUE(UntilPeer([] { return static_cast<bool>(InvitePopup::Current()); }));
    engine::Ref<InvitePopup> popup = InvitePopup::Current();
    EXPECT_EQ(popup->SessionKey(), m_Peer->SessionKey());
    EXPECT_NE(popup->descText->text().find("\"Observer\""), std::string::npos);
    // The click is handled at once: the flag, the remote user and the connecting text are checked
    // with no frame in between.
    popup->agreeBtn->Click();
    EXPECT_TRUE(ThirdObserverModule::InShareTaking);
    EXPECT_EQ(Proxy()->RemoteUserId(), kFriendId);
    EXPECT_EQ(StatusText(), LocalizedText::GetText("tview_connecting"));

    ASSERT_TRUE(UntilPeer([&] { return m_Peer->CurrentStage() == ObserverPeer::Stage::InRoom; }, 1800)) << m_Peer->Failure();
    // The observer has had two signals by now, in this order. The second, 4, is the answer to its
    // room request.
    EXPECT_EQ(m_Peer->Signals(), (std::vector<int>{2, 4}));
    EXPECT_EQ(m_Peer->ChannelName(), m_Share->ChannelName());
    EXPECT_EQ(m_Peer->Environment(), CreateRoomCommand::GetRoomEnvironment());
    EXPECT_EQ(StatusText(), LocalizedText::GetText("tview_connected"));
    // This reference is kept beyond the session on purpose, so that the test can ask the player
    // for its camera after the stop.
    std::shared_ptr<ServerPlayer> player = Proxy()->GetServerPlayer();
    ASSERT_TRUE(player);

    // The camera parameters make the camera; the pictures come back to the observer.
    ASSERT_TRUE(UntilPeer([&] { return m_Peer->Pictures().size() >= 2; }, 1800));
    ASSERT_TRUE(player->Camera());
    EXPECT_EQ(player->RenderTexture()->width(), 1920);
    EXPECT_EQ(player->RenderTexture()->height(), 1080);
    EXPECT_FLOAT_EQ(player->Camera()->fieldOfView(), 60.0f);
    EXPECT_NEAR(player->Camera()->transform()->position().z, 2.0f, 0.02f);
    // Decodes the newest picture, which was taken after the camera had at least one earlier
    // picture to settle.
    const std::optional<imaging::Image> picture = imaging::ImageCodec::Decode(
        [&] {
            std::ifstream in(m_Peer->Pictures().back(), std::ios::binary);
            return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
        }());
    ASSERT_TRUE(picture);
    const auto [left, right] = RedHalves(picture->pixels, picture->width, picture->height);
    EXPECT_GT(left, 500) << "the cube on the wearer's right is on the observer's left";
    // Less than a twentieth may fall on the other side: with 1000 red pixels on the left, at most
    // 49 on the right. A mirrored picture would swap the two counts and fail.
    EXPECT_LT(right, left / 20);
    int green = 0;
    for (std::size_t i = 0; i < picture->pixels.size(); i += 4)
        if (picture->pixels[i + 1] > 200 && picture->pixels[i] < 80) ++green;
    EXPECT_EQ(green, 0) << "the wearer's status panel stays out of the observer's picture";

    // Signal 7 turns the panel to recording.
    ASSERT_TRUE(UntilPeer([&] { return StatusText() == LocalizedText::GetText("tview_recording"); }));

    // The peer is not stepped from here on, so the wearer's side has to end the session on the
    // stop alone.
    m_Peer->Stop();
    ASSERT_TRUE(Until([&] { return !Proxy()->IsInSession(); }));
    EXPECT_FALSE(StatusUI::Current());
    EXPECT_FALSE(ThirdObserverModule::InShareTaking);
    EXPECT_FALSE(player->Camera()) << "the renderer is gone";
    EXPECT_FALSE(Proxy()->Connection());
    // Leaving the channel finishes later than the session does, so this is waited for and not
    // checked at once.
    EXPECT_TRUE(Until([&] { return !m_Share->InRoom(); }));
    EXPECT_EQ(m_Share->VideoShareProvider(), nullptr);
    EXPECT_EQ(LinesWith("[StopCommand] the observer session stopped"), 1);
}

// The time left is 60 s minus the invitation's age, by the server's clock. Age 61 is dropped on
// arrival, age 60 opens with 0 s left and goes at the first tick, and age -30 opens with 90 s.
TEST_F(ThirdObserverSessionTest, InvitationsCountDownFromTheirAgeAndWaitForARunningSession) {
    using Id = IMMessageID;
    Receive("zv-obs", Id::IMID_INVITE_REQUEST, Invitation("k61", 61));
    EXPECT_FALSE(InvitePopup::Current()) << "older than 60 s: dropped";

    Receive("zv-obs", Id::IMID_INVITE_REQUEST, Invitation("k60", 60));
    ASSERT_TRUE(InvitePopup::Current());
    Host().RunFrames(2);
    EXPECT_FALSE(InvitePopup::Current()) << "60 s old: expired at its first tick";

    Receive("zv-obs", Id::IMID_INVITE_REQUEST, Invitation("k-30", -30));
    ASSERT_TRUE(InvitePopup::Current());
    Host().RunFrames(2);
    // The first tick has already taken one second: 90 - 1 = 89 s, shown as 1 minute and 29
    // seconds.
    EXPECT_EQ(InvitePopup::Current()->timeTxt->text(), "(01:29)") << "30 s ahead: 90 s to go";
    InvitePopup::Close();

    // While a session runs invitations wait; a stop naming a waiting one removes only it.
    Proxy()->UpdateSessionData("k1", "zv-obs", "Observer");
    Receive("zv-obs", Id::IMID_INVITE_REQUEST, Invitation("q1", 0));
    Receive("zv-obs", Id::IMID_INVITE_REQUEST, Invitation("q2", 0));
    // An offer comes a frame after its cause, so the absence of a pop-up means something only once
    // frames have run.
    Host().RunFrames(2);
    EXPECT_FALSE(InvitePopup::Current());
    // The key decides what a stop ends. q2 is a waiting invitation and not the running k1, so the
    // queue shrinks from two to one and the session stays.
    Receive("zv-obs", Id::IMID_STOP, StopRecordRequestMessage{"q2"}.ToJson());
    EXPECT_EQ(Proxy()->CachedInvitationCount(), 1u);
    EXPECT_TRUE(Proxy()->IsInSession());
    Host().RunFrames(2);
    EXPECT_FALSE(InvitePopup::Current()) << "the session goes on, nothing is offered";

    // The stop offers the oldest waiting one a frame later.
    ThirdObserverModule::GetFacade()->SendNotification(ThirdObserverCommand::Command_Stop);
    EXPECT_FALSE(Proxy()->IsInSession());
    // The session ends within the notification, but the next offer must not appear until a frame
    // has run.
    EXPECT_FALSE(InvitePopup::Current());
    Host().RunFrames(2);
    ASSERT_TRUE(InvitePopup::Current());
    EXPECT_EQ(InvitePopup::Current()->SessionKey(), "q1");
}

TEST_F(ThirdObserverSessionTest, RoomRequestsOfAnotherKeyOrUserGetNoAnswerAndAFailedRoomEndsTheSession) {
    std::vector<vendor::ImMessage> received;
    auto observer = SignedInPeer(kFriendToken, kFriendId, received);
    // Puts the session in place directly, without invitation or pop-up. The key k1 and the
    // friend's id are what room requests are checked against.
    Proxy()->UpdateSessionData("k1", kFriendId, "Friend");
    ThirdObserverModule::InShareTaking = true;
    // Each of these two requests has one thing wrong: first the right user with another key, then
    // the right key from another user.
    Receive(kFriendId, IMMessageID::IMID_CREATEROOM_REQUEST, CreateRoomRequestMessage{"other", false, false}.ToJson());
    Receive("zv-intruder", IMMessageID::IMID_CREATEROOM_REQUEST, CreateRoomRequestMessage{"k1", false, false}.ToJson());
    Host().RunFrames(10);
    EXPECT_EQ(LinesWith("[AnswerCreateRoom]"), 0);
    EXPECT_EQ(LinesWith("[CreateRoomCommand] refused a room request of zv-intruder"), 1);
    EXPECT_FALSE(m_Share->InRoom());

    // A room service that refuses the wearer: the observer hears of it and the session is over.
    CreateRoomCommand::SetRoomService("not-the-room-app", "127.0.0.1:" + std::to_string(m_Vendor.RoomPort()));
    // The first flag asks for recorded audio. It is kept even though the room fails, as the
    // EnableRecordAudio check below shows.
    Receive(kFriendId, IMMessageID::IMID_CREATEROOM_REQUEST, CreateRoomRequestMessage{"k1", true, false}.ToJson());
    ASSERT_TRUE(Until([&] {
        observer->Poll();
        return !received.empty();
    }, 1200));
    // The signal is nested JSON: the message text holds a record, its msgBody holds a wrapper with
    // the id, and the wrapper's content holds the answer itself. Each layer is asserted before the
    // next is opened.
    const std::optional<IMMessageData> record = IMMessageData::FromJson(received.back().Elems.at(0).Text);
    ASSERT_TRUE(record);
    const std::optional<IMWrapMessage> wrap = IMWrapMessage::FromJson(record->msgBody);
    ASSERT_TRUE(wrap);
    EXPECT_EQ(wrap->msgId, 4);
    const std::optional<CreateRoomResponseMessage> answer = CreateRoomResponseMessage::FromJson(wrap->content);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->success);
    EXPECT_EQ(answer->sessionKey, "k1");
    EXPECT_TRUE(Proxy()->EnableRecordAudio());
    EXPECT_FALSE(Proxy()->IsInSession()) << "no session is left to queue later invitations behind";
    EXPECT_FALSE(ThirdObserverModule::InShareTaking);
    EXPECT_TRUE(Until([&] { return !m_Share->InRoom(); }));
    Receive(kFriendId, IMMessageID::IMID_INVITE_REQUEST, Invitation("k2", 0, kFriendId));
    // No frame runs between the invitation and this check, so an invitation that was queued
    // instead of offered would fail here.
    EXPECT_TRUE(InvitePopup::Current()) << "the next invitation is offered at once";
}

TEST_F(ThirdObserverSessionTest, TheObserversPictureIsReceivedIntoOneTextureResizedInPlace) {
    // Empty until the callback runs, which keeps "no answer yet" apart from "refused".
    std::optional<bool> joined;
    m_Share->JoinChannelThirdObserver(false, true, [&](bool ok) { joined = ok; });
    ASSERT_TRUE(Until([&] { return joined.has_value(); }));
    ASSERT_TRUE(*joined);
    vendor::RtcEngineContext context;
    context.AppId = kSoundAppId;
    context.RelayPort = m_Vendor.RtcPort();
    // A second engine in the same process plays the observer's phone. It joins over the same relay
    // with the friend's token, and it needs its own Poll for its events to arrive.
    vendor::RtcEngine guest(context);
    std::uint32_t guestUid = 0;
    vendor::RtcEventHandler events;
    events.OnJoinChannelSuccess = [&](const std::string&, std::uint32_t uid, int) { guestUid = uid; };
    guest.SetEventHandler(events);
    guest.EnableVideo();
    // Lets the test supply the frames itself through PushVideoFrame, with sizes of its choosing.
    guest.SetExternalVideoSource(true);
    std::optional<std::string> token;
    AgoraServer::Instance().GetAgoraJoinChannelToken(kFriendToken, m_Share->ChannelName(),
                                                     [&](const std::string&, const std::string& t) { token = t; });
    ASSERT_TRUE(Until([&] { return token.has_value(); }));
    ASSERT_EQ(guest.JoinChannelWithUserAccount(*token, m_Share->ChannelName(), kFriendId), 0);
    ASSERT_TRUE(Until([&] {
        guest.Poll();
        return guestUid != 0;
    }));

    // The mediator makes the receiver for a joining user of a blender session, and a second
    // user's receiver replaces the first, whose buffer goes with it.
    Proxy()->UpdateSessionData("k1", kFriendId, "Friend");
    Proxy()->SetUseGlassesBlender(true);
    auto mediator = ThirdObserverModule::GetFacade()->RetrieveMediator<ThirdObserverMediator>(ThirdObserverMediator::NAME);
    // The event is raised by hand, and 4242 belongs to nobody in the channel. It only has to
    // produce a receiver that the guest's can replace.
    m_Share->OnChannelUserJoinEvent.Invoke(4242, nullptr, false, false);
    const std::shared_ptr<AgoraVideoReceiver> first = mediator->RemoteVideoReceiver();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->BufferSize(), AgoraVideoReceiver::kBufferSize);
    m_Share->OnChannelUserJoinEvent.Invoke(guestUid, nullptr, false, false);
    const std::shared_ptr<AgoraVideoReceiver> receiver = mediator->RemoteVideoReceiver();
    ASSERT_NE(receiver, first);
    // Holding on to the first receiver makes its emptied buffer visible; otherwise the object
    // could vanish with the replacement.
    EXPECT_EQ(first->BufferSize(), 0u);
    EXPECT_EQ(receiver->Uid(), guestUid);

    std::int64_t now = 1000;
    // The receiver reads the test's own time through a reference, so its ticks depend on how far
    // now is moved and not on the speed of the machine.
    receiver->SetClock([&] { return now; });
    std::vector<engine::Texture2D*> raised;
    receiver->ListenReceiveTexture([&](const engine::Ref<engine::Texture2D>& texture) { raised.push_back(texture.Get()); });
    // Sends a frame, waits until it has arrived, then moves the clock 30 ms and runs one frame for
    // the receiver to take it. Arrival is recognised by size alone, so each push needs a size
    // unlike the last; with an equal one the wait would end on the old frame.
    const auto push = [&](int width, int height) {
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4, 200);
        ASSERT_EQ(guest.PushVideoFrame(rgba.data(), width, height), 0);
        std::vector<std::uint8_t> seen;
        int w = 0, h = 0;
        ASSERT_TRUE(Until([&] {
            guest.Poll();
            return m_Share->RtcEngine()->GetRemoteVideoFrame(guestUid, seen, w, h) && w == width && h == height;
        }));
        now += 30;
        Host().RunFrames(1);
    };
    push(640, 360);
    ASSERT_EQ(raised.size(), 1u);
    engine::Texture2D* texture = raised.back();
    EXPECT_EQ(receiver->GetTexture()->width(), 640);
    now += 10;
    Host().RunFrames(1);
    EXPECT_EQ(raised.size(), 1u) << "the same size raises nothing";
    push(1280, 720);
    ASSERT_EQ(raised.size(), 2u);
    EXPECT_EQ(raised.back(), texture) << "resized in place";
    EXPECT_EQ(receiver->GetTexture()->width(), 1280);
    // Larger than the one 1920 x 1080 buffer: refused, the texture keeps the last frame.
    push(4000, 3000);
    // 4000 x 3000 is 12,000,000 pixels against the buffer's 2,073,600. The size before it, 1280 x
    // 720, stays on show and listeners hear nothing.
    EXPECT_EQ(raised.size(), 2u);
    EXPECT_EQ(receiver->GetTexture()->width(), 1280);
    EXPECT_GE(LinesWith("[AgoraVideoReceiver] refused a frame of 4000 x 3000"), 1);

    // Disabled, the texture goes at the next tick.
    receiver->SetEnable(false);
    // Moves the clock as far as push does, so that a tick falls within the next frame.
    now += 30;
    Host().RunFrames(1);
    EXPECT_FALSE(receiver->GetTexture());
    // A user leaving ends the receiver.
    m_Share->OnChangeUserLeaveEvent.Invoke(guestUid, false);
    EXPECT_FALSE(mediator->RemoteVideoReceiver());
    guest.LeaveChannel();
}

TEST_F(ThirdObserverSessionTest, TheBreakButtonTellsTheObserverAndTheMessageBoxAcceptEndsARecordingFirst) {
    std::vector<vendor::ImMessage> received;
    auto observer = SignedInPeer(kFriendToken, kFriendId, received);
    Proxy()->UpdateSessionData("k1", kFriendId, "Friend");
    ThirdObserverModule::InShareTaking = true;
    engine::Ref<StatusUI> panel = StatusUI::Show();
    ASSERT_TRUE(panel);
    // While connecting, the panel offers the break button and hides the stop button.
    panel->UpdateConnectingState();
    EXPECT_TRUE(panel->breakBtn->sceneObject()->activeSelf());
    EXPECT_FALSE(panel->stopBtn->sceneObject()->activeSelf());
    Host().RunFrames(1);
    panel->breakBtn->onClick().Invoke();
    // The wearer's side is over as soon as the button is pressed, whether or not the observer has
    // heard. The message, id 8, takes the network and is polled for below.
    EXPECT_FALSE(Proxy()->IsInSession());
    EXPECT_FALSE(StatusUI::Current());
    EXPECT_FALSE(ThirdObserverModule::InShareTaking);
    ASSERT_TRUE(Until([&] {
        observer->Poll();
        return !received.empty();
    }));
    const std::optional<IMMessageData> record = IMMessageData::FromJson(received.back().Elems.at(0).Text);
    ASSERT_TRUE(record);
    EXPECT_EQ(IMWrapMessage::FromJson(record->msgBody)->msgId, 8);

    // The inbox's accept runs the pop-up's steps: a running recording is finished first.
    int finishes = 0;
    engine::Ref<EventCenter> bus = EventCenter::Instance();
    // Kept in a variable because removing the listener at the end takes this same handler.
    const EventCenter::Handler onFinish([&](const std::any&, const EventCenter::Args&) { ++finishes; });
    bus->AddEventListener(Constant::Event_VideoRecordModule_FinishRecordVideo_MR, onFinish);
    // Makes it look as if a recording is running. Accepting then has to raise the finish event
    // once before it takes up session k2.
    PersistenceDataProxy::isRecordingVideo = true;
    auto shareData = std::make_shared<ShareData>();
    shareData->shareType = ShareType::ThirdObserver;
    shareData->ChangeShareState(ShareDataState::NotHandle);
    engine::Ref<ThirdShareMsgBox> box = engine::SceneObject::Create("Box")->AddComponent<ThirdShareMsgBox>();
    box->SetData(shareData, InviteRequestMessage{"k2", kFriendId, "Friend", ""});
    box->OnAcceptClick();
    // No recorder is at work here to clear the static flag in answer to the event, so the test
    // clears it.
    PersistenceDataProxy::isRecordingVideo = false;
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(PersistenceDataProxy::isRecordingDialog);
    EXPECT_TRUE(ThirdObserverModule::InShareTaking);
    EXPECT_EQ(Proxy()->SessionKey(), "k2");
    EXPECT_EQ(shareData->shareState, ShareDataState::Accept);
    // 200 frames cover the 2.8 s if each counts for at least 14 ms.
    Host().RunFrames(200);
    EXPECT_FALSE(PersistenceDataProxy::isRecordingDialog) << "the notice is over after 2.8 s";
    // The handler writes to the local counter by reference, and the event centre outlives this
    // test, so it must be removed before the counter goes.
    bus->RemoveEventListener(Constant::Event_VideoRecordModule_FinishRecordVideo_MR, onFinish);
}

TEST(ThirdObserverPanels, TimesAndAgesReadAsThePanelsShowThem) {
    struct Case {
        int seconds;
        const char* recording;
    };
    // Minutes never roll over into hours: 3599 s is 59:59 and 3600 s is 60:00.
    for (const Case& c : {Case{0, "00:00"}, Case{59, "00:59"}, Case{60, "01:00"}, Case{3599, "59:59"}, Case{3600, "60:00"}})
        EXPECT_EQ(StatusUI::RecordingTimeText(c.seconds), c.recording) << c.seconds;
    struct Age {
        std::int64_t seconds;
        const char* text;
    };
    // The largest whole unit is shown and the rest cut off, so 90 s is one minute. An age below
    // zero, from a sender whose clock is ahead, reads as 0 seconds.
    for (const Age& a : {Age{-5, "0秒"}, Age{59, "59秒"}, Age{90, "1分钟"}, Age{7200, "2小时"}, Age{2 * 86400, "2天"}})
        EXPECT_EQ(ThirdShareMsgBox::AgeText(a.seconds), a.text) << a.seconds;
}

// The room link as the renderer sees it: only what it sends is kept.
class RecordingLink : public IConnection {
public:
    bool Connect(std::function<void(bool)>) override { return true; }
    void CreateRoom(const std::string&, std::function<void(bool, const std::string&)>) override {}
    void JoinRoom(const std::string&, std::function<void(bool)>) override {}
    void LeaveRoom() override {}
    // Keeps only the id, so the message may be gone once the call returns. It reports success, as
    // a working link would.
    bool SendMessage(const IBaseMessage& message) override {
        sent.push_back(message.ID());
        return true;
    }
    void Disconnect() override {}
    void Dispose() override {}
    std::vector<int> sent;
};

// The renderer on its own, driven with messages as the room link hands them over.
class ServerPlayerTest : public testing::SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        Start(false);
        engine::Ref<engine::SceneObject> head = engine::SceneObject::Create("Head");
        head->SetTag("MainCamera");
        head->AddComponent<engine::Camera>();
        m_Head = head->transform();
        // The player is tied to this user id. Send uses it by default, and a test passes another
        // sender to show that such messages are ignored.
        m_Player = ServerPlayer::Create(m_Link, "zv-obs");
    }
    void TearDown() override {
        // A test may have called Destroy already, so the player has to bear a second call.
        if (m_Player) m_Player->Destroy();
        m_Player.reset();
        SettingsFixture::TearDown();
    }
    // A message takes effect in a later frame, so tests run frames between sending and checking.
    void Send(std::shared_ptr<IBaseMessage> message, const std::string& sender = "zv-obs") { m_Player->ProcessNetMsg(message, sender); }
    static engine::Pose At(float x, float y, float z, float yawDegrees) {
        return {engine::Vector3(x, y, z), engine::Quaternion::Euler(0, yawDegrees, 0)};
    }
    void ExpectCameraAt(const engine::Pose& pose) {
        const engine::Ref<engine::Transform> camera = m_Player->Camera()->transform();
        EXPECT_LT((camera->position() - pose.position).Magnitude(), 1e-3f);
        EXPECT_GT(std::abs(engine::Quaternion::Dot(camera->rotation(), pose.rotation)), 0.9999f);
    }

    std::shared_ptr<RecordingLink> m_Link = std::make_shared<RecordingLink>();
    std::shared_ptr<ServerPlayer> m_Player;
    engine::Ref<engine::Transform> m_Head;
};

// Sizes are limited by side and by area: 4000 x 3000 has both sides in range, but its 12,000,000
// pixels exceed the 8,294,400 of 3840 x 2160.
TEST_F(ServerPlayerTest, TheFirstParametersSizeTheTextureTheWiderWayRoundAndLaterOnesOnlyTheFieldOfView) {
    // A side outside 1…4096, more than a 4K frame's pixels or a field of view outside (0, 180):
    // refused, no camera.
    for (const auto& [fov, width, height] : std::vector<std::tuple<float, int, int>>{
             {60.0f, 4000, 3000}, {60.0f, 5000, 1000}, {60.0f, 0, 1080}, {0.0f, 1920, 1080}, {180.0f, 1920, 1080},
             {60.0f, 1920, -1}})
        EXPECT_FALSE(m_Player->ChangeThirdViewCamera(fov, 1.0f, width, height)) << width << "x" << height << " " << fov;
    EXPECT_FALSE(m_Player->Camera());
    EXPECT_FALSE(m_Player->CopyShareVideo(engine::Object::New<engine::RenderTexture>(64, 64, 0)));

    // Sent as portrait, 1080 x 1920; the texture still comes out with the longer side as its
    // width.
    Send(std::make_shared<SyncCameraParameterMessage>(60.0f, 1.7777778f, 1080, 1920));
    Host().RunFrames(1);
    ASSERT_TRUE(m_Player->Camera());
    EXPECT_EQ(m_Player->RenderTexture()->width(), 1920);
    EXPECT_EQ(m_Player->RenderTexture()->height(), 1080);
    EXPECT_FLOAT_EQ(m_Player->Camera()->aspect(), 1920.0f / 1080.0f);
    // The mask has every bit but 18 set, so objects on layer 18 are left out of the observer's
    // picture.
    EXPECT_EQ(m_Player->Camera()->cullingMask(), static_cast<int>(0xFFFBFFFFu));
    EXPECT_EQ(m_Player->Camera()->backgroundColor(), engine::Color(0, 0, 0, 0));
    EXPECT_FALSE(m_Player->Camera()->enabled()) << "renders only when asked";
    EXPECT_EQ(m_Player->Camera()->sceneObject()->name().rfind("Camera_", 0), 0u);

    // Both sets arrive before the same frame. The first changes the field of view to 45 but not
    // the texture, and the refused second must not undo it.
    Send(std::make_shared<SyncCameraParameterMessage>(45.0f, 1.0f, 720, 720));
    Send(std::make_shared<SyncCameraParameterMessage>(50.0f, 1.0f, 4000, 3000));
    Host().RunFrames(1);
    EXPECT_FLOAT_EQ(m_Player->Camera()->fieldOfView(), 45.0f) << "the oversized set changes nothing";
    EXPECT_EQ(m_Player->RenderTexture()->width(), 1920);

    EXPECT_TRUE(m_Player->CopyShareVideo(engine::Object::New<engine::RenderTexture>(64, 64, 0)));
    m_Player->StopSession();
    // The only message the player has sent so far is the stop, id 6.
    EXPECT_EQ(m_Link->sent, std::vector<int>{6});
    m_Player->Destroy();
    EXPECT_FALSE(m_Player->Camera());
    EXPECT_FALSE(m_Player->CopyShareVideo(engine::Object::New<engine::RenderTexture>(64, 64, 0)));
}

TEST_F(ServerPlayerTest, PosesMoveTheCameraOverAFifthOfASecondToTheNewestOne) {
    // A pose before the camera waits for it.
    Send(std::make_shared<SyncOnlyViewerPoseMessage>(At(1, 0, 2, 180)));
    Host().RunFrames(1);
    Send(std::make_shared<SyncCameraParameterMessage>(60.0f, 1.7777778f, 1920, 1080));
    // Twenty frames outlast the 0.2 s move if each counts for at least 10 ms, so the camera has
    // arrived when it is checked.
    Host().RunFrames(20);
    ExpectCameraAt(At(1, 0, 2, 180));
    EXPECT_EQ(m_Player->ThirdSpaceToFirstSpace(), engine::Pose::identity) << "viewer poses alone keep the identity";

    // Two in one frame: the camera goes to the second.
    Send(std::make_shared<SyncOnlyViewerPoseMessage>(At(-1, 0, 2, 150)));
    Send(std::make_shared<SyncOnlyViewerPoseMessage>(At(0, 1, 3, 200)));
    Host().RunFrames(3);
    // Three frames are well short of the move's end. The camera started about 1.73 from the
    // target, so a remaining distance above 0.05 tells easing from a jump.
    const engine::Vector3 halfway = m_Player->Camera()->transform()->position();
    EXPECT_GT((halfway - engine::Vector3(0, 1, 3)).Magnitude(), 0.05f) << "eased, not jumped";
    Host().RunFrames(20);
    ExpectCameraAt(At(0, 1, 3, 200));

    // Another player's poses change nothing.
    Send(std::make_shared<SyncOnlyViewerPoseMessage>(At(5, 5, 5, 0)), "zv-intruder");
    // Runs long enough for a whole move, so a pose wrongly accepted would have carried the camera
    // away by now.
    Host().RunFrames(20);
    ExpectCameraAt(At(0, 1, 3, 200));

    // A target pose equal to the head at that moment gives the identity transform; another
    // head carries the observer's space along.
    m_Head->SetPositionAndRotation(engine::Vector3(0, 1.5f, 0), engine::Quaternion::Euler(0, 90, 0));
    // Copied from the transform, so the target pose sent below matches the head exactly and the
    // resulting transform has nothing to correct.
    const engine::Pose head(m_Head->position(), m_Head->rotation());
    Send(std::make_shared<SyncViewerAndTargetPoseMessage>(At(0, 0, 2, 180), head));
    Host().RunFrames(1);
    EXPECT_LT((m_Player->ThirdSpaceToFirstSpace().position - engine::Vector3::zero).Magnitude(), 1e-4f);
    Send(std::make_shared<SyncViewerAndTargetPoseMessage>(At(0, 0, 2, 180), engine::Pose::identity));
    Host().RunFrames(20);
    // With the target at the observer's origin, its space is placed at the head. The viewer at (0,
    // 0, 2) is turned by 90 degrees to (2, 0, 0) and raised by the head's 1.5, which gives (2,
    // 1.5, 0).
    ExpectCameraAt(At(0, 0, 2, 180).GetTransformedBy(head));
}

}  // namespace
}  // namespace dirudu::sharetest
