/*
 * Drives one Java audio track, which the constructor makes and Play, Stop and Write reach through
 * NativeAudioPlayer.
 */
#include "apps/share/engine/ZVStreamAudioPlayer.h"

#include <algorithm>

namespace dirudu {

ZVStreamAudioPlayer::ZVStreamAudioPlayer() { NativeAudioPlayer(); }

const phone::JavaObject& ZVStreamAudioPlayer::NativeAudioPlayer() {
    if (!m_NativeAudioPlayer) m_NativeAudioPlayer = phone::JavaObject::New(NativeClass, 16000, 1, 2);
    return m_NativeAudioPlayer;
}

void ZVStreamAudioPlayer::Play() { NativeAudioPlayer().Call("play"); }

void ZVStreamAudioPlayer::Stop() { NativeAudioPlayer().Call("stop"); }

void ZVStreamAudioPlayer::Write(const std::uint8_t* buffer, int size) {
    if (!buffer || size <= 0) return;
    // Copying into a vector gives the bridge a Java-ready array type and lets both overloads share
    // one call; `size` must not exceed what `buffer` holds.
    Write(std::vector<std::uint8_t>(buffer, buffer + size), size);
}

void ZVStreamAudioPlayer::Write(const std::vector<std::uint8_t>& buffer, int size) {
    NativeAudioPlayer().Call<std::int32_t>("write", buffer, size);
}

}  // namespace dirudu
