#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/dirudu-services/ServiceSigner.h"

namespace dirudu {

// The messaging service behind vendor::ImClient: TCP, length-prefixed JSON frames. A login needs a
// user signature the services signed for the application id and user id it
// names (SignedFields). The server, not the client, stamps each message's sender (the logged-in user), server time
// and message id, so a receiver may trust them. A message to a user who is not logged in is kept
// (at most MaxKeptPerUser per user, the oldest dropped, none older than MaxKeptSeconds) and handed
// over at that user's next login, oldest first. A frame that is not JSON or nests too deeply is
// answered with an error and the connection stays open; a frame over MaxFrameBytes closes it. A
// connection whose unsent frames would pass MaxQueuedBytes (its peer does not read) is closed, and
// what is sent to its user from then on is kept as for any user not logged in.
// One network thread serves every connection; the control calls may come from any thread.
class ImServer {
public:
    struct Options {
        std::size_t MaxFrameBytes = 64 * 1024;
        std::size_t MaxKeptPerUser = 1000;
        std::int64_t MaxKeptSeconds = 7 * 24 * 3600;
        // A single frame larger than this still goes to a connection with nothing else waiting.
        std::size_t MaxQueuedBytes = 4 * 1024 * 1024;
    };
    using Clock = std::function<std::int64_t()>;  // seconds

    explicit ImServer(const ServiceSigner& signer);
    ImServer(const ServiceSigner& signer, Options options);
    ~ImServer();
    ImServer(const ImServer&) = delete;
    ImServer& operator=(const ImServer&) = delete;

    // The fields a user signature signs.
    static std::vector<std::string> SignedFields(std::int64_t appId, const std::string& userId);

    // A user messages can be sent to (a user who logs in becomes one too).
    void AddUser(const std::string& userId, const std::string& nickName);
    // Replaces the server's clock (the system clock in seconds by default).
    void SetClock(Clock clock);

    // Binds host:port (0 picks a free port) and serves on its own thread; once per server.
    bool Start(int port = 0, const std::string& host = "127.0.0.1");
    void Stop();
    int GetPort() const;
    // The bytes of every connection's frames not yet sent, for measuring the bound.
    std::size_t QueuedBytes() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

}  // namespace dirudu
