#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "sdk/core/DIRoraveUpdater.h"
#include "sdk/core/SingleTon.h"
#include "sdk/extensions/streaming/ServerInfoResult.h"

namespace dirudu {

// Finds the streaming server on the local network: one UDP request "FIND-SERVER" to the broadcast
// target of StreamingSettings, answered by one datagram "a.b.c.d:port". One process-wide searcher
// on one UDP socket (any address, a port of the system's choice); a background thread, started by
// the first search and kept until the process ends, receives the replies. Every pending search is
// answered by the next result, on the main thread: the server's end point, or a failure once no
// reply came for TimeoutWaittingTime seconds after the latest search. A reply is taken only when
// the address it announces is the one it came from, and that address is one the latest search was
// sent to (for a broadcast, one of the networks it reached), so no other host can redirect the stream.
class LocalServerSearcher : public SingleTon<LocalServerSearcher> {
public:
    static constexpr const char* SEARCHSERVERIP = "FIND-SERVER";
    static constexpr int BroadCastPort = 6001;
    static inline float TimeoutWaittingTime = 3.0f;

    LocalServerSearcher();
    ~LocalServerSearcher();
    LocalServerSearcher(const LocalServerSearcher&) = delete;
    LocalServerSearcher& operator=(const LocalServerSearcher&) = delete;

    // Main thread. Queues the callback, sends one request and restarts the time-out; the callback
    // is later called once on the main thread.
    void Search(OnGetSearchResult callback);

    // The end point of the last reply taken, also one that came with no search pending.
    std::optional<IPEndPoint> LocalServer() const;

    // An IPv4 network in host order; a single address has the mask 0xFFFFFFFF.
    struct Network {
        std::uint32_t Address = 0;
        std::uint32_t Mask = 0xFFFFFFFFu;
    };
    // The addresses a search sent to `target` may be answered from, given this machine's interfaces.
    static std::vector<Network> Answerers(std::uint32_t target, const std::vector<Network>& interfaces);

private:
    struct Receiver;

    // Any thread: hands the result to every queued callback on the main thread.
    void Response(std::optional<IPEndPoint> endPoint);
    // Main thread: answers the callbacks queued at this moment.
    void AnswerQueued(const std::optional<IPEndPoint>& endPoint);
    // On the receive thread: reads one reply's text from `source`.
    void OnReply(const std::string& text, const std::string& source);
    engine::Routine TimeOut();

    mutable std::mutex m_Lock;
    std::deque<OnGetSearchResult> m_Tasks;          // under m_Lock
    std::optional<IPEndPoint> m_LocalServer;        // under m_Lock
    std::vector<Network> m_Answerers;               // under m_Lock: where the latest search went
    engine::Ref<DIRoraveUpdater> m_TimeOutHost;     // main thread
    engine::RoutineHandle m_TimeOutCoroutine;       // main thread
    std::unique_ptr<Receiver> m_Receiver;
};

}  // namespace dirudu
