#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/core/SingleTon.h"
#include "vendor/im/ImClient.h"

namespace dirudu {

// What the share signal layer offers the messaging wrapper for received messages: the proxy of
// this kind registered as "ShareIMProxy" on the facade "ScreenShareModule" receives them.
class IShareIMReceiver {
public:
    virtual ~IShareIMReceiver() = default;
    // Offers a message of the offline backlog for merging; false when it takes the ordinary way.
    virtual bool CombineRecvMsg(const vendor::ImMessage& message) = 0;
    // The ordinary handling of one message.
    virtual void RecvNewMsgCallbackHandle(const vendor::ImMessage& message) = 0;
    // The backlog ended or a merged delivery is complete: hand over what was merged.
    virtual void DelayInviteMessage() = 0;
};

// The one door to the messaging service: its initialisation and login (the last link of the share
// readiness chain), one-to-one text messages, the separation of the offline backlog from live
// messages, and the service's clock. Completions and listeners run in the client's Poll, which a
// per-frame listener of the scheduler calls, so everything runs on the main thread.
class ShareIMSDK : public SingleTon<ShareIMSDK> {
public:
    // (receiver's id, the message as the server stamped it); called only for a sent message.
    using SendCallback = std::function<void(const std::string& convId, const vendor::ImMessage& message)>;
    using Completion = vendor::ImClient::Completion;

    static constexpr const char* kCloudCustomData = "IM local custom data";
    static constexpr int kMaxMessageInterval = 20;     // seconds behind the server clock: live
    static constexpr float kBacklogPauseSeconds = 10;  // between two backlog deliveries at most

    // The messaging service's application id, read by Init.
    static inline std::int64_t appId = 0;

    // Where the messaging server listens; set at start-up before Init.
    static void SetServer(std::string host, int port);
    static const std::string& ServerHost();
    static int ServerPort();

    static void Init();
    // Asks for the signature and logs in; the outcome goes into the share engine's readiness step.
    static void Login();
    static void Logout();
    static void UnInit();
    // Forgets what the run's deliveries decided (the offline backlog ends once a run), for a new run
    // in the same process: its first sign-in's backlog is merged again.
    static void Reset();
    static void MsgSendNewMsg(const std::string& toUserId, const std::string& msgContent, SendCallback sendCallback);
    static void ProfileGetUserProfileList(const std::vector<std::string>& userIds, Completion callback);
    static void MsgRevoke(const vendor::ImMessage& message);
    static void ConvGetConvList(Completion callback);

    // The service's clock in seconds, read from the client at most once a frame.
    std::int64_t ServerTime();

    void RecvNewMsgCallback(const std::vector<vendor::ImMessage>& messages, const std::string& userData);
    void MsgReadedReceiptCallback(const std::vector<vendor::ImConversation>& receipts, const std::string& userData);
    void MsgRevokeCallback(const std::vector<vendor::ImMessageLocator>& locators, const std::string& userData);

    // The signature of the last login, which the room service also takes; empty before one.
    // Never logged.
    const std::string& UserSig() const { return m_UserSig; }

    bool CombineMsg() const { return m_CombineMsg; }
    bool Initialised() const { return m_bAddListeners; }
    vendor::ImClient& Client() { return m_Client; }

private:
    class Poller;

    vendor::ImClient m_Client;
    std::shared_ptr<Poller> m_Poller;
    bool m_CombineMsg = true;
    float m_FirstRecvMsgTime = 0.0f;
    int m_CurrentFrame = -1;
    std::int64_t m_ServerTime = 0;
    bool m_bAddListeners = false;
    std::string m_UserSig;
};

}  // namespace dirudu
