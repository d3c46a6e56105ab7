#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Pose.h"

namespace zvsim {

// The scripted motion of the head: pose keyframes on the glasses' clock, interpolated between
// (position linearly, rotation by slerp) and held before the first and after the last, and
// time ranges in which tracking is lost for a reason. Not locked: the simulator's lock guards it.
class HeadMotion {
public:
    // A keyframe at the same time as an earlier one replaces it.
    void AddKeyframe(std::uint64_t time, const engine::Pose& pose);
    void ClearKeyframes() { m_Keyframes.clear(); }
    bool hasKeyframes() const { return !m_Keyframes.empty(); }
    engine::Pose Sample(std::uint64_t time) const;

    // Tracking is lost for reason in [from, to); where ranges overlap the one added last holds.
    void AddLostRange(std::uint64_t from, std::uint64_t to, int reason);
    void ClearLostRanges() { m_Lost.clear(); }
    struct Lost {
        std::uint64_t from = 0;
        std::uint64_t to = 0;
        int reason = 0;
    };
    // The range that holds at time, or nullptr.
    const Lost* LostAt(std::uint64_t time) const;

private:
    struct Keyframe {
        std::uint64_t time;
        engine::Pose pose;
    };
    std::vector<Keyframe> m_Keyframes;  // by time
    std::vector<Lost> m_Lost;           // in the order added
};

}  // namespace zvsim
