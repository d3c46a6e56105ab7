#pragma once

#include <string>

namespace dirudu {

// The address of the computer the streaming samples send to: the RTP video's destination and
// the session's server. 127.0.0.1 by default, where dirudu-stream-viewer runs beside the
// simulator; the ports are those of the streaming settings (5555 and 6000). Main thread.
class StreamingSampleSettings {
public:
    static std::string ServerAddress();
    static void SetServerAddress(std::string address);
    // Back to the default.
    static void Reset();
};

}  // namespace dirudu
