/*
 * Runs the developer-mode SDK setup once, guarded by a flag that Reset clears.
 */
#include "devtools/debug/TestsAroundZVSDK.h"

#include "engine/render/Camera.h"
#include "engine/templates/Templates.h"
#include "foundation/logging/ZVLogger.h"
#include "sdk/core/ZVHMDPoseTracker.h"
#include "sdk/core/ZVSessionManager.h"

namespace dirudu {

bool& TestsAroundZVSDK::IsInited() {
    static bool inited = false;
    return inited;
}

void TestsAroundZVSDK::Init() {
    if (IsInited()) return;
    ZVLogger::Info("[TestsAroundZVSDK] Init");
    ChangeCameraClipPlane();
    InitSlam3dofTest();
    // Set only after both steps have returned.
    IsInited() = true;
}

void TestsAroundZVSDK::ChangeCameraClipPlane() {
    const engine::Ref<ZVHMDPoseTracker> tracker = ZVSessionManager::Instance().HMDPoseTracker();
    if (!tracker) return;
    // Either eye's camera may be missing; the other is still set.
    for (const engine::Ref<engine::Camera>& eye : {tracker->leftCamera, tracker->rightCamera})
        if (eye) eye->SetNearClipPlane(NEAR_CLIP);
}

// Slam3dofTest::RegisterTemplate must have registered this name beforehand.
void TestsAroundZVSDK::InitSlam3dofTest() { engine::Templates::Instantiate(SLAM_3DOF_TEST); }

}  // namespace dirudu
