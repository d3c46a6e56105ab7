/*
 * Runs a small instant messaging service that exchanges length-framed JSON objects over TCP. Each
 * payload goes to Handle, which lets only a login through until the connection has a user, and
 * then answers, delivers or keeps messages. Frames for a peer wait in its connection's queue and
 * are written one at a time. The network thread owns the online, kept, conversation and sent
 * tables without a lock; the user names and the clock are shared with callers on other threads and
 * need Mutex. All state is in memory.
 */
#include "app/dirudu-services/ImServer.h"

#include <array>
#include <atomic>
#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include <asio.hpp>

#include "app/dirudu-services/TcpListen.h"
#include "intake/JsonDepth.h"
#include "vendor/im/ImClient.h"
#include "vendor/net/LengthFrame.h"

namespace dirudu {
namespace {

// Revocable messages remembered; older ones can no longer be revoked.
constexpr std::size_t kRememberedSends = 10000;

std::int64_t SystemSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// A missing member and one of another type both read as empty, so callers need one test and
// wrongly typed input throws nothing.
std::string StringOf(const nlohmann::json& object, const char* name) {
    const auto found = object.find(name);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

struct ImServer::Impl : TcpServerLoop {
    // A pending write holds a shared pointer to its connection, while Online has only a weak one,
    // so being logged in does not keep a connection alive.
    struct Connection : std::enable_shared_from_this<Connection> {
        Connection(Impl& server, asio::ip::tcp::socket socket) : Server(server), Socket(std::move(socket)) {}
        void ReadHeader();
        void Write(const nlohmann::json& frame);
        void WriteNext();
        void Close();

        Impl& Server;
        asio::ip::tcp::socket Socket;
        std::array<unsigned char, vendor::kFrameHeaderBytes> Header{};
        std::string Body;
        // The front is the frame being written. Its bytes must stay in place until the write ends,
        // which a deque grants when more is pushed at the back.
        std::deque<std::string> Outgoing;
        // The encoded size of the frames in Outgoing, the one being written included, until Close
        // sets it to zero.
        std::size_t OutgoingBytes = 0;
        std::string UserId;  // empty until logged in
        bool Closed = false;
    };
    struct Kept {
        vendor::ImMessage Message;  // the receiver's copy
    };
    struct Sent {
        std::string Sender;
        std::string Receiver;
    };

    Impl(const ServiceSigner& signer, Options options) : Signer(signer), Limits(options) {}

    void Accept();
    void Handle(Connection& connection, const std::string& payload);
    void Answer(Connection& connection, const nlohmann::json& request, int code, std::string desc, std::string data = {});
    void Login(Connection& connection, const nlohmann::json& request);
    void Send(Connection& connection, const nlohmann::json& request);
    void Revoke(Connection& connection, const nlohmann::json& request);
    void Forget(Connection& connection);
    // Takes Mutex, which is not recursive: never call this, or Answer, which uses it, with Mutex
    // held. The clock runs under the lock too, so it must not call AddUser or SetClock.
    std::int64_t Now() {
        std::lock_guard lock(Mutex);
        return TheClock ? TheClock() : SystemSeconds();
    }

    const ServiceSigner Signer;
    const Options Limits;

    // Network thread only.
    std::map<std::string, std::weak_ptr<Connection>> Online;
    // Undelivered messages by receiver, oldest first.
    std::map<std::string, std::deque<Kept>> KeptFor;
    std::map<std::string, std::map<std::string, std::int64_t>> Conversations;  // user -> peer -> last time
    std::map<std::string, Sent> SentById;
    // Message ids, oldest first, to know which to forget. A revoked id stays here until its turn
    // comes, and erasing it from SentById then does nothing.
    std::deque<std::string> SentOrder;
    std::uint64_t NextMessageId = 1;
    // Atomic because QueuedBytes reads it without Mutex while the network thread changes it.
    std::atomic<std::size_t> QueuedTotal{0};  // over every connection's Outgoing

    std::mutex Mutex;
    std::map<std::string, std::string> Users;  // user id -> nick name, under Mutex
    Clock TheClock;                            // under Mutex
};

void ImServer::Impl::Connection::ReadHeader() {
    ReadFrames(shared_from_this(), Server.Limits.MaxFrameBytes,
               [](Connection& connection, const std::string& body) { connection.Server.Handle(connection, body); });
}

void ImServer::Impl::Connection::Write(const nlohmann::json& frame) {
    if (Closed) return;
    std::string encoded = vendor::EncodeFrame(frame.dump());
    // The limit applies only behind a waiting frame, so one large frame can still go out. With a
    // limit of 100, a frame of 150 is taken by an empty queue, and a further one of 10 closes the
    // connection.
    const bool idle = Outgoing.empty();
    // A peer that does not read would make the queue grow for ever: it is dropped instead.
    if (!idle && OutgoingBytes + encoded.size() > Server.Limits.MaxQueuedBytes) return Close();
    OutgoingBytes += encoded.size();
    Server.QueuedTotal += encoded.size();
    Outgoing.push_back(std::move(encoded));
    // Only one write may run on the socket at a time, or the bytes of two frames could mix. When
    // one is running, its handler goes on to this frame.
    if (idle) WriteNext();
}

void ImServer::Impl::Connection::WriteNext() {
    if (Closed || Outgoing.empty()) return;
    auto self = shared_from_this();
    asio::async_write(Socket, asio::buffer(Outgoing.front()), [self](const asio::error_code& error, std::size_t) {
        // Must come before the counting: Close has already taken these bytes out of both totals,
        // and a second subtraction would wrap around below zero.
        if (self->Closed) return;
        if (error) return self->Close();
        self->OutgoingBytes -= self->Outgoing.front().size();
        self->Server.QueuedTotal -= self->Outgoing.front().size();
        self->Outgoing.pop_front();
        self->WriteNext();
    });
}

void ImServer::Impl::Connection::Close() {
    if (Closed) return;
    Closed = true;
    // The frame being written stays until its write ends; none is counted any more.
    Server.QueuedTotal -= OutgoingBytes;
    OutgoingBytes = 0;
    Server.Forget(*this);
    asio::error_code ignored;
    // Operations still pending end with an error, and the write handler then finds Closed set and
    // stops.
    Socket.close(ignored);
}

void ImServer::Impl::Forget(Connection& connection) {
    if (connection.UserId.empty()) return;
    const auto found = Online.find(connection.UserId);
    // The user may have logged in again on another connection that now holds the entry; an older
    // connection that ends must not take the newer one offline.
    if (found != Online.end() && found->second.lock().get() == &connection) Online.erase(found);
    connection.UserId.clear();
}

void ImServer::Impl::Accept() { AcceptEach<Connection>(*this); }

void ImServer::Impl::Answer(Connection& connection, const nlohmann::json& request, int code, std::string desc,
                            std::string data) {
    nlohmann::json answer = {{"op", "result"}, {"code", code}, {"desc", std::move(desc)}, {"data", std::move(data)},
                             {"serverTime", Now()}};
    // An unsigned seq such as 7 is sent back as it came; -1 or "7" is left out of the answer.
    if (const auto seq = request.find("seq"); seq != request.end() && seq->is_number_unsigned()) answer["seq"] = *seq;
    connection.Write(answer);
}

void ImServer::Impl::Handle(Connection& connection, const std::string& payload) {
    const nlohmann::json request = intake::TryParseJson(payload);
    if (request.is_discarded() || !request.is_object()) {
        connection.Write({{"op", "error"}, {"code", vendor::kImBadRequest}, {"desc", "not a JSON object"}, {"serverTime", Now()}});
        return;
    }
    const std::string op = StringOf(request, "op");
    // Handled before the seq check, so a login without a seq still gets a result.
    if (op == "login") return Login(connection, request);
    if (op.empty() || !request.contains("seq")) {
        connection.Write({{"op", "error"}, {"code", vendor::kImBadRequest}, {"desc", "no operation"}, {"serverTime", Now()}});
        return;
    }
    if (connection.UserId.empty()) return Answer(connection, request, vendor::kImNotLoggedIn, "not logged in");
    if (op == "logout") {
        // The connection stays open and may log in again; until then messages for the user are
        // kept.
        Forget(connection);
        return Answer(connection, request, vendor::kImOk, "");
    }
    if (op == "send") return Send(connection, request);
    if (op == "revoke") return Revoke(connection, request);
    if (op == "convList") {
        nlohmann::json list = nlohmann::json::array();
        // Indexing creates an empty entry for a user with no conversations yet, which gives an
        // empty list. Peers come in the order of their ids.
        for (const auto& [peer, last] : Conversations[connection.UserId])
            list.push_back({{"convType", static_cast<int>(vendor::ImConvType::C2C)}, {"convId", peer}, {"lastTime", last}});
        return Answer(connection, request, vendor::kImOk, "", list.dump());
    }
    if (op == "profiles") {
        const auto ids = request.find("userIds");
        if (ids == request.end() || !ids->is_array()) return Answer(connection, request, vendor::kImBadRequest, "no user ids");
        nlohmann::json list = nlohmann::json::array();
        {
            // The block ends the lock before Answer, which locks Mutex again through Now. Ids that
            // are unknown or no strings are skipped.
            std::lock_guard lock(Mutex);
            for (const auto& id : *ids) {
                if (!id.is_string()) continue;
                if (const auto user = Users.find(id.get<std::string>()); user != Users.end())
                    list.push_back({{"userId", user->first}, {"nickName", user->second}});
            }
        }
        return Answer(connection, request, vendor::kImOk, "", list.dump());
    }
    Answer(connection, request, vendor::kImBadRequest, "unknown operation " + op);
}

void ImServer::Impl::Login(Connection& connection, const nlohmann::json& request) {
    const auto appId = request.find("appId");
    const std::string userId = StringOf(request, "userId");
    if (appId == request.end() || !appId->is_number_integer() || userId.empty())
        return Answer(connection, request, vendor::kImInvalidParameters, "application id and user id needed");
    const std::int64_t now = Now();
    // The signature covers the application id and the user id, so one issued for another user does
    // not verify.
    const auto check = Signer.Verify(StringOf(request, "userSig"), SignedFields(appId->get<std::int64_t>(), userId), now);
    if (check != ServiceSigner::Check::Valid)
        return Answer(connection, request, vendor::kImInvalidSignature,
                      check == ServiceSigner::Check::Expired ? "user signature expired" : "user signature invalid");
    // Only after the check, so a failed attempt leaves an earlier login on this connection as it
    // was.
    Forget(connection);
    {
        std::lock_guard lock(Mutex);
        // Keeps a nick name set through AddUser; a user seen for the first time gets the id as its
        // name and can be written to from now on.
        Users.try_emplace(userId, userId);
    }
    connection.UserId = userId;
    // Replaces an earlier connection of the same user: that one keeps its UserId and can still
    // send, but new messages come here.
    Online[userId] = connection.weak_from_this();
    // Queued before the kept messages, so the client reads the login result first.
    Answer(connection, request, vendor::kImOk, "");

    const auto kept = KeptFor.find(userId);
    if (kept == KeptFor.end()) return;
    nlohmann::json messages = nlohmann::json::array();
    // Age is checked only at login: with a limit of 60 seconds, a message of time 100 is delivered
    // at 160 and left out at 161.
    for (const Kept& item : kept->second)
        if (now - item.Message.ServerTime <= Limits.MaxKeptSeconds) messages.push_back(vendor::ToJson(item.Message));
    KeptFor.erase(kept);
    if (!messages.empty()) connection.Write({{"op", "messages"}, {"messages", std::move(messages)}, {"serverTime", now}});
}

void ImServer::Impl::Send(Connection& connection, const nlohmann::json& request) {
    const std::string to = StringOf(request, "to");
    vendor::ImMessage message;
    const auto body = request.find("message");
    if (to.empty() || body == request.end() || !vendor::FromJson(*body, message))
        return Answer(connection, request, vendor::kImInvalidParameters, "receiver and message needed");
    bool known = false;
    {
        std::lock_guard lock(Mutex);
        // Known means added by AddUser or logged in at least once; being online is not needed.
        known = Users.count(to) > 0;
    }
    if (!known) return Answer(connection, request, vendor::kImUnknownUser, "unknown user " + to);
    const std::int64_t now = Now();
    // Sender, time and id are set here over whatever the client sent, so nobody can write under
    // another user's name.
    message.Sender = connection.UserId;
    message.ServerTime = now;
    message.MsgId = "m" + std::to_string(NextMessageId++);
    // Each side's copy names the other as its conversation: when ann writes to bob, bob's copy has
    // ann as ConvId and the one returned to ann has bob.
    vendor::ImMessage received = message;
    received.ConvId = connection.UserId;
    message.ConvId = to;

    Conversations[connection.UserId][to] = now;
    Conversations[to][connection.UserId] = now;
    SentById[message.MsgId] = {connection.UserId, to};
    SentOrder.push_back(message.MsgId);
    // Each send adds one id, so dropping one is enough: the 10001st send forgets the first.
    if (SentOrder.size() > kRememberedSends) {
        SentById.erase(SentOrder.front());
        SentOrder.pop_front();
    }

    const auto online = Online.find(to);
    // An entry may outlive its connection, so the pointer can be null even when the user is found.
    auto receiver = online != Online.end() ? online->second.lock() : nullptr;
    if (receiver)
        receiver->Write({{"op", "messages"}, {"messages", nlohmann::json::array({vendor::ToJson(received)})}, {"serverTime", now}});
    // A receiver dropped for not reading gets the message at its next login.
    if (!receiver || receiver->Closed) {
        auto& kept = KeptFor[to];
        // The move is fine here because the online copy was already turned into JSON above. Past
        // MaxKeptPerUser the oldest messages go first.
        kept.push_back({std::move(received)});
        while (kept.size() > Limits.MaxKeptPerUser) kept.pop_front();
    }
    // The sender gets its own copy back whether or not the receiver is online; it carries the
    // MsgId that a revoke needs.
    Answer(connection, request, vendor::kImOk, "", vendor::ToJson(message).dump());
}

void ImServer::Impl::Revoke(Connection& connection, const nlohmann::json& request) {
    const std::string msgId = StringOf(request, "msgId");
    const auto sent = SentById.find(msgId);
    // An unknown, a forgotten and another user's message get the same answer, so a client cannot
    // learn which ids exist.
    if (sent == SentById.end() || sent->second.Sender != connection.UserId)
        return Answer(connection, request, vendor::kImNoSuchMessage, "no such message of the user");
    // Copied first, because the erase below ends the life of the entry.
    const std::string receiver = sent->second.Receiver;
    SentById.erase(sent);
    // A message still waiting is taken out, so the receiver does not get it at the next login.
    if (auto kept = KeptFor.find(receiver); kept != KeptFor.end())
        std::erase_if(kept->second, [&](const Kept& item) { return item.Message.MsgId == msgId; });
    // Only a receiver online now is told; the notice is not kept for later. The locator's convId
    // is the sender, as in the receiver's copy.
    const auto online = Online.find(receiver);
    if (auto peer = online != Online.end() ? online->second.lock() : nullptr)
        peer->Write({{"op", "revoked"},
                     {"locators", nlohmann::json::array({{{"convId", connection.UserId}, {"msgId", msgId}}})},
                     {"serverTime", Now()}});
    Answer(connection, request, vendor::kImOk, "");
}

ImServer::ImServer(const ServiceSigner& signer) : ImServer(signer, Options{}) {}

ImServer::ImServer(const ServiceSigner& signer, Options options)
    : m_Impl(std::make_unique<Impl>(signer, options)) {}

// The loop's callbacks use a plain pointer to the Impl, so the loop has to end before the Impl is
// destroyed.
ImServer::~ImServer() { Stop(); }

// Whoever signs a userSig must use these fields in this order, or Login refuses it.
std::vector<std::string> ImServer::SignedFields(std::int64_t appId, const std::string& userId) {
    return {"im", std::to_string(appId), userId};
}

void ImServer::AddUser(const std::string& userId, const std::string& nickName) {
    std::lock_guard lock(m_Impl->Mutex);
    // Overwrites the name of a known user, also while the server runs.
    m_Impl->Users[userId] = nickName;
}

void ImServer::SetClock(Clock clock) {
    std::lock_guard lock(m_Impl->Mutex);
    // An empty clock brings back the system time.
    m_Impl->TheClock = std::move(clock);
}

bool ImServer::Start(int port, const std::string& host) {
    return m_Impl->StartLoop(host, port, [impl = m_Impl.get()] { impl->Accept(); });
}

void ImServer::Stop() {
    // Closes the sockets directly: Connection::Close would erase entries from Online while this
    // loop walks over it.
    m_Impl->StopLoop([impl = m_Impl.get()] {
        asio::error_code ignored;
            for (auto& [user, weak] : impl->Online)
                if (auto connection = weak.lock()) connection->Socket.close(ignored);
    });
}

int ImServer::GetPort() const { return m_Impl->Port; }

std::size_t ImServer::QueuedBytes() const { return m_Impl->QueuedTotal.load(); }

}  // namespace dirudu
