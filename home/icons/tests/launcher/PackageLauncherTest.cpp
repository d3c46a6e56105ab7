/*
 * Runs the launcher's package scene against a simulated phone and checks that tiles follow the
 * phone's packages as they are installed, removed, started and stopped. The fixture installs its
 * packages and syncs the phone before it builds the scene, so the first tiles are already there
 * when a test starts. Tests then act on a tile or on the phone, let frames pass and look at the
 * tiles, the application log or the phone's own log. Checks made before any frame passes tell work
 * done at once from work that is queued.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "android/AndroidNativeInterface.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
#include "framework/tests/settings/SettingsTestSupport.h"
#include "home/icons/launcher/AndroidPackage.h"
#include "home/icons/launcher/AndroidPackageManager.h"
#include "home/icons/launcher/AppInfoItem.h"
#include "home/icons/launcher/CleanProcessIcon.h"
#include "home/icons/launcher/IconEntity.h"
#include "home/icons/launcher/IconLayoutManager.h"
#include "home/icons/launcher/Menu.h"
#include "home/icons/launcher/PackageLauncherScene.h"
#include "phone/Phone.h"
#include "phone/PhoneControl.h"
#include "phone/PhoneLog.h"
#include "phone/app/PackageRegistry.h"
#include "sdk/input/ARInteractiveItem.h"
#include "engine/tests/support/TempFolder.h"

namespace dirudu {
namespace {

using engine::LogType;
using engine::Ref;

// The default phone lists four packages of the allow list (Quillon, Hollowin, Email, Clock); the
// test installs three more listed ones and two that are not listed, one of them blocked.
class PackageLauncherTest : public testing::SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        Start(true);
        // The install order decides the tile order. The default phone's four take places 0 to 3,
        // and with the two unlisted names dropped, com.tencent.mm becomes 4, com.tencent.qqlive 5
        // and com.netease.cloudmusic 6.
        for (const char* name : {"com.tencent.mm", "ai.zelvo.corvane", "com.tencent.qqlive", "com.example.unlisted",
                                 "com.netease.cloudmusic"})
            Phone().Control().InstallPackage(Package(name));
        Phone().Sync();
        Scene = PackageLauncherScene::BuildScene();
        Settle(3);
    }
    // The label is built from the package name, so a test can tell from a tile's text or object
    // name which package it shows. The icon can be replaced to try one that does not load.
    static phone::PackageRecord Package(const std::string& name, const std::string& icon = "icons/com.example.notes.png") {
        phone::PackageRecord record;
        record.packageName = name;
        record.label = "Label of " + name;
        record.icon = icon;
        return record;
    }
    Ref<AppInfoItem> Tile(const std::string& name) {
        const auto& icons = Scene.layout->icons();
        // Looking up with find adds no entry for an unknown name; the caller gets an empty
        // reference, which tests use as "no tile".
        auto it = icons.find(name);
        return it == icons.end() ? Ref<AppInfoItem>() : it->second;
    }
    std::set<std::string> TileNames() {
        std::set<std::string> names;
        // Entries whose tile reference is empty are left out, so the set holds only names with a
        // live tile.
        for (const auto& [name, tile] : Scene.layout->icons())
            if (tile) names.insert(name);
        return names;
    }
    // Turns seconds into frames at 60 a second; the added half rounds to the nearest frame, so 0.7
    // s gives 42 even if the product falls just below it.
    void Seconds(float seconds) { Settle(static_cast<int>(seconds * 60.0f + 0.5f)); }
    bool PhoneLogged(const std::string& text) { return Phone().Log().Contains(text); }

    PackageLauncherScene::Objects Scene;
};

// The seven names that must have tiles after SetUp: the default phone's four and the three listed
// installs.
const std::set<std::string> kListed = {"com.zelvo.quillon", "ai.zelvo.hollowin", "com.android.email",
                                       "com.android.deskclock", "com.tencent.mm", "com.tencent.qqlive",
                                       "com.netease.cloudmusic"};

TEST_F(PackageLauncherTest, OnlyListedPackagesGetTilesArrangedInCentredRowsOfFive) {
    EXPECT_EQ(TileNames(), kListed) << "an unlisted and a blocked package get no tile";
    Seconds(0.5f);  // arranged 0.1 s after the packages came, tweened 0.2 s
    const Ref<engine::Transform> layout = Scene.layout->transform();
    ASSERT_EQ(layout->childCount(), 7);
    // Tiles stand 2.7 apart and each row is centred on its own count: five tiles start at -2 * 2.7
    // = -5.4, the remaining two at -2.7 / 2 = -1.35. The second row lies at y 2.5.
    const float expected[7][2] = {{-5.4f, 0}, {-2.7f, 0}, {0, 0}, {2.7f, 0}, {5.4f, 0}, {-1.35f, 2.5f}, {1.35f, 2.5f}};
    for (int i = 0; i < 7; ++i) {
        const engine::Vector3 at = layout->GetChild(i)->localPosition();
        EXPECT_NEAR(at.x, expected[i][0], 1e-4f) << "tile " << i;
        EXPECT_NEAR(at.y, expected[i][1], 1e-4f) << "tile " << i;
        EXPECT_NEAR(at.z, 0.0f, 1e-4f) << "tile " << i;
    }
    // Android's order: the default phone's four, then the installs in their order.
    EXPECT_EQ(layout->GetChild(4)->sceneObject()->name(), "Label of com.tencent.mm");
    EXPECT_EQ(layout->GetChild(6)->sceneObject()->name(), "Label of com.netease.cloudmusic");

    const Ref<IconEntity> entity = Tile("com.tencent.mm")->m_IconEntity;
    // The texture is read through the sprite below, so a missing sprite has to end the test here.
    ASSERT_TRUE(entity->Icon->sprite());
    const Ref<engine::Texture2D> picture = entity->Icon->sprite()->texture();
    EXPECT_EQ(picture->width(), IconEntity::ICON_SIZE);
    EXPECT_EQ(picture->height(), IconEntity::ICON_SIZE);
    EXPECT_EQ(picture->filterMode(), engine::FilterMode::Trilinear);
    EXPECT_EQ(entity->Name->text(), "Label of com.tencent.mm");
}

TEST_F(PackageLauncherTest, AClickStartsThePackageInANewDisplayOnceAtTheNextStep) {
    Tile("com.tencent.qqlive")->sceneObject()->GetComponent<ARInteractiveItem>()->Click();
    EXPECT_EQ(Log().Count(LogType::Log, "OnClickAppItem"), 1);
    // The click is noted at once but the launch request is not. After the frames below the count
    // must be exactly 1, which also rules out a second launch.
    EXPECT_EQ(Log().Count(LogType::Log, "requestLaunchApp:com.tencent.qqlive"), 0) << "queued, not run in the click";
    Settle(5);
    EXPECT_EQ(Log().Count(LogType::Log, "requestLaunchApp:com.tencent.qqlive"), 1);
}

TEST_F(PackageLauncherTest, ALongPressShowsTheMenuForTenSecondsAndItsHoverHighlightsOnlyItsTile) {
    const Ref<AppInfoItem> tile = Tile("com.android.email");
    const Ref<AppInfoItem> other = Tile("com.android.deskclock");
    const Ref<engine::Collider> collider = tile->sceneObject()->GetComponent<engine::Collider>();
    // The long press swaps the icon for the menu and turns off the tile's collider; all three must
    // be undone together when the menu times out.
    tile->sceneObject()->GetComponent<ARInteractiveItem>()->LongPress();
    Settle(1);
    EXPECT_TRUE(tile->m_Menu->sceneObject()->activeSelf());
    EXPECT_FALSE(tile->m_IconEntity->sceneObject()->activeSelf());
    EXPECT_FALSE(collider->enabled());

    tile->m_Menu->ForceStop->Hover();
    EXPECT_TRUE(tile->m_Hover->activeSelf());
    EXPECT_FALSE(other->m_Hover->activeSelf()) << "another tile's menu hover leaves this one";
    tile->m_Menu->ForceStop->Out();
    EXPECT_FALSE(tile->m_Hover->activeSelf());

    // With the single frame above this makes 571 frames, about 9.52 s, so the menu is still open;
    // the next 42 frames bring it to about 10.22 s, past the ten-second limit.
    Seconds(9.5f);
    EXPECT_TRUE(tile->m_Menu->sceneObject()->activeSelf());
    Seconds(0.7f);
    EXPECT_FALSE(tile->m_Menu->sceneObject()->activeSelf());
    EXPECT_TRUE(tile->m_IconEntity->sceneObject()->activeSelf());
    EXPECT_TRUE(collider->enabled());
}

// The phone asks to confirm an uninstall; the tile goes only with Android's removal intent.
TEST_F(PackageLauncherTest, AnUninstallRemovesTheTileOnlyWhenAndroidReportsTheRemoval) {
    // The refusal comes first because it leaves the tile in place for the confirmed round; the
    // other way round there would be no tile left to press.
    for (const bool confirm : {false, true}) {
        Phone().Control().SetUninstallAnswer(confirm);
        const Ref<AppInfoItem> tile = Tile("com.tencent.mm");
        ASSERT_TRUE(tile);
        tile->sceneObject()->GetComponent<ARInteractiveItem>()->LongPress();
        Settle(1);
        tile->m_Menu->Uninstall->Click();
        // Read before any frame has passed: the click alone must not take the tile away.
        EXPECT_TRUE(Tile("com.tencent.mm")) << "asked, not yet removed";
        Settle(20);
        EXPECT_EQ(static_cast<bool>(Tile("com.tencent.mm")), !confirm) << "confirmed: " << confirm;
        // The receipt of the intent is logged as an error line, and the log is not cleared between
        // the rounds, so the total goes from 0 to 1.
        EXPECT_EQ(Log().CountStartingWith(LogType::Error, "Package manager received:name:android.intent.action.PACKAGE_REMOVED"),
                  confirm ? 1 : 0);
    }
    EXPECT_EQ(TileNames().size(), 6u);
    Seconds(0.5f);
    // Six tiles leave one in the second row, at index 5, and a row of one is centred at x 0.
    EXPECT_NEAR(Scene.layout->transform()->GetChild(5)->localPosition().x, 0.0f, 1e-4f) << "the second row closes up";
}

// Force stop and the clean tile stop background processes: the one behind another app on its display.
TEST_F(PackageLauncherTest, ForceStopAndTheCleanTileStopTheListedPackagesInTheBackground) {
    // The order matters: the second app covers the first, which puts com.android.email in the
    // background where a force stop can reach it.
    AndroidNativeInterface::StartApp("com.android.email", false);
    AndroidNativeInterface::StartApp("com.tencent.mm", false);
    Settle(5);
    const Ref<AppInfoItem> email = Tile("com.android.email");
    email->sceneObject()->GetComponent<ARInteractiveItem>()->LongPress();
    Settle(1);
    email->m_Menu->ForceStop->Click();
    Settle(5);
    EXPECT_TRUE(PhoneLogged("Killing com.android.email"));

    // This covers com.tencent.mm in turn, so the clean tile must stop that one and spare
    // com.tencent.qqlive in front.
    AndroidNativeInterface::StartApp("com.tencent.qqlive", false);
    Settle(5);
    engine::Object::FindObjectOfType<CleanProcessIcon>()->sceneObject()->GetComponent<ARInteractiveItem>()->Click();
    Settle(5);
    EXPECT_TRUE(PhoneLogged("Killing com.tencent.mm"));
    EXPECT_FALSE(PhoneLogged("Killing com.tencent.qqlive")) << "in front of its display";
}

TEST_F(PackageLauncherTest, OnlyAResumeAfterAPauseLooksForChangedPackages) {
    // Installed without a frame step, the install intent has not reached the main thread yet.
    ASSERT_TRUE(Scene.packages->neverBeenPaused());
    Phone().Control().InstallPackage(Package("com.qiyi.video"));
    // No frame passes between the install and this resume, so a tile seen right after it could
    // only come from the resume itself.
    Host().SetApplicationPause(false);
    EXPECT_FALSE(Tile("com.qiyi.video")) << "a first resume without a pause checks nothing";
    Settle(10);
    ASSERT_TRUE(Tile("com.qiyi.video")) << "the intent brings it";

    Host().SetApplicationPause(true);
    EXPECT_FALSE(Scene.packages->neverBeenPaused());
    Phone().Control().InstallPackage(Package("com.qiyi.video.pad"));
    // The same steps as before, but now after a pause: the tile must be there without a single
    // frame, so the check runs inside the resume call.
    Host().SetApplicationPause(false);
    EXPECT_TRUE(Tile("com.qiyi.video.pad")) << "the resume found it";
    Settle(10);
    // The seven tiles from SetUp and the two installed here; the install intent for
    // com.qiyi.video.pad arrives after its tile exists and must not add another.
    EXPECT_EQ(TileNames().size(), 9u) << "the later intent adds no second tile";
}

// A package without an icon, or with bytes that are no picture, keeps an empty picture.
TEST_F(PackageLauncherTest, AnIconThePhoneCannotGiveLeavesAnEmptyPictureAndAnError) {
    // The folder has to outlive the loop, since the garbage file is read only when its package is
    // installed there.
    const engine::testing::TempFolder folder;
    const std::filesystem::path garbage = folder.Write("garbage-icon.png", "not a picture");
    const std::map<std::string, std::string> cases = {{"com.qiyi.video", ""}, {"com.qiyi.video.pad", garbage.string()}};
    for (const auto& [name, icon] : cases) {
        // The log keeps the errors of earlier rounds, so each round takes its own starting count
        // and must add exactly one.
        const int errors = Log().CountStartingWith(LogType::Error, "[IconEntity] SetupPakage: ");
        Phone().Control().InstallPackage(Package(name, icon));
        Settle(10);
        const Ref<AppInfoItem> tile = Tile(name);
        ASSERT_TRUE(tile) << name;
        EXPECT_FALSE(tile->m_IconEntity->Icon->sprite()) << name;
        // The failed picture must not stop the rest of the setup: the tile still gets its label.
        EXPECT_EQ(tile->m_IconEntity->Name->text(), "Label of " + name);
        EXPECT_EQ(Log().CountStartingWith(LogType::Error, "[IconEntity] SetupPakage: "), errors + 1) << name;
    }
}

}  // namespace
}  // namespace dirudu
