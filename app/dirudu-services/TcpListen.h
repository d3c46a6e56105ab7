#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <asio.hpp>

#include "vendor/net/LengthFrame.h"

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

    // Accepts connections until the acceptor closes: each a Connection(owner, socket), without the
    // small-write delay, reading from the start (ReadHeader()).
    template <class Connection, class Owner>
    void AcceptEach(Owner& owner) {
        Acceptor.async_accept([this, &owner](const asio::error_code& error, asio::ip::tcp::socket socket) {
            if (error == asio::error::operation_aborted) return;
            if (!error) {
                asio::error_code ignored;
                socket.set_option(asio::ip::tcp::no_delay(true), ignored);
                std::make_shared<Connection>(owner, std::move(socket))->ReadHeader();
            }
            AcceptEach<Connection>(owner);
        });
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

// Reads a connection's length-prefixed frames one after another into its Header and Body and gives
// each to handle(connection, body); a read error, a frame over maxFrameBytes or a connection closed
// meanwhile closes it (Close()).
template <class Connection, class Handle>
void ReadFrames(const std::shared_ptr<Connection>& self, std::size_t maxFrameBytes, Handle handle) {
    asio::async_read(self->Socket, asio::buffer(self->Header), [self, maxFrameBytes, handle](const asio::error_code& error, std::size_t) {
        if (error || self->Closed) return self->Close();
        const std::uint32_t length = vendor::DecodeFrameLength(self->Header.data());
        if (length > maxFrameBytes) return self->Close();
        self->Body.resize(length);
        asio::async_read(self->Socket, asio::buffer(self->Body), [self, maxFrameBytes, handle](const asio::error_code& e, std::size_t) {
            if (e || self->Closed) return self->Close();
            handle(*self, self->Body);
            if (!self->Closed) ReadFrames(self, maxFrameBytes, handle);
        });
    });
}

}  // namespace dirudu
