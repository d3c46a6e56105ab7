/*
 * Follows the third observer's signals from their JSON text up to the notifications and panel
 * changes they cause. A signal is a record written as text into a wrapper with its id, and that
 * wrapper is again text inside a share record. Tests send signals through the messaging service or
 * hand them straight to the share proxy; IMCommand on the observer's facade then unpacks them and
 * raises a notification, changes the status panel or just logs. The listener and the panel here
 * only write down what reaches them, so the checks compare lists. Facades, the panel hook and the
 * share flag are static state, which the fixture sets up and takes down around each test.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/share/ThirdObserverModule.h"
#include "apps/share/engine/AgoraEngine.h"
#include "apps/share/observer/IMCommand.h"
#include "apps/share/observer/StatusPanel.h"
#include "apps/share/observer/ThirdObserverAction.h"
#include "apps/share/observer/ThirdObserverProxy.h"
#include "apps/share/observer/ThirdObserverSignals.h"
#include "apps/share/signals/IMMessageData.h"
#include "apps/share/signals/ShareIMProxy.h"
#include "apps/share/tests/ShareServicesFixture.h"
#include "framework/account/AccountManager.h"
#include "framework/modules/FacadeRefer.h"
#include "mvc/Facade.h"
#include "mvc/Mediator.h"
#include "mvc/Notification.h"

namespace dirudu::sharetest {
namespace {

using namespace dirudu::observer;

TEST(ThirdObserverSignalRecords, RecordsAreWrittenInFieldOrderAndReadBack) {
    InviteRequestMessage invite{"k1", "zv-10002", "Observer", "1700000000"};
    CreateRoomRequestMessage room{"k1", true, false};
    CreateRoomResponseMessage answer{"k1", "abcdefghij", true, 2};
    // The aspect must be written as 1.7777778, the short form of the float. Widened to double
    // first, it would come out with more digits, such as 1.7777777910232544, and the text
    // comparison would fail.
    CreateCameraRequestMessage camera{"k1", 60.0f, 1.7777778f};
    struct Case {
        std::string json;
        std::string expected;
    };
    // The texts are compared letter for letter, so key order counts. A plain nlohmann::json object
    // sorts its keys and would put aggree before sessionKey: equal once parsed, but a failure
    // here. The last case shows the wrapper escaping the quotes of the record it carries.
    for (const Case& c : {
             Case{invite.ToJson(), R"({"sessionKey":"k1","userId":"zv-10002","userName":"Observer","inviteTime":"1700000000"})"},
             Case{InviteResponseMessage{"k1", false}.ToJson(), R"({"sessionKey":"k1","aggree":false})"},
             Case{room.ToJson(), R"({"sessionKey":"k1","enableAudio":true,"useGlassesBlender":false})"},
             Case{answer.ToJson(), R"({"sessionKey":"k1","channelName":"abcdefghij","success":true,"environment":2})"},
             Case{camera.ToJson(), R"({"sessionKey":"k1","fov":60.0,"aspect":1.7777778})"},
             Case{CreateCameraResponseMessage{"k1", true}.ToJson(), R"({"sessionKey":"k1","success":true})"},
             Case{StopRecordRequestMessage{"k1"}.ToJson(), R"({"sessionKey":"k1"})"},
             Case{StartSaveRecordMessage{"k1"}.ToJson(), R"({"sessionKey":"k1"})"},
             Case{IMWrapMessage{8, R"({"sessionKey":"k1"})"}.ToJson(), R"({"msgId":8,"content":"{\"sessionKey\":\"k1\"}"})"},
         })
        EXPECT_EQ(c.json, c.expected);

    const std::optional<InviteRequestMessage> inviteBack = InviteRequestMessage::FromJson(invite.ToJson());
    // ASSERT rather than EXPECT, because the lines after it dereference the optional and an empty
    // one must end the test here.
    ASSERT_TRUE(inviteBack);
    EXPECT_EQ(inviteBack->userName, "Observer");
    EXPECT_EQ(inviteBack->inviteTime, "1700000000");
    const std::optional<CreateRoomResponseMessage> answerBack = CreateRoomResponseMessage::FromJson(answer.ToJson());
    ASSERT_TRUE(answerBack);
    EXPECT_EQ(answerBack->channelName, "abcdefghij");
    EXPECT_EQ(answerBack->environment, 2);
    const std::optional<CreateCameraRequestMessage> cameraBack = CreateCameraRequestMessage::FromJson(camera.ToJson());
    ASSERT_TRUE(cameraBack);
    // Exact equality is fair for this float, as its short text form reads back to the very same
    // value.
    EXPECT_EQ(cameraBack->aspect, 1.7777778f);
    // Missing keys keep their defaults.
    const std::optional<CreateRoomRequestMessage> partial = CreateRoomRequestMessage::FromJson(R"({"enableAudio":true})");
    ASSERT_TRUE(partial);
    EXPECT_TRUE(partial->enableAudio);
    EXPECT_FALSE(partial->useGlassesBlender);
    EXPECT_EQ(partial->sessionKey, "");
}

// One field of the wrong type makes the whole record unreadable instead of leaving that field at
// its default. The wrapper's id takes 0 to 65535: a careless narrowing to 16 bits would turn -1
// into 65535 and 65536 into 0, and 1.5 would be cut to 1, each of them looking like a real id.
// Content has to be text, so a nested object is turned down as well.
TEST(ThirdObserverSignalRecords, MistypedOrOutOfRangeFieldsReadAsNone) {
    for (const char* text : {R"({"msgId":-1,"content":""})", R"({"msgId":65536,"content":""})", R"({"msgId":"8"})",
                             R"({"msgId":1.5})", R"({"msgId":8,"content":{"sessionKey":"k1"}})", R"([8,"x"])", "not json", ""})
        EXPECT_FALSE(IMWrapMessage::FromJson(text)) << text;
    // The largest id still reads; with 65536 refused above, this fixes the upper bound from both
    // sides.
    EXPECT_TRUE(IMWrapMessage::FromJson(R"({"msgId":65535,"content":""})"));
    EXPECT_FALSE(InviteResponseMessage::FromJson(R"({"sessionKey":"k1","aggree":"true"})"));
    EXPECT_FALSE(InviteRequestMessage::FromJson(R"({"sessionKey":"k1","inviteTime":1700000000})"));
    // nlohmann::json by itself converts true to 1 when asked for an int, so this holds only if the
    // field's type is tested before it is read.
    EXPECT_FALSE(CreateRoomResponseMessage::FromJson(R"({"environment":true})"));
}

TEST(ThirdObserverSignalRecords, ASignalNestsItsRecordAsTextInTheWrapperInTheShareRecord) {
    // Each nesting escapes the quotes once more. A quote of the innermost record is \" in the
    // wrapper's text and \\\" in the share record, so a reader has to parse three times, from the
    // outside in.
    EXPECT_EQ(ThirdObserverSignalText(IMMessageID::IMID_STOP, StopRecordRequestMessage{"k1"}.ToJson()),
              R"({"msgShareType":0,"msgId":30003,"msgBody":"{\"msgId\":8,\"content\":\"{\\\"sessionKey\\\":\\\"k1\\\"}\"}"})");
}

// Every notification of the observer's facade, with its body text and type.
class ObserverListener : public mvc::Mediator {
public:
    struct Seen {
        std::string name;
        std::string body;
        std::string type;
        // Lets whole vectors of Seen be compared, so a missing, extra or reordered notice fails as
        // well as a wrong one.
        bool operator==(const Seen&) const = default;
    };
    ObserverListener() : mvc::Mediator("ObserverListener") {}
    // The facade passes a mediator just the notifications it lists. An empty Notices therefore
    // means that none of these four was sent; Command_IMMessage, which carries the raw signal on
    // the same facade, does not show up in it.
    std::vector<std::string> ListNotificationInterests() const override {
        return {ThirdObserverCommand::Command_InviteRequest, ThirdObserverCommand::Command_CreateRoomRequest,
                ThirdObserverCommand::Command_CreateCameraRequest, ThirdObserverCommand::Command_Stop};
    }
    void HandleNotification(const mvc::Notification& notification) override {
        // BodyAs gives a pointer that may be null. The marker text then makes a body that is not a
        // string appear as a plain mismatch in the comparison instead of a crash.
        const std::string* body = notification.BodyAs<std::string>();
        Notices.push_back({notification.Name(), body ? *body : "<no text>", notification.Type()});
    }
    std::vector<Seen> Notices;
};

// Keeps the whole sequence of states, not just the last, so a state set twice or a passing wrong
// one is noticed.
class RecordingPanel : public IStatusPanel {
public:
    void UpdateReadyState() override { States.push_back("ready"); }
    void UpdateConnectingState() override { States.push_back("connected"); }
    void UpdateRecordState() override { States.push_back("recording"); }
    std::vector<std::string> States;
};

// The wearer signed in with the share signals on the share facade and the signal command on the
// observer's facade; the observer is another signed-in user of the messaging service.
class ThirdObserverSignalsTest : public ShareServicesFixture {
protected:
    void SetUp() override {
        ShareServicesFixture::SetUp();
        // The port comes from the fixture's own service, so the base SetUp runs first; the engine
        // component is created after this and starts with the relay already set.
        AgoraEngine::SetRelay("127.0.0.1", m_Vendor.RtcPort());
        AccountManager::Instance().Init();
        m_Share = engine::SceneObject::Create("AgoraEngine")->AddComponent<AgoraEngine>();
        Host().RunFrames(1);
        ASSERT_TRUE(Until([&] { return m_Share->InitStep() == ShareInitStep::Finish; }));
        // The receiving proxy sits on the share facade while the command and the listener sit on
        // the observer's. Every signal in these tests has to cross from one to the other.
        FacadeRefer::ScreenShareFacade()->RegisterProxy(m_Proxy);
        std::shared_ptr<mvc::Facade> observer = mvc::Facade::GetInstance(ThirdObserverCommand::FacadeName);
        observer->RegisterCommand<IMCommand>(ThirdObserverCommand::Command_IMMessage);
        observer->RegisterMediator(m_Listener);
        // The panel is looked up anew through this function, so a test can flip m_PanelShown
        // midway. It captures the fixture, which is why TearDown must take it back before the
        // fixture is gone.
        StatusPanel::SetShow([this] { return m_PanelShown ? &m_Panel : nullptr; });
    }
    void TearDown() override {
        StatusPanel::SetShow(nullptr);
        // One test sets this static flag; left true, it would change how signal 7 is treated in
        // the next one.
        ThirdObserverModule::InShareTaking = false;
        mvc::Facade::RemoveCore(ThirdObserverCommand::FacadeName);
        mvc::Facade::RemoveCore("ScreenShareModule");
        // GoogleTest runs TearDown even when an ASSERT in SetUp failed, so the engine may not have
        // been created.
        if (m_Share) engine::Object::DestroyImmediate(m_Share->sceneObject());
        ShareServicesFixture::TearDown();
    }

    // A share record 30003 from the sender around a wrapper of the id and content.
    static vendor::ImMessage ObserverSignal(const std::string& sender, std::uint16_t id, const std::string& content) {
        vendor::ImMessage message;
        message.Sender = sender;
        message.ConvId = sender;
        // The id is a plain number cast to the enum, which lets a test send ids that lead to no
        // notification, such as 0 and 9.
        message.Elems.push_back({vendor::ImElemType::Text, ThirdObserverSignalText(static_cast<IMMessageID>(id), content)});
        return message;
    }
    static vendor::ImMessage ShareRecord(const std::string& sender, const std::string& body) {
        vendor::ImMessage message;
        message.Sender = sender;
        message.ConvId = sender;
        // The body goes in as given, without a wrapper built around it, so it can be empty or
        // broken at the level that ObserverSignal always writes correctly.
        message.Elems.push_back({vendor::ImElemType::Text, IMMessageData{0, IMCustomMessageType::ThirdShareMsgChannel, body}.ToJson()});
        return message;
    }

    engine::Ref<AgoraEngine> m_Share;
    // Shared with the facade, so a test can call the receive callback itself and check the result
    // on the next line, with no polling.
    std::shared_ptr<ShareIMProxy> m_Proxy = std::make_shared<ShareIMProxy>();
    std::shared_ptr<ObserverListener> m_Listener = std::make_shared<ObserverListener>();
    RecordingPanel m_Panel;
    bool m_PanelShown = true;
};

// Drives the sending side through the messaging service to a second signed-in user, then unpacks
// what arrives layer by layer.
TEST_F(ThirdObserverSignalsTest, TheWearersAnswersReachTheObserverAsNestedRecords) {
    std::vector<vendor::ImMessage> received;
    auto observer = SignedInPeer(kFriendToken, kFriendId, received);
    ThirdObserverAction::AnswerInvite(kFriendId, "k1", false);
    EXPECT_TRUE(m_Panel.States.empty()) << "a refusal shows no panel";
    ThirdObserverAction::AnswerInvite(kFriendId, "k1", true);
    EXPECT_EQ(m_Panel.States, std::vector<std::string>{"ready"});
    ThirdObserverAction::AnswerCreateRoom(kFriendId, "k1", true, "abcdefghij", 2);
    ThirdObserverAction::StopRecording(kFriendId, "k1");
    // Delivery takes time and the observer's client gets its messages only when polled, hence the
    // poll inside the wait. Waiting for at least four and asserting the exact count afterwards
    // also catches a surplus message that has arrived by then.
    ASSERT_TRUE(Until([&] {
        observer->Poll();
        return received.size() >= 4;
    }));
    EXPECT_EQ(LinesWith("[AnswerInvite] False"), 1);
    EXPECT_EQ(LinesWith("[AnswerInvite] True"), 1);
    EXPECT_EQ(LinesWith("[AnswerCreateRoom] True"), 1);

    struct Expected {
        std::uint16_t id;
        nlohmann::json content;
    };
    // Listed in sending order and compared by index: the refusal and the acceptance share id 2 and
    // differ in aggree alone, so swapping them would fail.
    const std::vector<Expected> expected = {
        {2, {{"sessionKey", "k1"}, {"aggree", false}}},
        {2, {{"sessionKey", "k1"}, {"aggree", true}}},
        {4, {{"sessionKey", "k1"}, {"channelName", "abcdefghij"}, {"success", true}, {"environment", 2}}},
        {8, {{"sessionKey", "k1"}}},
    };
    ASSERT_EQ(received.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(received[i].Elems.size(), 1u);
        const std::optional<IMMessageData> record = IMMessageData::FromJson(received[i].Elems[0].Text);
        ASSERT_TRUE(record) << i;
        EXPECT_EQ(record->msgShareType, 0);
        EXPECT_EQ(record->msgId, IMCustomMessageType::ThirdShareMsgChannel);
        const std::optional<IMWrapMessage> wrap = IMWrapMessage::FromJson(record->msgBody);
        ASSERT_TRUE(wrap) << record->msgBody;
        EXPECT_EQ(wrap->msgId, expected[i].id) << i;
        // Compared as parsed JSON, so key order is of no matter here; the record tests already
        // hold it fixed.
        EXPECT_EQ(nlohmann::json::parse(wrap->content), expected[i].content) << i;
    }
}

TEST_F(ThirdObserverSignalsTest, ASignalFromTheObserverBecomesItsNotificationWithTheSender) {
    std::vector<vendor::ImMessage> received;
    auto observer = SignedInPeer(kFriendToken, kFriendId, received);
    const std::string stop = StopRecordRequestMessage{"k1"}.ToJson();
    vendor::ImMessage message;
    // Sender is left unset on purpose of the check below: the notification's type must still be
    // kFriendId, the account the peer signed in with.
    message.ConvType = vendor::ImConvType::C2C;
    message.Elems.push_back({vendor::ImElemType::Text, ThirdObserverSignalText(IMMessageID::IMID_STOP, stop)});
    std::string msgId;
    observer->MsgSendNewMsg("zv-10001", vendor::ImConvType::C2C, message, &msgId, nullptr);
    ASSERT_TRUE(Until([&] {
        observer->Poll();
        return !m_Listener->Notices.empty();
    }));
    EXPECT_EQ(m_Listener->Notices,
              (std::vector<ObserverListener::Seen>{{ThirdObserverCommand::Command_Stop, stop, kFriendId}}));
}

TEST_F(ThirdObserverSignalsTest, EachSignalIdReachesItsOwnNotificationOrNone) {
    // The invitation names the same user as the sender used below; with another id the command
    // would refuse it and case 1 would see no notice.
    const std::string invite = InviteRequestMessage{"k1", "zv-obs", "Observer", ""}.ToJson();
    const std::string room = CreateRoomRequestMessage{"k1", true, true}.ToJson();
    const std::string camera = CreateCameraRequestMessage{"k1", 60.0f, 1.5f}.ToJson();
    const std::string stop = StopRecordRequestMessage{"k1"}.ToJson();
    using Seen = ObserverListener::Seen;
    struct Case {
        std::uint16_t id;
        std::string content;
        std::vector<Seen> notices;
    };
    // A notice carries the unwrapped record as its body, not the wrapper, and the sender's id as
    // its type. Ids 2, 4 and 6 are answers, which travel the other way, so receiving one raises
    // nothing here.
    const std::vector<Case> cases = {
        {1, invite, {{ThirdObserverCommand::Command_InviteRequest, invite, "zv-obs"}}},
        {2, InviteResponseMessage{"k1", true}.ToJson(), {}},
        {3, room, {{ThirdObserverCommand::Command_CreateRoomRequest, room, "zv-obs"}}},
        {4, CreateRoomResponseMessage{"k1", "abcdefghij", true, 0}.ToJson(), {}},
        // No command takes it: it reaches listeners only.
        {5, camera, {{ThirdObserverCommand::Command_CreateCameraRequest, camera, "zv-obs"}}},
        {6, CreateCameraResponseMessage{"k1", true}.ToJson(), {}},
        {7, StartSaveRecordMessage{"k1"}.ToJson(), {}},
        {8, stop, {{ThirdObserverCommand::Command_Stop, stop, "zv-obs"}}},
        {9, stop, {}},
        {0, stop, {}},
    };
    for (const Case& c : cases) {
        // Notices and log are emptied for each case, so the count of one below belongs to this
        // signal alone.
        m_Listener->Notices.clear();
        Log().Clear();
        m_Proxy->RecvNewMsgCallbackHandle(ObserverSignal("zv-obs", c.id, c.content));
        EXPECT_EQ(m_Listener->Notices, c.notices) << c.id;
        // Shows that the command ran even for ids without a notice; otherwise an empty list could
        // just as well mean that the signal was lost on the way.
        EXPECT_EQ(LinesWith("[IMCommand] Execute {\"msgId\":" + std::to_string(c.id)), 1) << c.id;
    }
    EXPECT_TRUE(m_Panel.States.empty()) << "signal 7 outside an accepted session leaves the panel alone";

    // While the wearer takes part, the session's observer turns the panel to recording, if it can
    // be shown; another user's signal 7 changes nothing.
    auto session = std::make_shared<ThirdObserverProxy>();
    session->UpdateSessionData("k1", "zv-obs", "Observer");
    mvc::Facade::GetInstance(ThirdObserverCommand::FacadeName)->RegisterProxy(session);
    ThirdObserverModule::InShareTaking = true;
    m_Proxy->RecvNewMsgCallbackHandle(ObserverSignal("zv-other", 7, StartSaveRecordMessage{"k1"}.ToJson()));
    EXPECT_TRUE(m_Panel.States.empty());
    m_Proxy->RecvNewMsgCallbackHandle(ObserverSignal("zv-obs", 7, StartSaveRecordMessage{"k1"}.ToJson()));
    EXPECT_EQ(m_Panel.States, std::vector<std::string>{"recording"});
    // From here the show function returns null. The signal must end without a call through that
    // pointer, and the list keeps its single entry from the step before.
    m_PanelShown = false;
    m_Proxy->RecvNewMsgCallbackHandle(ObserverSignal("zv-obs", 7, "not even read"));
    EXPECT_EQ(m_Panel.States, std::vector<std::string>{"recording"});
}

TEST_F(ThirdObserverSignalsTest, BrokenSignalsAreLoggedAndReachNoCommand) {
    // An empty body never reaches the command.
    m_Proxy->RecvNewMsgCallbackHandle(ShareRecord("zv-obs", ""));
    // The empty body is dropped before the command, which would otherwise have logged a line of
    // its own.
    EXPECT_EQ(LinesWith("[IMCommand]"), 0);

    struct Case {
        vendor::ImMessage message;
        std::string logged;
    };
    // The cases go inwards: a body that is no JSON, a wrapper whose id is text, a good wrapper
    // around a broken record, and readable invitations whose user is not the sender. An empty user
    // id counts as a mismatch too, and leaves two spaces in the expected line where the name would
    // stand.
    const std::vector<Case> cases = {
        {ShareRecord("zv-obs", "no json"), "[IMCommand] not an observer signal: no json"},
        {ShareRecord("zv-obs", R"({"msgId":"1","content":"{}"})"), "[IMCommand] not an observer signal"},
        {ObserverSignal("zv-obs", 1, "{broken"), "[IMCommand] not an invitation: {broken"},
        // An invitation naming another user than its sender would send the answer elsewhere.
        {ObserverSignal("zv-obs", 1, InviteRequestMessage{"k1", "zv-other", "Other", ""}.ToJson()),
         "[IMCommand] refused an invitation naming zv-other sent by zv-obs"},
        {ObserverSignal("zv-obs", 1, InviteRequestMessage{"k1", "", "Nobody", ""}.ToJson()),
         "[IMCommand] refused an invitation naming  sent by zv-obs"},
    };
    for (const Case& c : cases) {
        Log().Clear();
        m_Proxy->RecvNewMsgCallbackHandle(c.message);
        EXPECT_EQ(LinesWith(c.logged), 1) << c.logged;
    }
    EXPECT_TRUE(m_Listener->Notices.empty());

    // The command takes only its own notification, and only text.
    std::shared_ptr<mvc::Facade> facade = mvc::Facade::GetInstance(ThirdObserverCommand::FacadeName);
    // The facade would not route Command_Stop to this command, so it is built by hand and tied to
    // the facade by name before Execute. The body is a valid wrapper, which leaves the
    // notification's name as the only reason to ignore it.
    IMCommand command;
    command.InitializeNotifier(ThirdObserverCommand::FacadeName);
    Log().Clear();
    command.Execute(mvc::Notification(ThirdObserverCommand::Command_Stop, IMWrapMessage{8, "{}"}.ToJson(), "zv-obs"));
    EXPECT_EQ(LinesWith("[IMCommand]"), 0);
    Log().Clear();
    // This one goes through the facade with the int 8 as its body, so the command finds no string
    // and logs that instead of reading on.
    facade->SendNotification(ThirdObserverCommand::Command_IMMessage, 8, "zv-obs");
    EXPECT_EQ(LinesWith("[IMCommand] the signal has no text"), 1);
    EXPECT_TRUE(m_Listener->Notices.empty());
}

}  // namespace
}  // namespace dirudu::sharetest
