/*
 * Prepares the scene for SDK tests, guarded by one process-wide flag. Init instantiates the object
 * by the key under which RegisterTemplate stores its builder, so registration belongs before Init.
 */
#include "devtools/TestsAroundZVSDK.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/templates/Templates.h"
#include "foundation/logging/ZVLogger.h"
#include "sdk/core/ZVHMDPoseTracker.h"
#include "sdk/core/ZVSessionManager.h"

namespace dirudu {

namespace {

bool& Inited() {
    static bool inited = false;
    return inited;
}

}  // namespace

bool TestsAroundZVSDK::IsInited() { return Inited(); }

void TestsAroundZVSDK::Reset() { Inited() = false; }

void TestsAroundZVSDK::Init() {
    if (Inited()) return;
    // Set before the work, whatever comes of it: a call that finds no tracker still counts as the
    // start, and later calls return at once until Reset clears the flag.
    Inited() = true;
    ZVLogger::Info("[TestsAroundZVSDK] Init");
    if (engine::Ref<ZVHMDPoseTracker> tracker = ZVSessionManager::Instance().HMDPoseTracker()) {
        for (const engine::Ref<engine::Camera>& eye : {tracker->leftCamera, tracker->rightCamera})
            if (eye) eye->SetNearClipPlane(NEAR_CLIP);
    }
    engine::Templates::Instantiate(SLAM_3DOF_TEST);
}

void TestsAroundZVSDK::RegisterTemplate() {
    engine::Templates::Register(SLAM_3DOF_TEST, [] {
        engine::Ref<engine::SceneObject> marker = engine::SceneObject::Create("Slam3dofTest");
        marker->transform()->SetPosition({0.0f, 0.0f, 2.0f});
        marker->transform()->SetLocalScale({0.1f, 0.1f, 0.1f});
        return marker;
    });
}

}  // namespace dirudu
