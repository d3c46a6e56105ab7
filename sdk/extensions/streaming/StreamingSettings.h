#pragma once

#include <string>

namespace dirudu {

// Where the streaming features reach the computer-side server. The defaults are the server's own
// ports; tests and the demonstration point the search at 127.0.0.1 and ports of their own, so
// nothing leaves loopback. Any thread.
class StreamingSettings {
public:
    // The search's target: 255.255.255.255, port 6001.
    static std::string BroadcastAddress();
    static int BroadcastPort();
    static void SetBroadcastTarget(std::string address, int port);
    // The session's TCP port on the found server: 6000.
    static int SessionPort();
    static void SetSessionPort(int port);
    // The server's RTP port for the video: 5555.
    static int RtpPort();
    static void SetRtpPort(int port);
    // Back to the defaults above.
    static void Reset();
};

}  // namespace dirudu
