/*
 * Plays the viewer's side of a streaming session: it answers discovery datagrams over UDP, takes
 * framed messages over TCP and can run receivers for video and sound. Start binds everything and
 * then starts one thread that runs all the socket handlers. A message passes from
 * Connection::ReadHeader to Handle, which records it and queues its answer through Send.
 * Connections belong to that thread; what other threads read or set is atomic or under Lock. Stop
 * posts the closing to the same thread, joins it and then stops the receivers.
 */
#include "app/dirudu-stream-viewer/StreamViewer.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <mutex>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include <asio.hpp>
#include <nlohmann/json.hpp>

#include "app/dirudu-stream-viewer/ViewerAudioReceiver.h"
#include "app/dirudu-stream-viewer/ViewerVideoReceiver.h"

namespace dirudu {

namespace {

using asio::ip::tcp;
using asio::ip::udp;
using Bytes = std::vector<std::uint8_t>;

// The session's message types, as the glasses number them.
enum : std::uint16_t {
    kHeartBeat = 3,
    kEnterRoom = 4,
    kExitRoom = 5,
    kUpdateCameraParam = 6,
    kMessageSynchronization = 7,
};

const char* TypeName(std::uint16_t type) {
    switch (type) {
    case kHeartBeat: return "HeartBeat";
    case kEnterRoom: return "EnterRoom";
    case kExitRoom: return "ExitRoom";
    case kUpdateCameraParam: return "UpdateCameraParam";
    case kMessageSynchronization: return "MessageSynchronization";
    default: return "Unknown";
    }
}

Bytes Frame(std::uint16_t type, const Bytes& payload) {
    // The length counts the four header bytes as well, and both fields go out low byte first: an
    // empty heartbeat is 04 00 03 00. With 16 bits for the length, a payload may have at most
    // 65531 bytes.
    const std::size_t length = payload.size() + 4;
    Bytes frame{static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(length >> 8), static_cast<std::uint8_t>(type),
                static_cast<std::uint8_t>(type >> 8)};
    frame.insert(frame.end(), payload.begin(), payload.end());
    return frame;
}

Bytes JsonBytes(const nlohmann::json& json) {
    const std::string text = json.dump();
    return Bytes(text.begin(), text.end());
}

nlohmann::json FovJson(const ViewerFov& fov) {
    return {{"fov", {{"left", fov.left}, {"right", fov.right}, {"top", fov.top}, {"bottom", fov.bottom}}}};
}

}  // namespace

struct StreamViewer::Impl {
    // Members are built in the order of their declaration, so Options is filled before the flags
    // read it, and Io exists before the guard and the sockets that use it.
    explicit Impl(StreamViewerOptions options)
        : Options(std::move(options)),
          Work(asio::make_work_guard(Io)),
          Discovery(Io),
          Acceptor(Io),
          AnswerHeartbeats(Options.answerHeartbeats),
          AnswerRequests(Options.answerRequests),
          RequestAnswerDelay(Options.requestAnswerDelay) {}

    // One phone's connection; everything on the network thread.
    struct Connection : std::enable_shared_from_this<Connection> {
        Connection(Impl& owner, tcp::socket socket) : Owner(owner), Socket(std::move(socket)) {}
        Impl& Owner;
        tcp::socket Socket;
        std::array<std::uint8_t, 4> Header{};
        Bytes Body;
        // The front frame is the one being written. A deque keeps its elements in place when
        // others are added at the back, so the buffer given to asio stays valid while answers
        // queue up.
        std::deque<Bytes> Out;
        // Includes the frame being written, which leaves the count when its write completes.
        std::size_t OutBytes = 0;
        bool Writing = false;
        bool Closed = false;

        void ReadHeader() {
            // The handler's shared pointer keeps the connection alive while a read is pending,
            // even after End has taken it out of Connections. async_read completes with all four
            // bytes or an error, so a split header needs no care here.
            asio::async_read(Socket, asio::buffer(Header), [self = shared_from_this()](const asio::error_code& error, std::size_t) {
                if (error) return self->End();
                const std::size_t length = ReadU16(self->Header, 0);
                // The length includes the header, so less than 4 cannot be a frame and the
                // position in the stream is lost. A length of 12 means 8 bytes of body.
                if (length < 4) return self->End();
                self->Body.assign(length - 4, 0);
                // Body was just emptied, so Handle sees no bytes of the message before.
                if (self->Body.empty()) {
                    self->Handle(ReadU16(self->Header, 2));
                    return self->ReadHeader();
                }
                asio::async_read(self->Socket, asio::buffer(self->Body), [self](const asio::error_code& e, std::size_t) {
                    if (e) return self->End();
                    // Handled before the next read begins, because that read overwrites Header and
                    // Body. If Handle closed the connection, the next read fails and End returns
                    // at once.
                    self->Handle(ReadU16(self->Header, 2));
                    self->ReadHeader();
                });
            });
        }
        static std::uint16_t ReadU16(const std::array<std::uint8_t, 4>& bytes, int at) {
            return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
        }

        void Handle(std::uint16_t type) {
            // The first 8 bytes are the request's id; the log line keeps the text after them. A
            // shorter body is logged by its name alone.
            if (type == kMessageSynchronization && Body.size() >= 8)
                Owner.Record(std::string(TypeName(type)) + " " + std::string(Body.begin() + 8, Body.end()));
            else
                Owner.Record(TypeName(type));
            switch (type) {
            case kHeartBeat:
                if (Owner.AnswerHeartbeats) Send(Frame(kHeartBeat, {}));
                break;
            case kEnterRoom: Send(Frame(kEnterRoom, JsonBytes({{"result", Owner.Options.joinResult}}))); break;
            case kExitRoom: Send(Frame(kExitRoom, JsonBytes({{"Suc", true}}))); break;
            case kUpdateCameraParam: Send(Frame(kUpdateCameraParam, JsonBytes(FovJson(Owner.CameraFov())))); break;
            case kMessageSynchronization: Answer(); break;
            default: break;
            }
        }

        // The answer repeats the request's id.
        void Answer() {
            // Without 8 bytes there is no id to repeat, so such a message goes unanswered.
            if (Body.size() < 8 || !Owner.AnswerRequests) return;
            Bytes payload(Body.begin(), Body.begin() + 8);
            const Bytes json = JsonBytes({{"success", true}});
            payload.insert(payload.end(), json.begin(), json.end());
            Bytes frame = Frame(kMessageSynchronization, payload);
            const double delay = Owner.RequestAnswerDelay;
            if (delay <= 0.0) return Send(std::move(frame));
            auto timer = std::make_shared<asio::steady_timer>(Socket.get_executor());
            // Seconds become whole microseconds: 0.25 gives 250000.
            timer->expires_after(std::chrono::microseconds(static_cast<std::int64_t>(delay * 1e6)));
            // The handler holds the timer, since destroying it would cancel the wait. By the time
            // it fires the connection may be closed, which Send checks.
            timer->async_wait([self = shared_from_this(), timer, frame = std::move(frame)](const asio::error_code& error) mutable {
                if (!error) self->Send(std::move(frame));
            });
        }

        void Send(Bytes frame) {
            if (Closed) return;
            // A phone that does not read its answers is let go rather than queued for without end.
            if (!Out.empty() && OutBytes + frame.size() > kMaxQueuedBytes) return End();
            OutBytes += frame.size();
            Owner.QueuedTotal += frame.size();
            Out.push_back(std::move(frame));
            // Two async_write calls must not overlap on one socket; while one is running, its
            // handler picks up the new frame.
            if (!Writing) WriteNext();
        }
        void WriteNext() {
            if (Out.empty() || Closed) {
                Writing = false;
                return;
            }
            Writing = true;
            asio::async_write(Socket, asio::buffer(Out.front()), [self = shared_from_this()](const asio::error_code& error, std::size_t) {
                // Tested before the counts are touched: End has already taken all of OutBytes off
                // QueuedTotal, and a second subtraction would wrap the unsigned total.
                if (self->Closed) return;
                if (error) return self->End();
                self->OutBytes -= self->Out.front().size();
                self->Owner.QueuedTotal -= self->Out.front().size();
                self->Out.pop_front();
                self->WriteNext();
            });
        }

        void End() {
            // A failed read, a failed write, a full queue and Stop can all lead here; the flag
            // makes the counts drop and "closed" appear once per connection.
            if (Closed) return;
            Closed = true;
            Owner.QueuedTotal -= OutBytes;
            OutBytes = 0;
            asio::error_code ignored;
            Socket.close(ignored);
            Owner.Record("closed");
            Owner.Connections.erase(shared_from_this());
            // Record above takes Lock itself, and a std::mutex can not be locked twice by one
            // thread, so the guard starts after it.
            std::lock_guard lock(Owner.Lock);
            --Owner.Open;
        }
    };

    void Record(std::string line) {
        if (line.size() > kMaxLineBytes) line.resize(kMaxLineBytes);
        std::lock_guard lock(Lock);
        // The first half of the lines is kept for good and the second half holds the newest. Were
        // kKeptLines 10, after 14 lines First would hold 1 to 5, Latest 10 to 14, and LeftOut
        // would be 4.
        if (First.size() < kKeptLines / 2) return First.push_back(std::move(line));
        Latest.push_back(std::move(line));
        if (Latest.size() > kKeptLines / 2) {
            Latest.pop_front();
            ++LeftOut;
        }
    }
    ViewerFov CameraFov() {
        // A copy under Lock, as SendCameraParam may change the angles from another thread.
        std::lock_guard lock(Lock);
        return Options.cameraFov;
    }

    void ReceiveDiscovery() {
        Discovery.async_receive_from(asio::buffer(DiscoveryBuffer), Asker, [this](const asio::error_code& error, std::size_t bytes) {
            // Closing the socket in Stop ends the loop here; after any other error it goes on
            // listening.
            if (error == asio::error::operation_aborted) return;
            // The answer is sent before the next receive is set up, because that receive reuses
            // Asker and the buffer.
            if (!error && std::string(DiscoveryBuffer.data(), bytes) == "FIND-SERVER") AnswerDiscovery();
            ReceiveDiscovery();
        });
    }

    // Names the address the asker reaches this machine on: the one its route leaves from.
    void AnswerDiscovery() {
        asio::error_code error;
        asio::ip::address address = asio::ip::make_address(Options.host, error);
        if (error || address.is_unspecified()) {
            udp::socket probe(Io);
            probe.open(udp::v4(), error);
            // Connecting a UDP socket sends nothing; it makes the system choose a route and with
            // it the local address. Without a route the asker gets no answer.
            if (!error) probe.connect(Asker, error);
            if (!error) address = probe.local_endpoint(error).address();
            if (error) return;
        }
        const std::string answer = address.to_string() + ":" + std::to_string(SessionPortBound);
        Discovery.send_to(asio::buffer(answer), Asker, 0, error);
    }

    void Accept() {
        Acceptor.async_accept([this](const asio::error_code& error, tcp::socket socket) {
            // The closed acceptor in Stop ends the loop; any other failed accept costs that one
            // connection.
            if (error == asio::error::operation_aborted) return;
            if (!error) {
                auto connection = std::make_shared<Connection>(*this, std::move(socket));
                Connections.insert(connection);
                {
                    std::lock_guard lock(Lock);
                    ++Open;
                }
                connection->ReadHeader();
            }
            Accept();
        });
    }

    StreamViewerOptions Options;  // cameraFov under Lock once serving
    asio::io_context Io;
    // Keeps Io.run from returning for want of work until Stop resets it.
    asio::executor_work_guard<asio::io_context::executor_type> Work;
    std::thread Thread;
    udp::socket Discovery;
    udp::endpoint Asker;
    std::array<char, 1500> DiscoveryBuffer{};
    tcp::acceptor Acceptor;
    int DiscoveryPortBound = 0;
    int SessionPortBound = 0;
    std::set<std::shared_ptr<Connection>> Connections;  // network thread
    std::atomic<bool> AnswerHeartbeats;
    std::atomic<bool> AnswerRequests;
    std::atomic<double> RequestAnswerDelay;
    std::unique_ptr<ViewerVideoReceiver> Video;
    std::unique_ptr<ViewerAudioReceiver> Audio;
    // A plain bool, so Start and Stop must not run at the same time.
    bool Started = false;

    mutable std::mutex Lock;
    std::vector<std::string> First;     // under Lock
    std::deque<std::string> Latest;     // under Lock
    std::size_t LeftOut = 0;            // under Lock: lines between First and Latest
    std::atomic<std::size_t> QueuedTotal{0};
    int Open = 0;                       // under Lock
};

StreamViewer::StreamViewer(StreamViewerOptions options) : m_Impl(std::make_unique<Impl>(std::move(options))) {}

StreamViewer::~StreamViewer() { Stop(); }

bool StreamViewer::Start() {
    Impl& impl = *m_Impl;
    if (impl.Started) return false;
    asio::error_code error;
    const asio::ip::address address = asio::ip::make_address(impl.Options.host, error);
    if (error) {
        std::fprintf(stderr, "dirudu-stream-viewer: \"%s\" is not an address\n", impl.Options.host.c_str());
        return false;
    }
    auto fail = [](const char* what, int port, const asio::error_code& e) {
        std::fprintf(stderr, "dirudu-stream-viewer: %s port %d: %s\n", what, port, e.message().c_str());
        return false;
    };
    const udp::endpoint discovery(address, static_cast<unsigned short>(impl.Options.discoveryPort));
    // Each step runs only if the one before succeeded, so the error reported below is that of the
    // first failure.
    impl.Discovery.open(discovery.protocol(), error);
    if (!error) impl.Discovery.set_option(asio::socket_base::reuse_address(true), error);
    if (!error) impl.Discovery.bind(discovery, error);
    if (error) return fail("discovery", impl.Options.discoveryPort, error);
    // Asked back from the socket because port 0 in the options lets the system choose one.
    impl.DiscoveryPortBound = impl.Discovery.local_endpoint().port();

    const tcp::endpoint session(address, static_cast<unsigned short>(impl.Options.sessionPort));
    impl.Acceptor.open(session.protocol(), error);
    if (!error) impl.Acceptor.set_option(asio::socket_base::reuse_address(true), error);
    if (!error) impl.Acceptor.bind(session, error);
    if (!error) impl.Acceptor.listen(asio::socket_base::max_listen_connections, error);
    if (error) {
        impl.Discovery.close(error);
        return fail("session", impl.Options.sessionPort, error);
    }
    impl.SessionPortBound = impl.Acceptor.local_endpoint().port();

    if (impl.Options.receiveVideo) {
        impl.Video = std::make_unique<ViewerVideoReceiver>(impl.Options);
        std::string videoError;
        bool started = impl.Video->Start(videoError);
        if (started) {
            int rtp = -1, rtcp = -1;
            // Video has to start first, as the sound receiver is built from the two sockets handed
            // over here and from the video's port: with video on 5000, sound is on 5002.
            impl.Video->TakeSoundSockets(rtp, rtcp);
            impl.Audio = std::make_unique<ViewerAudioReceiver>(impl.Options, impl.Video->RtpPort() + 2, rtp, rtcp);
            started = impl.Audio->Start(videoError);
        }
        if (!started) {
            std::fprintf(stderr, "dirudu-stream-viewer: video: %s\n", videoError.c_str());
            impl.Audio.reset();
            impl.Video.reset();
            asio::error_code ignored;
            impl.Discovery.close(ignored);
            impl.Acceptor.close(ignored);
            return false;
        }
    }
    // The first receive and accept are set up before the thread exists, so it finds work at once,
    // and the bound ports are already in place for its handlers.
    impl.ReceiveDiscovery();
    impl.Accept();
    impl.Started = true;
    impl.Thread = std::thread([&impl] { impl.Io.run(); });
    return true;
}

void StreamViewer::Stop() {
    Impl& impl = *m_Impl;
    if (!impl.Started) return;
    impl.Started = false;
    // Posted because the sockets and Connections are used by the network thread without a lock.
    asio::post(impl.Io, [&impl] {
        asio::error_code ignored;
        impl.Discovery.close(ignored);
        impl.Acceptor.close(ignored);
        // Runs over a copy, since End erases the connection from the set itself.
        for (const auto& connection : std::set(impl.Connections)) connection->End();
        impl.Work.reset();
    });
    // After the join no handler runs any more. The receivers are stopped but not destroyed, so
    // pointers from Video and Audio stay valid.
    if (impl.Thread.joinable()) impl.Thread.join();
    if (impl.Video) impl.Video->Stop();
    if (impl.Audio) impl.Audio->Stop();
}

int StreamViewer::DiscoveryPort() const { return m_Impl->DiscoveryPortBound; }
int StreamViewer::SessionPort() const { return m_Impl->SessionPortBound; }

std::vector<std::string> StreamViewer::Received() const {
    std::lock_guard lock(m_Impl->Lock);
    std::vector<std::string> lines = m_Impl->First;
    // Stands between the two halves, where the missing lines were, and appears only if some were
    // dropped.
    if (m_Impl->LeftOut > 0) lines.push_back("\u2026 " + std::to_string(m_Impl->LeftOut) + " lines left out");
    lines.insert(lines.end(), m_Impl->Latest.begin(), m_Impl->Latest.end());
    return lines;
}

std::size_t StreamViewer::QueuedBytes() const { return m_Impl->QueuedTotal.load(); }

int StreamViewer::OpenConnections() const {
    std::lock_guard lock(m_Impl->Lock);
    return m_Impl->Open;
}

// These three may be called from any thread while serving; the network thread reads the value when
// it handles a message, so answers already queued or waiting on a timer are not affected.
void StreamViewer::SetAnswerHeartbeats(bool answer) { m_Impl->AnswerHeartbeats = answer; }
void StreamViewer::SetAnswerRequests(bool answer) { m_Impl->AnswerRequests = answer; }
void StreamViewer::SetRequestAnswerDelay(double seconds) { m_Impl->RequestAnswerDelay = seconds; }

void StreamViewer::SendCameraParam(const ViewerFov& fov) {
    {
        // Stored before the message is posted, so a phone that asks for the angles afterwards is
        // told the new ones too.
        std::lock_guard lock(m_Impl->Lock);
        m_Impl->Options.cameraFov = fov;
    }
    // Sending is left to the network thread, which owns Connections; the call returns without
    // waiting for it.
    asio::post(m_Impl->Io, [impl = m_Impl.get(), fov] {
        const Bytes frame = Frame(kUpdateCameraParam, JsonBytes(FovJson(fov)));
        for (const auto& connection : impl->Connections) connection->Send(frame);
    });
}

// Null before Start and when the options do not ask for video; the viewer keeps ownership.
ViewerVideoReceiver* StreamViewer::Video() const { return m_Impl->Video.get(); }
ViewerAudioReceiver* StreamViewer::Audio() const { return m_Impl->Audio.get(); }

}  // namespace dirudu
