/*
 * Checks the wrapper around the messaging client: sending, telling a backlog from live messages,
 * and behaviour without a receiver or a usable app id. A recording proxy stands where the wrapper
 * looks for the signal layer, and a second client signed in as the friend acts as the other end.
 * Sends and receipts are asynchronous, so the tests wait with Until and poll the friend's client
 * themselves. Sign-in needs the token and the user id set first, then Init, then Login.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "apps/share/engine/AgoraEngine.h"
#include "apps/share/signals/ShareIMSDK.h"
#include "apps/share/tests/ShareServicesFixture.h"
#include "mvc/Facade.h"
#include "mvc/Proxy.h"

namespace dirudu::sharetest {
namespace {

// The signal layer as the wrapper sees it: takes the backlog's messages and records every call.
class RecordingReceiver : public mvc::Proxy, public IShareIMReceiver {
public:
    // The wrapper finds its receiver in the facade by this name; under another name messages would
    // be dropped.
    RecordingReceiver() : mvc::Proxy("ShareIMProxy") {}
    // The text of the message picks the outcome: "throws" raises an exception, "not mergeable"
    // returns false so that the wrapper handles the message singly, and other texts count as
    // merged. The call is recorded first, so a throwing message still shows in the list.
    bool CombineRecvMsg(const vendor::ImMessage& message) override {
        Calls.push_back("combine " + Text(message));
        if (Text(message) == "throws") throw std::runtime_error("broken record");
        return Text(message) != "not mergeable";
    }
    void RecvNewMsgCallbackHandle(const vendor::ImMessage& message) override {
        Calls.push_back("handle " + Text(message));
    }
    void DelayInviteMessage() override { Calls.push_back("hand over"); }
    static std::string Text(const vendor::ImMessage& message) { return message.Elems.empty() ? "" : message.Elems[0].Text; }

    std::vector<std::string> Calls;
};

std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

class ShareIMSDKTest : public ShareServicesFixture {
protected:
    void TearDown() override {
        // Takes the recording proxy out with its facade, so the next test starts without a
        // receiver.
        mvc::Facade::RemoveCore("ScreenShareModule");
        ShareServicesFixture::TearDown();
    }
    // Signs in as zv-10001 the way the readiness chain does, without an engine.
    void SignIn() {
        AgoraEngine::AccessToken = Phone().Account().Token();
        AgoraEngine::LoginUserId = "zv-10001";
        ShareIMSDK::Init();
        ShareIMSDK::Login();
        // Waits for a login line with whatever code and then checks for code 0, so a refused login
        // fails at once and not after the whole wait.
        ASSERT_TRUE(Until([&] { return LinesWith("[share] IM Login code=") > 0; }));
        ASSERT_EQ(LinesWith("[share] IM Login code=0,"), 1);
    }
    void Send(vendor::ImClient& from, const std::string& to, const std::string& text) {
        vendor::ImMessage message;
        message.ConvId = to;
        message.Elems.push_back({vendor::ImElemType::Text, text});
        std::optional<int> code;
        from.MsgSendNewMsg(to, vendor::ImConvType::C2C, message, nullptr,
                           [&](int c, const std::string&, const std::string&, const std::string&) { code = c; });
        // The client delivers its answers while it is polled; without the Poll the code would
        // never arrive.
        ASSERT_TRUE(Until([&] {
            from.Poll();
            return code.has_value();
        }));
        ASSERT_EQ(code, vendor::kImOk);
    }
};

TEST_F(ShareIMSDKTest, SendsReachThePeerAndOnlyASentMessageReachesTheCallback) {
    std::vector<vendor::ImMessage> received;
    auto peer = SignedInPeer(kFriendToken, kFriendId, received);
    SignIn();
    EXPECT_EQ(ShareIMSDK::appId, 1400000001);

    std::vector<std::string> answered;
    // The body is JSON inside a JSON string, as signals travel. Its channel name is a word that
    // the log check below can search for.
    const std::string record = R"({"msgShareType":20001,"msgId":10001,"msgBody":"{\"channelName\":\"secretroom\"}"})";
    ShareIMSDK::MsgSendNewMsg(kFriendId, record, [&](const std::string& convId, const vendor::ImMessage& sent) {
        answered.push_back(convId + " " + sent.Sender + " " + RecordingReceiver::Text(sent));
    });
    // To a user the server does not know: a failure, logged with its code, and no callback.
    ShareIMSDK::MsgSendNewMsg("zv-nobody", record, [&](const std::string& convId, const vendor::ImMessage&) {
        answered.push_back("failed " + convId);
    });
    // Waits for both outcomes, the friend's receipt and the logged failure, so a wrong callback
    // for the unknown user would have had its chance to run.
    ASSERT_TRUE(Until([&] {
        peer->Poll();
        return !received.empty() && LinesWith("[share] send message to zv-nobody failed code=") == 1;
    }));
    // One entry, made of the conversation, the sender and the text, shows that the failed send
    // called nothing.
    EXPECT_EQ(answered, std::vector<std::string>{"zv-10002 zv-10001 " + record});
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].Sender, "zv-10001");
    // The wrapper adds this to the message itself; the caller passed only the text.
    EXPECT_EQ(received[0].CloudCustomData, "IM local custom data");
    EXPECT_EQ(RecordingReceiver::Text(received[0]), record);
    // The bodies carry channel names: they stay out of the log.
    EXPECT_EQ(LinesWith("secretroom"), 0);
    EXPECT_EQ(LinesWith("[share] conv_id=zv-10002,msgId="), 1);
}

TEST_F(ShareIMSDKTest, TheOfflineBacklogIsMergedUntilTheFirstLiveMessage) {
    auto receiver = std::make_shared<RecordingReceiver>();
    mvc::Facade::GetInstance("ScreenShareModule")->RegisterProxy(receiver);
    // Two hours ago the friend sent three messages while this user was away.
    const std::int64_t past = Now() - 7200;
    // The server's clock is put back by 7200 s while the friend sends and restored before the
    // sign-in, so these messages are clearly older than the login.
    m_Vendor.Im().SetClock([past] { return past; });
    std::vector<vendor::ImMessage> unused;
    auto peer = SignedInPeer(kFriendToken, kFriendId, unused);
    for (const char* text : {"old invitation", "not mergeable", "throws"}) Send(*peer, "zv-10001", text);
    m_Vendor.Im().SetClock(nullptr);

    SignIn();
    ASSERT_TRUE(Until([&] { return receiver->Calls.size() >= 3; }));
    EXPECT_TRUE(ShareIMSDK::Instance().CombineMsg());
    // Each old message is offered for merging first. The one that returns false is then handled
    // singly, and the one that throws is not handled again.
    EXPECT_EQ(receiver->Calls, (std::vector<std::string>{"combine old invitation", "combine not mergeable",
                                                         "handle not mergeable", "combine throws"}));
    EXPECT_EQ(LinesWith("broken record"), 1) << "a failing message is logged, the delivery goes on";

    // A live message ends the backlog for good.
    receiver->Calls.clear();
    Send(*peer, "zv-10001", "live");
    ASSERT_TRUE(Until([&] { return receiver->Calls.size() >= 2; }));
    // The merged backlog is handed over before the live message is handled, which keeps the older
    // invitations ahead of it. From then on messages go straight to the handler, as the next send
    // shows.
    EXPECT_EQ(receiver->Calls, (std::vector<std::string>{"hand over", "handle live"}));
    EXPECT_FALSE(ShareIMSDK::Instance().CombineMsg());
    receiver->Calls.clear();
    Send(*peer, "zv-10001", "later");
    ASSERT_TRUE(Until([&] { return !receiver->Calls.empty(); }));
    EXPECT_EQ(receiver->Calls, std::vector<std::string>{"handle later"});
}

TEST_F(ShareIMSDKTest, WithoutTheSignalLayerMessagesAreDroppedAndABadAppIdIsZero) {
    // The value begins with digits but is not a number as a whole, and it is rejected instead of
    // being cut to 14000. The wait matters because Init reads the setting once.
    SetRow(SharedSettings::k_ImAppId, "14000x");
    ASSERT_TRUE(Until([] { return SharedSettings::ImAppId() == "14000x"; }));
    ShareIMSDK::Init();
    EXPECT_EQ(ShareIMSDK::appId, 0);
    EXPECT_EQ(Log().Count(engine::LogType::Error, "[Error][share] SharedSettings.k_ImAppId == null or 0"), 1);
    ShareIMSDK::Init();  // once a run
    EXPECT_EQ(Log().Count(engine::LogType::Error, "[Error][share] SharedSettings.k_ImAppId == null or 0"), 1);

    vendor::ImMessage message;
    message.Elems.push_back({vendor::ImElemType::Text, "anything"});
    // No proxy is registered in this test, so the message ends in one log line and no call.
    ShareIMSDK::Instance().RecvNewMsgCallback({message}, "");
    EXPECT_EQ(Log().Count(engine::LogType::Error, "[Error][share] IM receive msg ScreenShareModule==null or ShareIMProxy ==null"), 1);
    // Read at most once a frame.
    const std::int64_t first = ShareIMSDK::Instance().ServerTime();
    EXPECT_EQ(ShareIMSDK::Instance().ServerTime(), first);
}

}  // namespace
}  // namespace dirudu::sharetest
