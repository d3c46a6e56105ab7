#pragma once

#include <string>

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

}  // namespace dirudu
