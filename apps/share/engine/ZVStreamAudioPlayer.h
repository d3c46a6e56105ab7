#pragma once

#include <cstdint>
#include <vector>

#include "phone/JavaObject.h"

namespace dirudu {

// The phone's PCM audio track that plays the other users' sound: 16000 samples a second, one
// channel, 2 bytes a sample. Calls throw what the phone's bridge throws (a missing phone too).
class ZVStreamAudioPlayer {
public:
    static constexpr const char* NativeClass = "ai.zelvo.android.diruduspaceproxy.ZVAudioTrack";

    ZVStreamAudioPlayer();

    // Made on first use and kept.
    const phone::JavaObject& NativeAudioPlayer();
    void Play();
    void Stop();
    // The first `size` bytes of the buffer.
    void Write(const std::uint8_t* buffer, int size);
    void Write(const std::vector<std::uint8_t>& buffer, int size);

private:
    phone::JavaObject m_NativeAudioPlayer;
};

}  // namespace dirudu
