#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

namespace dirudu {

// The byte ring between a thread that writes sound and one that flushes it, under one lock. It
// holds at most its length of unread bytes: a write that overruns the unread bytes drops the
// oldest, so a flush always returns the newest bytes in order (a write longer than the ring
// keeps its last bytes). Any thread.
class AudioRingBuffer {
public:
    static constexpr int MaxBufferSize = 40960;

    // A ring of min(length, MaxBufferSize) bytes, unless there is one; false for a length below 1.
    bool Init(int length);
    bool HasBuffer() const;
    void Write(std::span<const std::uint8_t> bytes);
    // The bytes written since the last flush, oldest first, into out (reused when its length
    // fits); false, with out untouched, when there are none or there is no ring.
    bool Flush(std::vector<std::uint8_t>& out);
    // Forgets the unread bytes and starts both indices at 0; the ring stays.
    void Reset();

    int Length() const;
    int ReadIndex() const;
    int WriteIndex() const;

private:
    mutable std::mutex m_Lock;
    std::vector<std::uint8_t> m_CacheBuffer;
    int m_ReadIndex = 0;
    int m_WriteIndex = 0;
    // Unread bytes: tells a full ring (read index = write index) from an empty one.
    int m_Unread = 0;
};

}  // namespace dirudu
