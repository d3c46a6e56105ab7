/*
 * Passes recorded blocks into the ring, creating it on the first one that holds data.
 */
#include "sdk/capture/AudioFilterStream.h"

#include <algorithm>
#include <span>

namespace dirudu {

void AudioFilterStream::OnAudioDataRead(const void* pointer, std::uint32_t size) {
    if (!pointer || size < 1) return;
    // Sized in 64 bits so ten blocks cannot wrap: a block of 5000 bytes asks for 50000 and gets
    // 40960.
    if (!m_Buffer.HasBuffer())
        m_Buffer.Init(static_cast<int>(std::min<std::uint64_t>(std::uint64_t{10} * size, MaxBufferSize)));
    Write(pointer, size);
}

void AudioFilterStream::Write(const void* pointer, std::uint32_t size) {
    if (!pointer || size < 1) return;
    m_Buffer.Write(std::span(static_cast<const std::uint8_t*>(pointer), size));
}

void AudioFilterStream::Write(const std::vector<std::uint8_t>& bytes) { m_Buffer.Write(bytes); }

}  // namespace dirudu
