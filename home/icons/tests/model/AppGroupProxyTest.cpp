/*
 * Drives an AppGroupProxy over the event bus and checks the chain of groups it keeps, the notices
 * it sends to the pages and the layout it stores. Bus dispatches a request, the proxy changes its
 * chain and notifies its facade, and PageNotices turns each notice into a line of text; Chain
 * reads the result back from the proxy. The facade core and the store belong to the running test
 * and are removed after it.
 */
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../pages/PagesFixture.h"
#include "framework/applist/persistence/PersistenceDataProxy.h"
#include "framework/events/EventCenter.h"
#include "framework/persistence/DataPersistence.h"
#include "framework/persistence/LocalFilePersistence.h"
#include "home/icons/bundles/BundleInfoProxy.h"
#include "home/icons/model/AppGroupProxy.h"
#include "home/icons/pages/GroupPageMediator.h"
#include "mvc/Facade.h"
#include "mvc/Mediator.h"
#include "mvc/Notification.h"

namespace dirudu {
namespace {

// Records what the model tells the pages: the name and the groups' names of each notice.
class PageNotices : public mvc::Mediator {
public:
    PageNotices() : mvc::Mediator("PageNotices") {}
    std::vector<std::string> ListNotificationInterests() const override {
        return {GroupPageMediator::EVENT_GROUPPAGE_FILLDATA, GroupPageMediator::EVENT_GROUPPAGE_INSERT,
                GroupPageMediator::EVENT_GROUPPAGE_INSERTTOTAIL, GroupPageMediator::EVENT_GROUPPAGE_DELETE};
    }
    void HandleNotification(const mvc::Notification& notification) override {
        std::string line = notification.Name();
        // The body's exact type selects the form: two groups for an insert, the first being the
        // one it goes next to or null, and a single group for a tail insert or a delete. With
        // other bodies the line is the bare name, as for a fill.
        if (const auto* pair = std::any_cast<std::vector<GroupBase*>>(&notification.Body()))
            for (GroupBase* group : *pair) line += " " + (group ? group->Name() : std::string("null"));
        else if (const auto* group = std::any_cast<GroupBase*>(&notification.Body()))
            line += " " + (*group)->Name();
        lines.push_back(line);
    }
    std::vector<std::string> lines;
};

class AppGroupProxyTest : public testing::PagesFixture {
protected:
    static constexpr const char* k_Key = "AppGroupProxyTest";

    void SetUp() override {
        PagesFixture::SetUp();
        m_Folder = std::filesystem::temp_directory_path() / ("app-group-proxy-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_Folder);
        DataPersistence::SetPersistence(std::make_unique<LocalFilePersistence>((m_Folder / "store").string()));
        m_Facade = mvc::Facade::GetInstance(k_Key);
        Proxy = std::make_shared<AppGroupProxy>();
        m_Facade->RegisterProxy(Proxy);
        Notices = std::make_shared<PageNotices>();
        m_Facade->RegisterMediator(Notices);
    }
    void TearDown() override {
        // The order matters: the core lets go of the proxy while the store is still there, and the
        // store goes before its folder, so no store is left pointing at a deleted path.
        mvc::Facade::RemoveCore(k_Key);
        Proxy.reset();
        DataPersistence::SetPersistence(nullptr);
        std::filesystem::remove_all(m_Folder);
        PagesFixture::TearDown();
    }

    GroupBase* Named(const std::string& name) {
        GroupBase* group = Group(-100);
        group->SetName(name);
        return group;
    }
    // A chain a, b, c filled through the bus.
    std::vector<GroupBase*> FillThree() {
        std::vector<GroupBase*> groups{Named("a"), Named("b"), Named("c")};
        Bus(AppGroupProxy::EVENT_FILL_GROUP, groups);
        Notices->lines.clear();
        return groups;
    }
    static void Bus(const std::string& name, const std::any& param) { EventCenter::Instance()->DispatchEvent(name, {}, param); }
    // The order of group, index and direction matters, and so do their exact types, since a
    // std::any gives its value back only as the type it was stored with.
    static std::any Insert(GroupBase* group, int index, int forward) {
        return std::vector<std::any>{group, index, forward};
    }
    // The chain's names, each checked against its Index.
    std::string Chain() const {
        std::string names;
        const std::vector<GroupBase*> groups = Proxy->GroupList();
        for (std::size_t i = 0; i < groups.size(); ++i) {
            EXPECT_EQ(groups[i]->Index, static_cast<int>(i)) << groups[i]->Name();
            names += groups[i]->Name();
        }
        return names;
    }

    std::shared_ptr<AppGroupProxy> Proxy;
    std::shared_ptr<PageNotices> Notices;

private:
    std::filesystem::path m_Folder;
    std::shared_ptr<mvc::Facade> m_Facade;
};

TEST_F(AppGroupProxyTest, InsertRequestsChangeTheChainAndTellThePages) {
    struct Case {
        const char* what;
        int group;  // 0..2 one of the chain, 3 a new group
        int index;
        int forward;
        const char* chain;
        const char* notice;  // empty: the request is refused
    };
    // In a, b, c index 1 is b: direction 1 puts n behind b and names b as its neighbour, -1 puts
    // it before b and passes null. A group already held is not inserted twice: a sent to index 2
    // trades places with c, giving c, b, a. Index -1 is accepted but leaves the chain alone, while
    // 3, one past the last index, and -2 are refused.
    const Case cases[] = {
        {"index -1 only tells the page", 3, -1, 1, "abc", "EVENT_GROUPPAGE_ADDITEM null n"},
        {"after the index", 3, 1, 1, "abnc", "EVENT_GROUPPAGE_ADDITEM b n"},
        {"before the index, no target", 3, 1, -1, "anbc", "EVENT_GROUPPAGE_ADDITEM null n"},
        {"another direction leaves the chain", 3, 1, 0, "abc", "EVENT_GROUPPAGE_ADDITEM b n"},
        {"a held group swaps", 0, 2, 1, "cba", "EVENT_GROUPPAGE_ADDITEM c a"},
        {"index past the end", 3, 3, 1, "abc", ""},
        {"index below -1", 3, -2, 1, "abc", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fill appends, so without the clear each case would start from the groups of the one
        // before.
        Proxy->Clear();
        std::vector<GroupBase*> groups = FillThree();
        groups.push_back(Named("n"));
        Bus(AppGroupProxy::EVENT_INSERT, Insert(groups[c.group], c.index, c.forward));
        EXPECT_EQ(Chain(), c.chain);
        if (*c.notice)
            EXPECT_EQ(Notices->lines, std::vector<std::string>{c.notice});
        else
            EXPECT_TRUE(Notices->lines.empty());
    }
    EXPECT_EQ(Logs->Count(engine::LogType::Log, "[AppGroupProxy] InsertGroup: param error, index:3"), 1);
}

TEST_F(AppGroupProxyTest, DeleteRemovesOnlyAMemberInRange) {
    FillThree();
    // The chain has indices 0 to 2, so 3 and -1 are out of range, and a string is no index even if
    // it reads as one. None of the three may change the chain or send a notice.
    Bus(AppGroupProxy::EVENT_DELETE, 3);
    Bus(AppGroupProxy::EVENT_DELETE, -1);
    Bus(AppGroupProxy::EVENT_DELETE, std::string("1"));
    EXPECT_EQ(Chain(), "abc");
    EXPECT_TRUE(Notices->lines.empty());
    EXPECT_EQ(Logs->Count(engine::LogType::Error, "[AppGroupProxy] DeleteGroup: param error!!!"), 2);
    EXPECT_EQ(Logs->Count(engine::LogType::Log, "[AppGroupProxy] DeleteGroup: param error, index:-1"), 1);

    Bus(AppGroupProxy::EVENT_DELETE, 2);
    EXPECT_EQ(Chain(), "ab");
    // Taking a leaves b alone, and Chain checks that its index has moved from 1 to 0.
    Bus(AppGroupProxy::EVENT_DELETE, 0);
    EXPECT_EQ(Chain(), "b");
    EXPECT_EQ(Notices->lines, (std::vector<std::string>{"EVENT_GROUPPAGE_DELETEITEM c", "EVENT_GROUPPAGE_DELETEITEM a"}));
}

TEST_F(AppGroupProxyTest, FillsAndTailInsertsKeepTheNumbering) {
    FillThree();
    // The second fill goes on after c: d and e get 3 and 4, and l at the tail gets 5.
    Bus(AppGroupProxy::EVENT_FILL_GROUP, std::vector<GroupBase*>{Named("d"), Named("e")});
    EXPECT_EQ(Chain(), "abcde");
    GroupBase* links = Named("l");
    Bus(AppGroupProxy::EVENT_INSERT_TO_TAIL, links);
    // The cast makes the parameter a null GroupBase* rather than a nullptr_t, so it is the null
    // group itself that is refused.
    Bus(AppGroupProxy::EVENT_INSERT_TO_TAIL, static_cast<GroupBase*>(nullptr));
    EXPECT_EQ(Chain(), "abcdel");
    EXPECT_TRUE(Proxy->HasGroup(links));
    EXPECT_EQ(Notices->lines, (std::vector<std::string>{"EVENT_GROUPPAGE_FILLDATA", "EVENT_GROUPPAGE_INSERTTOTAIL l"}));
    EXPECT_EQ(Logs->Count(engine::LogType::Error, "[AppGroupProxy] InsertGroup: param error!"), 1);
}

TEST_F(AppGroupProxyTest, SavingOnlyTheLinksGroupStoresAnEmptyLayout) {
    Bus(AppGroupProxy::EVENT_INSERT_TO_TAIL, Named("links"));
    // Nothing stored yet differs from an empty layout: the save below must write one of version 1
    // with no groups, leaving the links group out.
    EXPECT_FALSE(PersistenceDataProxy::GetIconGroupsData().has_value());
    Bus(AppGroupProxy::EVENT_SAVE_GROUPS_DATA, std::any());
    std::optional<AppIconGroupsData> stored = PersistenceDataProxy::GetIconGroupsData();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->dataVersion, 1);
    EXPECT_TRUE(stored->groupsList.empty());
    EXPECT_TRUE(stored->bundleInfoList.empty());
}

TEST_F(AppGroupProxyTest, ASaveCarriesTheBundleProxysBundles) {
    auto bundles = std::make_shared<BundleInfoProxy>();
    mvc::Facade::GetInstance(k_Key)->RegisterProxy(bundles);
    // The bundle is added through the returned reference. Its proxy joined the core after the
    // AppGroupProxy did, and the save must still find it there.
    bundles->GetAllBundleInfos().push_back(BundleInfo{"bundle.one", "Work", {"a", "b"}});
    Bus(AppGroupProxy::EVENT_SAVE_GROUPS_DATA, std::any());
    std::optional<AppIconGroupsData> stored = PersistenceDataProxy::GetIconGroupsData();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->bundleInfoList, (std::vector<BundleInfo>{BundleInfo{"bundle.one", "Work", {"a", "b"}}}));
}

TEST_F(AppGroupProxyTest, RemovedProxyNoLongerListens) {
    // The test still holds the proxy, so its count can be read after the removal; a fill that got
    // through would make it 1.
    mvc::Facade::GetInstance(k_Key)->RemoveProxy(AppGroupProxy::NAME);
    Bus(AppGroupProxy::EVENT_FILL_GROUP, std::vector<GroupBase*>{Named("a")});
    EXPECT_EQ(Proxy->Count(), 0);
}

}  // namespace
}  // namespace dirudu
