/*
 * Keeps keys sorted by time and reads values between them by cubic Hermite interpolation. The
 * constructor and AddKey establish the time order, and Evaluate's binary search relies on it. The
 * factories and SetLinearTangents choose tangents that make segments straight or flat.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : m_Keys(std::move(keys)) {
    // Stable, so keys sharing a time keep their given order; just past that time, Evaluate starts
    // from the last of them.
    std::stable_sort(m_Keys.begin(), m_Keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero below, so a single key holding valueStart is made.
    if (timeStart == timeEnd) return AnimationCurve({Keyframe{timeStart, valueStart, 0.0f, 0.0f}});
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({Keyframe{timeStart, valueStart, 0.0f, slope}, Keyframe{timeEnd, valueEnd, slope, 0.0f}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({Keyframe{timeStart, value, 0.0f, 0.0f}, Keyframe{timeEnd, value, 0.0f, 0.0f}});
}

int AnimationCurve::AddKey(const Keyframe& key) {
    auto at = std::lower_bound(m_Keys.begin(), m_Keys.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (at != m_Keys.end() && at->time == key.time) {
        *at = key;
    } else {
        at = m_Keys.insert(at, key);
    }
    return static_cast<int>(at - m_Keys.begin());
}

void AnimationCurve::SetLinearTangents() {
    for (std::size_t i = 0; i + 1 < m_Keys.size(); ++i) {
        const float span = m_Keys[i + 1].time - m_Keys[i].time;
        const float slope = span > 0.0f ? (m_Keys[i + 1].value - m_Keys[i].value) / span : 0.0f;
        m_Keys[i].outTangent = slope;
        m_Keys[i + 1].inTangent = slope;
    }
}

float AnimationCurve::Evaluate(float time) const {
    if (m_Keys.empty()) return 0.0f;
    if (time <= m_Keys.front().time) return m_Keys.front().value;
    if (time >= m_Keys.back().time) return m_Keys.back().value;
    // Finite times reaching this point lie strictly inside the key range, so next is neither
    // begin() nor end().
    auto next = std::upper_bound(m_Keys.begin(), m_Keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    if (!(span > 0.0f)) return b.value;
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    const float t = (time - a.time) / span;
    const float t2 = t * t, t3 = t2 * t;
    const float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
    // Tangents are per second while t runs from 0 to 1, so span scales them. Keys (0, 0) and (2,
    // 10) with slopes 5 give 1.25 + 5 - 1.25 = 5 at time 1.
    return h00 * a.value + h10 * a.outTangent * span + h01 * b.value + h11 * b.inTangent * span;
}

}  // namespace engine
