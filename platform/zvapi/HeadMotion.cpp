/*
 * Keeps the keyframes sorted by time as they are added, so that Sample can find the two around a
 * moment by binary search. Lost ranges stay in insertion order, because LostAt decides overlaps by
 * it.
 */
#include "zvapi/HeadMotion.h"

#include <algorithm>

namespace zvsim {

void HeadMotion::AddKeyframe(std::uint64_t time, const engine::Pose& pose) {
    auto it = std::lower_bound(m_Keyframes.begin(), m_Keyframes.end(), time,
                               [](const Keyframe& k, std::uint64_t t) { return k.time < t; });
    if (it != m_Keyframes.end() && it->time == time)
        it->pose = pose;
    else
        m_Keyframes.insert(it, {time, pose});
}

engine::Pose HeadMotion::Sample(std::uint64_t time) const {
    if (m_Keyframes.empty()) return engine::Pose::identity;
    auto after = std::upper_bound(m_Keyframes.begin(), m_Keyframes.end(), time,
                                  [](std::uint64_t t, const Keyframe& k) { return t < k.time; });
    if (after == m_Keyframes.begin()) return after->pose;
    if (after == m_Keyframes.end()) return m_Keyframes.back().pose;
    // A keyframe exactly at time becomes a, giving t = 0. Keyframe times are unique, so the
    // divisor is never zero. With keyframes at 100 and 200, time 150 gives 0.5.
    const Keyframe& a = *(after - 1);
    const Keyframe& b = *after;
    const float t = static_cast<float>(static_cast<double>(time - a.time) / static_cast<double>(b.time - a.time));
    return {engine::Vector3::Lerp(a.pose.position, b.pose.position, t),
            engine::Quaternion::Slerp(a.pose.rotation, b.pose.rotation, t)};
}

void HeadMotion::AddLostRange(std::uint64_t from, std::uint64_t to, int reason) {
    if (to <= from) return;
    m_Lost.push_back({from, to, reason});
}

const HeadMotion::Lost* HeadMotion::LostAt(std::uint64_t time) const {
    // Searching from the back finds the newest range first.
    for (auto it = m_Lost.rbegin(); it != m_Lost.rend(); ++it)
        if (time >= it->from && time < it->to) return &*it;
    return nullptr;
}

}  // namespace zvsim
