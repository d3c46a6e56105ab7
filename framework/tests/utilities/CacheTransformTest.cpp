#include "framework/utilities/CacheTransform.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/render/Camera.h"
#include "sdk/core/ZVHMDPoseTracker.h"
#include "sdk/core/ZVSessionManager.h"

namespace dirudu {
namespace {

class CacheTransformTest : public ::testing::Test {
protected:
    void TearDown() override { ZVSessionManager::Instance().SetHMDPoseTracker({}); }
    engine::Host m_Host;
};

TEST_F(CacheTransformTest, NothingToFindWithoutASessionOrCamera) {
    EXPECT_FALSE(CacheTransform::mainCamera());
    EXPECT_FALSE(CacheTransform::headCenter());
}

TEST_F(CacheTransformTest, TheTrackersCamerasAreKeptAndLookedUpAgainOnceGone) {
    auto rig = engine::SceneObject::Create("Rig");
    auto tracker = rig->AddComponent<ZVHMDPoseTracker>();
    auto anchor = engine::SceneObject::Create("CenterAnchor", rig->transform());
    auto left = engine::SceneObject::Create("LeftCamera", rig->transform())->AddComponent<engine::Camera>();
    tracker->centerAnchor = anchor->transform();
    tracker->leftCamera = left;
    ZVSessionManager::Instance().SetHMDPoseTracker(tracker);

    EXPECT_EQ(CacheTransform::headCenter().Get(), anchor->transform().Get());
    EXPECT_EQ(CacheTransform::mainCamera().Get(), left.Get());

    // Kept: a new anchor on the tracker does not replace the one found.
    auto otherAnchor = engine::SceneObject::Create("OtherAnchor", rig->transform());
    tracker->centerAnchor = otherAnchor->transform();
    EXPECT_EQ(CacheTransform::headCenter().Get(), anchor->transform().Get());

    // Once the kept anchor is destroyed the next read finds the tracker's current one; with no
    // anchor on the tracker, the main camera's transform stands for the head.
    engine::Object::DestroyImmediate(anchor);
    EXPECT_EQ(CacheTransform::headCenter().Get(), otherAnchor->transform().Get());
    auto mainCamera = engine::SceneObject::Create("Main");
    mainCamera->SetTag("MainCamera");
    mainCamera->AddComponent<engine::Camera>();
    tracker->centerAnchor = {};
    engine::Object::DestroyImmediate(otherAnchor);
    EXPECT_EQ(CacheTransform::headCenter().Get(), mainCamera->transform().Get());

    engine::Object::DestroyImmediate(left->sceneObject());
    EXPECT_FALSE(CacheTransform::mainCamera()) << "the tracker's camera is gone too";
}

}  // namespace
}  // namespace dirudu
