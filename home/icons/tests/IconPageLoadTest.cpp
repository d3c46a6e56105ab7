/*
 * Loads icon groups into a page view, edits them or changes the phone's packages, and checks which
 * icons end up where and what is saved. UpdatePackages starts a load that spreads over time, so
 * tests wait for its finishing log line before they touch the groups. Insert and save events go
 * through the shared EventCenter, where the fixture records them. Tests that need a stored layout
 * also register an AppGroupProxy, which writes it when edit mode ends. Event centre, facades and
 * edit mode outlive a single test, so whatever a test registers has to be taken down again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/templates/Templates.h"
#include "engine/time/Time.h"
#include "framework/applist/AppIconGroupsData.h"
#include "framework/applist/AppInfo.h"
#include "framework/applist/AppInfoProxy.h"
#include "framework/applist/groups/AppInfoGroup.h"
#include "framework/events/EventCenter.h"
#include "framework/applist/persistence/PersistenceDataProxy.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/persistence/DataPersistence.h"
#include "framework/settings/Constant.h"
#include "framework/settings/SharedSettings.h"
#include "framework/tests/settings/SettingsTestSupport.h"
#include "home/dialogs/DialogTemplates.h"
#include "home/icons/AppIconFactory.h"
#include "home/icons/AppIconService.h"
#include "home/icons/AppIcon.h"
#include "home/icons/GroupEntityRequest.h"
#include "home/icons/IconGroupMediator.h"
#include "home/icons/IconMotionAnchor.h"
#include "home/icons/IconPageMediator.h"
#include "home/icons/IconPageView.h"
#include "home/icons/groups/IconGroupEntity.h"
#include "home/icons/groups/IconGroupName.h"
#include "home/icons/groups/IconGroupPanel.h"
#include "home/icons/groups/IconGroupTemplates.h"
#include "home/icons/model/AppGroupProxy.h"
#include "android/AndroidNativeInterface.h"
#include "mvc/Facade.h"
#include "phone/Phone.h"
#include "phone/PhoneControl.h"
#include "phone/app/PackageRegistry.h"
#include "ui/localization/Localization.h"

namespace dirudu {
namespace {

using engine::Ref;

// An icon page view over an app list of phone applications p1 … p6, with the groups model's
// events recorded: each insert's group name and time.
class IconPageLoadTest : public testing::SettingsFixture {
protected:
    // The view is created last: language, templates, icon service and app list are in place by
    // then, and the recorder is already listening, so an event raised while the view starts would
    // show up in the list.
    void SetUp() override {
        SettingsFixture::SetUp();
        Start(true);
        SharedSettings::SetLanguage("en");
        Localization::SetLanguage("en");
        AppIconFactory::RegisterTemplates();
        AppIcons::Register(std::make_shared<AppIconService>());
        IconGroupTemplates::Register();
        DialogTemplates::Register();
        // The status bars are bare objects that carry only their name, which is enough for tests
        // that ask whether the bar is active.
        for (const char* name : {IconPageView::STATUS_BAR_COMMON, IconPageView::STATUS_BAR_V3})
            engine::Templates::Register(name, [name] { return engine::SceneObject::Create(name); });
        m_Apps = std::make_shared<AppInfoProxy>();
        FacadeRefer::FrameFacade()->RegisterProxy(m_Apps);
        // Display name and package name differ on purpose, "App 3" against "p3": groups refer to
        // applications by package name.
        for (int i = 1; i <= 6; ++i) {
            auto entry = std::make_shared<AppInfo>("App " + std::to_string(i), "p" + std::to_string(i));
            entry->SetAppType(APPType::Native);
            m_Apps->Add(entry, false);
        }
        for (const char* name : {AppGroupProxy::EVENT_INSERT_TO_TAIL, AppGroupProxy::EVENT_INSERT, AppGroupProxy::EVENT_SAVE_GROUPS_DATA})
            EventCenter::Instance()->AddEventListener(name, EventCenter::Handler([this](const std::any&, const EventCenter::Args& args) {
                std::string line = args.eventName;
                // The group arrives in one of two shapes, as a bare GroupBase pointer or as the
                // first element of a list. The pointer form of any_cast gives null on another type
                // instead of throwing, so an event with neither shape is recorded by its name
                // alone, as the save event is.
                const GroupBase* const* group = std::any_cast<GroupBase*>(&args.param);
                if (const auto* items = std::any_cast<std::vector<std::any>>(&args.param))
                    group = std::any_cast<GroupBase*>(&(*items)[0]);
                const auto* entity = group ? dynamic_cast<const IconGroupEntity*>(*group) : nullptr;
                if (entity) line += " " + entity->iconGroupPanel->GetCurrentGroupName();
                events.push_back(line);
                // An event and its time share an index only while both lists are left alone. A
                // test that clears events by itself must not read times afterwards.
                times.push_back(engine::Time::time());
            }));
        View = engine::SceneObject::Create("IconPageView")->AddComponent<IconPageView>();
        Settle(2);
    }
    void TearDown() override {
        IconGroupMediator::SetIconEditorMode(false);
        // The recorder's handlers capture this fixture, so they must be gone from the shared event
        // centre before the fixture is.
        EventCenter::Instance()->clean();
        // The app list was registered with the frame facade in SetUp; with the core removed, the
        // next test starts with a list of its own.
        mvc::Facade::RemoveCore("FrameModule");
        AppIcons::Register(nullptr);
        SettingsFixture::TearDown();
    }
    // The names are not checked against the app list, so a test can put in a package nobody knows,
    // such as "gone", to see how the load deals with it.
    static AppInfoGroup Record(const std::string& name, const std::vector<std::string>& packages) {
        AppInfoGroup group;
        group.groupName = name;
        for (const std::string& package : packages) group.Add(package);
        return group;
    }
    // Reads the packages back from the panel in slot order, through the record it would pack. A
    // panel that gives no record yields an empty list, just like a record without names.
    std::vector<std::string> Members(const Ref<IconGroupEntity>& entity) const {
        std::vector<std::string> names;
        if (std::unique_ptr<AppInfoGroup> record = entity->iconGroupPanel->GetPackedAppInfoGroup())
            names = record->appPackageNameList;
        return names;
    }

    Ref<IconPageView> View;
    std::vector<std::string> events;
    std::vector<float> times;
    std::shared_ptr<AppInfoProxy> m_Apps;
};

TEST_F(IconPageLoadTest, StoredGroupsLoadOneByOneSkippingOnesWithoutIcons) {
    View->UpdatePackages({Record("A", {"p1", "p2"}), Record("B", {"gone"}), Record("C", {"p3"})});
    ASSERT_TRUE(RunUntil([&] { return Log().Count(engine::LogType::Log, "[IconPageView] LoadIconGroupsAsync: Finished") == 1; }));
    const float finished = engine::Time::time();
    // This has to be an ASSERT: the lines below index times, which is as long as events.
    ASSERT_EQ(events, (std::vector<std::string>{"Event_IconModule_InsertToTail A", "Event_IconModule_InsertToTail C"}));
    EXPECT_NEAR(times[1] - times[0], IconPageView::GROUP_LOAD_INTERVAL, 1.5f / 60.0f);
    EXPECT_NEAR(finished - times[1], IconPageView::GROUP_LOAD_INTERVAL, 1.5f / 60.0f);
    EXPECT_EQ(Log().Count(engine::LogType::Log, "[IconPageView] Create Group Failed: group name = B"), 1);
    ASSERT_EQ(View->GroupEntities().size(), 2u);
    EXPECT_EQ(Members(View->GroupEntities()[0]), (std::vector<std::string>{"p1", "p2"}));
    EXPECT_EQ(Members(View->GroupEntities()[1]), (std::vector<std::string>{"p3"}));
}

TEST_F(IconPageLoadTest, AnAddedIconJoinsALastGroupWithRoomAndItsDefaultNameElseStartsOne) {
    View->UpdatePackages({Record("Games", {"p1"})});
    ASSERT_TRUE(RunUntil([&] { return Log().Count(engine::LogType::Log, "[IconPageView] LoadIconGroupsAsync: Finished") == 1; }));
    std::shared_ptr<AppInfoProxy> apps = FacadeRefer::FrameFacade()->RetrieveProxy<AppInfoProxy>(AppInfoProxy::NAME);
    // A named last group: a new group of its own, then the next icon joins that default one.
    View->AddAppIcon(apps->GetAppInfo("p2", true), true);
    View->AddAppIcon(apps->GetAppInfo("p3", true), true);
    ASSERT_EQ(View->GroupEntities().size(), 2u);
    EXPECT_EQ(Members(View->GroupEntities()[0]), (std::vector<std::string>{"p1"}));
    EXPECT_EQ(Members(View->GroupEntities()[1]), (std::vector<std::string>{"p2", "p3"}));
    // Into the drawer instead: no group changes.
    View->AddAppIcon(apps->GetAppInfo("p4", true), false);
    EXPECT_EQ(View->GroupEntities().size(), 2u);
}

// The groups model stores the layout when edit mode ends: after one icon moved to another group
// it is exactly this text, members in their declared order, groups and slots in page order.
TEST_F(IconPageLoadTest, EndingEditModeAfterAMoveStoresTheLayoutText) {
    // The groups model lives in a facade core named after this test. TearDown does not remove that
    // core, so the test does it itself.
    mvc::Facade::GetInstance("IconPageLoadTest")->RegisterProxy(std::make_shared<AppGroupProxy>());
    View->UpdatePackages({Record("A", {"p1", "p2"}), Record("B", {"p3"})});
    ASSERT_TRUE(RunUntil([&] { return Log().Count(engine::LogType::Log, "[IconPageView] LoadIconGroupsAsync: Finished") == 1; }));
    ASSERT_EQ(View->GroupEntities().size(), 2u);
    IconGroupMediator::SetIconEditorMode(true);
    // Entering edit mode must not write anything, which also shows that the text read at the end
    // comes from ending it.
    EXPECT_FALSE(DataPersistence::Haskey(PersistenceDataProxy::ICON_GROUPS_DATA_KEY));
    engine::Ref<IconMotionAnchor> anchor = m_Apps->GetAppIconByPackageName("p1").As<AppIcon>()->motionAnchor;
    // A move takes two steps, out of one panel and then to the end of the other, and the view is
    // not told about it. The save therefore has to read the panels as they stand: {p1, p2} and
    // {p3} become {p2} and {p3, p1}.
    View->GroupEntities()[0]->iconGroupPanel->ClearMotionAnchor(anchor);
    View->GroupEntities()[1]->iconGroupPanel->PlaceMotionAnchorToLast(anchor);
    IconGroupMediator::SetIconEditorMode(false);
    mvc::Facade::RemoveCore("IconPageLoadTest");
    EXPECT_EQ(DataPersistence::Get<std::string>(PersistenceDataProxy::ICON_GROUPS_DATA_KEY, ""),
              R"({"dataVersion":1,"groupsList":[{"groupName":"A","appPackageNameList":["p2"]},)"
              R"({"groupName":"B","appPackageNameList":["p3","p1"]}],"bundleInfoList":[]})");
}

// A fresh start groups the phone's applications by the stored rule, more names to a group than a
// group on the pages has cells: the names past the cells go on in a group after it, so that every
// icon is shown and the first save keeps them all, in their order.
TEST_F(IconPageLoadTest, AFreshStartsGroupsKeepEveryIconThroughTheFirstSave) {
    // Adds p7 to p14 to the six applications of the fixture, so that the stored rule has enough
    // names to overfill a group.
    for (int i = 7; i <= 14; ++i) {
        auto entry = std::make_shared<AppInfo>("App " + std::to_string(i), "p" + std::to_string(i));
        entry->SetAppType(APPType::Native);
        m_Apps->Add(entry, false);
    }
    const AppIconGroupsData fresh = m_Apps->LoadGroupsData();
    constexpr std::size_t cells = IconGroupTemplates::ROWS * IconGroupTemplates::COLUMNS;
    std::vector<std::string> installed;
    std::size_t largest = 0;
    for (const AppInfoGroup& group : fresh.groupsList) {
        installed.insert(installed.end(), group.appPackageNameList.begin(), group.appPackageNameList.end());
        largest = std::max(largest, group.appPackageNameList.size());
    }
    // Guards the premise of the test: if no group were larger than the cells, nothing would have
    // to be split and the checks below would pass without showing anything.
    ASSERT_GT(largest, cells) << "the stored rule fills a group past its cells";
    // Only presence is asked for, so the fresh groups may hold other packages as well.
    for (int i = 1; i <= 14; ++i)
        EXPECT_NE(std::find(installed.begin(), installed.end(), "p" + std::to_string(i)), installed.end()) << i;

    mvc::Facade::GetInstance("IconPageLoadTest")->RegisterProxy(std::make_shared<AppGroupProxy>());
    View->UpdatePackages(fresh.groupsList);
    ASSERT_TRUE(RunUntil([&] { return Log().Count(engine::LogType::Log, "[IconPageView] LoadIconGroupsAsync: Finished") == 1; }));
    // The names are joined into one list because the group borders are expected to differ: a group
    // with two names more than its cells becomes a full group and one of two, yet the joined order
    // stays the same.
    std::vector<std::string> shown;
    for (const Ref<IconGroupEntity>& entity : View->GroupEntities()) {
        const std::vector<std::string> members = Members(entity);
        EXPECT_LE(members.size(), cells);
        shown.insert(shown.end(), members.begin(), members.end());
    }
    EXPECT_EQ(shown, installed);

    // Nothing is moved in between; switching edit mode on and off serves only to trigger the first
    // save.
    IconGroupMediator::SetIconEditorMode(true);
    IconGroupMediator::SetIconEditorMode(false);
    mvc::Facade::RemoveCore("IconPageLoadTest");
    const std::optional<AppIconGroupsData> saved = PersistenceDataProxy::GetIconGroupsData();
    ASSERT_TRUE(saved);
    std::vector<std::string> stored;
    for (const AppInfoGroup& group : saved->groupsList) {
        // A stored group larger than the cells could only come from the fresh groups, not from the
        // split ones on the pages.
        EXPECT_LE(group.appPackageNameList.size(), cells) << "the save was not the pages'";
        stored.insert(stored.end(), group.appPackageNameList.begin(), group.appPackageNameList.end());
    }
    EXPECT_EQ(stored, installed);
}

// A window that hides the status bar holds only the bar: edit mode started or ended meanwhile
// (from the phone, or the toggle that stays outside the common design) still reaches the groups,
// and the ended edit's layout is stored; the bar stays hidden until the window gives it back.
TEST_F(IconPageLoadTest, EditModeChangedWhileAWindowHidesTheBarReachesTheGroupsAndTheLayoutIsStored) {
    mvc::Facade::GetInstance("IconPageLoadTest")->RegisterProxy(std::make_shared<AppGroupProxy>());
    View->UpdatePackages({Record("A", {"p1", "p2"}), Record("B", {"p3"})});
    ASSERT_TRUE(RunUntil([&] { return Log().Count(engine::LogType::Log, "[IconPageView] LoadIconGroupsAsync: Finished") == 1; }));
    ASSERT_EQ(View->GroupEntities().size(), 2u);
    // One pass through edit mode: the package to move from the first group to the second, and the
    // members expected in each afterwards. The rounds build on each other, since the second starts
    // from the {p1} and {p3, p2} that the first leaves.
    struct Round {
        const char* name;
        bool hiddenBeforeEditing;
        const char* moved;
        std::vector<std::string> first, second;
    };
    const Round rounds[] = {{"hidden while editing", false, "p2", {"p1"}, {"p3", "p2"}},
                            // Its only icon gone, the first group deletes itself as edit mode ends.
                            {"hidden before editing", true, "p1", {}, {"p3", "p2", "p1"}}};
    for (const Round& round : rounds) {
        SCOPED_TRACE(round.name);
        // Without this the second round could find the layout of the first and pass although
        // nothing was saved.
        DataPersistence::Delete(PersistenceDataProxy::ICON_GROUPS_DATA_KEY);
        const Ref<AppIcon> icon = m_Apps->GetAppIconByPackageName(round.moved).As<AppIcon>();
        ASSERT_TRUE(icon);
        if (round.hiddenBeforeEditing) View->SetStatusBarShown(false);
        IconGroupMediator::SetIconEditorMode(true);
        // The shaking icon and the editable titles are the visible signs that edit mode reached
        // the groups, and they are checked again after it ends.
        EXPECT_TRUE(icon->ShakeTween() && icon->ShakeTween().IsPlaying()) << "the groups did not enter edit mode";
        for (const Ref<IconGroupEntity>& entity : View->GroupEntities())
            EXPECT_TRUE(entity->iconGroupPanel->m_GroupTitleInputField->interactable()) << "a group's title is not editable";
        if (!round.hiddenBeforeEditing) View->SetStatusBarShown(false);
        // Both indices are valid in the second round too: the emptied first group goes only when
        // edit mode ends.
        View->GroupEntities()[0]->iconGroupPanel->ClearMotionAnchor(icon->motionAnchor);
        View->GroupEntities()[1]->iconGroupPanel->PlaceMotionAnchorToLast(icon->motionAnchor);
        IconGroupMediator::SetIconEditorMode(false);
        EXPECT_FALSE(icon->ShakeTween().IsPlaying()) << "the groups stayed in edit mode";
        for (const Ref<IconGroupEntity>& entity : View->GroupEntities())
            EXPECT_FALSE(entity->iconGroupPanel->m_GroupTitleInputField->interactable()) << "a group's title stayed editable";
        EXPECT_FALSE(View->StatusBar()->activeSelf()) << "the edit brought the hidden bar back";
        const std::optional<AppIconGroupsData> saved = PersistenceDataProxy::GetIconGroupsData();
        ASSERT_TRUE(saved) << "the ended edit's layout was not stored";
        std::vector<std::vector<std::string>> stored;
        for (const AppInfoGroup& group : saved->groupsList) stored.push_back(group.appPackageNameList);
        // An empty first list means that the group is missing from the layout, not stored without
        // names, so the second round expects the single list {p3, p2, p1}.
        const std::vector<std::vector<std::string>> expected =
            round.first.empty() ? std::vector<std::vector<std::string>>{round.second} : std::vector<std::vector<std::string>>{round.first, round.second};
        EXPECT_EQ(stored, expected);
        // Gives the bar back as a closing window would, and lets the next round start with the bar
        // shown.
        View->SetStatusBarShown(true);
        EXPECT_TRUE(View->StatusBar()->activeSelf());
    }
    mvc::Facade::RemoveCore("IconPageLoadTest");
}

TEST_F(IconPageLoadTest, OnlyEndingEditModeAsksForASave) {
    // No groups model is registered here, so the test sees the request for a save and not its
    // result.
    IconGroupMediator::SetIconEditorMode(true);
    EXPECT_TRUE(events.empty());
    IconGroupMediator::SetIconEditorMode(false);
    EXPECT_EQ(events, std::vector<std::string>{"Event_IconModule_SaveGroupsData"});
}

// Packages that changed on the phone, as their intents arrive: a new application gets its icon (in the
// last group, or in the drawer when the app list puts it there), one the app list knows already
// gets no second icon, even when asked again; one installed and removed again that it never knew
// gives nothing, and one the app list knows that has gone loses its icon.
TEST_F(IconPageLoadTest, ChangedPackagesAddOnlyNewIconsAndRemoveOnlyKnownOnes) {
    View->UpdatePackages({Record("Games", {"p1", "p2"}), Record(AppInfoGroup::GROUP_RAW_NAME, {"p3"})});
    ASSERT_TRUE(RunUntil([&] { return Log().Count(engine::LogType::Log, "[IconPageView] LoadIconGroupsAsync: Finished") == 1; }));
    auto mediator = std::make_shared<IconPageMediator>();
    mediator->BindView({View});
    ASSERT_TRUE(AndroidNativeInterface::GetInstalledApps());
    std::vector<std::string> toDrawer;
    EventCenter::Instance()->AddEventListener(IconPageView::EVENT_ADD_RAW_ICON, EventCenter::Handler([&](const std::any&, const EventCenter::Args& args) {
        if (const auto* entry = std::any_cast<std::shared_ptr<AppInfo>>(&args.param)) toDrawer.push_back((*entry)->packageName);
    }));
    auto package = [](const std::string& name) {
        phone::PackageRecord record;
        record.packageName = name;
        record.label = "Label of " + name;
        return record;
    };
    // Three cases before the changes are let through: a package nobody knows, one that already has
    // an icon on the pages, and one that is gone again before anyone looks.
    Phone().Control().InstallPackage(package("com.example.fresh"));
    Phone().Control().InstallPackage(package("p1"));
    Phone().Control().InstallPackage(package("com.example.ghost"));
    Phone().Control().RemovePackage("com.example.ghost");
    Settle(5);
    // The changes have been taken in by now, so this second request must not add another icon for
    // any of them.
    mediator->RefreshChangedApps();
    ASSERT_EQ(View->GroupEntities().size(), 2u);
    EXPECT_EQ(Members(View->GroupEntities()[0]), (std::vector<std::string>{"p1", "p2"}));
    const std::vector<std::string> last = Members(View->GroupEntities()[1]);
    // The test leaves open whether the app list sends the new application to the pages or to the
    // drawer, and checks whichever happened.
    if (toDrawer.empty())
        EXPECT_EQ(last, (std::vector<std::string>{"p3", "com.example.fresh"}));
    else
        EXPECT_EQ(toDrawer, std::vector<std::string>{"com.example.fresh"});
    // Holds for both outcomes: p3 and the new icon on the page with an empty drawer list, or p3
    // alone and one entry for the drawer. An icon added in both places would make three.
    EXPECT_EQ(toDrawer.size() + last.size(), 2u);
    std::shared_ptr<AppInfoProxy> apps = FacadeRefer::FrameFacade()->RetrieveProxy<AppInfoProxy>(AppInfoProxy::NAME);
    EXPECT_TRUE(apps->GetAppInfo("com.example.fresh", true));
    EXPECT_FALSE(apps->GetAppInfo("com.example.ghost", true));

    // p2 was never on the phone: once it counts as changed, it goes from the pages.
    Phone().Control().InstallPackage(package("p2"));
    Phone().Control().RemovePackage("p2");
    Settle(5);
    EXPECT_EQ(Members(View->GroupEntities()[0]), (std::vector<std::string>{"p1"}));
    EXPECT_FALSE(apps->GetAppInfo("p2", true));
}

TEST_F(IconPageLoadTest, TheIconFacadesAddAndRemoveNoticesChangeThePagesAndTheAppList) {
    View->UpdatePackages({Record(AppInfoGroup::GROUP_RAW_NAME, {"p1"})});
    ASSERT_TRUE(RunUntil([&] { return Log().Count(engine::LogType::Log, "[IconPageView] LoadIconGroupsAsync: Finished") == 1; }));
    auto mediator = std::make_shared<IconPageMediator>();
    mediator->BindView({View});
    // The notices below travel through the icon facade, so the mediator has to be registered
    // there, and it is removed by name at the end because TearDown does not do it.
    FacadeRefer::IconFacade()->RegisterMediator(mediator);
    auto entry = std::make_shared<AppInfo>("App 7", "p7");
    entry->SetAppType(APPType::Native);
    // Drops the insert event of the load, so that what follows shows only events caused by the
    // notices.
    events.clear();
    FacadeRefer::IconFacade()->SendNotification(IconPageMediator::ADD_NEW_OR_UPDATE_ICON, IconPageMediator::IconChange{entry, false});
    std::shared_ptr<AppInfoProxy> apps = FacadeRefer::FrameFacade()->RetrieveProxy<AppInfoProxy>(AppInfoProxy::NAME);
    EXPECT_TRUE(apps->GetAppInfo("p7", false));
    EXPECT_EQ(Members(View->GroupEntities()[0]), (std::vector<std::string>{"p1", "p7"}));
    // The app list and the page change within the notice itself, while the save is asked for later
    // and only once. No insert event appears either, because p7 joins an existing group.
    EXPECT_TRUE(events.empty());
    Settle(3);
    EXPECT_EQ(events, std::vector<std::string>{"Event_IconModule_SaveGroupsData"});

    FacadeRefer::IconFacade()->SendNotification(IconPageMediator::REMOVE_ICON, IconPageMediator::IconChange{entry, false});
    // There is no settling before these checks: the icon, the entry and the page slot all have to
    // be gone when the notice returns.
    EXPECT_EQ(Members(View->GroupEntities()[0]), (std::vector<std::string>{"p1"}));
    EXPECT_FALSE(apps->GetAppInfo("p7", true));
    EXPECT_FALSE(apps->GetAppIconByPackageName("p7"));
    FacadeRefer::IconFacade()->RemoveMediator(IconPageMediator::NAME);
}

TEST_F(IconPageLoadTest, AGroupAskedForIsAnsweredAtOnceWithItsTokenAndStaysOffThePages) {
    std::vector<CreateGroupEntityResponse> answers;
    // The handler is kept in a variable because the same one is handed to RemoveEventListener at
    // the end; it writes into a local list and must not stay registered after the test.
    EventCenter::Handler record([&](const std::any&, const EventCenter::Args& args) {
        if (const auto* response = std::any_cast<CreateGroupEntityResponse>(&args.param)) answers.push_back(*response);
    });
    EventCenter::Instance()->AddEventListener(Constant::Event_IconModule_CreateGroupEntity_Rsp, record);
    // Gives p1 an icon before the request, so that the comparison further down can tell a newly
    // made icon from a reused one.
    const Ref<AppIcon> homeIcon = m_Apps->AddIcon(m_Apps->GetAppInfo("p1", false)).As<AppIcon>();
    ASSERT_TRUE(homeIcon);
    // The second record names no known package. It is still answered, with its token and an empty
    // group, so whoever asked can tell a failure from an answer that has yet to come.
    const std::pair<AppInfoGroup, bool> cases[] = {{Record("Lesson", {"p1", "p2"}), true}, {Record("Gone", {"none"}), false}};
    for (std::int32_t token = 0; token < 2; ++token) {
        EventCenter::Instance()->DispatchEvent(Constant::Event_IconModule_CreateGroupEntity_Req, {},
                                               CreateGroupEntityRequest{cases[token].first, token});
        // The answer has to arrive during the dispatch, so the count is one after token 0 and two
        // after token 1, without a frame in between.
        ASSERT_EQ(answers.size(), static_cast<std::size_t>(token + 1)) << "not answered at once";
        EXPECT_EQ(answers[token].token, token);
        EXPECT_EQ(static_cast<bool>(answers[token].groupEntity), cases[token].second) << cases[token].first.groupName;
    }
    EXPECT_EQ(Members(answers[0].groupEntity), (std::vector<std::string>{"p1", "p2"}));
    EXPECT_EQ(answers[0].groupEntity->iconGroupPanel->GetCurrentGroupName(), "Lesson");
    EXPECT_NE(m_Apps->GetAppIconByPackageName("p1").As<AppIcon>(), homeIcon) << "the icon was not made afresh";
    EXPECT_TRUE(View->GroupEntities().empty());
    EXPECT_TRUE(events.empty()) << "the asked-for group reached the home's pages";
    EventCenter::Instance()->RemoveEventListener(Constant::Event_IconModule_CreateGroupEntity_Rsp, record);
}

}  // namespace
}  // namespace dirudu
