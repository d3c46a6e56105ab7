#include "sdk/core/background/UpdateWorldOrigin.h"

#include "engine/core/Transform.h"
#include "engine/math/Matrix4x4.h"
#include "sdk/core/math/ConversionUtility.h"

namespace dirudu {

void UpdateWorldOrigin::AlignWorldCoordinate(const engine::Ref<engine::Transform>& cameraRoot,
                                             const engine::Vector3& position, const engine::Quaternion& rotation) {
    if (!cameraRoot) return;
    const engine::Matrix4x4 inverse = sdk::ConversionUtility::GetTMatrix(position, rotation).Inverse();
    cameraRoot->SetPositionAndRotation(sdk::ConversionUtility::GetPositionFromTMatrix(inverse),
                                       sdk::ConversionUtility::GetRotationFromTMatrix(inverse));
}

}  // namespace dirudu
