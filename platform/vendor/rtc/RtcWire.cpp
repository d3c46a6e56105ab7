#include "vendor/rtc/RtcWire.h"

namespace vendor {

std::string RtcMediaHeader(char kind, std::uint32_t uid) {
    std::string header(kRtcMediaHeaderBytes, '\0');
    header[0] = kind;
    SetRtcMediaUid(header, uid);
    return header;
}

bool ReadRtcMediaHeader(std::string_view frame, char& kind, std::uint32_t& uid) {
    if (frame.size() < kRtcMediaHeaderBytes) return false;
    kind = frame[0];
    const auto byte = [&](std::size_t i) { return std::uint32_t{static_cast<unsigned char>(frame[i])}; };
    uid = (byte(1) << 24) | (byte(2) << 16) | (byte(3) << 8) | byte(4);
    if (kind == kRtcVideo && frame.size() < kRtcVideoHeaderBytes) return false;
    return true;
}

void SetRtcMediaUid(std::string& frame, std::uint32_t uid) {
    frame[1] = static_cast<char>((uid >> 24) & 0xFF);
    frame[2] = static_cast<char>((uid >> 16) & 0xFF);
    frame[3] = static_cast<char>((uid >> 8) & 0xFF);
    frame[4] = static_cast<char>(uid & 0xFF);
}

}  // namespace vendor
