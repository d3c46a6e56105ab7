/*
 * Looks up this machine's IPv4 address through its own host name and copies text to bytes and
 * back. The lookup blocks until the resolver answers and gives none when either system call fails.
 */
#include "sdk/extensions/streaming/NetworkUtils.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>

namespace dirudu {

std::optional<std::string> NetworkUtils::GetLocalIPv4() {
    // One byte less than the buffer is offered, so the last stays zero and a cut-off name still
    // ends.
    std::array<char, 256> host{};
    if (gethostname(host.data(), host.size() - 1) != 0) return std::nullopt;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.data(), nullptr, &hints, &found) != 0 || !found) return std::nullopt;
    std::optional<std::string> address;
    for (const addrinfo* entry = found; entry && !address; entry = entry->ai_next) {
        if (entry->ai_family != AF_INET || !entry->ai_addr) continue;
        std::array<char, INET_ADDRSTRLEN> text{};
        const auto* ipv4 = reinterpret_cast<const sockaddr_in*>(entry->ai_addr);
        if (inet_ntop(AF_INET, &ipv4->sin_addr, text.data(), text.size())) address = std::string(text.data());
    }
    freeaddrinfo(found);
    return address;
}

// Bytes are copied one to one with no change of encoding, zero bytes included.
std::string NetworkUtils::Byte2String(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

std::vector<std::uint8_t> NetworkUtils::String2Byte(const std::string& text) { return std::vector<std::uint8_t>(text.begin(), text.end()); }

}  // namespace dirudu
