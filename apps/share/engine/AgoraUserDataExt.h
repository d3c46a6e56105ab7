#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "vendor/rtc/RtcEngine.h"

namespace dirudu {

// The last statistics of one channel user, as the video service reported them.
class AgoraUserDataExt {
public:
    std::uint32_t uid = 0;
    bool isSelf = false;
    int txQuality = 0;
    int rxQuality = 0;
    vendor::RtcRemoteVideoStats videoStats;
    vendor::RtcRemoteAudioStats audioStats;
    vendor::RtcLocalVideoStats localVideoStats;
    vendor::RtcLocalAudioStats localAudioStats;

    // Several lines: the qualities, the remote audio and video statistics and, for the local
    // user, the local ones.
    std::string ToString() const;
};
using AgoraUserDataExtPtr = std::shared_ptr<AgoraUserDataExt>;

}  // namespace dirudu
