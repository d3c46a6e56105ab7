/*
 * Drives the hidden-application panel, single raw icons and an auto-hiding target through real
 * scene objects, stepped frame by frame. The paging tests bind a list from
 * AppInfoProxy::StoragedAppInfoDrawer, hand it to InitPanel with a TestPool, step the host until
 * the icons exist, then read back order, page and sibling place. The panel writes additions and
 * removals into the bound list, so that list is checked along with the icons. The drawer is static
 * and outlives a test, which is why the fixture empties it both before and after.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"
#include "framework/applist/AppInfo.h"
#include "framework/applist/AppInfoProxy.h"
#include "framework/settings/SharedSettings.h"
#include "framework/tests/settings/SettingsTestSupport.h"
#include "home/icons/pages/LaserRaycastCollisionReceiver.h"
#include "home/icons/storage/AutoHideInteractiveTarget.h"
#include "home/icons/storage/IRawAppIconPool.h"
#include "home/icons/storage/RawAppIcon.h"
#include "home/icons/storage/RawAppIconsPanel.h"
#include "sdk/input/tests/pointer/PointerFixture.h"
#include "sdk/input/tests/support/ScriptedPointer.h"
#include "sdk/input/ARInteractiveItem.h"
#include "framework/settings/AppSettings.h"
#include "engine/math/Quaternion.h"
#include "ui/components/MXToggle.h"
#include "ui/views/paging/MXPageView.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::SceneObject;

Ref<engine::RectTransform> RectOf(const std::string& name, const Ref<engine::Transform>& parent = nullptr) {
    return SceneObject::Create(name, parent)->AddComponent<engine::RectTransform>();
}

// Raw icons made on demand, one per package, and hidden when given back.
class TestPool : public IRawAppIconPool {
public:
    Ref<RawAppIcon> SpawnRawAppIcon(const std::shared_ptr<AppInfo>& appInfo) override {
        // For a new package operator[] makes an empty slot, and icon is a reference to that slot,
        // so the assignment at the end of the block stores the icon in the map. A later spawn for
        // the same package finds the slot filled and skips the building.
        Ref<RawAppIcon>& icon = Icons[appInfo->packageName];
        if (!icon) {
            Ref<SceneObject> object = RectOf("Raw " + appInfo->packageName)->sceneObject();
            // Inactive until iconLabel and iconBtn are set, so that activation finds both in
            // place.
            object->SetActive(false);
            Ref<RawAppIcon> raw = object->AddComponent<RawAppIcon>();
            raw->iconLabel = RectOf("Label", object->transform())->sceneObject()->AddComponent<engine::Text>();
            Ref<SceneObject> button = RectOf("Button", object->transform())->sceneObject();
            button->AddComponent<engine::Image>();
            raw->iconBtn = button->AddComponent<engine::Button>();
            object->SetActive(true);
            icon = raw;
        }
        icon->sceneObject()->SetActive(true);
        icon->Refresh(appInfo);
        return icon;
    }
    void UnSpawnRawAppIcon(const Ref<RawAppIcon>& icon) override {
        // The icon stays in Icons after its return, so a later spawn can reuse it. The counter
        // lets a test tell a real removal from one that found nothing to remove.
        ++Returned;
        icon->sceneObject()->SetActive(false);
    }
    std::map<std::string, Ref<RawAppIcon>> Icons;
    int Returned = 0;
};

// A panel over a page view of its own, with the second list's toggle; English labels.
class RawAppIconsPanelTest : public testing::SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        Start(false);
        // The expected label order below follows the culture of the language, so it has to be
        // fixed for the sort checks to hold.
        SharedSettings::SetLanguage("en");
        // The name must equal m_PagePrefab below, through which the page view gets its pages.
        engine::Templates::Register("Views/Test/RawPage", [] { return RectOf("Page")->sceneObject(); });
        Ref<engine::RectTransform> view = RectOf("PageView");
        view->SetSizeDelta({700, 300});
        // Switched off while the scroll rect, its content and the prefab name are set, so that
        // MXPageView goes active with all of them present.
        view->sceneObject()->SetActive(false);
        Ref<engine::ScrollRect> scroll = view->sceneObject()->AddComponent<engine::ScrollRect>();
        Ref<engine::RectTransform> content = RectOf("Content", view);
        scroll->SetContent(content);
        scroll->SetVertical(false);
        Pages = view->sceneObject()->AddComponent<MXPageView>();
        Pages->m_PagePrefab = "Views/Test/RawPage";
        view->sceneObject()->SetActive(true);
        Panel = SceneObject::Create("Panel")->AddComponent<RawAppIconsPanel>();
        Panel->m_MXPageView = Pages;
        Panel->m_SecondListToggle = RectOf("SecondListToggle")->sceneObject()->AddComponent<MXToggle>();
        AppInfoProxy::StoragedAppInfoDrawer = {};
    }
    void TearDown() override {
        AppInfoProxy::StoragedAppInfoDrawer = {};
        SettingsFixture::TearDown();
    }
    static std::shared_ptr<AppInfo> App(const std::string& label, bool recommended = false) {
        // The package comes from the label's hash, so within one run the same label gives the same
        // package and hence the same pooled icon. An empty label still gets a usable package.
        auto info = std::make_shared<AppInfo>(label, "com.example." + std::to_string(std::hash<std::string>()(label)));
        info->SetAppType(APPType::Native);
        info->isRecommend = recommended;
        return info;
    }
    void Settle(int frames) {
        for (int i = 0; i < frames; ++i) Host().Step(1.0f / 60.0f);
    }
    // The page and place of an item in the page view.
    std::pair<int, int> PlaceOf(const Ref<engine::Transform>& item) {
        // An item counts as on a page only when it is a direct child of it. An icon folded under
        // the toggle has the toggle as parent and gives {-1, -1}.
        for (int p = 0; p < Pages->TotalPageCount(); ++p)
            if (item->parent() == Pages->GetPage(p)) return {p, item->GetSiblingIndex()};
        return {-1, -1};
    }

    TestPool Pool;
    Ref<MXPageView> Pages;
    Ref<RawAppIconsPanel> Panel;
};

TEST_F(RawAppIconsPanelTest, CharactersScoreAsOtherLetterOrNumber) {
    // Letters score 1 with or without an accent. Numbers score 2, including the Roman numeral
    // twelve (U+216B) and the fraction one half (U+00BD), which are not decimal digits.
    // Ideographs, kana, punctuation and the space score 0.
    const struct {
        char32_t c;
        int score;
    } cases[] = {{U'a', 1}, {U'Z', 1}, {U'é', 1}, {U'5', 2}, {U'\u216B', 2}, {U'\u00BD', 2},
                 {U'中', 0}, {U'!', 0}, {U' ', 0}, {U'\u3042', 0}};
    for (const auto& c : cases) EXPECT_EQ(RawAppIconsPanel::GetCharScore(c.c), c.score) << static_cast<int>(c.c);
}

TEST_F(RawAppIconsPanelTest, RecommendedFirstThenIdeographsLettersAndDigitsInTheLanguagesOrder) {
    // Listed in the expected order. Zoo comes first only because it is recommended, and the empty
    // label leads the rest. Éclair falls between Banana and zebra, where a comparison of bytes
    // would put it after zebra.
    const std::vector<std::shared_ptr<AppInfo>> sorted = {
        App("Zoo", true), App(""), App("地图"), App("apple"), App("Banana"), App("Éclair"), App("zebra"), App("7 Days"),
    };
    // Compares each pair in both directions, so a comparison that is not antisymmetric fails here;
    // a sort depends on that property. An entry against itself is not checked.
    for (std::size_t i = 0; i < sorted.size(); ++i)
        for (std::size_t j = 0; j < sorted.size(); ++j) {
            const int order = RawAppIconsPanel::CompareInfo(*sorted[i], *sorted[j]);
            if (i < j) {
                EXPECT_LT(order, 0) << sorted[i]->label << " before " << sorted[j]->label;
            } else if (i > j) {
                EXPECT_GT(order, 0) << sorted[i]->label << " after " << sorted[j]->label;
            }
        }
    EXPECT_LT(RawAppIconsPanel::CompareLabel("apple", "Banana"), 0) << "by culture, not by byte";
}

TEST_F(RawAppIconsPanelTest, IconsAreMadeOneAFrameSortedAndPagedByTwentyOne) {
    // The drawer's own list, as the storage view binds it.
    std::vector<std::shared_ptr<AppInfo>>& hidden = AppInfoProxy::StoragedAppInfoDrawer.userHideOptimizedApps;
    // Labels run from App A to App V, since 'A' + 21 is 'V'. That is one more than a page of 21
    // holds.
    for (int i = 0; i < 22; ++i) hidden.push_back(App("App " + std::string(1, static_cast<char>('A' + i))));
    Panel->InitPanel(&Pool, &hidden, false, nullptr);
    EXPECT_FALSE(Panel->m_SecondListToggle->sceneObject()->activeSelf()) << "no second list, no toggle";
    Settle(3);
    EXPECT_LT(Panel->RawAppIcons().size(), 22u) << "one a frame";
    // With the 3 frames before, 28 have passed, enough for 22 icons at one a frame.
    Settle(25);
    ASSERT_EQ(Panel->RawAppIcons().size(), 22u);
    EXPECT_EQ(hidden.size(), 22u) << "the bound list holds each once";
    // Index 21 is the 22nd icon: 21 / 21 gives page 1 and 21 % 21 gives place 0. Index 20 is the
    // last one on page 0.
    const Ref<RawAppIcon> last = Panel->RawAppIcons()[21];
    EXPECT_EQ(last->appInfo->label, "App V");
    EXPECT_EQ(PlaceOf(last->transform()), std::make_pair(1, 0));
    EXPECT_EQ(Panel->GetPageIndex(last), 1);
    EXPECT_EQ(Panel->GetPageIndex(Panel->RawAppIcons()[20]), 0);

    // An icon added again stays once; one that sorts first goes first.
    Panel->AddRawIcon(last, false);
    EXPECT_EQ(Panel->RawAppIcons().size(), 22u);
    // A label that starts with a digit would sort behind the App labels; the recommended flag is
    // what takes it to the front. The last icon moves from index 21 to 22, which is still page 1.
    Ref<RawAppIcon> first = Pool.SpawnRawAppIcon(App("0 first", true));
    Panel->AddRawIcon(first, false);
    EXPECT_EQ(Panel->RawAppIcons().front(), first);
    EXPECT_EQ(hidden.size(), 23u);
    EXPECT_EQ(Panel->GetPageIndex(last), 1);

    // Removing gives the icon back and takes the entry off the list; an absent one changes nothing.
    Panel->RemoveRawIcon(first, false);
    EXPECT_EQ(Pool.Returned, 1);
    EXPECT_EQ(hidden.size(), 22u);
    Panel->RemoveRawIcon(first, false);
    EXPECT_EQ(Pool.Returned, 1);
    // The flag true asks for the second list. InitPanel was given none, so the icon must not turn
    // up there.
    Panel->AddRawIcon(first, true);
    EXPECT_TRUE(Panel->RawAppIconsSecondList().empty()) << "no second list";
}

TEST_F(RawAppIconsPanelTest, TheSecondListFoldsUnderItsToggleAndUnfoldsAfterIt) {
    std::vector<std::shared_ptr<AppInfo>>& first = AppInfoProxy::StoragedAppInfoDrawer.userHideNoneOptimizedApps;
    std::vector<std::shared_ptr<AppInfo>>& second = AppInfoProxy::StoragedAppInfoDrawer.userHideMRApps;
    // Assigned through references, so the drawer's own vectors are filled and their addresses stay
    // good for InitPanel.
    first = {App("Alpha"), App("Beta")};
    second = {App("Gamma"), App("Delta")};
    Panel->InitPanel(&Pool, &first, false, &second);
    Settle(8);
    ASSERT_EQ(Panel->RawAppIconsSecondList().size(), 2u);
    const Ref<engine::Transform> toggle = Panel->m_SecondListToggle->transform();
    EXPECT_TRUE(toggle->sceneObject()->activeSelf());
    // Alpha and Beta take places 0 and 1, so the toggle stands at 2.
    EXPECT_EQ(PlaceOf(toggle), std::make_pair(0, 2)) << "right after the first list";
    for (const Ref<RawAppIcon>& icon : Panel->RawAppIconsSecondList()) {
        EXPECT_EQ(icon->transform()->parent(), toggle);
        EXPECT_FALSE(icon->sceneObject()->activeSelf());
        EXPECT_EQ(Panel->GetPageIndex(icon), 0);
    }
    EXPECT_EQ(Panel->GetPageIndex(Panel->RawAppIcons()[1]), 0) << "0 for every icon with a second list";

    // No frame is stepped after this, so unfolding has to happen within the call. Delta sorts
    // before Gamma though it was given second, and the two icons take places 3 and 4 behind the
    // toggle.
    Panel->m_SecondListToggle->SetIsOn(true);
    EXPECT_EQ(Panel->RawAppIconsSecondList()[0]->appInfo->label, "Delta");
    for (int i = 0; i < 2; ++i) {
        const Ref<RawAppIcon> icon = Panel->RawAppIconsSecondList()[static_cast<std::size_t>(i)];
        EXPECT_TRUE(icon->sceneObject()->activeSelf());
        EXPECT_EQ(PlaceOf(icon->transform()), std::make_pair(0, 3 + i));
    }
}

TEST_F(RawAppIconsPanelTest, ARawIconShakesWhileShownUnderItsRoot) {
    Ref<RawAppIcon> raw = Pool.SpawnRawAppIcon(App("Shaker"));
    ASSERT_TRUE(raw->IconRoot());
    // TestPool hangs the label and the button directly under the icon's object, so these checks
    // show that the icon moves both under its own root.
    EXPECT_EQ(raw->iconLabel->transform()->parent(), raw->IconRoot());
    EXPECT_EQ(raw->iconBtn->transform()->parent(), raw->IconRoot());
    EXPECT_EQ(raw->iconLabel->text(), "Shaker");
    EXPECT_TRUE(raw->ShakeTween().IsPlaying());
    raw->sceneObject()->SetActive(false);
    EXPECT_FALSE(raw->ShakeTween().IsPlaying());
    // Hiding must also undo the tilt, or the icon would rest at whatever angle the shake had
    // reached.
    EXPECT_EQ(raw->IconRoot()->localRotation(), engine::Quaternion::identity);
}

TEST_F(RawAppIconsPanelTest, InTheCommonDesignAHoveredRawIconLeansTowardsTheLaserAndRestsAgainAfter) {
    // Set before the spawn, so that the icon is built under the common design and gets its press
    // item.
    AppSettings::UseCommonDesign() = true;
    testing::ScriptedPointer pointer;
    Ref<RawAppIcon> raw = Pool.SpawnRawAppIcon(App("Leaner"));
    raw->transform()->SetPosition({0, 0, 2});
    ASSERT_TRUE(raw->InteractiveItem()) << "the common design adds the press item";
    const Ref<engine::Transform> root = raw->IconRoot();
    raw->InteractiveItem()->Hover();
    // The icon stands at (0, 0, 2), so the hit is off by (0.5, 0.25), and a fifth of that is (0.1,
    // 0.05). The depth comes from HoveringOffsetZ instead. The 90 frames give the motion 1.5 s to
    // settle.
    pointer.Hit(raw->iconBtn->sceneObject(), {0.5f, 0.25f, 2.0f});
    Settle(90);
    EXPECT_NEAR(root->localPosition().x, 0.1f, 1e-3f) << "a fifth of the hit's offset";
    EXPECT_NEAR(root->localPosition().y, 0.05f, 1e-3f);
    EXPECT_NEAR(root->localPosition().z, RawAppIcon::HoveringOffsetZ, 1e-3f);
    EXPECT_NEAR(root->localScale().x, RawAppIcon::HoveringScale, 1e-3f);
    raw->InteractiveItem()->Out();
    pointer.Miss();
    Settle(120);
    EXPECT_NEAR(root->localPosition().Magnitude(), 0.0f, 1e-3f);
    EXPECT_NEAR(root->localScale().x, 1.0f, 1e-3f);
    AppSettings::UseCommonDesign() = false;
}

// A box 2 m ahead of the right laser with a wall behind it, so that the laser's ray crosses it.
class AutoHideInteractiveTargetTest : public testing::PointerFixture {};

TEST_F(AutoHideInteractiveTargetTest, ATargetPointedAtNeverHidesAndHidesTwoSecondsAfterTheLaserLeaves) {
    Box("Wall", {0, 0, 4});
    Ref<SceneObject> target = Box("Target", {0, 0, 2});
    Ref<LaserRaycastCollisionReceiver> receiver = target->AddComponent<LaserRaycastCollisionReceiver>();
    Ref<AutoHideInteractiveTarget> hide = target->AddComponent<AutoHideInteractiveTarget>();
    hide->m_laserRaycastReceiver = receiver;
    // 300 frames are 5 s, well beyond the 2 s delay, so a timer that ran on under the laser would
    // show.
    Frames(300, 1.0f / 60.0f);
    ASSERT_TRUE(receiver->IsBeingPointAt());
    EXPECT_TRUE(target->activeSelf()) << "pointed at, it never hides";
    // Five metres to the side takes the box off the ray. 110 frames later 1.83 s have passed and
    // it must still be there; 15 more make 2.08 s, just past the delay.
    target->transform()->SetPosition({5, 0, 2});
    Frames(110, 1.0f / 60.0f);
    EXPECT_TRUE(target->activeSelf());
    Frames(15, 1.0f / 60.0f);
    EXPECT_FALSE(target->activeSelf()) << "2 s after the laser left";
}

}  // namespace
}  // namespace dirudu
