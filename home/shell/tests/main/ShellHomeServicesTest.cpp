#include <gtest/gtest.h>

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/templates/Templates.h"
#include "framework/applist/AppWindows.h"
#include "framework/samples/VideoPlayerTest.h"
#include "home/shell/AppStartProxy.h"
#include "home/shell/WidgetManager.h"
#include "home/shell/main/ShellPhoneMenuHome.h"
#include "home/shell/main/WidgetManagerWindows.h"
#include "home/shell/statusbar/HomeStatusBarV2.h"
#include "home/shell/wheel/ShellWheelHome.h"
#include "home/shell/wheel/WheelHome.h"
#include "sdk/input/interaction/PhoneMenuHome.h"

namespace dirudu {
namespace {

// The wheel's and the phone menu's calls reach the window manager, the start proxy and the
// developer page once the home registers itself.
TEST(ShellHomeServicesTest, TheWheelAndThePhoneMenuReachTheHomeOnceRegistered) {
    engine::Host host;
    AppWindows::Register(std::make_shared<WidgetManagerWindows>());
    engine::SceneObject::Create("Sample")->AddComponent<VideoPlayerTest>();
    host.RunFrames(1);
    ASSERT_EQ(WidgetManager::Instance().CurrentOpenedWidgetCount(), 1);

    WheelHome::CloseAllWidgets();
    EXPECT_EQ(WidgetManager::Instance().CurrentOpenedWidgetCount(), 1) << "nothing registered yet";
    WheelHome::Register(std::make_shared<ShellWheelHome>());
    WheelHome::CloseAllWidgets();
    EXPECT_EQ(WidgetManager::Instance().CurrentOpenedWidgetCount(), 0);
    EXPECT_FALSE(WheelHome::IsAnythingDragged());

    PhoneMenuHome::Register(std::make_shared<ShellPhoneMenuHome>());
    AppStartProxy::MainMenuInitialized() = false;
    EXPECT_FALSE(PhoneMenuHome::MainMenuInitialized());
    AppStartProxy::MainMenuInitialized() = true;
    EXPECT_TRUE(PhoneMenuHome::MainMenuInitialized());
    AppStartProxy::MainMenuInitialized() = false;

    int pages = 0;
    engine::Templates::Register(HomeStatusBarV2::DEBUG_SETTING_PAGE, [&] {
        ++pages;
        return engine::SceneObject::Create("DebugSettingPageView");
    });
    PhoneMenuHome::OpenDebugSettingPage();
    EXPECT_EQ(pages, 1);
    EXPECT_FALSE(PhoneMenuHome::ChangeSlamMode(1, true)) << "no home centre in the scene";

    WheelHome::Register(nullptr);
    PhoneMenuHome::Register(nullptr);
    AppWindows::Register(nullptr);
}

}  // namespace
}  // namespace dirudu
