#pragma once

#include <cstdint>

namespace dirudu {

// The 23 joints of a hand; Max counts them and names none.
enum class HandJointID : std::int32_t {
    Invalid = -1,
    Wrist = 0,
    Palm = 1,
    ThumbMetacarpal = 2,
    ThumbProximal = 3,
    ThumbDistal = 4,
    ThumbTip = 5,
    IndexProximal = 6,
    IndexMiddle = 7,
    IndexDistal = 8,
    IndexTip = 9,
    MiddleProximal = 10,
    MiddleMiddle = 11,
    MiddleDistal = 12,
    MiddleTip = 13,
    RingProximal = 14,
    RingMiddle = 15,
    RingDistal = 16,
    RingTip = 17,
    PinkyMetacarpal = 18,
    PinkyProximal = 19,
    PinkyMiddle = 20,
    PinkyDistal = 21,
    PinkyTip = 22,
    Max = 23,
};

// The member name ("IndexTip"); "Unknown" for a value that names no member.
const char* ToString(HandJointID joint);

}  // namespace dirudu
