/*
 * Writes and reads the 4-byte big-endian length before a payload, using shifts so the result does
 * not depend on the host's byte order.
 */
#include "vendor/net/LengthFrame.h"

namespace vendor {

std::string EncodeFrame(std::string_view payload) {
    const auto length = static_cast<std::uint32_t>(payload.size());
    std::string frame;
    frame.reserve(kFrameHeaderBytes + payload.size());
    // A payload of 258 bytes gets the header bytes 0, 0, 1, 2.
    frame.push_back(static_cast<char>((length >> 24) & 0xFF));
    frame.push_back(static_cast<char>((length >> 16) & 0xFF));
    frame.push_back(static_cast<char>((length >> 8) & 0xFF));
    frame.push_back(static_cast<char>(length & 0xFF));
    frame.append(payload);
    return frame;
}

std::uint32_t DecodeFrameLength(const unsigned char* header) {
    return (std::uint32_t{header[0]} << 24) | (std::uint32_t{header[1]} << 16) | (std::uint32_t{header[2]} << 8) |
           std::uint32_t{header[3]};
}

}  // namespace vendor
