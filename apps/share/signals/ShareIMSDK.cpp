/*
 * Wraps the messaging client behind static calls on one shared instance. Init configures the
 * client and hooks its listeners, Login fetches a signature and signs in, and a scheduler listener
 * polls the client, which is when its completions and received messages arrive. A delivery goes to
 * the proxy on the share facade, message by message, either offered for merging while the backlog
 * phase lasts or handled at once. SetServer has to come before Init, which copies the address into
 * the client's configuration. UnInit makes a later Init possible, but only Reset opens the backlog
 * phase again.
 */
#include "apps/share/signals/ShareIMSDK.h"

#include <charconv>
#include <exception>
#include <utility>

#include "apps/share/engine/AgoraEngine.h"
#include "apps/share/engine/AgoraServer.h"
#include "apps/share/signals/ShareDataController.h"
#include "engine/app/Application.h"
#include "engine/time/Time.h"
#include "framework/scheduler/Scheduler.h"
#include "framework/settings/SharedSettings.h"
#include "intake/JsonDepth.h"
#include "mvc/Facade.h"
#include "mvc/Proxy.h"
#include "sdk/core/ZVDebugger.h"

namespace dirudu {
namespace {

constexpr const char* kShareFacade = "ScreenShareModule";
constexpr const char* kShareIMProxy = "ShareIMProxy";

struct ServerAddress {
    std::string host = "127.0.0.1";
    int port = 0;
};
// Built on first use, so SetServer can run before anything else here; without it the host is the
// loopback address and the port 0.
ServerAddress& Server() {
    static ServerAddress s_Server;
    return s_Server;
}

// A completion can come after the engine has gone; the step is then dropped.
void SetStep(ShareInitStep step) {
    if (engine::Ref<AgoraEngine> share = AgoraEngine::Instance()) share->SetInitStep(step);
}

// Null when the facade does not exist yet, when no proxy of that name is registered, or when the
// one registered is no IShareIMReceiver (the cast fails).
std::shared_ptr<IShareIMReceiver> Receiver() {
    if (!mvc::Facade::HasCore(kShareFacade)) return nullptr;
    return std::dynamic_pointer_cast<IShareIMReceiver>(mvc::Facade::GetInstance(kShareFacade)->RetrieveProxy(kShareIMProxy));
}

}  // namespace

// Takes what the client received, once a frame.
class ShareIMSDK::Poller : public Scheduler::IUpdate {
public:
    void Update(float) override { ShareIMSDK::Instance().m_Client.Poll(); }
};

void ShareIMSDK::SetServer(std::string host, int port) {
    Server().host = std::move(host);
    Server().port = port;
}

const std::string& ShareIMSDK::ServerHost() { return Server().host; }

int ShareIMSDK::ServerPort() { return Server().port; }

void ShareIMSDK::Init() {
    ShareIMSDK& self = Instance();
    // The listeners and the poller are hooked once; further calls return here until UnInit clears
    // the flag.
    if (self.m_bAddListeners) return;
    const std::string row = SharedSettings::ImAppId();
    std::int64_t parsed = 0;
    // The id counts only if the number takes up the whole row: "123a" parses as 123 but stops at
    // the a, so it gives 0, as an empty or overflowing row does.
    const auto [end, failure] = std::from_chars(row.data(), row.data() + row.size(), parsed);
    appId = failure == std::errc() && end == row.data() + row.size() ? parsed : 0;
    if (appId == 0) ZVDebugger::Error("[share] SharedSettings.k_ImAppId == null or 0");

    vendor::ImConfig config;
    config.ConfigFolder = engine::Application::persistentDataPath() + "/TIM-Config";
    config.LogFolder = engine::Application::persistentDataPath() + "/TIM-Log";
    config.ServerHost = Server().host;
    config.ServerPort = Server().port;
    self.m_Client.Init(appId, config);

    self.m_Client.SetRecvNewMsgCallback(
        [](const std::vector<vendor::ImMessage>& messages, const std::string& userData) {
            Instance().RecvNewMsgCallback(messages, userData);
        });
    self.m_Client.SetMsgReadedReceiptCallback(
        [](const std::vector<vendor::ImConversation>& receipts, const std::string& userData) {
            Instance().MsgReadedReceiptCallback(receipts, userData);
        });
    self.m_Client.SetMsgRevokeCallback([](const std::vector<vendor::ImMessageLocator>& locators, const std::string& userData) {
        Instance().MsgRevokeCallback(locators, userData);
    });
    self.m_Poller = std::make_shared<Poller>();
    Scheduler::ListenUpdate(self.m_Poller);
    self.m_bAddListeners = true;
}

void ShareIMSDK::Login() {
    SetStep(ShareInitStep::GetIMSig);
    AgoraServer::Instance().GetLoginIMSig(AgoraEngine::AccessToken, [](const std::string& signature) {
        if (signature.empty()) {
            SetStep(ShareInitStep::LoginIMFail);
            return;
        }
        SetStep(ShareInitStep::LoginIM);
        // Stored before the client's login is issued, so UserSig already answers when the step
        // becomes Finish; a failed login leaves it in place.
        Instance().m_UserSig = signature;
        const int result = Instance().m_Client.Login(
            AgoraEngine::LoginUserId, signature,
            [](int code, const std::string& desc, const std::string& data, const std::string& userData) {
                // This completion decides the step; the value returned by the Login call is only
                // logged.
                SetStep(code == vendor::kImOk ? ShareInitStep::Finish : ShareInitStep::LoginIMFail);
                ZVDebugger::Info("[share] IM Login code={0},desc={1},data={2},user_data={3}", {code, desc, data, userData});
            });
        ZVDebugger::Info(std::string("[share] login result:") + vendor::ImResultName(result));
        ShareDataController::Instance().LoadHistoryMessage();
    });
}

void ShareIMSDK::Logout() {
    // Cleared at once, not in the completion, so UserSig is empty even while the logout is still
    // on its way.
    Instance().m_UserSig.clear();
    const int result = Instance().m_Client.Logout([](int code, const std::string& desc, const std::string& data,
                                                     const std::string& userData) {
        ZVDebugger::Info("[share] IM Logout succ code={0},desc={1},data={2},user_data={3}", {code, desc, data, userData});
    });
    ZVDebugger::Info(std::string("[share] logout result:") + vendor::ImResultName(result));
}

void ShareIMSDK::UnInit() {
    ShareIMSDK& self = Instance();
    self.m_Client.UnInit();
    if (self.m_Poller) Scheduler::UnListenUpdate(self.m_Poller);
    self.m_Poller.reset();
    // A later engine of the run (a share started again) initialises the client anew.
    self.m_bAddListeners = false;
    ZVDebugger::Info("[share] IM UnInit success");
}

void ShareIMSDK::Reset() {
    ShareIMSDK& self = Instance();
    self.m_CombineMsg = true;
    self.m_FirstRecvMsgTime = 0.0f;
    // No frame count is -1, so the next ServerTime asks the client; the zero time above likewise
    // marks that no delivery has come yet.
    self.m_CurrentFrame = -1;
    self.m_ServerTime = 0;
}

void ShareIMSDK::MsgSendNewMsg(const std::string& toUserId, const std::string& msgContent, SendCallback sendCallback) {
    vendor::ImMessage message;
    message.ConvType = vendor::ImConvType::C2C;
    message.ConvId = toUserId;
    message.Elems.push_back({vendor::ImElemType::Text, msgContent});
    message.CloudCustomData = kCloudCustomData;
    std::string msgId;
    msgId.reserve(128);
    // Signal bodies carry channel names, with which any signed-in user could join: not logged.
    Instance().m_Client.MsgSendNewMsg(
        toUserId, vendor::ImConvType::C2C, message, &msgId,
        [toUserId, sendCallback](int code, const std::string& desc, const std::string& data, const std::string&) {
            if (code != vendor::kImOk) {
                ZVDebugger::Error("[share] send message to {0} failed code={1},desc={2}", {toUserId, code, desc});
                return;
            }
            if (!sendCallback) return;
            // Both a record that does not parse and an exception thrown by the caller's own
            // callback end here, so neither gets out into the client's Poll.
            try {
                vendor::ImMessage sent;
                if (!vendor::FromJson(intake::ParseJson(data), sent)) throw std::invalid_argument("not a message record");
                sendCallback(toUserId, sent);
            } catch (const std::exception& error) {
                ZVDebugger::Error(std::string("[share] send message success with callback error:") + error.what());
            }
        });
    ZVDebugger::Info("[share] conv_id={0},msgId={1}", toUserId, msgId);
}

void ShareIMSDK::ProfileGetUserProfileList(const std::vector<std::string>& userIds, Completion callback) {
    Instance().m_Client.ProfileGetUserProfileList(userIds, false, std::move(callback));
}

void ShareIMSDK::MsgRevoke(const vendor::ImMessage& message) {
    Instance().m_Client.MsgRevoke(message.ConvId, vendor::ImConvType::C2C, message,
                                  [](int code, const std::string& desc, const std::string&, const std::string&) {
                                      ZVDebugger::Error("[share] IM MsgRevoke code={0},desc={1}", code, desc);
                                  });
}

void ShareIMSDK::ConvGetConvList(Completion callback) {
    const int result = Instance().m_Client.ConvGetConvList(std::move(callback));
    ZVDebugger::Info(std::string("[share] IM getConvList result:") + vendor::ImResultName(result));
}

std::int64_t ShareIMSDK::ServerTime() {
    const int frame = engine::Time::frameCount();
    if (frame != m_CurrentFrame) {
        m_ServerTime = m_Client.GetServerTime();
        m_CurrentFrame = frame;
    }
    return m_ServerTime;
}

void ShareIMSDK::RecvNewMsgCallback(const std::vector<vendor::ImMessage>& messages, const std::string&) {
    const std::shared_ptr<IShareIMReceiver> receiver = Receiver();
    if (!receiver) {
        ZVDebugger::Error("[share] IM receive msg ScreenShareModule==null or ShareIMProxy ==null");
        return;
    }
    if (messages.empty()) return;
    const float now = engine::Time::time();
    // Only the first message of a delivery is tested. With the service's clock at 1000, one
    // stamped 985 is 15 s old and live, one stamped 980 is 20 s old and is not.
    const bool firstIsLive = ServerTime() - messages.front().ServerTime < kMaxMessageInterval;
    if (m_FirstRecvMsgTime == 0.0f) {
        m_FirstRecvMsgTime = now;
        // A live first delivery means there was no backlog, so merging ends without
        // DelayInviteMessage: nothing has been merged.
        if (firstIsLive) m_CombineMsg = false;
    }
    if (m_CombineMsg) {
        if (now - m_FirstRecvMsgTime > kBacklogPauseSeconds || firstIsLive) {
            // The pause is counted from the previous backlog delivery: after deliveries at 5 s and
            // 12 s, one at 23 s comes 11 s later and ends the phase. The merged invitations are
            // handed over before the loop, so they come ahead of the messages of this delivery.
            m_CombineMsg = false;
            receiver->DelayInviteMessage();
        } else {
            m_FirstRecvMsgTime = now;
        }
    }
    // One failing message does not cost the others of the delivery.
    for (const vendor::ImMessage& message : messages) {
        try {
            // Once the phase is over the receiver is no longer asked to merge, and a message it
            // declines during the phase goes the ordinary way too.
            if (!m_CombineMsg || !receiver->CombineRecvMsg(message)) receiver->RecvNewMsgCallbackHandle(message);
        } catch (const std::exception& error) {
            ZVDebugger::Error("[share] IM receive msg {0} failed: {1}", message.MsgId, error.what());
        }
    }
}

void ShareIMSDK::MsgReadedReceiptCallback(const std::vector<vendor::ImConversation>& receipts, const std::string&) {
    for (const vendor::ImConversation& receipt : receipts)
        ZVDebugger::Info("[share] IM read receipt conv_id={0},time={1}", receipt.ConvId, receipt.LastTime);
}

void ShareIMSDK::MsgRevokeCallback(const std::vector<vendor::ImMessageLocator>&, const std::string&) {}

}  // namespace dirudu
