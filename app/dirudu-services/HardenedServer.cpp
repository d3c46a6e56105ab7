#include "app/dirudu-services/HardenedServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/dirudu-services/RequestHead.h"
#include "app/dirudu-services/WorkerPool.h"

namespace dirudu {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kWriteTimeout{5000};
// How long a refused connection is drained so the client reads the answer rather than a reset.
constexpr std::chrono::milliseconds kLinger{1000};

// Waits until the socket is ready for `events` or the deadline passes.
bool WaitFor(socket_t sock, short events, Clock::time_point deadline) {
    while (true) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        pollfd entry{sock, events, 0};
        const int ready = ::poll(&entry, 1, static_cast<int>(left));
        if (ready > 0) return true;
        if (ready == 0) return false;
        if (errno != EINTR) return false;
    }
}

bool SendAll(socket_t sock, std::string_view data) {
    while (!data.empty()) {
        if (!WaitFor(sock, POLLOUT, Clock::now() + kWriteTimeout)) return false;
        const ssize_t sent = ::send(sock, data.data(), data.size(), MSG_NOSIGNAL);
        if (sent < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

std::string StatusText(int status) {
    switch (status) {
        case 400: return "Bad Request";
        case 408: return "Request Timeout";
        case 411: return "Length Required";
        case 431: return "Request Header Fields Too Large";
        default: return "Error";
    }
}

// A refusal written before the library has seen the request, in the services' error body.
void SendRefusal(socket_t sock, int status, const std::string& reason) {
    const std::string body = nlohmann::json{{"success", false}, {"message", reason}}.dump();
    SendAll(sock, "HTTP/1.1 " + std::to_string(status) + " " + StatusText(status) +
                      "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
                      "\r\nConnection: close\r\n\r\n" + body);
}

// Half-closes and reads what the client still sends for a moment: closing with unread bytes would
// reset the connection and could drop the answer before the client reads it.
void Linger(socket_t sock) {
    ::shutdown(sock, SHUT_WR);
    const auto until = Clock::now() + kLinger;
    char discard[16384];
    while (WaitFor(sock, POLLIN, until)) {
        const ssize_t got = ::recv(sock, discard, sizeof discard, 0);
        if (got == 0 || (got < 0 && errno != EINTR)) break;
    }
}

void Address(const sockaddr_storage& address, std::string& ip, int& port) {
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        ::inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        ::inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        port = ntohs(v6.sin6_port);
    }
    ip = text;
}

// The stream the library reads one request from: the head (and any body bytes that came with it)
// from memory, then exactly the rest of the declared body from the socket, by the deadline.
class RequestStream : public httplib::Stream {
public:
    RequestStream(socket_t sock, std::string buffered, std::uint64_t bodyLeft, Clock::time_point deadline)
        : m_Socket(sock), m_Buffered(std::move(buffered)), m_BodyLeft(bodyLeft), m_Deadline(deadline) {}

    bool is_readable() const override {
        return m_Offset < m_Buffered.size() || (m_BodyLeft > 0 && WaitFor(m_Socket, POLLIN, m_Deadline));
    }
    bool is_writable() const override { return WaitFor(m_Socket, POLLOUT, Clock::now() + kWriteTimeout); }

    ssize_t read(char* ptr, size_t size) override {
        if (m_Offset < m_Buffered.size()) {
            const std::size_t count = std::min(size, m_Buffered.size() - m_Offset);
            std::memcpy(ptr, m_Buffered.data() + m_Offset, count);
            m_Offset += count;
            return static_cast<ssize_t>(count);
        }
        if (m_BodyLeft == 0) return 0;
        while (true) {
            if (!WaitFor(m_Socket, POLLIN, m_Deadline)) return -1;
            const ssize_t got = ::recv(m_Socket, ptr, static_cast<std::size_t>(std::min<std::uint64_t>(size, m_BodyLeft)), 0);
            if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
            if (got > 0) m_BodyLeft -= static_cast<std::uint64_t>(got);
            return got;
        }
    }

    ssize_t write(const char* ptr, size_t size) override {
        while (true) {
            if (!is_writable()) return -1;
            const ssize_t sent = ::send(m_Socket, ptr, size, MSG_NOSIGNAL);
            if (sent < 0 && (errno == EINTR || errno == EAGAIN)) continue;
            return sent;
        }
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (::getpeername(m_Socket, reinterpret_cast<sockaddr*>(&address), &length) == 0) Address(address, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (::getsockname(m_Socket, reinterpret_cast<sockaddr*>(&address), &length) == 0) Address(address, ip, port);
    }
    socket_t socket() const override { return m_Socket; }

    bool BodyUnread() const { return m_BodyLeft > 0; }

private:
    socket_t m_Socket;
    std::string m_Buffered;
    std::size_t m_Offset = 0;
    std::uint64_t m_BodyLeft;
    Clock::time_point m_Deadline;
};

}  // namespace

HardenedServer::HardenedServer(const ServerLimits& limits) : m_Limits(limits) {
    // The library takes ownership of the queue it is handed as a raw pointer.
    new_task_queue = [max = limits.MaxWorkers]() -> httplib::TaskQueue* {
        return std::make_unique<WorkerPool>(max).release();
    };
    set_payload_max_length(limits.MaxBodyBytes);
    // Without the library's SO_REUSEPORT: a port another server listens on is taken, not shared.
    set_socket_options([](socket_t sock) {
        int yes = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    });
}

bool HardenedServer::RaiseBacklog() {
    // listen() again on a listening socket only changes its queue length.
    const socket_t sock = svr_sock_;
    return sock != INVALID_SOCKET && ::listen(sock, m_Limits.Backlog) == 0;
}

void HardenedServer::InterruptConnections() {
    std::lock_guard lock(m_ActiveMutex);
    m_Interrupted = true;
    for (socket_t sock : m_Active) ::shutdown(sock, SHUT_RDWR);
}

bool HardenedServer::process_and_close_socket(socket_t sock) {
    {
        std::lock_guard lock(m_ActiveMutex);
        if (m_Interrupted) ::shutdown(sock, SHUT_RDWR);
        m_Active.insert(sock);
    }
    const bool served = Serve(sock);
    {
        // Out of the set before the descriptor can be reused.
        std::lock_guard lock(m_ActiveMutex);
        m_Active.erase(sock);
    }
    ::close(sock);
    return served;
}

bool HardenedServer::Serve(socket_t sock) {
    const auto deadline = Clock::now() + m_Limits.RequestDeadline;
    const int on = 1;
    ::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);

    std::string bytes;
    RequestHead head;
    char buffer[4096];
    while (true) {
        head = RequestHead::Inspect(bytes, m_Limits);
        if (head.Verdict != RequestHead::State::Incomplete) break;
        if (!WaitFor(sock, POLLIN, deadline)) {
            if (!bytes.empty()) SendRefusal(sock, 408, "the request did not arrive in time");
            ::shutdown(sock, SHUT_RDWR);
            return false;
        }
        const ssize_t got = ::recv(sock, buffer, sizeof buffer, 0);
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (got <= 0) return false;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    if (head.Verdict == RequestHead::State::Refused) {
        SendRefusal(sock, head.Status, head.Reason);
        Linger(sock);
        return false;
    }

    // What came after the head belongs to the body, up to its declared length.
    const std::uint64_t declared = head.ContentLength.value_or(0);
    const std::uint64_t received = std::min<std::uint64_t>(bytes.size() - head.Size, declared);
    bytes.resize(head.Size + static_cast<std::size_t>(received));
    RequestStream stream(sock, std::move(bytes), declared - received, deadline);
    bool closed = true;
    const bool served = process_request(stream, true, closed, nullptr);
    if (stream.BodyUnread()) Linger(sock);
    else ::shutdown(sock, SHUT_RDWR);
    return served;
}

}  // namespace dirudu
