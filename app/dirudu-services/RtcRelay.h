#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/dirudu-services/ServiceSigner.h"

namespace dirudu {

// The channel relay behind vendor::RtcEngine: one TCP connection per client, length-prefixed frames
// (vendor/rtc/RtcWire.h). A join needs a channel token the services signed (TokenFields) for the
// application id, channel and user account it names, unexpired; the relay then gives the client a
// uid, tells it who is there and tells the others it came. A leave tells the others "quit" (0), a
// broken connection "dropped" (1). Media frames go to every other member stamped with the sender's
// uid: sound always, pictures with at most MaxPendingVideo waiting per receiver (the oldest waiting
// one is dropped for a newer one), so a slow receiver sees the newest pictures late rather than all
// of them later. Everything waiting for one receiver is held to MaxQueuedBytes: past it the oldest
// waiting media frames (sound or pictures) are dropped, and a receiver whose control frames alone
// would pass it is disconnected ("dropped" to the others). One network thread serves every
// connection; the control calls may come from any thread and wait for it.
class RtcRelay {
public:
    struct Options {
        std::size_t MaxFrameBytes = 16 * 1024 * 1024;
        std::size_t MaxPendingVideo = 3;
        // A single frame larger than this still goes to a receiver with nothing else waiting.
        std::size_t MaxQueuedBytes = 32 * 1024 * 1024;
    };
    using Clock = std::function<std::int64_t()>;  // seconds

    struct ChannelInfo {
        bool Exists = false;
        std::vector<std::string> Accounts;  // in the order they joined
    };

    explicit RtcRelay(const ServiceSigner& signer);
    RtcRelay(const ServiceSigner& signer, Options options);
    ~RtcRelay();
    RtcRelay(const RtcRelay&) = delete;
    RtcRelay& operator=(const RtcRelay&) = delete;

    // The fields a channel token signs.
    static std::vector<std::string> TokenFields(const std::string& appId, const std::string& channel,
                                                const std::string& account);

    void SetClock(Clock clock);
    bool Start(int port = 0, const std::string& host = "127.0.0.1");
    void Stop();
    int GetPort() const;
    // The bytes of every connection's frames not yet sent, for measuring the bound.
    std::size_t QueuedBytes() const;

    ChannelInfo QueryChannel(const std::string& appId, const std::string& channel);
    // Every member gets error 123 and is out of the channel; false when there is no such channel.
    bool DissolveChannel(const std::string& appId, const std::string& channel);
    // Breaks the connection of `account` in the channel, as a network failure would.
    bool CutUser(const std::string& appId, const std::string& channel, const std::string& account);

    // CPU time the network thread has used, for measuring the relay's cost.
    double NetworkCpuSeconds() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

}  // namespace dirudu
