/*
 * Follows launcher icons from creation through lookup by package to removal, with the real icon
 * service and window manager behind the application list. One test takes a phone package through
 * AddIcon and both forms of removal by package; the other goes through install, uninstall and
 * bundle deletion, which take the icon's whole object along. The list forgets an icon at once, but
 * its destruction is checked only after a frame has run, so the tests take their references before
 * the removal and test them afterwards.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "framework/applist/AppIcons.h"
#include "framework/applist/AppInfoProxy.h"
#include "framework/applist/AppWindows.h"
#include "framework/persistence/DataPersistence.h"
#include "framework/persistence/LocalFilePersistence.h"
#include "framework/tests/settings/SettingsTestSupport.h"
#include "home/icons/AppIcon.h"
#include "home/icons/AppIconFactory.h"
#include "home/icons/AppIconService.h"
#include "home/shell/WidgetManager.h"
#include "home/shell/main/WidgetManagerWindows.h"

namespace dirudu {
namespace {

// The application list with the real icons and the home shell's window manager registered, as the
// application registers them.
class AppInfoProxyIconsTest : public testing::SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        AppIcons::Register(std::make_shared<AppIconService>());
        AppWindows::Register(std::make_shared<WidgetManagerWindows>());
    }
    // The registrations, the drawer's records and the persistence are static and would outlive the
    // fixture, so they are cleared here, before the base fixture goes down.
    void TearDown() override {
        AppIcons::Register(nullptr);
        AppWindows::Register(nullptr);
        AppInfoProxy::StoragedAppInfoDrawer = {};
        DataPersistence::SetPersistence(nullptr);
        SettingsFixture::TearDown();
    }

    // Called first in each test, after SetUp has registered the icon service and the window
    // manager. The store lies in the fixture's folder, so what the list saves stays with this
    // test.
    void StartWithPhone() {
        Start(true);
        DataPersistence::SetPersistence(std::make_unique<LocalFilePersistence>((m_Folder / "store").string()));
    }
    // The phone's packages as the installed-package query reports them.
    std::map<std::string, PackageInfo> PhonePackages() {
        std::map<std::string, PackageInfo> packages;
        const auto installed = Android().android->GetInstalledApps();
        for (const PackageInfo& package : *installed) packages[package.packageName] = package;
        return packages;
    }
    // Package "mr.game" gets the label "mr.game label", so a mix-up of label and package would
    // show in a lookup.
    static AppInfoProxy::Entry Make(APPType type, const std::string& package) {
        return std::make_shared<AppInfo>(type, package + " label", package, std::string());
    }
};

TEST_F(AppInfoProxyIconsTest, IconsAreMadeOncePerPackageParkedAndRemovedByPackage) {
    StartWithPhone();
    AppIconFactory::RegisterTemplates();
    auto packages = PhonePackages();
    // The pointer leads into a node of the map, which stays in place as long as the map does, here
    // to the end of the test. Indexing a package the phone lacks would insert an empty record
    // instead of failing.
    AppInfoProxy::Entry notes = AppInfoProxy::CreateAppInfo(&packages["com.example.notes"]);
    ASSERT_TRUE(notes);
    AppInfoProxy proxy;
    proxy.Add(notes, false);

    engine::Ref<AppIcon> icon = proxy.AddIcon(notes).As<AppIcon>();
    ASSERT_TRUE(icon);
    EXPECT_EQ(proxy.AddIcon(notes).Get(), icon.Get()) << "one icon per package";
    EXPECT_EQ(proxy.GetAppIconByPackageName("com.example.notes").Get(), icon.Get());
    EXPECT_EQ(icon->GetAppInfo(), notes);
    EXPECT_FALSE(icon->GetComponent<engine::BoxCollider>()->enabled()) << "parked icons are not interactable";
    engine::Ref<engine::Transform> root = icon->transform()->parent();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->sceneObject()->name(), "tempIconsRoot");
    // The icon hangs under an inactive root, so it is not active in the scene while parked,
    // whatever its own flag says.
    EXPECT_FALSE(root->sceneObject()->activeSelf());
    const SharedTexture picture = icon->textureSource("com.example.notes");
    ASSERT_TRUE(picture) << "the icon asks the proxy for the phone's launcher icon";
    EXPECT_EQ(picture.width(), AppInfo::ANDROID_ICON_SIZE);
    // A package the phone does not know yields an empty texture, which callers have to expect.
    EXPECT_FALSE(icon->textureSource("com.unknown"));
    EXPECT_FALSE(proxy.AddIcon(Make(APPType::Unknown, "unknown.kind"))) << "the factory makes no icon of it";

    // Taken while the icon still lives, since the component can no longer be asked for its object
    // once it is destroyed.
    engine::Ref<engine::SceneObject> object = icon->sceneObject();
    EXPECT_TRUE(proxy.RemoveAppIconByPackageName("com.example.notes", true));
    EXPECT_FALSE(proxy.GetAppIconByPackageName("com.example.notes"));
    // The first call already took the registration away, so a second one finds nothing and says so
    // with false, even before the frame that ends the component.
    EXPECT_FALSE(proxy.RemoveAppIconByPackageName("com.example.notes", true));
    Host().RunFrames(1);
    EXPECT_FALSE(icon) << "the icon component is destroyed";
    EXPECT_TRUE(object) << "its object is not";

    engine::Ref<AppIcon> again = proxy.AddIcon(notes).As<AppIcon>();
    ASSERT_TRUE(again);
    EXPECT_NE(again.Get(), icon.Get());
    // With false the icon only leaves the list: the component outlives the next frame, and whoever
    // holds it has to see to its end.
    EXPECT_TRUE(proxy.RemoveAppIconByPackageName("com.example.notes", false));
    Host().RunFrames(1);
    EXPECT_TRUE(again) << "unregistering alone keeps the icon";
}

TEST_F(AppInfoProxyIconsTest, InstallMakesTheIconAndUninstallOrBundleDeletionDestroysItsObjectAndWindow) {
    StartWithPhone();
    AppIconFactory::RegisterTemplates();
    AppInfoProxy proxy;
    // Starts false so that the true asserted below must have been written by the install call,
    // which takes it by reference.
    bool addToGroup = false;
    auto game = Make(APPType::MRStandalone, "mr.game");
    proxy.OnNewAppInstalled(game, addToGroup);
    ASSERT_TRUE(addToGroup);
    engine::Ref<AppIcon> icon = proxy.GetAppIconByPackageName("mr.game").As<AppIcon>();
    ASSERT_TRUE(icon) << "an installed app that is shown gets its icon";
    // Uninstalling goes further than RemoveAppIconByPackageName with true, which ends the
    // component and leaves this object alive.
    engine::Ref<engine::SceneObject> object = icon->sceneObject();
    // A mixed-reality application has no window content; the window of a phone entry of the same
    // package stands in for the window the uninstall closes.
    const AppInfo window(APPType::Native, "Game", "mr.game", std::vector<std::uint8_t>(), "", 1080, 1920, "");
    ASSERT_TRUE(WidgetManager::Instance().OpenWidget(window, engine::Vector3(), engine::Quaternion::identity, false));

    proxy.OnAppUninstalled("mr.game");
    EXPECT_FALSE(proxy.GetAppIconByPackageName("mr.game"));
    EXPECT_FALSE(WidgetManager::Instance().GetWidget(*game)) << "its window is closed";
    Host().RunFrames(1);
    EXPECT_FALSE(object) << "the icon's whole object is destroyed";

    auto bundle = std::make_shared<AppInfo>(APPType::Bundle, "B", "bundle.b", std::vector<std::string>{"x"});
    // Unlike the installed game, the bundle does not get its icon from one call here: it is added
    // to the list and its icon is then asked for by hand.
    proxy.Add(bundle, false);
    engine::Ref<AppIcon> bundleIcon = proxy.AddIcon(bundle).As<AppIcon>();
    ASSERT_TRUE(bundleIcon);
    engine::Ref<engine::SceneObject> bundleObject = bundleIcon->sceneObject();
    proxy.OnDeleteAppBundle(bundle);
    EXPECT_FALSE(proxy.GetAppIconByPackageName("bundle.b"));
    Host().RunFrames(1);
    EXPECT_FALSE(bundleObject);
}

}  // namespace
}  // namespace dirudu
