#include "home/dialogs/tutorial/GroupPage_1_Mediator.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/templates/Templates.h"
#include "framework/applist/AppInfo.h"
#include "framework/applist/AppInfoProxy.h"
#include "framework/events/EventCenter.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/settings/Constant.h"
#include "framework/tests/settings/SettingsTestSupport.h"
#include "home/dialogs/DialogTemplates.h"
#include "home/dialogs/tutorial/guides/WindowGuides.h"
#include "home/icons/AppIcon.h"
#include "home/icons/AppIconFactory.h"
#include "home/icons/AppIconService.h"
#include "home/icons/GroupEntityRequest.h"
#include "home/icons/IconGroupMediator.h"
#include "home/icons/IconPageView.h"
#include "home/icons/groups/IconGroupEntity.h"
#include "home/icons/groups/IconGroupPanel.h"
#include "home/icons/groups/IconGroupTemplates.h"
#include "home/icons/pages/PageScrolleView.h"
#include "home/icons/pages/PageTemplates.h"
#include "mvc/Facade.h"

namespace dirudu {
namespace {

using engine::Ref;

// A group page over the home's icon page view and an app list of p1 … p4, with its layout
// written as the test's own asset and the bus's requests written down.
class GroupPageTest : public testing::SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        UseOwnAssets();
    }
    void TearDown() override {
        IconGroupMediator::SetIconEditorMode(false);
        if (EventCenter::Instance()) EventCenter::Instance()->clean();
        mvc::Facade::RemoveCore("FrameModule");
        mvc::Facade::RemoveCore(GroupPage_1_Mediator::FACADE);
        AppIcons::Register(nullptr);
        SettingsFixture::TearDown();
    }
    void StartWith(const std::string& layout) {
        WriteAsset(std::string(GroupPage_1_Proxy::LAYOUT_PATH) + ".json", layout);
        Start(true);
        AppIconFactory::RegisterTemplates();
        AppIcons::Register(std::make_shared<AppIconService>());
        IconGroupTemplates::Register();
        PageTemplates::Register();
        DialogTemplates::Register();
        for (const char* name : {IconPageView::STATUS_BAR_COMMON, IconPageView::STATUS_BAR_V3})
            engine::Templates::Register(name, [name] { return engine::SceneObject::Create(name); });
        m_Apps = std::make_shared<AppInfoProxy>();
        FacadeRefer::FrameFacade()->RegisterProxy(m_Apps);
        for (int i = 1; i <= 4; ++i) {
            auto entry = std::make_shared<AppInfo>("App " + std::to_string(i), "p" + std::to_string(i));
            entry->SetAppType(APPType::Native);
            m_Apps->Add(entry, false);
        }
        engine::SceneObject::Create("IconPageView")->AddComponent<IconPageView>();
        Settle(2);
        EventCenter::Instance()->AddEventListener(
            Constant::Event_IconModule_CreateGroupEntity_Req, EventCenter::Handler([this](const std::any&, const EventCenter::Args& args) {
                if (const auto* request = std::any_cast<CreateGroupEntityRequest>(&args.param)) tokens.push_back(request->token);
            }));
        EventCenter::Instance()->AddEventListener(
            Constant::Event_IconModule_AddAppInfo_Req, EventCenter::Handler([this](const std::any&, const EventCenter::Args& args) {
                if (const auto* entry = std::any_cast<std::shared_ptr<AppInfo>>(&args.param)) added.push_back(*entry);
            }));
    }
    // The page as its template makes it, started in the next frame.
    Ref<GroupPage_1_Mediator> MakePage(const std::string& focus) {
        Ref<engine::SceneObject> root = engine::SceneObject::Create("GroupPage");
        root->SetActive(false);
        Ref<GroupPage_1_Mediator> page = root->AddComponent<GroupPage_1_Mediator>();
        page->m_GroupPage = root->AddComponent<TutorialGroupPageOne>();
        page->m_GroupPage->ReceiveParam({{"param", focus}});
        page->m_ScrollView = engine::SceneObject::Create("Pages", root->transform())->AddComponent<PageScrolleView>();
        root->SetActive(true);
        Settle(1);
        return page;
    }
    std::vector<Ref<AppIcon>> IconsOf(const Ref<GroupPage_1_Mediator>& page) const {
        return page->m_ScrollView->GetComponentsInChildren<AppIcon>(true);
    }

    std::vector<std::int32_t> tokens;
    std::vector<std::shared_ptr<AppInfo>> added;
    std::shared_ptr<AppInfoProxy> m_Apps;
};

constexpr const char* kThreeGroups = R"({"dataVersion":1,"groupsList":[
    {"groupName":"A","appPackageNameList":["p1","p2"]},
    {"groupName":"B","appPackageNameList":["gone"]},
    {"groupName":"C","appPackageNameList":["p3"]}]})";

TEST_F(GroupPageTest, ThreeRecordsAreAskedForByTokenAndThePageIsFilledOnceTheLastIsAnswered) {
    StartWith(kThreeGroups);
    Ref<GroupPage_1_Mediator> page = MakePage("p3");
    EXPECT_EQ(page->FocusPackageName(), "p3");
    EXPECT_EQ(tokens, (std::vector<std::int32_t>{0, 1, 2}));
    ASSERT_EQ(added.size(), 2u);
    EXPECT_EQ(added[0]->packageName, "simulate.widget_1");
    EXPECT_EQ(added[0]->label, "Youtube");
    EXPECT_EQ(added[1]->packageName, "simulate.widget_2");
    EXPECT_EQ(added[1]->label, "Instagram");
    EXPECT_EQ(added[1]->appType(), APPType::SimulateNative);
    EXPECT_EQ(added[1]->iconTexturePath, "NativeIconTextures/simulate.widget_2");

    // The group of the missing package has no entity but its answer still counts.
    ASSERT_EQ(page->GroupEntities().size(), 2u);
    EXPECT_EQ(page->GroupEntities()[0]->iconGroupPanel->GetCurrentGroupName(), "A");
    const std::vector<Ref<AppIcon>> icons = IconsOf(page);
    ASSERT_EQ(icons.size(), 3u) << "the page was not filled";
    Ref<AppIcon> focused;
    for (const Ref<AppIcon>& icon : icons) {
        const bool isFocus = icon->GetAppInfo()->packageName == "p3";
        Ref<GroupPage_1_TutorialIcon> tutorial = icon->GetComponent<GroupPage_1_TutorialIcon>();
        EXPECT_EQ(static_cast<bool>(tutorial), isFocus) << icon->GetAppInfo()->packageName;
        if (!isFocus || !tutorial) continue;
        focused = icon;
        EXPECT_EQ(tutorial->key, "PageScrollView_Icon");
        EXPECT_EQ(tutorial->region, engine::Vector2(0.1f, 0.1f));
    }
    ASSERT_TRUE(focused);
    focused->OnClick.Invoke();
    EXPECT_FALSE(page->m_ScrollView->sceneObject()->activeSelf()) << "the focused icon's click leaves the page view up";

    ASSERT_TRUE(mvc::Facade::GetInstance(GroupPage_1_Mediator::FACADE)->HasProxy(GroupPage_1_Proxy::NAME));
    engine::Object::DestroyImmediate(page->sceneObject());
    EXPECT_FALSE(mvc::Facade::GetInstance(GroupPage_1_Mediator::FACADE)->HasProxy(GroupPage_1_Proxy::NAME));
}

TEST_F(GroupPageTest, WithoutTheFocusPackageThePageIsBuiltWithoutTutorialIconAndALaterFocusStillMarksIt) {
    StartWith(kThreeGroups);
    Ref<GroupPage_1_Mediator> page = MakePage("simulate.widget_9");
    ASSERT_EQ(IconsOf(page).size(), 3u);
    for (const Ref<AppIcon>& icon : IconsOf(page)) EXPECT_FALSE(icon->GetComponent<GroupPage_1_TutorialIcon>());

    // As the creating node hands it over: after the page was built.
    page->m_GroupPage->ReceiveParam({{"param", "p1"}});
    Settle(1);
    for (const Ref<AppIcon>& icon : IconsOf(page))
        EXPECT_EQ(static_cast<bool>(icon->GetComponent<GroupPage_1_TutorialIcon>()), icon->GetAppInfo()->packageName == "p1")
            << icon->GetAppInfo()->packageName;
}

TEST_F(GroupPageTest, AnUnreadableLayoutIsAnErrorAndBuildsNothing) {
    StartWith("{\"groupsList\": [");
    Ref<GroupPage_1_Mediator> page = MakePage("p1");
    EXPECT_EQ(Log().CountStartingWith(engine::LogType::Error, "[GroupPage_1_Proxy] unreadable layout"), 1);
    EXPECT_TRUE(tokens.empty());
    EXPECT_TRUE(page->GroupEntities().empty());
    EXPECT_TRUE(IconsOf(page).empty());
}

}  // namespace
}  // namespace dirudu
