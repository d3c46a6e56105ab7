/*
 * Keeps unread bytes in a fixed ring, where the read index plus the unread count, modulo the
 * length, gives the write index. Write and Flush each copy in up to two pieces around the end.
 * Until Init succeeds, writes are dropped and flushes return false.
 */
#include "sdk/capture/AudioRingBuffer.h"

#include <algorithm>

namespace dirudu {

bool AudioRingBuffer::Init(int length) {
    std::lock_guard lock(m_Lock);
    // An existing ring keeps its size and content, whatever length is asked for.
    if (!m_CacheBuffer.empty()) return true;
    if (length < 1) return false;
    m_CacheBuffer.assign(static_cast<std::size_t>(std::min(length, MaxBufferSize)), 0);
    m_ReadIndex = m_WriteIndex = m_Unread = 0;
    return true;
}

bool AudioRingBuffer::HasBuffer() const {
    std::lock_guard lock(m_Lock);
    return !m_CacheBuffer.empty();
}

void AudioRingBuffer::Write(std::span<const std::uint8_t> bytes) {
    std::lock_guard lock(m_Lock);
    const int length = static_cast<int>(m_CacheBuffer.size());
    if (length == 0 || bytes.empty()) return;
    if (bytes.size() > m_CacheBuffer.size()) bytes = bytes.last(m_CacheBuffer.size());
    const int n = static_cast<int>(bytes.size());
    // In a ring of 10 with the write index at 8, 5 bytes go 2 to the end and 3 to the front,
    // leaving the index at 3.
    const int first = std::min(n, length - m_WriteIndex);
    std::copy_n(bytes.begin(), first, m_CacheBuffer.begin() + m_WriteIndex);
    std::copy(bytes.begin() + first, bytes.end(), m_CacheBuffer.begin());
    m_WriteIndex = (m_WriteIndex + n) % length;
    m_Unread += n;
    // Had 7 bytes been unread in that example, 12 would exceed 10, so unread becomes 10 and
    // reading starts at 3.
    if (m_Unread >= length) {
        // The oldest unread bytes were overwritten: the newest start where the next write goes.
        m_Unread = length;
        m_ReadIndex = m_WriteIndex;
    }
}

bool AudioRingBuffer::Flush(std::vector<std::uint8_t>& out) {
    std::lock_guard lock(m_Lock);
    if (m_CacheBuffer.empty() || m_Unread == 0) return false;
    const int length = static_cast<int>(m_CacheBuffer.size());
    if (static_cast<int>(out.size()) != m_Unread) out.resize(static_cast<std::size_t>(m_Unread));
    const int first = std::min(m_Unread, length - m_ReadIndex);
    std::copy_n(m_CacheBuffer.begin() + m_ReadIndex, first, out.begin());
    std::copy_n(m_CacheBuffer.begin(), m_Unread - first, out.begin() + first);
    // Everything unread was copied, so the indices meet again.
    m_ReadIndex = m_WriteIndex;
    m_Unread = 0;
    return true;
}

void AudioRingBuffer::Reset() {
    std::lock_guard lock(m_Lock);
    m_ReadIndex = m_WriteIndex = m_Unread = 0;
}

int AudioRingBuffer::Length() const {
    std::lock_guard lock(m_Lock);
    return static_cast<int>(m_CacheBuffer.size());
}

int AudioRingBuffer::ReadIndex() const {
    std::lock_guard lock(m_Lock);
    return m_ReadIndex;
}

int AudioRingBuffer::WriteIndex() const {
    std::lock_guard lock(m_Lock);
    return m_WriteIndex;
}

}  // namespace dirudu
