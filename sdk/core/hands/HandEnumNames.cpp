/*
 * Maps hand, gesture and joint values to names. The results point to string literals, so they stay
 * valid for the whole run and must not be freed. Hands and gestures go through a switch, joints
 * through a table indexed by value.
 */
#include <array>

#include "sdk/core/hands/HandEnum.h"
#include "sdk/core/hands/HandGesture.h"
#include "sdk/core/hands/HandJointID.h"

namespace dirudu {

const char* ToString(HandEnum hand) {
    switch (hand) {
        case HandEnum::RightHand: return "RightHand";
        case HandEnum::LeftHand: return "LeftHand";
        case HandEnum::None: break;
    }
    return "None";
}

const char* ToString(HandGesture gesture) {
    switch (gesture) {
        case HandGesture::OpenHand: return "OpenHand";
        case HandGesture::Point: return "Point";
        case HandGesture::Grab: return "Grab";
        case HandGesture::Victory: return "Victory";
        case HandGesture::None: break;
    }
    return "None";
}

const char* ToString(HandJointID joint) {
    // A name's position is its joint's value, so the order must follow HandJointID: entry 9 is
    // "IndexTip". A new joint needs its name at the same position and a larger size; too few names
    // would leave null pointers at the end.
    static constexpr std::array<const char*, 23> kNames{
        "Wrist",         "Palm",           "ThumbMetacarpal", "ThumbProximal", "ThumbDistal",     "ThumbTip",
        "IndexProximal", "IndexMiddle",    "IndexDistal",     "IndexTip",      "MiddleProximal",  "MiddleMiddle",
        "MiddleDistal",  "MiddleTip",      "RingProximal",    "RingMiddle",    "RingDistal",      "RingTip",
        "PinkyMetacarpal", "PinkyProximal", "PinkyMiddle",    "PinkyDistal",   "PinkyTip"};
    const int value = static_cast<int>(joint);
    // Tested before the cast to size_t, which would turn Invalid (-1) into a huge index. Max (23)
    // equals the table size, so it also falls through to the checks below.
    if (value >= 0 && value < static_cast<int>(kNames.size())) return kNames[static_cast<std::size_t>(value)];
    if (joint == HandJointID::Invalid) return "Invalid";
    if (joint == HandJointID::Max) return "Max";
    return "Unknown";
}

}  // namespace dirudu
