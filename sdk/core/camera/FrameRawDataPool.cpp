/*
 * Recycles frame records first in, first out under one lock.
 */
#include "sdk/core/camera/FrameRawDataPool.h"

namespace dirudu {

FrameRawDataPool::FrameRawDataPool() : m_Idle(InitCount) {}

FrameRawData FrameRawDataPool::Get() {
    std::lock_guard lock(m_Lock);
    // After ten Gets without a Put, the eleventh adds ten records and takes one, leaving nine
    // idle.
    if (m_Idle.empty()) m_Idle.resize(InitCount);
    FrameRawData frame = std::move(m_Idle.front());
    m_Idle.pop_front();
    return frame;
}

void FrameRawDataPool::Put(FrameRawData frame) {
    std::lock_guard lock(m_Lock);
    m_Idle.push_back(std::move(frame));
}

void FrameRawDataPool::Clear() {
    std::lock_guard lock(m_Lock);
    m_Idle.clear();
}

int FrameRawDataPool::IdleCount() const {
    std::lock_guard lock(m_Lock);
    return static_cast<int>(m_Idle.size());
}

}  // namespace dirudu
