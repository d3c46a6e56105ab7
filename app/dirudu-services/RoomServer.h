#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/dirudu-services/ServiceSigner.h"

namespace dirudu {

// The room service behind vendor::RoomClient, over ENet. A player authenticates with the room
// application id and its messaging user id and user signature, checked as the messaging server
// checks a login; until then it can do nothing else. Rooms are kept by name with their player
// limit and actor numbers (1 for the creator, counting up), and are dropped when their last player
// leaves. An event is relayed, in order, to the room's other players with the sender's actor and
// authenticated user id. A peer that has not authenticated kAuthenticationDeadline after it
// connected is dropped, so that silent peers cannot hold every place. It serves on its own thread.
class RoomServer {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    static constexpr std::chrono::seconds kAuthenticationDeadline{5};

    // `imAppId` is the messaging application whose user signatures log players in. The deadline is
    // measured on `clock` (the steady clock when empty).
    RoomServer(const ServiceSigner& signer, std::int64_t imAppId, std::string roomAppId, Clock clock = {});
    ~RoomServer();
    RoomServer(const RoomServer&) = delete;
    RoomServer& operator=(const RoomServer&) = delete;

    // Binds host:port (0 picks a free port) and serves; once per server.
    bool Start(int port = 0, const std::string& host = "127.0.0.1");
    void Stop();
    int GetPort() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

}  // namespace dirudu
