#include "sdk/extensions/streaming/NetworkSession.h"

#include <chrono>
#include <deque>
#include <exception>
#include <map>
#include <memory>
#include <utility>

#include <asio.hpp>

#include "engine/app/Debug.h"
#include "engine/routine/Routine.h"
#include "engine/time/Time.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/extensions/streaming/MessagePacker.h"
#include "sdk/extensions/streaming/NetworkCoroutine.h"
#include "sdk/extensions/streaming/NetworkUtils.h"

namespace dirudu {

bool NetworkSession::Received = true;

namespace {

using Bytes = std::vector<std::uint8_t>;
using asio::ip::tcp;

// How long Close may take to hand the last frames to the connection.
constexpr std::chrono::milliseconds kCloseFlushTime{1000};

// One socket operation begun by a routine; its handler only records the outcome.
struct Pending {
    bool Done = false;
    asio::error_code Error;
    std::size_t Bytes = 0;
};

// Main thread only.
struct Session {
    asio::io_context Io;
    std::shared_ptr<tcp::socket> Socket;
    std::deque<Bytes> Messages;
    ClientState CurState = ClientState::None;
    asio::ip::address Address;
    int Port = 0;
    float Timer = NetworkSession::HEARTBEAT_TIME;
    std::map<MessageType, NetworkSession::CallBack> CallBacks;
    std::shared_ptr<Pending> Writing;  // the write under way, if any
};

Session& State() {
    static Session s_Session;
    return s_Session;
}

// Calls the type's handler; one that throws is logged and the session goes on.
void Dispatch(MessageType type, const Bytes* data) {
    Session& session = State();
    auto found = session.CallBacks.find(type);
    if (found == session.CallBacks.end() || !found->second) return;
    // A copy: the handler may unregister itself.
    NetworkSession::CallBack handler = found->second;
    try {
        handler(data);
    } catch (...) {
        engine::Debug::LogException(std::current_exception(), "NetworkSession");
    }
}

// Stores the state and raises Connected or Disconnect.
void SetState(ClientState state) {
    State().CurState = state;
    Dispatch(state == ClientState::Connected ? MessageType::Connected : MessageType::Disconnect, nullptr);
}

// Runs the handlers of the operations that have completed.
void PollIo() {
    Session& session = State();
    if (session.Io.stopped()) session.Io.restart();
    session.Io.poll();
}

// Runs the context until the operation completes or the deadline passes.
void RunUntil(const std::shared_ptr<Pending>& op, std::chrono::steady_clock::time_point deadline) {
    Session& session = State();
    while (!op->Done) {
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) return;
        if (session.Io.stopped()) session.Io.restart();
        session.Io.run_one_for(deadline - now);
    }
}

void CloseSocket(std::shared_ptr<tcp::socket>& socket) {
    if (!socket) return;
    asio::error_code ignored;
    socket->shutdown(tcp::socket::shutdown_both, ignored);
    socket->close(ignored);
    socket.reset();
}

engine::Routine WriteRoutine(Bytes frame) {
    Session& session = State();
    const std::shared_ptr<tcp::socket> socket = session.Socket;
    if (session.CurState != ClientState::Connected || !socket) {
        engine::Debug::LogWarning("Connect error, can not receive msg");
        co_return;
    }
    auto op = std::make_shared<Pending>();
    auto bytes = std::make_shared<Bytes>(std::move(frame));
    session.Writing = op;
    asio::async_write(*socket, asio::buffer(*bytes), [op, bytes](const asio::error_code& error, std::size_t written) {
        op->Done = true;
        op->Error = error;
        op->Bytes = written;
    });
    PollIo();
    while (!op->Done) {
        co_await engine::NextFrame{};
        PollIo();
    }
    if (session.Writing == op) session.Writing.reset();
    if (op->Error && session.Socket == socket && session.CurState == ClientState::Connected) {
        SetState(ClientState::None);
        engine::Debug::LogWarning("Send msg erro:" + op->Error.message());
    }
}

engine::Routine HeartBeatRoutine() {
    Session& session = State();
    const std::shared_ptr<tcp::socket> socket = session.Socket;
    while (session.CurState == ClientState::Connected && session.Socket == socket) {
        session.Timer += engine::Time::deltaTime();
        if (!session.Messages.empty()) {
            Bytes frame = std::move(session.Messages.front());
            session.Messages.pop_front();
            co_await WriteRoutine(std::move(frame));
        }
        if (session.CurState != ClientState::Connected || session.Socket != socket) co_return;
        if (session.Timer >= NetworkSession::HEARTBEAT_TIME) {
            if (!NetworkSession::Received) {
                SetState(ClientState::None);
                engine::Debug::LogWarning("Heart beat error. disconnect server.");
                co_return;
            }
            session.Timer = 0.0f;
            // Cleared here, so only an answer to this heartbeat lets the next one go.
            NetworkSession::Received = false;
            co_await WriteRoutine(NetworkSession::Pack(MessageType::HeartBeat, nullptr));
        }
        co_await engine::NextFrame{};
    }
}

// Reads exactly `size` bytes into `buffer`, gathering as many reads as it takes; false (and the
// session ended) when the connection fails or closes first.
engine::Routine ReadExactly(std::shared_ptr<tcp::socket> socket, std::shared_ptr<Bytes> buffer, bool* ok) {
    Session& session = State();
    auto op = std::make_shared<Pending>();
    asio::async_read(*socket, asio::buffer(*buffer), [op, buffer](const asio::error_code& error, std::size_t read) {
        op->Done = true;
        op->Error = error;
        op->Bytes = read;
    });
    PollIo();
    while (!op->Done) {
        co_await engine::NextFrame{};
        PollIo();
    }
    *ok = !op->Error && op->Bytes == buffer->size();
    if (*ok || session.Socket != socket || session.CurState != ClientState::Connected) co_return;
    SetState(ClientState::None);
    if (op->Error && op->Error != asio::error::eof)
        engine::Debug::LogWarning("Receive msg package head erro:" + op->Error.message());
    else
        engine::Debug::LogWarning("Receive msg package head erro");
}

engine::Routine ReceiveRoutine() {
    Session& session = State();
    const std::shared_ptr<tcp::socket> socket = session.Socket;
    while (session.CurState == ClientState::Connected && session.Socket == socket) {
        auto header = std::make_shared<Bytes>(4);
        bool ok = false;
        co_await ReadExactly(socket, header, &ok);
        if (!ok) co_return;
        const std::uint16_t length = MessagePacker::ReadUInt16(header->data());
        const auto type = static_cast<MessageType>(MessagePacker::ReadUInt16(header->data() + 2));
        if (length < 4) {
            SetState(ClientState::None);
            engine::Debug::LogWarning("Receive msg package head erro");
            co_return;
        }
        auto payload = std::make_shared<Bytes>(length - 4u);
        if (!payload->empty()) {
            co_await ReadExactly(socket, payload, &ok);
            if (!ok) co_return;
        }
        if (session.CurState != ClientState::Connected || session.Socket != socket) co_return;
        if (session.CallBacks.contains(type))
            Dispatch(type, payload.get());
        else
            ZVDebugger::Warning("Did not regist the msg callback : " + ToString(type));
    }
}

engine::Routine ConnectRoutine() {
    Session& session = State();
    auto socket = std::make_shared<tcp::socket>(session.Io);
    auto op = std::make_shared<Pending>();
    socket->async_connect({session.Address, static_cast<unsigned short>(session.Port)},
                          [op](const asio::error_code& error) {
                              op->Done = true;
                              op->Error = error;
                          });
    PollIo();
    while (!op->Done) {
        ZVDebugger::Info("Contecting server...");
        co_await engine::NextFrame{};
        PollIo();
    }
    if (op->Error) {
        engine::Debug::LogWarning("Conncet server faild :" + op->Error.message());
        co_return;
    }
    if (session.CurState == ClientState::Connected) {
        // Another connect won the race; this one is not needed.
        CloseSocket(socket);
        co_return;
    }
    session.Socket = socket;
    // The queue is new before the Connected handler runs, so what it queues is kept.
    session.Messages.clear();
    session.Timer = NetworkSession::HEARTBEAT_TIME;
    NetworkSession::Received = true;
    SetState(ClientState::Connected);
    ZVDebugger::Info("Connect server success.");
    engine::Ref<NetworkCoroutine> host = NetworkCoroutine::Instance();
    host->StartCoroutine(HeartBeatRoutine());
    host->StartCoroutine(ReceiveRoutine());
    host->SetQuitEvent([] {
        Session& s = State();
        CloseSocket(s.Socket);
        SetState(ClientState::None);
    });
}

}  // namespace

void NetworkSession::Connect(std::optional<std::string> address, int port) {
    Session& session = State();
    if (session.CurState == ClientState::Connected) {
        ZVDebugger::Info("Has connected server.");
        return;
    }
    if (!address) address = NetworkUtils::GetLocalIPv4();
    asio::error_code error;
    const asio::ip::address parsed = asio::ip::make_address(address.value_or(""), error);
    if (error || port <= 0 || port > 65535) {
        engine::Debug::LogWarning("IP erro, try again.");
        return;
    }
    session.Address = parsed;
    session.Port = port;
    NetworkCoroutine::Instance()->StartCoroutine(ConnectRoutine());
}

void NetworkSession::Close() {
    Session& session = State();
    if (session.CurState == ClientState::Connected && session.Socket) {
        // The last frames (the room's exit) go out before the connection ends: let a write under
        // way finish, then write the queue in order.
        const auto deadline = std::chrono::steady_clock::now() + kCloseFlushTime;
        if (session.Writing) RunUntil(session.Writing, deadline);
        while (!session.Messages.empty()) {
            auto bytes = std::make_shared<Bytes>(std::move(session.Messages.front()));
            session.Messages.pop_front();
            auto op = std::make_shared<Pending>();
            asio::async_write(*session.Socket, asio::buffer(*bytes), [op, bytes](const asio::error_code& error, std::size_t) {
                op->Done = true;
                op->Error = error;
            });
            RunUntil(op, deadline);
            if (!op->Done || op->Error) break;
        }
    }
    session.Messages.clear();
    session.Writing.reset();
    // Also after an error, so the server sees the connection end.
    CloseSocket(session.Socket);
    session.CurState = ClientState::None;
    if (engine::Ref<NetworkCoroutine> host = NetworkCoroutine::Current()) host->StopAllCoroutines();
    // The aborted operations' handlers run now, while what they hold is still there.
    PollIo();
}

void NetworkSession::Register(MessageType type, CallBack method) {
    Session& session = State();
    if (session.CallBacks.contains(type)) {
        engine::Debug::LogWarning("Regist the same msg type.");
        return;
    }
    session.CallBacks.emplace(type, std::move(method));
}

void NetworkSession::UnRegister(MessageType type) { State().CallBacks.erase(type); }

void NetworkSession::Enqueue(MessageType type, const std::vector<std::uint8_t>* data) {
    Bytes frame = Pack(type, data);
    if (frame.empty()) {
        ZVDebugger::Warning("[NetworkSession] A {0} payload of {1} bytes does not fit a frame", ToString(type),
                            data ? data->size() : 0);
        return;
    }
    Session& session = State();
    if (session.CurState == ClientState::Connected) session.Messages.push_back(std::move(frame));
}

std::vector<std::uint8_t> NetworkSession::Pack(MessageType type, const std::vector<std::uint8_t>* data) {
    const std::size_t size = data ? data->size() : 0;
    if (size > MaxPayloadBytes) return {};
    MessagePacker packer;
    packer.Add(static_cast<std::uint16_t>(size + 4)).Add(static_cast<std::uint16_t>(type));
    if (data) packer.Add(*data);
    return packer.Package();
}

ClientState NetworkSession::CurState() { return State().CurState; }

}  // namespace dirudu
