#include <gtest/gtest.h>

#include "devtools/DebugSettingPageView.h"
#include "devtools/TestsAroundZVSDK.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/render/Camera.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Text.h"
#include "framework/settings/Constant.h"
#include "sdk/core/ZVHMDPoseTracker.h"
#include "sdk/core/ZVSessionManager.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::SceneObject;

class DevtoolsTest : public ::testing::Test {
protected:
    void TearDown() override {
        ZVSessionManager::Instance().SetHMDPoseTracker({});
        TestsAroundZVSDK::Reset();
        Constant::UseDebugView() = false;
    }
    engine::Host m_Host;
};

TEST_F(DevtoolsTest, TheTestHooksSetBothEyesNearClipAndPlaceTheTestObjectOnlyOnce) {
    TestsAroundZVSDK::RegisterTemplate();
    Ref<SceneObject> rig = SceneObject::Create("Rig");
    Ref<ZVHMDPoseTracker> tracker = rig->AddComponent<ZVHMDPoseTracker>();
    tracker->leftCamera = SceneObject::Create("Left", rig->transform())->AddComponent<engine::Camera>();
    tracker->rightCamera = SceneObject::Create("Right", rig->transform())->AddComponent<engine::Camera>();
    ZVSessionManager::Instance().SetHMDPoseTracker(tracker);
    TestsAroundZVSDK::Init();
    TestsAroundZVSDK::Init();
    EXPECT_TRUE(TestsAroundZVSDK::IsInited());
    EXPECT_FLOAT_EQ(tracker->leftCamera->nearClipPlane(), TestsAroundZVSDK::NEAR_CLIP);
    EXPECT_FLOAT_EQ(tracker->rightCamera->nearClipPlane(), TestsAroundZVSDK::NEAR_CLIP);
    int markers = 0;
    for (const Ref<engine::Transform>& object : engine::Object::FindObjectsOfType<engine::Transform>())
        markers += object->name() == "Slam3dofTest" ? 1 : 0;
    EXPECT_EQ(markers, 1);
}

TEST_F(DevtoolsTest, ThePageListsTheDebugSettingsWhenShown) {
    DebugSettingPageView::RegisterTemplate();
    Constant::UseDebugView() = true;
    Ref<SceneObject> page = engine::Templates::Instantiate(DebugSettingPageView::TEMPLATE);
    ASSERT_TRUE(page);
    Ref<DebugSettingPageView> view = page->GetComponent<DebugSettingPageView>();
    ASSERT_TRUE(view && view->m_SettingsText);
    EXPECT_NE(view->m_SettingsText->text().find("UseDebugView: true\n"), std::string::npos) << view->m_SettingsText->text();
}

}  // namespace
}  // namespace dirudu
