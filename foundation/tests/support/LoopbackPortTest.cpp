#include "foundation/tests/support/LoopbackPort.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <string>

namespace dirudu::testing {
namespace {

sockaddr_in Loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    return address;
}

// The silent port stays taken for the whole program: a connection is refused, and neither a plain
// bind nor a server's SO_REUSEADDR bind can take it.
TEST(LoopbackPortTest, TheSilentPortRefusesConnectionsAndStaysTaken) {
    const int port = SilentLoopbackPort();
    ASSERT_GT(port, 0);
    EXPECT_EQ(SilentLoopbackPort(), port) << "one port for the program";
    EXPECT_EQ(SilentLoopbackAddress(), "http://127.0.0.1:" + std::to_string(port));

    sockaddr_in address = Loopback(port);
    const int client = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(client, 0);
    EXPECT_NE(connect(client, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    EXPECT_EQ(errno, ECONNREFUSED);
    close(client);

    for (const bool reuse : {false, true}) {
        const int server = socket(AF_INET, SOCK_STREAM, 0);
        ASSERT_GE(server, 0);
        const int on = 1;
        if (reuse) setsockopt(server, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
        EXPECT_NE(bind(server, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0) << "reuse " << reuse;
        EXPECT_EQ(errno, EADDRINUSE);
        close(server);
    }
}

}  // namespace
}  // namespace dirudu::testing
