#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/templates/Templates.h"
#include "foundation/tests/support/LogCapture.h"
#include "framework/views/RootView.h"

namespace dirudu {
namespace {

TEST(RootViewTest, OneInstancePerKeyAndANewOneAfterDestruction) {
    engine::Host host;
    int built = 0;
    engine::Templates::Register(RootView::ROOT_VIEW_FOLLOW_CAMERA_RESOURCE_PATH, [&] {
        ++built;
        auto object = engine::SceneObject::Create("Template");
        object->transform()->SetPosition(engine::Vector3(1, 2, 3));
        object->AddComponent<RootView>()->multitonKey = "Preset";
        return object;
    });
    auto first = RootView::GetOrLoad(RootView::ROOT_VIEW_FOLLOW_CAMERA_RESOURCE_PATH, RootView::ROOT_VIEW_FOLLOW_CAMERA_KEY);
    auto second = RootView::GetOrLoad(RootView::ROOT_VIEW_FOLLOW_CAMERA_RESOURCE_PATH, RootView::ROOT_VIEW_FOLLOW_CAMERA_KEY);
    ASSERT_TRUE(first);
    EXPECT_EQ(first.Get(), second.Get());
    EXPECT_EQ(built, 1);
    EXPECT_EQ(first->sceneObject()->name(), "RootView_FollowCamera");
    EXPECT_FLOAT_EQ(first->transform()->position().y, 0.0f);
    EXPECT_EQ(RootView::GetInstance("RootView_FollowCamera").Get(), first.Get());

    // A second view made under a taken key destroys itself.
    auto duplicate = engine::Templates::Instantiate(RootView::ROOT_VIEW_FOLLOW_CAMERA_RESOURCE_PATH);
    EXPECT_FALSE(duplicate);

    engine::Object::DestroyImmediate(first->sceneObject());
    EXPECT_FALSE(RootView::GetInstance("RootView_FollowCamera"));
    auto again = RootView::GetOrLoad(RootView::ROOT_VIEW_FOLLOW_CAMERA_RESOURCE_PATH, RootView::ROOT_VIEW_FOLLOW_CAMERA_KEY);
    ASSERT_TRUE(again);
    EXPECT_EQ(built, 3);
    engine::Templates::Unregister(RootView::ROOT_VIEW_FOLLOW_CAMERA_RESOURCE_PATH);
}

TEST(RootViewTest, MissingTemplateIsLoggedAndAnswersNothing) {
    engine::Host host;
    testing::LogCapture log;
    EXPECT_FALSE(RootView::Load("View/Nope", "Key"));
    EXPECT_EQ(log.Count(engine::LogType::Error, "root view: missing root view prefab View/Nope"), 1);
}

}  // namespace
}  // namespace dirudu
