#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

namespace dirudu::testing {

// A loopback TCP port where nothing answers: bound for the whole test program but never listened
// on, so a connection is refused at once and no other program can take the port meanwhile (the
// socket sets no SO_REUSEADDR, which a second bind would need). 0 when none could be had.
inline int SilentLoopbackPort() {
    static const int port = [] {
        const int holder = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (holder < 0 || bind(holder, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            getsockname(holder, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            if (holder >= 0) close(holder);
            return 0;
        }
        return static_cast<int>(ntohs(address.sin_port));  // the socket stays open until the program ends
    }();
    return port;
}

// The address of SilentLoopbackPort: for tests whose requests must fail without meeting a
// simulator that holds the services' default port.
inline std::string SilentLoopbackAddress() { return "http://127.0.0.1:" + std::to_string(SilentLoopbackPort()); }

}  // namespace dirudu::testing
