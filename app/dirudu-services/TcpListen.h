#pragma once

#include <functional>
#include <string>
#include <thread>

#include <asio.hpp>

namespace dirudu {

// Opens the acceptor listening on host:port (0: a free one); false, and the acceptor closed, when
// the address does not parse, the port is out of range or the socket cannot be had.
inline bool ListenOn(asio::ip::tcp::acceptor& acceptor, const std::string& host, int port) {
    asio::error_code error;
    const auto address = asio::ip::make_address(host, error);
    if (error || port < 0 || port > 65535) return false;
    const asio::ip::tcp::endpoint endpoint(address, static_cast<unsigned short>(port));
    acceptor.open(endpoint.protocol(), error);
    if (!error) acceptor.set_option(asio::ip::tcp::acceptor::reuse_address(true), error);
    if (!error) acceptor.bind(endpoint, error);
    if (!error) acceptor.listen(asio::socket_base::max_listen_connections, error);
    if (error) {
        acceptor.close(error);
        return false;
    }
    return true;
}

// A TCP server's acceptor and the one thread that runs its I/O: the servers' connections live on
// that thread, and Stop closes them there before the loop ends.
struct TcpServerLoop {
    asio::io_context Io;
    asio::ip::tcp::acceptor Acceptor{Io};
    std::thread Thread;
    bool Started = false;
    int Port = 0;

    // Listens on host:port, queues accept() and starts the thread; false when it has started
    // already or cannot listen.
    bool StartLoop(const std::string& host, int port, const std::function<void()>& accept) {
        if (Started || !ListenOn(Acceptor, host, port)) return false;
        Port = Acceptor.local_endpoint().port();
        Started = true;
        accept();
        Thread = std::thread([this] { Io.run(); });
        return true;
    }

    // On the loop's thread: closes the acceptor, then the connections by closeConnections(), and
    // ends the loop; returns once the thread has ended.
    void StopLoop(std::function<void()> closeConnections) {
        if (!Thread.joinable()) return;
        asio::post(Io, [this, close = std::move(closeConnections)] {
            asio::error_code ignored;
            Acceptor.close(ignored);
            close();
            Io.stop();
        });
        Thread.join();
    }
};

}  // namespace dirudu
