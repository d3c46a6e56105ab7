/*
 * Checks how PersistenceDataProxy stores web pages, the recently browsed list, the icon layout and
 * a few single records, and how it answers questions about editor mode, dragging and pressing. The
 * fixture puts a file store into DataPersistence before each test and removes it afterwards, so
 * what one step writes the next reads back through that shared store. Most steps change the pages
 * and then compare them through Stored(), which flattens each one to "package|url" in stored
 * order. The last test uses no stored data: it registers fake icons and a fake pointer input and
 * changes their fields between queries.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../settings/SettingsTestSupport.h"
#include "framework/applist/AppInfo.h"
#include "framework/applist/persistence/PersistenceDataProxy.h"
#include "framework/input/IPointerInput.h"
#include "framework/input/PointerInput.h"
#include "framework/persistence/DataPersistence.h"
#include "framework/persistence/LocalFilePersistence.h"
#include "engine/core/SceneObject.h"
#include "AppListDoubles.h"

namespace dirudu {
namespace {

// The input as the test sets it.
class FakePointerInput : public IPointerInput {
public:
    bool triggerHeld = false;
    engine::Ref<engine::SceneObject> target;
    bool pickedUp = false;
    bool IsTriggerHeld() const override { return triggerHeld; }
    engine::Ref<engine::SceneObject> CurrentRaycastTarget() const override { return target; }
    bool IsAnyObjectPickedUp() const override { return pickedUp; }
    void TriggerHapticVibration(float, float, float) override {}
};

class PersistenceDataProxyTest : public testing::SettingsFixture {
protected:
    // The store is set after the base fixture has started, because its path is built from the
    // fixture's m_Folder.
    void SetUp() override {
        SettingsFixture::SetUp();
        Start(false);
        DataPersistence::SetPersistence(std::make_unique<LocalFilePersistence>((m_Folder / "store").string()));
    }
    // Undoes SetUp in reverse: the store is taken out of the static DataPersistence before the
    // base fixture ends, so it does not stay set for the next test.
    void TearDown() override {
        DataPersistence::SetPersistence(nullptr);
        SettingsFixture::TearDown();
    }
    static AppInfo Page(const std::string& package, const std::string& url) {
        return AppInfo(APPType::WebView, package + " page", package, url);
    }
    // Reads the pages afresh through the proxy on each call, so a comparison sees what was stored
    // and not the vector the test built.
    static std::vector<std::string> Stored() {
        std::vector<std::string> text;
        for (const auto& info : PersistenceDataProxy::QueryWebViews()) text.push_back(info.packageName + "|" + info.url);
        return text;
    }
};

TEST_F(PersistenceDataProxyTest, InsertKeepsStoredUrlsReplacesPackagesInPlaceElseFront) {
    std::vector<AppInfo> pages{Page("p0", "u0"), Page("p1", "u1"), Page("p2", "u2"), Page("p3", "u3")};
    PersistenceDataProxy::CreateWebViewDB(&pages);
    ASSERT_TRUE(PersistenceDataProxy::ExistsDB("apps"));

    // The URL is looked at first: "u2" already belongs to p2, so the new package "other" is not
    // added and p2 keeps its name.
    PersistenceDataProxy::InsertWebView(Page("other", "u2"));
    EXPECT_EQ(Stored(), (std::vector<std::string>{"p0|u0", "p1|u1", "p2|u2", "p3|u3"})) << "a stored URL changes nothing";

    // Here the URL is new but the package is known, so the entry at index 3 takes the new URL and
    // keeps its place instead of moving to the front.
    PersistenceDataProxy::InsertWebView(Page("p3", "new3"));
    EXPECT_EQ(Stored(), (std::vector<std::string>{"p0|u0", "p1|u1", "p2|u2", "p3|new3"}));

    // Neither the package nor the URL is known, so the page goes in at index 0 and the four
    // entries become five.
    PersistenceDataProxy::InsertWebView(Page("fresh", "uf"));
    EXPECT_EQ(Stored().front(), "fresh|uf");
    EXPECT_EQ(Stored().size(), 5u);

    const auto queried = PersistenceDataProxy::QueryWebViews();
    EXPECT_EQ(queried[0].type, 7);
    EXPECT_EQ(queried[0].label, "fresh page");
}

TEST_F(PersistenceDataProxyTest, DeleteRemovesOnlyTheLaterOfTwo) {
    // "twice" stands at index 0 and 2. The deletion takes index 2 and leaves "twice|a" and "x|b",
    // so one call does not clear every entry of a package.
    std::vector<AppInfo> pages{Page("twice", "a"), Page("x", "b"), Page("twice", "c")};
    PersistenceDataProxy::CreateWebViewDB(&pages);
    PersistenceDataProxy::DeleteWebView("twice");
    EXPECT_EQ(Stored(), (std::vector<std::string>{"twice|a", "x|b"}));
    // Deleting an unknown package leaves both remaining entries alone.
    PersistenceDataProxy::DeleteWebView("missing");
    EXPECT_EQ(Stored().size(), 2u);
    // A null list stores an empty database. ExistsDB still answers true, so it cannot tell whether
    // there are pages.
    PersistenceDataProxy::CreateWebViewDB(nullptr);
    EXPECT_TRUE(Stored().empty());
    EXPECT_TRUE(PersistenceDataProxy::ExistsDB("apps"));
}

TEST_F(PersistenceDataProxyTest, EmptyRecentListDeletesOnlyItsKey) {
    // The layout is written first so that the later deletion of the recent list has a neighbour in
    // the same store that must survive.
    AppIconGroupsData layout;
    layout.dataVersion = 1;
    layout.groupsList.emplace_back().appPackageNameList = {"com.a", "com.b"};
    layout.bundleInfoList.push_back({"bundle.1", "Work", {"com.a"}});
    PersistenceDataProxy::SetIconGroupsData(layout);

    const auto recent = nlohmann::json::parse(R"([{"url":"https://a"}])");
    PersistenceDataProxy::SetWebViewRecentlyBrowsedList(&recent);
    EXPECT_EQ(*PersistenceDataProxy::GetWebViewRecentlyBrowsedList(), recent);
    const auto empty = nlohmann::json::array();
    // An empty array removes the key instead of storing "[]", and the getter then gives no value
    // at all, not an empty list.
    PersistenceDataProxy::SetWebViewRecentlyBrowsedList(&empty);
    EXPECT_FALSE(DataPersistence::Haskey("WEB_VIEWS_RECENT"));
    EXPECT_FALSE(PersistenceDataProxy::GetWebViewRecentlyBrowsedList());

    auto read = PersistenceDataProxy::GetIconGroupsData();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->dataVersion, 1);
    ASSERT_EQ(read->groupsList.size(), 1u);
    EXPECT_EQ(read->groupsList[0].appPackageNameList, (std::vector<std::string>{"com.a", "com.b"}));
    // The test never sets a group name, yet the group reads back with "---".
    EXPECT_EQ(read->groupsList[0].groupName, "---");
    EXPECT_EQ(read->bundleInfoList, layout.bundleInfoList);
}

TEST_F(PersistenceDataProxyTest, MissingRecordsReadAsTheirDefaultsWithoutWriting) {
    EXPECT_FALSE(PersistenceDataProxy::GetIconGroupsData());
    // Reading a missing record gives an empty default, and the key check after it shows that the
    // read did not store that default.
    EXPECT_TRUE(PersistenceDataProxy::GetUserStoragedAppsData().userHideMRAppList.empty());
    EXPECT_FALSE(DataPersistence::Haskey("USER_STORAGED_APPS_DATA_KEY"));
    // With no bundles stored, the list passed in comes back as the answer.
    EXPECT_EQ(PersistenceDataProxy::GetBundleData({{"d", "D", {}}}).at(0).name, "d");
    EXPECT_FALSE(PersistenceDataProxy::GetShutdownVideo());
    // Written with the raw key, past the proxy, so the test also fixes the key name the getter
    // reads.
    DataPersistence::Set("SHUTDOWN_VIDEO_KEY", std::string("/videos/bye.mp4"));
    EXPECT_EQ(PersistenceDataProxy::GetShutdownVideo(), "/videos/bye.mp4");
}

TEST_F(PersistenceDataProxyTest, InteractionQueriesAskTheirOwners) {
    EXPECT_FALSE(PersistenceDataProxy::IsEditorMode()) << "no icons registered";
    testing::RegisteredIcons icons;
    EXPECT_FALSE(PersistenceDataProxy::IsEditorMode());
    icons.icons->editorMode = true;
    EXPECT_TRUE(PersistenceDataProxy::IsEditorMode());
    icons.icons->editorMode = false;
    // The test keeps its own pointer to the input, so it can change the fields after registering
    // and the next query sees them.
    auto input = std::make_shared<FakePointerInput>();
    PointerInput::Register(input);
    EXPECT_FALSE(PersistenceDataProxy::IsAnythingDragged());
    input->pickedUp = true;
    EXPECT_TRUE(PersistenceDataProxy::IsAnythingDragged());
    input->pickedUp = false;

    // The two objects differ only in the name given to Create, and only the one called "icon"
    // counts as an icon.
    engine::Ref<engine::SceneObject> icon = engine::SceneObject::Create("icon");
    engine::Ref<engine::SceneObject> plain = engine::SceneObject::Create("plain");
    struct Case {
        engine::Ref<engine::SceneObject> target;
        bool trigger;
        bool pressing;
    };
    // Pressing needs both a held trigger and an icon under the ray: each of the middle rows lacks
    // one of the two. The last row has no target at all and must answer false.
    for (const Case& c : {Case{icon, true, true}, Case{icon, false, false}, Case{plain, true, false}, Case{{}, true, false}}) {
        input->target = c.target;
        input->triggerHeld = c.trigger;
        EXPECT_EQ(PersistenceDataProxy::IsPressingIcon(), c.pressing) << c.target.Get() << " " << c.trigger;
    }
    // Takes the input away again, which also shows that both queries answer false without one.
    PointerInput::Register(nullptr);
    EXPECT_FALSE(PersistenceDataProxy::IsPressingIcon()) << "no input registered";
    EXPECT_FALSE(PersistenceDataProxy::IsAnythingDragged());
}

}  // namespace
}  // namespace dirudu
