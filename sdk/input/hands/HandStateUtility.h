#pragma once

#include "engine/math/Vector3.h"
#include "sdk/core/hands/HandState.h"

namespace dirudu {

// What a hand state tells beyond its joints: how far fingers are curled, how hard the index
// pinches the thumb, and whether the hand makes the system gesture.
class HandStateUtility {
public:
    // The squared tip distance (4 cm) from which the index and thumb no longer pinch.
    static constexpr float IndexThumbSqrMagnitudeThreshold = 0.0016f;

    // 0 (straight) … 1 (folded back); 0 when the wrist, the finger's knuckle or its tip is missing.
    static float GetIndexFingerCurlStrength(const HandState& handState);
    static float GetMiddleFingerCurlStrength(const HandState& handState);
    static float GetRingFingerCurlStrength(const HandState& handState);
    static float GetPinkyFingerCurlStrength(const HandState& handState);
    static float CalculateCurl(const engine::Vector3& wristPosition, const engine::Vector3& fingerKnucklePosition,
                               const engine::Vector3& fingerTipJoint);
    // 0 untracked, 1 for a grab, else from the distance of the index and thumb tips.
    static float GetIndexFingerPinchStrength(const HandState& handState);
    // An open hand held with the palm towards the head (ZVInput::CameraCenter); false without a
    // head, for a pinching hand and for one that points.
    static bool IsSystemGesture(const HandState& handState);
};

}  // namespace dirudu
