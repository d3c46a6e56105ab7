/*
 * Follows one video window from opening to destruction and compares what the framework's
 * AppWindows calls report with what the WidgetManager holds. Registration comes before the sample
 * is created, since the sample opens its window within the next frame.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "framework/applist/AppInfo.h"
#include "framework/applist/AppWindows.h"
#include "framework/samples/VideoPlayerTest.h"
#include "home/shell/WidgetManager.h"
#include "home/shell/main/WidgetManagerWindows.h"
#include "home/shell/window/MovableWidget.h"

namespace dirudu {
namespace {

// The framework's window calls reach the window manager once it is registered.
TEST(WidgetManagerWindowsTest, TheFrameworksCallsOpenFindAndDestroyTheManagersWindows) {
    engine::Host host;
    AppWindows::Register(std::make_shared<WidgetManagerWindows>());
    // The entry is built by hand and is not the object the window was opened with, so finding the
    // window means matching on the entry's content.
    const AppInfo entry(APPType::MRWidget, "Video Player", VideoPlayerTest::kPackageName, {}, "@Unknown", 0, 0, "");
    EXPECT_FALSE(AppWindows::Find(entry));

    engine::SceneObject::Create("Sample")->AddComponent<VideoPlayerTest>();
    host.RunFrames(1);
    engine::Ref<MovableWidget> widget = WidgetManager::Instance().GetWidget(entry);
    ASSERT_TRUE(widget);
    EXPECT_EQ(AppWindows::Find(entry).Get(), widget.Get());
    EXPECT_EQ(widget->appInfo().packageName, "VideoPlayerWidgetContent");
    EXPECT_TRUE(widget->isPickedUp());
    EXPECT_EQ(widget->transform()->position(), engine::Vector3(0.0f, 0.0f, 3.25f));

    EXPECT_TRUE(AppWindows::Destroy(entry));
    // The second call finds nothing left to destroy and says so with false.
    EXPECT_FALSE(AppWindows::Destroy(entry));
    EXPECT_FALSE(WidgetManager::Instance().GetWidget(entry));
    // Without a registered service Open gives an empty result, so a caller has to check what it
    // gets.
    AppWindows::Register(nullptr);
    EXPECT_FALSE(AppWindows::Open(entry, engine::Vector3(), engine::Quaternion::identity, false)) << "none registered";
}

}  // namespace
}  // namespace dirudu
