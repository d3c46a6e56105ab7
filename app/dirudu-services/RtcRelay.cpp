/*
 * Moves control and media frames between the members of a channel. Handle receives what a client
 * sent and either acts on a JSON control or stamps a media frame with the sender's uid; ToOthers
 * then queues one shared encoded frame on the other members' connections. Send, Drop and WriteNext
 * keep a connection's queue and the two byte counts in step. Channels, memberships and queues
 * belong to the network thread and have no lock, so QueryChannel, DissolveChannel and CutUser run
 * their work there and wait for it. The clock has its own mutex and the queued total is atomic,
 * because other threads use them directly.
 */
#include "app/dirudu-services/RtcRelay.h"

#include <pthread.h>
#include <time.h>

#include <array>
#include <chrono>
#include <atomic>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <thread>

#include <asio.hpp>

#include "app/dirudu-services/TcpListen.h"
#include "intake/JsonDepth.h"
#include "vendor/net/LengthFrame.h"
#include "vendor/rtc/RtcWire.h"

namespace dirudu {
namespace {

// Whole seconds since the epoch, the scale of a token's expiry, so Verify can compare the two
// directly.
std::int64_t SystemSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// The payload of a control frame: one marker byte, then the JSON text. Handle undoes this by
// testing byte 0 and parsing from byte 1; the length header is added separately by EncodeFrame.
std::string Control(const nlohmann::json& control) { return std::string(1, vendor::kRtcControl) + control.dump(); }

}  // namespace

// The base class supplies the Io, Thread and Port used below.
struct RtcRelay::Impl : TcpServerLoop {
    struct Connection;
    using Key = std::pair<std::string, std::string>;  // application id, channel

    // Two flags because they serve two limits: Video counts towards MaxPendingVideo, Media marks
    // what may go when the bytes run over. Sound has Media alone, a picture has both, and a
    // control has neither, so Send does not drop it from the queue.
    struct Outgoing {
        std::shared_ptr<const std::string> Frame;  // header and payload, shared by the receivers
        bool Video = false;
        bool Media = false;  // sound or a picture: may be dropped for a slow receiver
    };

    // A pending write holds a shared pointer to its connection while the channel lists hold weak
    // ones, so being a member does not keep a connection alive.
    struct Connection : std::enable_shared_from_this<Connection> {
        Connection(Impl& relay, asio::ip::tcp::socket socket) : Relay(relay), Socket(std::move(socket)) {}
        void ReadHeader();
        void Send(std::shared_ptr<const std::string> frame, bool video, bool media = false);
        void SendControl(const nlohmann::json& control) {
            Send(std::make_shared<const std::string>(vendor::EncodeFrame(Control(control))), false);
        }
        // Takes one frame out of the queue and out of both byte counts, reading its size before
        // the erase. While Writing is true, index 0 may be dropped only by the write's own
        // completion.
        void Drop(std::size_t index) {
            QueuedBytes -= Queue[index].Frame->size();
            Relay.QueuedTotal -= Queue[index].Frame->size();
            Queue.erase(Queue.begin() + static_cast<std::ptrdiff_t>(index));
        }
        void WriteNext();
        void Close();

        Impl& Relay;
        asio::ip::tcp::socket Socket;
        std::array<unsigned char, vendor::kFrameHeaderBytes> Header{};
        std::string Body;
        std::deque<Outgoing> Queue;
        // Equal to the summed frame sizes in Queue until Close sets it to zero.
        std::size_t QueuedBytes = 0;  // of Queue
        bool Writing = false;  // the queue's front is being written
        // Set by Close; from then on Send and WriteNext neither queue nor write.
        bool Closed = false;
        // Membership.
        bool Member = false;
        // Leaving clears Member alone, so this and the fields below keep their last values and
        // count only while Member is true.
        Key Channel;
        std::string Account;
        std::uint32_t Uid = 0;
        std::int64_t ExpireAt = 0;
    };

    struct Channel {
        std::vector<std::weak_ptr<Connection>> Members;  // in the order they joined
    };

    Impl(const ServiceSigner& signer, Options options) : Signer(signer), Limits(options) {}

    // The clock is called with the mutex held, so it must not call SetClock itself, which would
    // lock the same mutex again.
    std::int64_t Now() {
        std::lock_guard lock(ClockMutex);
        return TheClock ? TheClock() : SystemSeconds();
    }
    void Accept();
    void Handle(Connection& connection, std::string& frame);
    void HandleControl(Connection& connection, const nlohmann::json& control);
    void Join(Connection& connection, const nlohmann::json& control);
    // Takes the connection out of its channel and tells the others why.
    void Leave(Connection& connection, int reason);
    void ToOthers(const Connection& connection, const std::shared_ptr<const std::string>& frame, bool video,
                  bool media = false);
    template <typename Work>
    auto OnThread(Work work) -> decltype(work());

    // A copy, so the caller's signer need not outlive the relay.
    const ServiceSigner Signer;
    const Options Limits;
    // One counter for the whole relay: the first join gets 1001, the next 1002, whatever their
    // channels. A client that leaves and joins again gets a new uid.
    std::uint32_t NextUid = 1001;
    std::map<Key, Channel> Channels;  // network thread only
    // Changed on the network thread and read by QueuedBytes from others, hence atomic.
    std::atomic<std::size_t> QueuedTotal{0};  // over every connection's queue

    std::mutex ClockMutex;
    Clock TheClock;  // under ClockMutex
};

void RtcRelay::Impl::Connection::ReadHeader() {
    ReadFrames(shared_from_this(), Relay.Limits.MaxFrameBytes,
               [](Connection& connection, std::string& body) { connection.Relay.Handle(connection, body); });
}

// Makes room in a fixed order before it appends: waiting media go for the byte limit, then the
// frame or the receiver is given up if that was not enough, then old pictures go for the picture
// limit.
void RtcRelay::Impl::Connection::Send(std::shared_ptr<const std::string> frame, bool video, bool media) {
    if (Closed) return;
    // A receiver that does not read: its oldest waiting media frames go first, and if what is left
    // still does not leave room, the receiver itself.
    const std::size_t first = Writing ? 1 : 0;
    // A front being written is skipped, since its completion drops index 0 and would then take the
    // wrong frame. After a drop, i stays because the next entry has moved into its place. Example
    // with a limit of 100 bytes: a 40-byte control is being written, two 30-byte sound frames wait
    // and 20 bytes arrive. 100 + 20 is too much, the first sound frame goes, and 70 + 20 fits.
    for (std::size_t i = first; i < Queue.size() && QueuedBytes + frame->size() > Relay.Limits.MaxQueuedBytes;) {
        if (Queue[i].Media) Drop(i);
        else ++i;
    }
    // If the frame still does not fit, the queue holds only controls and perhaps a media frame
    // being written, so nothing more can be dropped. An empty queue skips this test and takes a
    // frame of any size.
    if (!Queue.empty() && QueuedBytes + frame->size() > Relay.Limits.MaxQueuedBytes) {
        if (media) return;  // the newest frame is dropped rather than a control
        return Close();
    }
    if (video) {
        // Waiting pictures beyond the limit make room for the new one, oldest first; the one being
        // written stays.
        std::size_t waiting = 0;
        for (std::size_t i = Writing ? 1 : 0; i < Queue.size(); ++i) waiting += Queue[i].Video;
        // The test is >= because the new picture needs a place itself. With a limit of 3, picture
        // 1 being written and 2, 3 and 4 waiting, picture 5 finds three waiting: 2 is dropped and
        // 3, 4 and 5 wait.
        for (std::size_t i = Writing ? 1 : 0; i < Queue.size() && waiting >= Relay.Limits.MaxPendingVideo;) {
            if (Queue[i].Video) {
                Drop(i);
                --waiting;
            } else {
                ++i;
            }
        }
    }
    // The sizes are added before the move below, which leaves `frame` empty.
    QueuedBytes += frame->size();
    Relay.QueuedTotal += frame->size();
    Queue.push_back({std::move(frame), video, media});
    // A write under way picks the new frame up when it completes. Two async_write calls at once on
    // one socket could mix their bytes.
    if (!Writing) WriteNext();
}

// Writes the front but leaves it in the queue until the write completes, so its bytes stay
// counted. The completion drops it and calls this again; an empty queue ends the chain, and the
// next Send starts a new one.
void RtcRelay::Impl::Connection::WriteNext() {
    if (Closed || Queue.empty()) {
        Writing = false;
        return;
    }
    Writing = true;
    auto self = shared_from_this();
    // async_write does not copy the bytes, so the handler holds the frame until the write has
    // ended.
    const auto frame = Queue.front().Frame;
    asio::async_write(Socket, asio::buffer(*frame), [self, frame](const asio::error_code& error, std::size_t) {
        // Close has already taken this queue's bytes off the counts; dropping the front here would
        // subtract them a second time.
        if (self->Closed) return;
        if (error) return self->Close();
        self->Drop(0);
        self->WriteNext();
    });
}

// A second call does nothing. Closed is set before Leave because telling the others can close one
// of them too, whose own announcement may come back to this connection; Send then ignores it and
// the chain ends.
void RtcRelay::Impl::Connection::Close() {
    if (Closed) return;
    Closed = true;
    Relay.QueuedTotal -= QueuedBytes;
    QueuedBytes = 0;
    if (Member) Relay.Leave(*this, vendor::kRtcUserDropped);
    asio::error_code ignored;
    Socket.close(ignored);
}

void RtcRelay::Impl::Accept() { AcceptEach<Connection>(*this); }

// The caller encodes the frame once and the receivers share it, so ten receivers hold one copy in
// memory, although the byte counts include it ten times.
void RtcRelay::Impl::ToOthers(const Connection& connection, const std::shared_ptr<const std::string>& frame, bool video,
                              bool media) {
    const auto channel = Channels.find(connection.Channel);
    if (channel == Channels.end()) return;
    // A copy: a receiver dropped for not reading leaves the channel while the frame goes round.
    std::vector<std::shared_ptr<Connection>> others;
    for (const auto& weak : channel->second.Members)
        if (auto member = weak.lock(); member && member.get() != &connection) others.push_back(std::move(member));
    for (const auto& member : others) member->Send(frame, video, media);
}

// Only an unreadable control is answered, with a warning. Empty frames, and media from a
// non-member, with an unreadable header or of another kind, are dropped without a word.
void RtcRelay::Impl::Handle(Connection& connection, std::string& frame) {
    if (frame.empty()) return;
    if (frame[0] == vendor::kRtcControl) {
        const nlohmann::json control = intake::TryParseJson(std::string_view(frame).substr(1));
        if (control.is_discarded() || !control.is_object()) {
            connection.SendControl({{"op", "warning"}, {"code", vendor::kRtcErrInvalidArgument}, {"msg", "unreadable control frame"}});
            return;
        }
        return HandleControl(connection, control);
    }
    char kind = 0;
    std::uint32_t uid = 0;
    if (!connection.Member || !vendor::ReadRtcMediaHeader(frame, kind, uid)) return;
    if (kind != vendor::kRtcVideo && kind != vendor::kRtcAudio) return;
    // Whatever uid the client wrote is replaced by the one the relay gave it. This has to come
    // before EncodeFrame makes the copy that is sent.
    vendor::SetRtcMediaUid(frame, connection.Uid);
    ToOthers(connection, std::make_shared<const std::string>(vendor::EncodeFrame(frame)), kind == vendor::kRtcVideo, true);
}

// A join is taken from anyone, the other operations from members only. An unknown operation, or
// one from a non-member, gets no answer.
void RtcRelay::Impl::HandleControl(Connection& connection, const nlohmann::json& control) {
    const auto text = [&](const char* name) {
        const auto found = control.find(name);
        return found != control.end() && found->is_string() ? found->get<std::string>() : std::string();
    };
    const std::string op = text("op");
    if (op == "join") return Join(connection, control);
    if (!connection.Member) return;
    if (op == "leave") return Leave(connection, vendor::kRtcUserQuit);
    if (op == "renew") {
        std::int64_t expireAt = 0;
        // Channel and account come from the membership and not from the control, so a token for
        // another channel or account does not renew this one. A refused renewal leaves the
        // membership and its old expiry as they were.
        const auto check = Signer.Verify(text("token"), TokenFields(connection.Channel.first, connection.Channel.second, connection.Account),
                                         Now(), &expireAt);
        if (check != ServiceSigner::Check::Valid) {
            connection.SendControl({{"op", "error"},
                                 {"code", check == ServiceSigner::Check::Expired ? vendor::kRtcErrTokenExpired : vendor::kRtcErrInvalidToken},
                                 {"msg", "the renewed token is refused"}});
            return;
        }
        connection.ExpireAt = expireAt;
        connection.SendControl({{"op", "renewed"}, {"expireAt", expireAt}});
        return;
    }
    if (op == "mute") {
        const std::string kind = text("kind");
        const auto muted = control.find("muted");
        // `muted` must be a JSON boolean; 1 or "true" is ignored.
        if ((kind != "audio" && kind != "video") || muted == control.end() || !muted->is_boolean()) return;
        const auto frame = std::make_shared<const std::string>(
            vendor::EncodeFrame(Control({{"op", "mute"}, {"uid", connection.Uid}, {"kind", kind}, {"muted", *muted}})));
        ToOthers(connection, frame, false);
    }
}

// A member that joins again leaves its present channel before anything is checked, so even a
// refused join ends with the client outside. The refusal says so with "left".
void RtcRelay::Impl::Join(Connection& connection, const nlohmann::json& control) {
    const auto text = [&](const char* name) {
        const auto found = control.find(name);
        return found != control.end() && found->is_string() ? found->get<std::string>() : std::string();
    };
    const std::string appId = text("appId"), channel = text("channel"), account = text("account");
    if (connection.Member) Leave(connection, vendor::kRtcUserQuit);
    const auto refuse = [&](int code, const char* message) {
        connection.SendControl({{"op", "error"}, {"code", code}, {"msg", message}, {"left", true}});
    };
    if (appId.empty() || channel.empty() || account.empty())
        return refuse(vendor::kRtcErrJoinChannelRejected, "application id, channel and account needed");
    std::int64_t expireAt = 0;
    // The three names are part of the signed text, so a token for one account or channel does not
    // admit another. Expired is reported only when the signature matched.
    const auto check = Signer.Verify(text("token"), TokenFields(appId, channel, account), Now(), &expireAt);
    if (check == ServiceSigner::Check::Expired) return refuse(vendor::kRtcErrTokenExpired, "the token has expired");
    if (check != ServiceSigner::Check::Valid) return refuse(vendor::kRtcErrInvalidToken, "the token is not for this join");

    // The entry is made only after the token has passed, so refused joins leave no empty channels
    // behind.
    Channel& joined = Channels[{appId, channel}];
    // Collected before the newcomer is added. With 1001 and 1002 in the channel, newcomer 1003 is
    // sent users [1001, 1002], and those two are sent userJoined with 1003.
    nlohmann::json present = nlohmann::json::array();
    for (const auto& weak : joined.Members)
        if (auto member = weak.lock()) present.push_back(member->Uid);
    connection.Member = true;
    connection.Channel = {appId, channel};
    connection.Account = account;
    connection.Uid = NextUid++;
    connection.ExpireAt = expireAt;
    joined.Members.push_back(connection.weak_from_this());
    // `joined` must not be used from here on: if the newcomer's queue has no room, this send
    // closes it, and its Leave can erase the channel.
    connection.SendControl({{"op", "joined"}, {"uid", connection.Uid}, {"channel", channel}, {"expireAt", expireAt}, {"users", present}});
    ToOthers(connection, std::make_shared<const std::string>(vendor::EncodeFrame(Control({{"op", "userJoined"}, {"uid", connection.Uid}}))),
             false);
}

// Does nothing for a non-member. The others are told first, because ToOthers finds them through
// the channel entry that may be erased below.
void RtcRelay::Impl::Leave(Connection& connection, int reason) {
    if (!connection.Member) return;
    ToOthers(connection,
             std::make_shared<const std::string>(
                 vendor::EncodeFrame(Control({{"op", "userOffline"}, {"uid", connection.Uid}, {"reason", reason}}))),
             false);
    connection.Member = false;
    // Looked up only after the sends, since these can close a receiver whose own Leave changes the
    // list or erases the entry.
    const auto channel = Channels.find(connection.Channel);
    if (channel == Channels.end()) return;
    // Expired entries go in the same pass, so the test for an empty channel counts living members
    // only.
    std::erase_if(channel->second.Members, [&](const std::weak_ptr<Connection>& weak) {
        const auto member = weak.lock();
        return !member || member.get() == &connection;
    });
    if (channel->second.Members.empty()) Channels.erase(channel);
}

// Runs the work on the network thread and blocks until it has finished, so it may use Channels
// without a lock. With no thread running it answers an empty Result: false, or a ChannelInfo that
// does not exist. Calling it from the network thread would make that thread wait for itself.
template <typename Work>
auto RtcRelay::Impl::OnThread(Work work) -> decltype(work()) {
    using Result = decltype(work());
    if (!Thread.joinable()) return Result{};
    std::packaged_task<Result()> task(std::move(work));
    auto result = task.get_future();
    asio::post(Io, [&task] { task(); });
    // An exception thrown by the work is carried by the future and comes out here.
    return result.get();
}

RtcRelay::RtcRelay(const ServiceSigner& signer) : RtcRelay(signer, Options{}) {}

RtcRelay::RtcRelay(const ServiceSigner& signer, Options options) : m_Impl(std::make_unique<Impl>(signer, options)) {}

// Ends the thread while the Impl that its handlers use still exists.
RtcRelay::~RtcRelay() { Stop(); }

// The leading "rtc" names the purpose, so a token signed for another purpose with the same three
// values does not check here.
std::vector<std::string> RtcRelay::TokenFields(const std::string& appId, const std::string& channel,
                                               const std::string& account) {
    return {"rtc", appId, channel, account};
}

// An empty clock brings the system time back.
void RtcRelay::SetClock(Clock clock) {
    std::lock_guard lock(m_Impl->ClockMutex);
    m_Impl->TheClock = std::move(clock);
}

bool RtcRelay::Start(int port, const std::string& host) {
    return m_Impl->StartLoop(host, port, [impl = m_Impl.get()] { impl->Accept(); });
}

// The sockets are closed directly and not through Connection::Close, so nobody is told that the
// others went and the lists do not change while they are walked.
void RtcRelay::Stop() {
    m_Impl->StopLoop([impl = m_Impl.get()] {
        asio::error_code ignored;
            for (auto& [key, channel] : impl->Channels)
                for (auto& weak : channel.Members)
                        if (auto member = weak.lock()) member->Socket.close(ignored);
    });
}

std::size_t RtcRelay::QueuedBytes() const { return m_Impl->QueuedTotal.load(); }

int RtcRelay::GetPort() const { return m_Impl->Port; }

RtcRelay::ChannelInfo RtcRelay::QueryChannel(const std::string& appId, const std::string& channel) {
    return m_Impl->OnThread([&] {
        ChannelInfo info;
        const auto found = m_Impl->Channels.find({appId, channel});
        if (found == m_Impl->Channels.end()) return info;
        for (const auto& weak : found->second.Members)
            if (auto member = weak.lock()) info.Accounts.push_back(member->Account);
        info.Exists = !info.Accounts.empty();
        return info;
    });
}

// The entry is erased and Member cleared before each send, so a receiver closed by that send does
// not go through Leave. The connections stay open and may join again.
bool RtcRelay::DissolveChannel(const std::string& appId, const std::string& channel) {
    return m_Impl->OnThread([&] {
        const auto found = m_Impl->Channels.find({appId, channel});
        if (found == m_Impl->Channels.end()) return false;
        const auto members = std::move(found->second.Members);
        m_Impl->Channels.erase(found);
        for (const auto& weak : members)
            if (auto member = weak.lock()) {
                member->Member = false;
                member->SendControl(
                    {{"op", "error"}, {"code", vendor::kRtcErrKickedByServer}, {"msg", "the channel was dissolved"}, {"left", true}});
            }
        return true;
    });
}

// If the account is in the channel more than once, the one that joined last is cut. Close comes
// after the loop because it removes the member from the list being walked.
bool RtcRelay::CutUser(const std::string& appId, const std::string& channel, const std::string& account) {
    return m_Impl->OnThread([&] {
        const auto found = m_Impl->Channels.find({appId, channel});
        if (found == m_Impl->Channels.end()) return false;
        std::shared_ptr<Impl::Connection> target;
        for (const auto& weak : found->second.Members)
            if (auto member = weak.lock(); member && member->Account == account) target = member;
        if (!target) return false;
        target->Close();
        return true;
    });
}

// Answers 0 when no thread runs or its clock cannot be read. The cast is needed because
// native_handle is not a const method.
double RtcRelay::NetworkCpuSeconds() const {
    if (!m_Impl->Thread.joinable()) return 0;
    clockid_t clock;
    timespec used{};
    if (pthread_getcpuclockid(const_cast<std::thread&>(m_Impl->Thread).native_handle(), &clock) != 0 ||
        clock_gettime(clock, &used) != 0)
        return 0;
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) * 1e-9;
}

}  // namespace dirudu
