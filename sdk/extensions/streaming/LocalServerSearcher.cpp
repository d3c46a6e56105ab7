#include "sdk/extensions/streaming/LocalServerSearcher.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <exception>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <asio.hpp>
#include <ifaddrs.h>
#include <netinet/in.h>

#include "engine/time/Time.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/threading/MainThreadDispather.h"
#include "sdk/extensions/streaming/StreamingSettings.h"

namespace dirudu {

// The socket and the thread that receives on it. The thread runs the socket's context, so the
// requests are sent from it too: the socket is only ever touched by that one thread.
struct LocalServerSearcher::Receiver {
    explicit Receiver(LocalServerSearcher& owner) : Owner(owner), Work(asio::make_work_guard(Io)), Socket(Io) {
        asio::error_code error;
        Socket.open(asio::ip::udp::v4(), error);
        if (!error) Socket.set_option(asio::socket_base::broadcast(true), error);
        if (!error) Socket.bind({asio::ip::address_v4::any(), 0}, error);
        if (error) ZVDebugger::Error("[LocalServerSearcher] Can not open the search socket: {0}", error.message());
    }
    ~Receiver() {
        Work.reset();
        Io.stop();
        if (Thread.joinable()) Thread.join();
    }

    void StartOnce() {
        // Without a socket there is nothing to receive on; the searches time out.
        if (Thread.joinable() || !Socket.is_open()) return;
        Receive();
        Thread = std::thread([this] { Io.run(); });
    }

    void Send(asio::ip::udp::endpoint target) {
        asio::post(Io, [this, target] {
            asio::error_code error;
            Socket.send_to(asio::buffer(SEARCHSERVERIP, std::strlen(SEARCHSERVERIP)), target, 0, error);
            if (error) ZVDebugger::Warning("[LocalServerSearcher] Can not send the search: {0}", error.message());
        });
    }

    void Receive() {
        Socket.async_receive_from(asio::buffer(Buffer), Sender, [this](const asio::error_code& error, std::size_t bytes) {
            if (error == asio::error::operation_aborted) return;
            if (error) {
                // A failed receive must not leave later searches without a receiver.
                ZVDebugger::Warning("[LocalServerSearcher] Receive failed: {0}", error.message());
                Retry.expires_after(std::chrono::milliseconds(100));
                Retry.async_wait([this](const asio::error_code& e) {
                    if (!e) Receive();
                });
                return;
            }
            const std::string text(Buffer.data(), bytes);
            const std::string source = Sender.address().is_v6() && Sender.address().to_v6().is_v4_mapped()
                                           ? asio::ip::make_address_v4(asio::ip::v4_mapped, Sender.address().to_v6()).to_string()
                                           : Sender.address().to_string();
            try {
                Owner.OnReply(text, source);
            } catch (const std::exception& e) {
                ZVDebugger::Error("[LocalServerSearcher] {0}", e.what());
            }
            Receive();
        });
    }

    LocalServerSearcher& Owner;
    asio::io_context Io;
    asio::executor_work_guard<asio::io_context::executor_type> Work;
    asio::ip::udp::socket Socket;
    asio::steady_timer Retry{Io};
    asio::ip::udp::endpoint Sender;
    std::array<char, 1500> Buffer{};
    std::thread Thread;
};

namespace {

// A decimal port: digits only, 0 .. 65535.
std::optional<int> ParsePort(const std::string& text) {
    if (text.empty() || text.size() > 5) return std::nullopt;
    int port = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        port = port * 10 + (c - '0');
    }
    if (port > 65535) return std::nullopt;
    return port;
}

std::vector<std::string> SplitAtColons(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t colon = text.find(':', start);
        parts.push_back(text.substr(start, colon == std::string::npos ? std::string::npos : colon - start));
        if (colon == std::string::npos) return parts;
        start = colon + 1;
    }
}

// The IPv4 addresses and masks of this machine's interfaces.
std::vector<LocalServerSearcher::Network> InterfaceNetworks() {
    std::vector<LocalServerSearcher::Network> networks;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return networks;
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET || !entry->ifa_netmask) continue;
        const auto address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr.s_addr;
        const auto mask = reinterpret_cast<const sockaddr_in*>(entry->ifa_netmask)->sin_addr.s_addr;
        networks.push_back({ntohl(address), ntohl(mask)});
    }
    freeifaddrs(list);
    return networks;
}

}  // namespace

std::vector<LocalServerSearcher::Network> LocalServerSearcher::Answerers(std::uint32_t target,
                                                                         const std::vector<Network>& interfaces) {
    // The limited broadcast reaches every attached network; a directed one the network it is the
    // broadcast address of; any other address only itself.
    if (target == 0xFFFFFFFFu) return interfaces;
    std::vector<Network> reached;
    for (const Network& network : interfaces)
        if (network.Mask != 0xFFFFFFFFu && (target & network.Mask) == (network.Address & network.Mask) &&
            (target | network.Mask) == 0xFFFFFFFFu)
            reached.push_back(network);
    if (reached.empty()) reached.push_back({target, 0xFFFFFFFFu});
    return reached;
}

LocalServerSearcher::LocalServerSearcher() : m_Receiver(std::make_unique<Receiver>(*this)) {
    MainThreadDispather::Initialize();
}

LocalServerSearcher::~LocalServerSearcher() = default;

void LocalServerSearcher::Search(OnGetSearchResult callback) {
    {
        std::lock_guard lock(m_Lock);
        m_Tasks.push_back(std::move(callback));
    }
    // A new host (a test's) comes without the dispatcher and the updater of the last one.
    MainThreadDispather::Initialize();
    m_Receiver->StartOnce();

    asio::error_code error;
    const auto address = asio::ip::make_address_v4(StreamingSettings::BroadcastAddress(), error);
    const int port = StreamingSettings::BroadcastPort();
    if (error || port <= 0 || port > 65535)
        ZVDebugger::Warning("[LocalServerSearcher] The search target {0}:{1} is not an IPv4 end point",
                            StreamingSettings::BroadcastAddress(), port);
    else {
        {
            // Only where the search went may an answer come from.
            std::lock_guard lock(m_Lock);
            m_Answerers = Answerers(address.to_uint(), InterfaceNetworks());
        }
        m_Receiver->Send({address, static_cast<unsigned short>(port)});
    }

    if (m_TimeOutHost && m_TimeOutCoroutine.IsRunning()) m_TimeOutHost->StopCoroutine(m_TimeOutCoroutine);
    DIRoraveUpdater::Initialize();
    m_TimeOutHost = DIRoraveUpdater::Instance();
    m_TimeOutCoroutine = m_TimeOutHost ? m_TimeOutHost->StartCoroutine(TimeOut()) : engine::RoutineHandle{};
}

std::optional<IPEndPoint> LocalServerSearcher::LocalServer() const {
    std::lock_guard lock(m_Lock);
    return m_LocalServer;
}

engine::Routine LocalServerSearcher::TimeOut() {
    float elapsed = 0.0f;
    while (true) {
        co_await engine::EndOfFrame{};
        elapsed += engine::Time::deltaTime();
        if (elapsed > TimeoutWaittingTime) Response(std::nullopt);
    }
}

void LocalServerSearcher::OnReply(const std::string& text, const std::string& source) {
    ZVDebugger::Info("[LocalServerSearcher] Get the server info:{0}", text);
    if (text.empty()) return;
    const std::vector<std::string> parts = SplitAtColons(text);
    if (parts.size() != 2) return;
    asio::error_code error;
    const auto address = asio::ip::make_address_v4(parts[0], error);
    const std::optional<int> port = ParsePort(parts[1]);
    if (error || !port) {
        ZVDebugger::Warning("[LocalServerSearcher] Ignored the server info:{0}", text);
        return;
    }
    // Any host may answer a broadcast; one that names another host than itself would send the
    // wearer's view elsewhere.
    if (address.to_string() != source) {
        ZVDebugger::Warning("[LocalServerSearcher] Refused the server info {0} from {1}: it names another host", text,
                            source);
        return;
    }
    IPEndPoint endPoint{address.to_string(), *port};
    {
        std::lock_guard lock(m_Lock);
        // Naming itself is not enough: a host the search did not reach could answer first.
        const std::uint32_t from = address.to_uint();
        const bool asked = std::any_of(m_Answerers.begin(), m_Answerers.end(), [from](const Network& network) {
            return (from & network.Mask) == (network.Address & network.Mask);
        });
        if (!asked) {
            ZVDebugger::Warning("[LocalServerSearcher] Refused the server info {0} from {1}: the search did not go there",
                                text, source);
            return;
        }
        m_LocalServer = endPoint;
    }
    ZVDebugger::Info("[LocalServerSearcher] Chose the server {0}", endPoint.address);
    Response(std::move(endPoint));
}

void LocalServerSearcher::Response(std::optional<IPEndPoint> endPoint) {
    {
        std::lock_guard lock(m_Lock);
        if (m_Tasks.empty()) return;
    }
    MainThreadDispather::QueueOnMainThread([this, endPoint = std::move(endPoint)] { AnswerQueued(endPoint); });
}

void LocalServerSearcher::AnswerQueued(const std::optional<IPEndPoint>& endPoint) {
    // Answered outside the lock, so a callback may search again; its search waits for the next result.
    std::deque<OnGetSearchResult> tasks;
    {
        std::lock_guard lock(m_Lock);
        tasks.swap(m_Tasks);
    }
    while (!tasks.empty()) {
        OnGetSearchResult callback = std::move(tasks.front());
        tasks.pop_front();
        try {
            if (callback) callback(ServerInfoResult{endPoint.has_value(), endPoint});
        } catch (...) {
            // The callbacks not yet answered stay queued, ahead of any queued since.
            std::lock_guard lock(m_Lock);
            m_Tasks.insert(m_Tasks.begin(), std::make_move_iterator(tasks.begin()), std::make_move_iterator(tasks.end()));
            throw;
        }
    }
}

}  // namespace dirudu
