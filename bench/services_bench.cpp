// The loopback services under load, as their clients use them (one request per connection, on
// 127.0.0.1): 8, 32 and 128 clients asking without pause for 10 s, and 8 ordinary clients while 32 slow
// ones trickle their requests a byte a second. Reported: requests per second, the share of errors
// (no answer, or not 200), the 99th percentile and the largest latency, and resident memory after a
// warm-up and after the run.
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "app/dirudu-services/ServicesServer.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kRun = std::chrono::seconds(10);
constexpr auto kWarmUp = std::chrono::seconds(1);
const std::string kRequest = "GET /v1/checkip HTTP/1.1\r\nHost: 127.0.0.1\r\nApplication: dirudu-space\r\n\r\n";

double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

int Connect(int port) {
    const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    timeval timeout{5, 0};
    ::setsockopt(sock, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    ::setsockopt(sock, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    const int on = 1;
    ::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(sock);
        return -1;
    }
    return sock;
}

// One whole request; true for an answer of 200.
bool Ask(int port) {
    const int sock = Connect(port);
    if (sock < 0) return false;
    bool ok = ::send(sock, kRequest.data(), kRequest.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(kRequest.size());
    std::string answer;
    char buffer[4096];
    while (ok) {
        const ssize_t got = ::recv(sock, buffer, sizeof buffer, 0);
        if (got < 0) ok = false;
        if (got <= 0) break;
        answer.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(sock);
    return ok && answer.rfind("HTTP/1.1 200 ", 0) == 0;
}

// Latencies in buckets 1 % wide, so a run of millions of requests allocates nothing while it is
// measured (the resident memory before and after is the server's).
struct Tally {
    static constexpr double kStep = 1.01;
    static constexpr std::size_t kBuckets = 2048;  // 1 us to beyond 10 minutes

    std::array<std::uint64_t, kBuckets> counts{};
    std::uint64_t total = 0;
    std::uint64_t errors = 0;
    double maxMs = 0;

    void Add(double ms, bool ok) {
        const double us = std::max(1.0, ms * 1000.0);
        const auto bucket = static_cast<std::size_t>(std::log(us) / std::log(kStep));
        ++counts[std::min(bucket, kBuckets - 1)];
        ++total;
        errors += ok ? 0 : 1;
        maxMs = std::max(maxMs, ms);
    }
    void Merge(const Tally& other) {
        for (std::size_t i = 0; i < kBuckets; ++i) counts[i] += other.counts[i];
        total += other.total;
        errors += other.errors;
        maxMs = std::max(maxMs, other.maxMs);
    }
    // The upper edge of the bucket that holds the quantile.
    double QuantileMs(double q) const {
        const auto wanted = static_cast<std::uint64_t>(std::ceil(q * static_cast<double>(total)));
        std::uint64_t seen = 0;
        for (std::size_t i = 0; i < kBuckets; ++i) {
            seen += counts[i];
            if (seen >= wanted && seen > 0) return std::min(maxMs, std::pow(kStep, static_cast<double>(i + 1)) / 1000.0);
        }
        return maxMs;
    }
};

// One thread per tally, each asking without pause until the time is up.
void Load(int port, std::vector<Tally>& tallies, Clock::duration length) {
    std::vector<std::thread> threads;
    threads.reserve(tallies.size());
    const auto until = Clock::now() + length;
    for (auto& tally : tallies)
        threads.emplace_back([&tally, port, until] {
            while (Clock::now() < until) {
                const auto start = Clock::now();
                const bool ok = Ask(port);
                tally.Add(std::chrono::duration<double, std::milli>(Clock::now() - start).count(), ok);
            }
        });
    for (auto& thread : threads) thread.join();
}

void Report(benchmark::State& state, const std::vector<Tally>& tallies, double seconds) {
    Tally all;
    for (const auto& tally : tallies) all.Merge(tally);
    const double count = static_cast<double>(all.total);
    state.counters["req_per_s"] = count / seconds;
    state.counters["error_rate"] = count > 0 ? static_cast<double>(all.errors) / count : 1.0;
    state.counters["p99_ms"] = all.QuantileMs(0.99);
    state.counters["max_ms"] = all.maxMs;
}

void BM_ServicesUnderLoad(benchmark::State& state) {
    dirudu::ServicesServer server;
    std::string error;
    if (!server.LoadRoutes(&error) || !server.Start()) {
        state.SkipWithError(("cannot start the services: " + error).c_str());
        return;
    }
    const auto clients = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        std::vector<Tally> warmUp(clients), tallies(clients);
        Load(server.GetPort(), warmUp, kWarmUp);
        const double before = ResidentMegabytes();
        const auto start = Clock::now();
        Load(server.GetPort(), tallies, kRun);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.counters["rss_after_MB"] = ResidentMegabytes();
        state.counters["rss_before_MB"] = before;
        Report(state, tallies, seconds);
    }
}
BENCHMARK(BM_ServicesUnderLoad)->Arg(8)->Arg(32)->Arg(128)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

// Ordinary requests while 32 clients each hold a connection, sending their head a byte a second
// (cut at the request deadline, they connect again).
void BM_ServicesBesideSlowClients(benchmark::State& state) {
    dirudu::ServicesServer server;
    std::string error;
    if (!server.LoadRoutes(&error) || !server.Start()) {
        state.SkipWithError(("cannot start the services: " + error).c_str());
        return;
    }
    const int port = server.GetPort();
    std::atomic<bool> stop{false};
    std::atomic<std::uint64_t> held{0};
    std::vector<std::thread> slow;
    for (int i = 0; i < 32; ++i)
        slow.emplace_back([&] {
            while (!stop) {
                const int sock = Connect(port);
                if (sock < 0) continue;
                ++held;
                for (std::size_t at = 0; !stop && at < kRequest.size(); ++at) {
                    if (::send(sock, &kRequest[at], 1, MSG_NOSIGNAL) != 1) break;
                    for (int tick = 0; tick < 10 && !stop; ++tick) std::this_thread::sleep_for(std::chrono::milliseconds(100));
                }
                ::close(sock);
            }
        });
    for (auto _ : state) {
        std::vector<Tally> warmUp(8), tallies(8);
        Load(port, warmUp, kWarmUp);
        const auto start = Clock::now();
        Load(port, tallies, kRun);
        Report(state, tallies, std::chrono::duration<double>(Clock::now() - start).count());
    }
    stop = true;
    for (auto& thread : slow) thread.join();
    state.counters["slow_connections"] = static_cast<double>(held.load());
}
BENCHMARK(BM_ServicesBesideSlowClients)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
