#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace dirudu {

// Places transforms in front of the wearer: offset metres along the head's forward direction,
// measured from the head, turned to look from the head toward that point. Without a head
// nothing is placed and the queries answer the origin and no rotation.
class OrientationHandle {
public:
    static void CameraForwardPosAndRot(const engine::Ref<engine::Transform>& tran, float offset);
    // At the head's height, turned only about the vertical.
    static void CameraForwardPosAndRotLockY(const engine::Ref<engine::Transform>& tran, float offset);
    static engine::Vector3 GetCameraForwardPosByOffset(float offset);
    static engine::Quaternion GetCameraForwardQuaternionByOffset(float offset);
    // targetTran goes offset metres from the head toward otherTran and takes otherTran's rotation.
    static void SetTranPosAndRotByTran(const engine::Ref<engine::Transform>& targetTran,
                                       const engine::Ref<engine::Transform>& otherTran, float offset);
};

}  // namespace dirudu
