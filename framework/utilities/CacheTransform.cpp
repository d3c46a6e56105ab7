#include "framework/utilities/CacheTransform.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "sdk/core/ZVSessionManager.h"

namespace dirudu {

engine::Ref<engine::Camera> CacheTransform::_MainCamera;
engine::Ref<engine::Transform> CacheTransform::_HeadCenter;

engine::Ref<engine::Camera> CacheTransform::mainCamera() {
    if (!_MainCamera) {
        if (engine::Ref<ZVHMDPoseTracker> tracker = ZVSessionManager::Instance().HMDPoseTracker())
            _MainCamera = tracker->leftCamera;
    }
    return _MainCamera;
}

engine::Ref<engine::Transform> CacheTransform::headCenter() {
    if (!_HeadCenter) _HeadCenter = ZVSessionManager::Instance().CenterCameraAnchor();
    return _HeadCenter;
}

}  // namespace dirudu
