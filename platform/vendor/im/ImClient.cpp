/*
 * Implements a messaging client that exchanges JSON frames with a server over a FrameLink. Init
 * creates the link, Login connects it, and requests then go out with a sequence number under which
 * their completion waits in Outstanding. The answer, a lost connection or a new login ends that
 * wait. Errors found locally are queued in Deferred, so completions and listeners run from Poll,
 * which the owner has to keep calling. Operations without a request of their own all end in
 * Unsupported.
 */
#include "vendor/im/ImClient.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <utility>

#include "intake/JsonDepth.h"
#include "vendor/net/FrameLink.h"

namespace vendor {
namespace {

// Messages are text; a frame this large is a broken server.
constexpr std::size_t kMaxFrameBytes = 8 * 1024 * 1024;

// Whole seconds since the Unix epoch by the wall clock, which can jump when the system time is
// changed.
std::int64_t LocalSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Gives an empty string both for a missing member and for one of another type, so a malformed
// frame cannot raise a type error here; callers cannot tell these cases from a really empty
// string.
std::string StringOf(const nlohmann::json& object, const char* name) {
    const auto found = object.find(name);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

// Returns string literals, so the pointer stays valid and must not be freed. Codes outside the
// list, which a server answer may carry, share the default name.
const char* ImResultName(int code) {
    switch (code) {
        case kImOk: return "ImOk";
        case kImNetworkError: return "ImNetworkError";
        case kImNotInitialised: return "ImNotInitialised";
        case kImNotLoggedIn: return "ImNotLoggedIn";
        case kImInvalidParameters: return "ImInvalidParameters";
        case kImInvalidSignature: return "ImInvalidSignature";
        case kImUnknownUser: return "ImUnknownUser";
        case kImNoSuchMessage: return "ImNoSuchMessage";
        case kImBadRequest: return "ImBadRequest";
        case kImUnsupportedOperation: return "ImUnsupportedOperation";
        default: return "ImUnknownResult";
    }
}

// Holds all state of the client. The callbacks made by Login and Logout keep a raw pointer to it,
// which works because they are stored in its own containers.
struct ImClient::Impl {
    // What is needed to finish a request once its answer arrives; the user data is handed back
    // unchanged.
    struct Pending {
        Completion Done;
        std::string UserData;
    };

    // Sends a request; its answer completes `done`. Without a connection the completion fails.
    int Request(nlohmann::json request, Completion done, std::string userData, bool needsLogin = true);
    // Queues the failure instead of calling it, so a completion does not run inside the very call
    // that failed but from a later Poll. Without a completion nothing is queued, and the caller
    // learns of the failure from the return code alone.
    void Fail(Completion done, std::string userData, int code, std::string desc) {
        if (!done) return;
        Deferred.push_back([done = std::move(done), userData = std::move(userData), code, desc = std::move(desc)] {
            done(code, desc, std::string(), userData);
        });
    }
    // The returned code and the one given to the completion are the same. A client that is not
    // initialised reports that first, whatever the operation.
    int Unsupported(Completion done, std::string userData) {
        const int code = Initialised ? kImUnsupportedOperation : kImNotInitialised;
        Fail(std::move(done), std::move(userData), code, Initialised ? "unsupported operation" : "not initialised");
        return code;
    }
    // The completions are moved into Deferred in order of their sequence numbers, oldest first.
    // None of them runs inside the loop, so none can change Outstanding while it is being walked.
    void FailAllPending(int code, const std::string& desc) {
        for (auto& [seq, pending] : Outstanding) Fail(std::move(pending.Done), std::move(pending.UserData), code, desc);
        Outstanding.clear();
    }
    void Handle(const nlohmann::json& frame);
    // Does nothing until Init has been given a log folder. The file is opened in append mode and
    // closed again for each line, so a line is written out when this returns.
    void Log(const std::string& line) {
        if (LogFile.empty()) return;
        std::ofstream out(LogFile, std::ios::app);
        out << line << '\n';
    }

    // Null before Init and after UnInit; Poll tests for that.
    std::unique_ptr<FrameLink> Link;
    bool Initialised = false;
    bool Connected = false;  // a login was sent on the current connection
    std::string LoggedInUser;  // set when that login completed
    std::int64_t AppId = 0;
    ImConfig Config;
    std::string LogFile;
    // Counts up for the client's whole life and is not reset by Login or UnInit, so a late answer
    // cannot match a newer request.
    std::uint64_t NextSeq = 1;
    // Requests sent and not yet answered, by sequence number.
    std::map<std::uint64_t, Pending> Outstanding;
    // Filled by Fail and emptied by Poll. UnInit leaves it alone, so failures already queued are
    // still delivered.
    std::vector<std::function<void()>> Deferred;
    // Seconds to add to the local clock to get the server's; 0 until a frame with a server time
    // arrives.
    std::int64_t ServerOffset = 0;
    NewMessageListener OnMessages;
    std::string OnMessagesData;
    ReadReceiptListener OnReceipts;
    std::string OnReceiptsData;
    RevokeListener OnRevoked;
    std::string OnRevokedData;
    UploadProgressListener OnUploadProgress;
    std::string OnUploadProgressData;
    GroupTipsListener OnGroupTips;
    std::string OnGroupTipsData;
    GroupAttributeListener OnGroupAttributes;
    std::string OnGroupAttributesData;
};

// The return code says whether the request was handed to the link; the outcome itself comes
// through the completion. A refused request reports the same code both ways. Being connected is
// enough to pass the login check, so requests made while the login is still waiting for its answer
// are sent as well.
int ImClient::Impl::Request(nlohmann::json request, Completion done, std::string userData, bool needsLogin) {
    if (!Initialised) {
        Fail(std::move(done), std::move(userData), kImNotInitialised, "not initialised");
        return kImNotInitialised;
    }
    if (needsLogin && !Connected) {
        Fail(std::move(done), std::move(userData), kImNotLoggedIn, "not logged in");
        return kImNotLoggedIn;
    }
    const std::uint64_t seq = NextSeq++;
    request["seq"] = seq;
    // Stored before sending, so the entry is in place by the time an answer can be looked up.
    Outstanding[seq] = {std::move(done), std::move(userData)};
    Link->Send(request.dump());
    return kImOk;
}

// Acts on one parsed frame according to its "op". Frames of another shape or with an unknown op
// are ignored, apart from the server time, which is taken from any frame that carries it.
// Completions and listeners are called directly from here, so they can call back into the client.
void ImClient::Impl::Handle(const nlohmann::json& frame) {
    if (!frame.is_object()) return;
    const std::string op = StringOf(frame, "op");
    // A server at 1010 while the local clock says 1000 gives an offset of 10. A newer frame
    // replaces the value.
    if (const auto time = frame.find("serverTime"); time != frame.end() && time->is_number_integer())
        ServerOffset = time->get<std::int64_t>() - LocalSeconds();
    if (op == "result") {
        const auto seq = frame.find("seq");
        const auto code = frame.find("code");
        // The number has to be unsigned to match the map's key; a frame without a usable number or
        // code cannot be assigned to a request and is dropped.
        if (seq == frame.end() || !seq->is_number_unsigned() || code == frame.end() || !code->is_number_integer()) return;
        const auto found = Outstanding.find(seq->get<std::uint64_t>());
        // An answer nobody waits for: a duplicate, or one for a request that has already been
        // failed.
        if (found == Outstanding.end()) return;
        // Taken out of the map before the call, because the completion may send requests, log in
        // again or uninitialise the client, all of which change Outstanding.
        Pending pending = std::move(found->second);
        Outstanding.erase(found);
        if (pending.Done) pending.Done(code->get<int>(), StringOf(frame, "desc"), StringOf(frame, "data"), pending.UserData);
    } else if (op == "messages") {
        const auto list = frame.find("messages");
        if (list == frame.end() || !list->is_array()) return;
        std::vector<ImMessage> messages;
        for (const auto& item : *list) {
            ImMessage message;
            // An entry that cannot be read is left out, and the rest of the batch is still
            // delivered.
            if (FromJson(item, message)) messages.push_back(std::move(message));
        }
        // The listener is called once for the batch, and not at all when no entry was usable.
        if (!messages.empty() && OnMessages) OnMessages(messages, OnMessagesData);
    } else if (op == "revoked") {
        const auto list = frame.find("locators");
        if (list == frame.end() || !list->is_array()) return;
        std::vector<ImMessageLocator> locators;
        for (const auto& item : *list)
            if (item.is_object()) locators.push_back({StringOf(item, "convId"), StringOf(item, "msgId")});
        // A locator with a missing field is still passed on, with that field empty; entries that
        // are not objects are skipped.
        if (!locators.empty() && OnRevoked) OnRevoked(locators, OnRevokedData);
    } else if (op == "error") {
        // Carries no lookup by sequence number, so it is logged and completes no request.
        Log("server refused a request: " + StringOf(frame, "desc"));
    }
}

ImClient::ImClient() : m_Impl(std::make_unique<Impl>()) {}

// Defined here, where Impl is a complete type, as unique_ptr needs in order to delete it.
// Completions still waiting are destroyed without being called.
ImClient::~ImClient() = default;

// Sets up folders, settings and the link but does not connect; that is left to Login. It may be
// called again to change the settings, and the new host and port then count from the next Login.
int ImClient::Init(std::int64_t appId, const ImConfig& config) {
    std::error_code error;
    // The error_code overload does not throw on file system errors, and the result is ignored, so
    // a folder that cannot be made does not fail Init.
    if (!config.ConfigFolder.empty()) std::filesystem::create_directories(config.ConfigFolder, error);
    if (!config.LogFolder.empty()) {
        std::filesystem::create_directories(config.LogFolder, error);
        m_Impl->LogFile = (std::filesystem::path(config.LogFolder) / "im.log").string();
    }
    m_Impl->AppId = appId;
    m_Impl->Config = config;
    // A link from an earlier Init is kept, so calling Init again does not cut a running
    // connection.
    if (!m_Impl->Link) m_Impl->Link = std::make_unique<FrameLink>(kMaxFrameBytes);
    m_Impl->Initialised = true;
    return kImOk;
}

// Drops the link, and with it forgets requests in flight: their completions do not run. Listeners
// and settings stay, so a later Init followed by Login receives messages as before. A second call
// in a row returns kImNotInitialised.
int ImClient::UnInit() {
    if (!m_Impl->Initialised) return kImNotInitialised;
    m_Impl->Link.reset();
    m_Impl->Outstanding.clear();
    m_Impl->Initialised = false;
    m_Impl->Connected = false;
    m_Impl->LoggedInUser.clear();
    return kImOk;
}

// Replaces the former listener; an empty one makes arriving messages go unreported. It can be set
// before Init, since it just stores the listener and its data.
void ImClient::SetRecvNewMsgCallback(NewMessageListener listener, std::string userData) {
    m_Impl->OnMessages = std::move(listener);
    m_Impl->OnMessagesData = std::move(userData);
}

void ImClient::SetMsgReadedReceiptCallback(ReadReceiptListener listener, std::string userData) {
    m_Impl->OnReceipts = std::move(listener);
    m_Impl->OnReceiptsData = std::move(userData);
}

// Called from Handle with the locators of withdrawn messages, together with the data stored here.
void ImClient::SetMsgRevokeCallback(RevokeListener listener, std::string userData) {
    m_Impl->OnRevoked = std::move(listener);
    m_Impl->OnRevokedData = std::move(userData);
}

void ImClient::SetMsgElemUploadProgressCallback(UploadProgressListener listener, std::string userData) {
    m_Impl->OnUploadProgress = std::move(listener);
    m_Impl->OnUploadProgressData = std::move(userData);
}

void ImClient::SetGroupTipsEventCallback(GroupTipsListener listener, std::string userData) {
    m_Impl->OnGroupTips = std::move(listener);
    m_Impl->OnGroupTipsData = std::move(userData);
}

void ImClient::SetGroupAttributeChangedCallback(GroupAttributeListener listener, std::string userData) {
    m_Impl->OnGroupAttributes = std::move(listener);
    m_Impl->OnGroupAttributesData = std::move(userData);
}

// Checks its input before touching the connection, so a call with an empty id or signature leaves
// an existing login as it is. The return value says that the login was sent; whether it succeeded
// is known when the completion runs.
int ImClient::Login(const std::string& userId, const std::string& userSig, Completion done, std::string userData) {
    if (!m_Impl->Initialised) {
        m_Impl->Fail(std::move(done), std::move(userData), kImNotInitialised, "not initialised");
        return kImNotInitialised;
    }
    if (userId.empty() || userSig.empty()) {
        m_Impl->Fail(std::move(done), std::move(userData), kImInvalidParameters, "user id and signature needed");
        return kImInvalidParameters;
    }
    // A new login replaces the connection and whatever was asked on the old one.
    m_Impl->FailAllPending(kImNetworkError, "connection replaced by a new login");
    m_Impl->Link->Connect(m_Impl->Config.ServerHost, m_Impl->Config.ServerPort);
    // Set before the answer is known, because Request refuses to send anything, this login
    // included, while it is false.
    m_Impl->Connected = true;
    // The former user must go now; otherwise GetLoginStatus would report LoggedIn while the new
    // login is still waiting.
    m_Impl->LoggedInUser.clear();
    // The user id alone is logged, not the signature.
    m_Impl->Log("login " + userId);
    Impl* impl = m_Impl.get();
    return m_Impl->Request(
        {{"op", "login"}, {"appId", m_Impl->AppId}, {"userId", userId}, {"userSig", userSig}},
        [impl, userId, done = std::move(done)](int code, const std::string& desc, const std::string& data,
                                               const std::string& user) {
            // Recorded before the caller's completion, which therefore already sees LoggedIn and
            // can read the user id.
            if (code == kImOk) impl->LoggedInUser = userId;
            if (done) done(code, desc, data, user);
        },
        std::move(userData));
}

// Derived from two fields: no connection means LoggedOut, a connection without a user LoggingIn,
// and both together LoggedIn.
ImLoginStatus ImClient::GetLoginStatus() const {
    if (!m_Impl->Initialised || !m_Impl->Connected) return ImLoginStatus::LoggedOut;
    return m_Impl->LoggedInUser.empty() ? ImLoginStatus::LoggingIn : ImLoginStatus::LoggedIn;
}

// The output is written on success alone; in the other states the caller's string keeps its old
// content.
int ImClient::GetLoginUserID(std::string& userId) const {
    if (GetLoginStatus() != ImLoginStatus::LoggedIn) return kImNotLoggedIn;
    userId = m_Impl->LoggedInUser;
    return kImOk;
}

const char* ImClient::GetSDKVersion() { return "dirudu-im 1.0"; }

// The state changes when the server confirms, not when this is called, so until then the client
// still counts as logged in. The link itself stays open here; the next Login reconnects it.
int ImClient::Logout(Completion done, std::string userData) {
    Impl* impl = m_Impl.get();
    return impl->Request(
        {{"op", "logout"}},
        [impl, done = std::move(done)](int code, const std::string& desc, const std::string& data, const std::string& user) {
            // Cleared before the caller's completion runs, so that it sees LoggedOut. A refused
            // logout leaves the state unchanged.
            if (code == kImOk) {
                impl->Connected = false;
                impl->LoggedInUser.clear();
            }
            if (done) done(code, desc, data, user);
        },
        std::move(userData));
}

// Accepts one-to-one conversations alone; a group type is refused before anything is sent. The
// buffer pointer may be null when the caller has no use for the id.
int ImClient::MsgSendNewMsg(const std::string& convId, ImConvType type, const ImMessage& message,
                            std::string* msgIdBuffer, Completion done, std::string userData) {
    if (convId.empty() || type != ImConvType::C2C) {
        m_Impl->Fail(std::move(done), std::move(userData), kImInvalidParameters, "one-to-one conversation id needed");
        return kImInvalidParameters;
    }
    // Read before the call, because Request takes this very number and then advances it. No other
    // request may come in between, or the id would belong to that one.
    const std::uint64_t seq = m_Impl->NextSeq;
    const int result =
        m_Impl->Request({{"op", "send"}, {"to", convId}, {"message", ToJson(message)}}, std::move(done), std::move(userData));
    // The id is the request's number as text, so number 7 gives "7". It is known at once, before
    // the server answers, and is not written when the request was refused.
    if (result == kImOk && msgIdBuffer) *msgIdBuffer = std::to_string(seq);
    return result;
}

// Of the message, the id is all that is used, so it must be filled in; the other fields may be
// empty. The three checks share one error text.
int ImClient::MsgRevoke(const std::string& convId, ImConvType type, const ImMessage& message, Completion done,
                        std::string userData) {
    if (convId.empty() || type != ImConvType::C2C || message.MsgId.empty()) {
        m_Impl->Fail(std::move(done), std::move(userData), kImInvalidParameters, "message id needed");
        return kImInvalidParameters;
    }
    return m_Impl->Request({{"op", "revoke"}, {"convId", convId}, {"msgId", message.MsgId}}, std::move(done),
                           std::move(userData));
}

// The list arrives as text in the completion's data argument; nothing is kept in the client.
int ImClient::ConvGetConvList(Completion done, std::string userData) {
    return m_Impl->Request({{"op", "convList"}}, std::move(done), std::move(userData));
}

int ImClient::ProfileGetUserProfileList(const std::vector<std::string>& userIds, bool /*forceUpdate*/,
                                        Completion done, std::string userData) {
    // Profiles are always read from the server; there is no cache to refresh.
    return m_Impl->Request({{"op", "profiles"}, {"userIds", userIds}}, std::move(done), std::move(userData));
}

// This and the similar calls below ignore their JSON argument and send nothing. The completion
// fails at a later Poll with the code that is returned here.
int ImClient::ConvDelete(const nlohmann::json&, Completion done, std::string userData) {
    return m_Impl->Unsupported(std::move(done), std::move(userData));
}

int ImClient::ConvGetConvInfo(const nlohmann::json&, Completion done, std::string userData) {
    return m_Impl->Unsupported(std::move(done), std::move(userData));
}

int ImClient::ConvSetDraft(const nlohmann::json&, Completion done, std::string userData) {
    return m_Impl->Unsupported(std::move(done), std::move(userData));
}

int ImClient::ConvCancelDraft(const nlohmann::json&, Completion done, std::string userData) {
    return m_Impl->Unsupported(std::move(done), std::move(userData));
}

int ImClient::ConvPinConversation(const nlohmann::json&, Completion done, std::string userData) {
    return m_Impl->Unsupported(std::move(done), std::move(userData));
}

// The client keeps no unread counter, as arriving messages go straight to the listener.
int ImClient::ConvGetTotalUnreadMessageCount(const nlohmann::json&, Completion done, std::string userData) {
    return m_Impl->Unsupported(std::move(done), std::move(userData));
}

// MsgSendNewMsg hands the message to the link before it returns, so no queue of unsent messages
// exists here from which one could be taken.
int ImClient::MsgCancelSend(const nlohmann::json&, Completion done, std::string userData) {
    return m_Impl->Unsupported(std::move(done), std::move(userData));
}

int ImClient::MsgFindMessages(const nlohmann::json&, Completion done, std::string userData) {
    return m_Impl->Unsupported(std::move(done), std::move(userData));
}

int ImClient::MsgReportReaded(const nlohmann::json&, Completion done, std::string userData) {
    return m_Impl->Unsupported(std::move(done), std::move(userData));
}

int ImClient::MsgMarkAllMessageAsRead(const nlohmann::json&, Completion done, std::string userData) {
    return m_Impl->Unsupported(std::move(done), std::move(userData));
}

int ImClient::MsgFindByMsgLocatorList(const nlohmann::json&, Completion done, std::string userData) {
    return m_Impl->Unsupported(std::move(done), std::move(userData));
}

int ImClient::MsgImportMsgList(const nlohmann::json&, Completion done, std::string userData) {
    return m_Impl->Unsupported(std::move(done), std::move(userData));
}

int ImClient::MsgSaveMsg(const nlohmann::json&, Completion done, std::string userData) {
    return m_Impl->Unsupported(std::move(done), std::move(userData));
}

// Impl stores no message history that could be listed.
int ImClient::MsgGetMsgList(const nlohmann::json&, Completion done, std::string userData) {
    return m_Impl->Unsupported(std::move(done), std::move(userData));
}

int ImClient::MsgDelete(const nlohmann::json&, Completion done, std::string userData) {
    return m_Impl->Unsupported(std::move(done), std::move(userData));
}

int ImClient::MsgListDelete(const nlohmann::json&, Completion done, std::string userData) {
    return m_Impl->Unsupported(std::move(done), std::move(userData));
}

int ImClient::MsgClearHistoryMessage(const nlohmann::json&, Completion done, std::string userData) {
    return m_Impl->Unsupported(std::move(done), std::move(userData));
}

int ImClient::MsgSetC2CReceiveMessageOpt(const nlohmann::json&, Completion done, std::string userData) {
    return m_Impl->Unsupported(std::move(done), std::move(userData));
}

int ImClient::MsgGetC2CReceiveMessageOpt(const nlohmann::json&, Completion done, std::string userData) {
    return m_Impl->Unsupported(std::move(done), std::move(userData));
}

int ImClient::MsgSetGroupReceiveMessageOpt(const nlohmann::json&, Completion done, std::string userData) {
    return m_Impl->Unsupported(std::move(done), std::move(userData));
}

int ImClient::MsgDownloadElemToPath(const nlohmann::json&, Completion done, std::string userData) {
    return m_Impl->Unsupported(std::move(done), std::move(userData));
}

int ImClient::MsgDownloadMergerMessage(const nlohmann::json&, Completion done, std::string userData) {
    return m_Impl->Unsupported(std::move(done), std::move(userData));
}

int ImClient::MsgBatchSend(const nlohmann::json&, Completion done, std::string userData) {
    return m_Impl->Unsupported(std::move(done), std::move(userData));
}

int ImClient::MsgSearchLocalMessages(const nlohmann::json&, Completion done, std::string userData) {
    return m_Impl->Unsupported(std::move(done), std::move(userData));
}

// In line with MsgSendNewMsg and MsgRevoke, which refuse group conversations, the group calls are
// not supported either.
int ImClient::GroupCreate(const nlohmann::json&, Completion done, std::string userData) {
    return m_Impl->Unsupported(std::move(done), std::move(userData));
}

int ImClient::GroupDelete(const nlohmann::json&, Completion done, std::string userData) {
    return m_Impl->Unsupported(std::move(done), std::move(userData));
}

int ImClient::GroupJoin(const nlohmann::json&, Completion done, std::string userData) {
    return m_Impl->Unsupported(std::move(done), std::move(userData));
}

int ImClient::GroupModifyMemberInfo(const nlohmann::json&, Completion done, std::string userData) {
    return m_Impl->Unsupported(std::move(done), std::move(userData));
}

// Profiles can be read with ProfileGetUserProfileList but not changed.
int ImClient::ProfileModifySelfUserProfile(const nlohmann::json&, Completion done, std::string userData) {
    return m_Impl->Unsupported(std::move(done), std::move(userData));
}

int ImClient::FriendshipAddFriend(const nlohmann::json&, Completion done, std::string userData) {
    return m_Impl->Unsupported(std::move(done), std::move(userData));
}

int ImClient::FriendshipModifyFriendProfile(const nlohmann::json&, Completion done, std::string userData) {
    return m_Impl->Unsupported(std::move(done), std::move(userData));
}

int ImClient::FriendshipGetFriendsInfo(const nlohmann::json&, Completion done, std::string userData) {
    return m_Impl->Unsupported(std::move(done), std::move(userData));
}

int ImClient::FriendshipAddToBlackList(const nlohmann::json&, Completion done, std::string userData) {
    return m_Impl->Unsupported(std::move(done), std::move(userData));
}

// Before the first frame with a server time this is simply the local clock. Afterwards a local
// 1000 with an offset of 10 gives 1010, and a change of the local clock shifts the result until
// the next such frame.
std::int64_t ImClient::GetServerTime() const { return LocalSeconds() + m_Impl->ServerOffset; }

// Runs the queued failures first, then handles what the link has received, in order. Completions
// and listeners are called on the thread that calls this, so a slow one holds up the events behind
// it.
void ImClient::Poll() {
    // Swapped out first, because a completion may fail another request and so add to Deferred;
    // such an entry goes into the fresh list rather than the one being walked.
    auto deferred = std::exchange(m_Impl->Deferred, {});
    for (auto& call : deferred) call();
    // Tested after the queued failures, so a client that was never initialised still delivers its
    // "not initialised" errors.
    if (!m_Impl->Link) return;
    for (auto& event : m_Impl->Link->Take()) {
        if (event.Closed) {
            // The login state is cleared before the failures are delivered, so a completion that
            // asks finds LoggedOut and may log in again.
            m_Impl->Connected = false;
            m_Impl->LoggedInUser.clear();
            m_Impl->Log("connection lost");
            m_Impl->FailAllPending(kImNetworkError, "connection lost");
            // Delivered right away instead of at the next Poll, so the failures come before
            // whatever the remaining events bring.
            auto failed = std::exchange(m_Impl->Deferred, {});
            for (auto& call : failed) call();
            continue;
        }
        const nlohmann::json frame = intake::TryParseJson(event.Payload);
        if (frame.is_discarded()) {
            // If the frame was an answer, its request stays in Outstanding until the link closes,
            // a new login replaces it or UnInit drops it.
            m_Impl->Log("unreadable frame from the server");
            continue;
        }
        m_Impl->Handle(frame);
        if (!m_Impl->Link) return;  // a completion uninitialised the client
    }
}

}  // namespace vendor
