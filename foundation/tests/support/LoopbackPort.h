#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

namespace dirudu::testing {

// A loopback port nothing listens on now, so parallel runs do not meet on the world's own port;
// 0 when none could be had.
inline int FreeLoopbackPort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (probe < 0 || bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (probe >= 0) close(probe);
        return 0;
    }
    close(probe);
    return ntohs(address.sin_port);
}

// An address on a free loopback port where nothing answers: for tests whose requests must fail
// without meeting a simulator that holds the services' default port.
inline std::string SilentLoopbackAddress() { return "http://127.0.0.1:" + std::to_string(FreeLoopbackPort()); }

}  // namespace dirudu::testing
