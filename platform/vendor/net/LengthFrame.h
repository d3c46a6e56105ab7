#pragma once
// The vendor services' wire: each message is a 4-byte big-endian length followed by that many
// bytes. A length over the reader's limit means the peer is broken or hostile; the connection is
// closed rather than resynchronised.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vendor {

inline constexpr std::size_t kFrameHeaderBytes = 4;

// The header and payload of one frame.
std::string EncodeFrame(std::string_view payload);

// The payload length a header announces; `header` holds kFrameHeaderBytes bytes.
std::uint32_t DecodeFrameLength(const unsigned char* header);

}  // namespace vendor
