#pragma once
// The video channel's frames between the client (RtcEngine) and the channel relay of the services.
// Each length-prefixed frame starts with a kind byte: control frames carry JSON, media frames the
// sender's uid (4 bytes, big-endian, set by the relay) and then, for video, width and height
// (2 bytes each) and a JPEG, for audio 16-bit little-endian PCM at 16000 Hz mono.
#include <cstdint>
#include <string>
#include <string_view>

namespace vendor {

inline constexpr char kRtcControl = 'J';
inline constexpr char kRtcVideo = 'V';
inline constexpr char kRtcAudio = 'A';
inline constexpr std::size_t kRtcMediaHeaderBytes = 5;  // kind + uid
inline constexpr std::size_t kRtcVideoHeaderBytes = kRtcMediaHeaderBytes + 4;
inline constexpr int kRtcSampleRate = 16000;
inline constexpr int kRtcSamplesPer20Ms = kRtcSampleRate / 50;

// Error codes the relay reports.
enum RtcError : int {
    kRtcErrInvalidArgument = 2,
    kRtcErrNotInitialized = 7,
    kRtcErrJoinChannelRejected = 17,
    kRtcErrTokenExpired = 109,
    kRtcErrInvalidToken = 110,
    kRtcErrKickedByServer = 123,  // the channel was dissolved
};

// Why a remote user left.
enum RtcOfflineReason : int { kRtcUserQuit = 0, kRtcUserDropped = 1 };

std::string RtcMediaHeader(char kind, std::uint32_t uid);
// False for a media frame too short for its header.
bool ReadRtcMediaHeader(std::string_view frame, char& kind, std::uint32_t& uid);
void SetRtcMediaUid(std::string& frame, std::uint32_t uid);

}  // namespace vendor
