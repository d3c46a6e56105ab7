#pragma once

#include <cstdint>
#include <vector>

#include "sdk/capture/AudioRingBuffer.h"

namespace dirudu {

// The audio capture's pull buffer: the native recorder's blocks go in on its thread, the caller
// flushes what came since the last flush on its own.
class AudioFilterStream {
public:
    static constexpr int MaxBufferSize = AudioRingBuffer::MaxBufferSize;

    void InitBuffer(int length) { m_Buffer.Init(length); }
    // One native block; the ring is made on the first (ten blocks long, at most MaxBufferSize).
    void OnAudioDataRead(const void* pointer, std::uint32_t size);
    void Write(const void* pointer, std::uint32_t size);
    void Write(const std::vector<std::uint8_t>& bytes);
    bool Flush(std::vector<std::uint8_t>& out) { return m_Buffer.Flush(out); }
    // Both indices back to 0; the ring stays.
    void Dispose() { m_Buffer.Reset(); }

    const AudioRingBuffer& Buffer() const { return m_Buffer; }

private:
    AudioRingBuffer m_Buffer;
};

}  // namespace dirudu
