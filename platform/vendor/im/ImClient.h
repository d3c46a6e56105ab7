#pragma once
// The instant-messaging SDK: one-to-one text messages through the messaging server of the
// loopback services (app/dirudu-services), over one TCP connection.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vendor/im/ImMessage.h"

namespace vendor {

// Result codes of the calls and completions.
enum ImResult : int {
    kImOk = 0,
    kImNetworkError = 6002,      // the connection failed or broke
    kImNotInitialised = 6013,
    kImNotLoggedIn = 6014,
    kImInvalidParameters = 6017,
    kImInvalidSignature = 70001,  // login refused: signature wrong, expired or for another user
    kImUnknownUser = 20003,       // a receiver or profile the server does not know
    kImNoSuchMessage = 20004,     // revoke of a message that is not the caller's
    kImBadRequest = 20005,        // the server could not read the request
    kImUnsupportedOperation = 6020,  // an operation of the SDK this service does not carry
};

enum class ImLoginStatus : int { LoggedIn = 1, LoggingIn = 2, LoggedOut = 3 };

// "ImOk", "ImNetworkError", … ; "ImUnknownResult" for others.
const char* ImResultName(int code);

struct ImConfig {
    std::string ConfigFolder;  // created by Init
    std::string LogFolder;     // created by Init; the client's log lines go to "im.log" in it
    std::string ServerHost = "127.0.0.1";
    int ServerPort = 0;
};

// One client, created, called and polled on one thread (the main thread). Calls return a result
// code at once; their completions and the listeners run only inside Poll, on the caller's thread,
// in the order the server answered. A completion's data text is, for a send, the JSON of the
// message as the server stamped it (ToJson); for a conversation list, a JSON array of
// {"convType","convId","lastTime"}; for profiles, a JSON array of {"userId","nickName"}; otherwise
// empty. Logging in again replaces the connection; the server hands over messages kept for the
// user, oldest first, in one delivery right after the login completion.
class ImClient {
public:
    using Completion = std::function<void(int code, const std::string& desc, const std::string& data,
                                          const std::string& userData)>;
    using NewMessageListener = std::function<void(const std::vector<ImMessage>& messages, const std::string& userData)>;
    using ReadReceiptListener = std::function<void(const std::vector<ImConversation>& receipts, const std::string& userData)>;
    using RevokeListener = std::function<void(const std::vector<ImMessageLocator>& locators, const std::string& userData)>;
    // The service carries no uploads and no groups, so these are registered but never called.
    using UploadProgressListener =
        std::function<void(const ImMessage& message, int elemIndex, int currentSize, int totalSize, const std::string& userData)>;
    using GroupTipsListener = std::function<void(const std::vector<nlohmann::json>& tips, const std::string& userData)>;
    using GroupAttributeListener = std::function<void(const std::string& groupId, const std::vector<nlohmann::json>& attributes,
                                                      const std::string& userData)>;

    ImClient();
    ~ImClient();
    ImClient(const ImClient&) = delete;
    ImClient& operator=(const ImClient&) = delete;

    int Init(std::int64_t appId, const ImConfig& config);
    // Drops the connection; pending completions are not called.
    int UnInit();

    void SetRecvNewMsgCallback(NewMessageListener listener, std::string userData = {});
    void SetMsgReadedReceiptCallback(ReadReceiptListener listener, std::string userData = {});
    void SetMsgRevokeCallback(RevokeListener listener, std::string userData = {});
    void SetMsgElemUploadProgressCallback(UploadProgressListener listener, std::string userData = {});
    void SetGroupTipsEventCallback(GroupTipsListener listener, std::string userData = {});
    void SetGroupAttributeChangedCallback(GroupAttributeListener listener, std::string userData = {});

    int Login(const std::string& userId, const std::string& userSig, Completion done, std::string userData = {});
    int Logout(Completion done, std::string userData = {});
    // LoggedIn once a login completed, LoggingIn while one is under way.
    ImLoginStatus GetLoginStatus() const;
    // The user id of the completed login; kImNotLoggedIn without one.
    int GetLoginUserID(std::string& userId) const;
    static const char* GetSDKVersion();

    // Sends `message` to the conversation `convId`; `msgIdBuffer`, when given, receives the
    // client's id of the request (the server's message id arrives in the completion's data).
    int MsgSendNewMsg(const std::string& convId, ImConvType type, const ImMessage& message, std::string* msgIdBuffer,
                      Completion done, std::string userData = {});
    int MsgRevoke(const std::string& convId, ImConvType type, const ImMessage& message, Completion done,
                  std::string userData = {});
    int ConvGetConvList(Completion done, std::string userData = {});
    int ProfileGetUserProfileList(const std::vector<std::string>& userIds, bool forceUpdate, Completion done,
                                  std::string userData = {});

    // The SDK's other operations: drafts, pins, unread counts, history, local searches and imports,
    // downloads, batch sends, groups and friendships. The service carries none of them: each answers
    // kImUnsupportedOperation, at once and through its completion in the next Poll, as any call
    // refused on the client does (kImNotInitialised before Init).
    int ConvDelete(const nlohmann::json& params, Completion done, std::string userData = {});
    int ConvGetConvInfo(const nlohmann::json& params, Completion done, std::string userData = {});
    int ConvSetDraft(const nlohmann::json& params, Completion done, std::string userData = {});
    int ConvCancelDraft(const nlohmann::json& params, Completion done, std::string userData = {});
    int ConvPinConversation(const nlohmann::json& params, Completion done, std::string userData = {});
    int ConvGetTotalUnreadMessageCount(const nlohmann::json& params, Completion done, std::string userData = {});
    int MsgCancelSend(const nlohmann::json& params, Completion done, std::string userData = {});
    int MsgFindMessages(const nlohmann::json& params, Completion done, std::string userData = {});
    int MsgReportReaded(const nlohmann::json& params, Completion done, std::string userData = {});
    int MsgMarkAllMessageAsRead(const nlohmann::json& params, Completion done, std::string userData = {});
    int MsgFindByMsgLocatorList(const nlohmann::json& params, Completion done, std::string userData = {});
    int MsgImportMsgList(const nlohmann::json& params, Completion done, std::string userData = {});
    int MsgSaveMsg(const nlohmann::json& params, Completion done, std::string userData = {});
    int MsgGetMsgList(const nlohmann::json& params, Completion done, std::string userData = {});
    int MsgDelete(const nlohmann::json& params, Completion done, std::string userData = {});
    int MsgListDelete(const nlohmann::json& params, Completion done, std::string userData = {});
    int MsgClearHistoryMessage(const nlohmann::json& params, Completion done, std::string userData = {});
    int MsgSetC2CReceiveMessageOpt(const nlohmann::json& params, Completion done, std::string userData = {});
    int MsgGetC2CReceiveMessageOpt(const nlohmann::json& params, Completion done, std::string userData = {});
    int MsgSetGroupReceiveMessageOpt(const nlohmann::json& params, Completion done, std::string userData = {});
    int MsgDownloadElemToPath(const nlohmann::json& params, Completion done, std::string userData = {});
    int MsgDownloadMergerMessage(const nlohmann::json& params, Completion done, std::string userData = {});
    int MsgBatchSend(const nlohmann::json& params, Completion done, std::string userData = {});
    int MsgSearchLocalMessages(const nlohmann::json& params, Completion done, std::string userData = {});
    int GroupCreate(const nlohmann::json& params, Completion done, std::string userData = {});
    int GroupDelete(const nlohmann::json& params, Completion done, std::string userData = {});
    int GroupJoin(const nlohmann::json& params, Completion done, std::string userData = {});
    int GroupModifyMemberInfo(const nlohmann::json& params, Completion done, std::string userData = {});
    int ProfileModifySelfUserProfile(const nlohmann::json& params, Completion done, std::string userData = {});
    int FriendshipAddFriend(const nlohmann::json& params, Completion done, std::string userData = {});
    int FriendshipModifyFriendProfile(const nlohmann::json& params, Completion done, std::string userData = {});
    int FriendshipGetFriendsInfo(const nlohmann::json& params, Completion done, std::string userData = {});
    int FriendshipAddToBlackList(const nlohmann::json& params, Completion done, std::string userData = {});

    // The server's clock in seconds, as of the last login's answer; the local clock before one.
    std::int64_t GetServerTime() const;

    // Runs the completions and listeners of everything that arrived.
    void Poll();

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

}  // namespace vendor
