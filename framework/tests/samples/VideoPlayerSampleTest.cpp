#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "framework/applist/AppInfo.h"
#include "framework/samples/VideoPlayerTest.h"
#include "home/shell/WidgetManager.h"

namespace dirudu::samples_test {
namespace {

TEST(VideoPlayerSample, OpensTheVideoWidgetWindowPickedUpInFrontOfTheUser) {
    engine::Host host;
    const AppInfo entry(APPType::MRWidget, "Video Player", VideoPlayerTest::kPackageName, {}, "@Unknown", 0, 0, "");
    EXPECT_FALSE(WidgetManager::Instance().GetWidget(entry));

    engine::SceneObject::Create("Sample")->AddComponent<VideoPlayerTest>();
    host.RunFrames(1);
    engine::Ref<MovableWidget> widget = WidgetManager::Instance().GetWidget(entry);
    ASSERT_TRUE(widget);
    EXPECT_EQ(widget->appInfo().appType(), APPType::MRWidget);
    EXPECT_EQ(widget->appInfo().packageName, "VideoPlayerWidgetContent");
    EXPECT_EQ(widget->appInfo().appWidth, 0);
    EXPECT_EQ(widget->appInfo().appHeight, 0);
    EXPECT_TRUE(widget->isPickedUp());
    EXPECT_FALSE(widget->parentWidget());
    EXPECT_EQ(widget->transform()->position(), engine::Vector3(0.0f, 0.0f, 3.25f));
    EXPECT_EQ(widget->transform()->rotation(), engine::Quaternion::identity);
    EXPECT_TRUE(WidgetManager::Instance().TryDestroyWidget(entry));
}

}  // namespace
}  // namespace dirudu::samples_test
