/*
 * Holds the socket, error text and file name helpers that the video and sound receivers call from
 * their own threads. They share no state: each result depends on the arguments, the clock, the
 * file system or the socket. Failures come back as return values, with errno set by BindUdp for
 * the caller's message.
 */
#include "app/dirudu-stream-viewer/ViewerAv.h"

#include <cerrno>
#include <chrono>
#include <cstring>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <asio.hpp>

extern "C" {
#include <libavutil/error.h>
}

namespace dirudu {

std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    // The result can be ignored, because a generic text is filled in for an unknown code.
    av_strerror(code, text, sizeof(text));
    return text;
}


std::filesystem::path FreshRecordingPath(const std::filesystem::path& folder, const std::string& prefix,
                                         const std::string& extension) {
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    // With the prefix "sound" and 1700 ms the names tried are "sound-1700.wav", "sound-1700-1.wav"
    // and so on.
    for (int n = 0;; ++n) {
        std::filesystem::path recording =
            folder / (prefix + "-" + std::to_string(ms) + (n ? "-" + std::to_string(n) : "") + "." + extension);
        if (!std::filesystem::exists(recording)) return recording;
    }
}

int BindUdp(const std::string& host, int port, int receiveBuffer) {
    asio::error_code parseError;
    const asio::ip::address address = asio::ip::make_address(host, parseError);
    if (parseError) {
        // The parser does not report through errno, which callers turn into text.
        errno = EINVAL;
        return -1;
    }
    const int fd = ::socket(address.is_v6() ? AF_INET6 : AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    // Only a request: the system may grant less, and the socket works all the same.
    if (receiveBuffer > 0) ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof(receiveBuffer));
    sockaddr_storage storage{};
    socklen_t length = 0;
    if (address.is_v6()) {
        auto* in6 = reinterpret_cast<sockaddr_in6*>(&storage);
        in6->sin6_family = AF_INET6;
        in6->sin6_port = htons(static_cast<std::uint16_t>(port));
        const auto bytes = address.to_v6().to_bytes();
        std::memcpy(&in6->sin6_addr, bytes.data(), bytes.size());
        length = sizeof(sockaddr_in6);
    } else {
        auto* in4 = reinterpret_cast<sockaddr_in*>(&storage);
        in4->sin_family = AF_INET;
        in4->sin_port = htons(static_cast<std::uint16_t>(port));
        in4->sin_addr.s_addr = htonl(address.to_v4().to_uint());
        length = sizeof(sockaddr_in);
    }
    if (::bind(fd, reinterpret_cast<sockaddr*>(&storage), length) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The buffer keeps its size, so only the returned number of bytes belongs to this datagram.
// Timeouts, errors and empty datagrams all give 0.
int ReceiveDatagram(int socket, std::vector<std::uint8_t>& buffer) {
    pollfd wait{socket, POLLIN, 0};
    if (::poll(&wait, 1, 50) <= 0) return 0;
    const ssize_t got = ::recv(socket, buffer.data(), buffer.size(), 0);
    return got > 0 ? static_cast<int>(got) : 0;
}

}  // namespace dirudu
