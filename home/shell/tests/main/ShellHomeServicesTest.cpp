/*
 * Drives one sample window through the wheel, the phone menu and the window service, and checks
 * that the wheel's static call does nothing until an implementation is registered. The host has to
 * exist first, then the window service, then the window itself, since the sample opens it within
 * the first frame. The wheel and phone menu homes are registered only after that. Null
 * registrations at the end clear all three, because they are process-wide and would otherwise
 * reach the next test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/templates/Templates.h"
#include "framework/applist/AppWindows.h"
#include "framework/samples/VideoPlayerTest.h"
#include "framework/utilities/CacheTransform.h"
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

    // The count staying at 1 here proves that the later drop to 0 is the work of the registered
    // home.
    WheelHome::CloseAllWidgets();
    EXPECT_EQ(WidgetManager::Instance().CurrentOpenedWidgetCount(), 1) << "nothing registered yet";
    WheelHome::Register(std::make_shared<ShellWheelHome>());
    WheelHome::CloseAllWidgets();
    EXPECT_EQ(WidgetManager::Instance().CurrentOpenedWidgetCount(), 0);
    EXPECT_FALSE(WheelHome::IsAnythingDragged());

    PhoneMenuHome::Register(std::make_shared<ShellPhoneMenuHome>());
    // The proxy hands out a reference to its flag, so the test can set it directly. Going from
    // false to true shows that the phone menu reads the flag on each call instead of keeping a
    // copy.
    AppStartProxy::MainMenuInitialized() = false;
    EXPECT_FALSE(PhoneMenuHome::MainMenuInitialized());
    AppStartProxy::MainMenuInitialized() = true;
    EXPECT_TRUE(PhoneMenuHome::MainMenuInitialized());
    AppStartProxy::MainMenuInitialized() = false;

    int pages = 0;
    engine::Ref<engine::SceneObject> page;
    engine::Templates::Register(HomeStatusBarV2::DEBUG_SETTING_PAGE, [&] {
        ++pages;
        page = engine::SceneObject::Create("DebugSettingPageView");
        return page;
    });
    // The logo's page stands at the scene root even with the icon pages in the scene.
    engine::Ref<engine::SceneObject> iconPages = engine::SceneObject::Create("IconPageView");
    // With the icon pages cached, a page hung under them would have a parent, and the check for no
    // parent would fail.
    CacheTransform::Instance()->IconPageView = iconPages->AddComponent<engine::Behaviour>();
    PhoneMenuHome::OpenDebugSettingPage();
    EXPECT_EQ(pages, 1);
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->transform()->parent());
    CacheTransform::Instance()->IconPageView = nullptr;
    EXPECT_FALSE(PhoneMenuHome::ChangeSlamMode(1, true)) << "no home centre in the scene";

    WheelHome::Register(nullptr);
    PhoneMenuHome::Register(nullptr);
    AppWindows::Register(nullptr);
}

}  // namespace
}  // namespace dirudu
