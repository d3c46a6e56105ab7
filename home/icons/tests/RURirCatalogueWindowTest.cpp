#include <gtest/gtest.h>

#include <cmath>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "framework/events/EventCenter.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/modules/ModuleManager.h"
#include "framework/settings/Constant.h"
#include "framework/settings/SharedSettings.h"
#include "framework/tests/http/HttpTestServer.h"
#include "framework/tests/settings/SettingsTestSupport.h"
#include "home/icons/rurir/RURirAppIconPool.h"
#include "home/icons/rurir/RURirMediator.h"
#include "home/icons/rurir/RURirModule.h"
#include "home/icons/rurir/RURirTemplates.h"
#include "home/icons/rurir/UICompRURir.h"
#include "home/icons/rurir/UICompRURirAppIcon.h"
#include "home/icons/rurir/UICompRURirAppLst.h"
#include "mvc/Facade.h"
#include "phone/PhoneControl.h"
#include "ui/views/paging/MXPageView.h"

namespace dirudu {
namespace {

using engine::Ref;

constexpr const char* k_ListPath = "/api/dirudu/v1/isc/app/lab/list";

// The catalogue view from its template with its mediator, over the catalogue module and a
// loopback list service that answers m_Count records, or fails while m_Fail is set.
class RURirCatalogueWindowTest : public testing::SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        m_Server.server().Get(k_ListPath, [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(m_Mutex);
            m_Queries.push_back(request.has_param("name")          ? "name=" + request.get_param_value("name")
                                : request.has_param("isRecommend") ? std::string("recommend")
                                : request.has_param("appType")     ? "type=" + request.get_param_value("appType")
                                                                   : std::string("all"));
            if (m_Fail) {
                response.status = 500;
                return;
            }
            nlohmann::json apps = nlohmann::json::array();
            for (int i = 0; i < m_Count; ++i)
                apps.push_back({{"id", std::to_string(i + 1)}, {"name", "App " + std::to_string(i + 1)},
                                {"packageName", "com.lab.app" + std::to_string(i + 1)}, {"version", "1"}});
            response.set_content(nlohmann::json{{"success", true}, {"data", {{"data", apps}}}}.dump(), "application/json");
        });
        m_Server.Start();
        Start(true);
        Phone().Control().SetCompanionSetting("Domain", m_Server.Url(""));
        ASSERT_TRUE(SharedSettings::Instance());
        ASSERT_TRUE(ModuleManager::Instance()->LoadModule<RURirModule>());
        RURirTemplates::Register();
        Ref<engine::SceneObject> object = engine::Templates::Instantiate(RURirTemplates::UI_MR_LAB);
        ASSERT_TRUE(object);
        m_View = object->GetComponent<UICompRURir>();
        ASSERT_TRUE(m_View);
        m_Pool = std::make_shared<RURirAppIconPool>();
    }
    void TearDown() override {
        if (m_View) m_View->Close();
        if (mvc::Facade::HasCore(RURirModule::NAME)) FacadeRefer::RURirFacade()->RemoveMediator(RURirMediator::NAME);
        m_Pool.reset();
        m_Server.Stop();
        if (engine::Ref<ModuleManager> modules = ModuleManager::Instance()) modules->UnloadModule<RURirModule>();
        if (mvc::Facade::HasCore(RURirModule::NAME)) mvc::Facade::RemoveCore(RURirModule::NAME);
        SettingsFixture::TearDown();
    }

    // As the window opens: the mediator first, then the view.
    void OpenWindow() {
        FacadeRefer::RURirFacade()->RegisterMediator(std::make_shared<RURirMediator>(m_View, m_Pool));
        m_View->Open();
    }
    void CloseWindow() {
        m_View->Close();
        FacadeRefer::RURirFacade()->RemoveMediator(RURirMediator::NAME);
    }
    std::vector<std::string> Queries() {
        std::lock_guard lock(m_Mutex);
        return m_Queries;
    }
    std::size_t Count(const std::string& query) {
        const std::vector<std::string> queries = Queries();
        return static_cast<std::size_t>(std::count(queries.begin(), queries.end(), query));
    }
    static bool Shown(const Ref<UICompRURirAppLst>& list) { return list->sceneObject()->activeSelf(); }
    bool Spawned(const Ref<UICompRURirAppLst>& list, std::size_t icons) {
        return RunUntil([&] { return list->AppIconList().size() >= icons && !list->IsSpawning(); }, 200);
    }

    httptest::TestServer m_Server;
    std::mutex m_Mutex;
    std::vector<std::string> m_Queries;
    int m_Count = 3;
    bool m_Fail = false;
    Ref<UICompRURir> m_View;
    std::shared_ptr<RURirAppIconPool> m_Pool;
};

TEST_F(RURirCatalogueWindowTest, OpeningSelectsTheRecommendedTabAndEachTabLoadsOnceWhileFresh) {
    OpenWindow();
    EXPECT_TRUE(m_View->m_toggleRecommend->isOn());
    EXPECT_TRUE(Shown(m_View->m_recommendAppsComp));
    EXPECT_FALSE(Shown(m_View->m_gameAppsComp));
    EXPECT_FALSE(Shown(m_View->m_searchAppsComp));
    ASSERT_TRUE(Spawned(m_View->m_recommendAppsComp, 3));
    EXPECT_EQ(Queries(), std::vector<std::string>{"recommend"});

    m_View->m_toggleGame->SetIsOn(true);
    EXPECT_FALSE(m_View->m_toggleRecommend->isOn()) << "the tabs share one group";
    EXPECT_TRUE(Shown(m_View->m_gameAppsComp));
    EXPECT_FALSE(Shown(m_View->m_recommendAppsComp));
    ASSERT_TRUE(Spawned(m_View->m_gameAppsComp, 3));
    m_View->m_toggleRecommend->SetIsOn(true);
    Settle();
    EXPECT_EQ(Queries(), (std::vector<std::string>{"recommend", "type=2"}));
}

TEST_F(RURirCatalogueWindowTest, IconsArePagedTwentyOneToAPageInTheirOrder) {
    m_Count = 45;
    OpenWindow();
    m_View->m_toggleApp->SetIsOn(true);
    const Ref<UICompRURirAppLst>& list = m_View->m_normalAppsComp;
    ASSERT_TRUE(Spawned(list, 45));
    ASSERT_EQ(list->m_MaxPageItemCount, 21);
    ASSERT_EQ(list->m_MXPageView->TotalPageCount(), 3);
    const int expected[] = {21, 21, 3};
    for (int page = 0; page < 3; ++page)
        EXPECT_EQ(list->m_MXPageView->GetPage(page)->childCount(), expected[page]) << page;
    // The order of the records, page by page.
    EXPECT_EQ(list->m_MXPageView->GetPage(1)->GetChild(0)->sceneObject()->GetComponent<UICompRURirAppIcon>()->appInfo->id,
              "22");
    EXPECT_EQ(list->GetPageIndex(list->AppIconList()[44]), 2);
    // Seven to a row from the page's left, the page over the list's area.
    Settle();
    const engine::Vector3 first = m_View->transform()->InverseTransformPoint(list->AppIconList()[0]->transform()->position());
    const engine::Vector3 seventh = m_View->transform()->InverseTransformPoint(list->AppIconList()[6]->transform()->position());
    const engine::Vector3 eighth = m_View->transform()->InverseTransformPoint(list->AppIconList()[7]->transform()->position());
    EXPECT_NEAR(first.x, -510.0f, 1.0f);
    EXPECT_NEAR(seventh.x, 510.0f, 1.0f);
    EXPECT_NEAR(eighth.x, first.x, 1.0f);
    EXPECT_LT(eighth.y, first.y);
    EXPECT_FALSE(list->m_BigMode);
    EXPECT_TRUE(m_View->m_recommendAppsComp->m_BigMode) << "the recommended tab shows banners";
}

TEST_F(RURirCatalogueWindowTest, ASearchShowsOnlyTheSearchListAndRefreshRepeatsItsKeyword) {
    OpenWindow();
    Settle();
    m_View->OnSearchSubmit("");
    Settle();
    EXPECT_EQ(Count("name=sky"), 0u);
    EXPECT_TRUE(Shown(m_View->m_recommendAppsComp)) << "an empty search does nothing";

    m_Fail = true;
    m_View->OnSearchSubmit("sky");
    for (const Ref<engine::Toggle>& toggle : {m_View->m_toggleRecommend, m_View->m_toggleGame, m_View->m_toggleApp})
        EXPECT_FALSE(toggle->isOn());
    EXPECT_TRUE(Shown(m_View->m_searchAppsComp));
    for (const Ref<UICompRURirAppLst>& list : {m_View->m_recommendAppsComp, m_View->m_gameAppsComp, m_View->m_normalAppsComp})
        EXPECT_FALSE(Shown(list));
    const Ref<UICompRURirAppLst>& search = m_View->m_searchAppsComp;
    ASSERT_TRUE(RunUntil([&] { return search->AppLstType() == RURirAppLstType::Search; }));
    EXPECT_FALSE(search->IsSuccess());
    EXPECT_TRUE(search->m_OfflinePage->activeSelf());

    m_Fail = false;
    search->m_BtnRefresh->onClick().Invoke();
    ASSERT_TRUE(Spawned(search, 3));
    EXPECT_EQ(Count("name=sky"), 2u);
    EXPECT_FALSE(search->m_OfflinePage->activeSelf());
}

TEST_F(RURirCatalogueWindowTest, ClosingWhileSpawningStopsItAndTheNextOpeningStartsEmpty) {
    m_Count = 30;
    OpenWindow();
    const Ref<UICompRURirAppLst>& list = m_View->m_recommendAppsComp;
    ASSERT_TRUE(RunUntil([&] { return list->AppIconList().size() >= 2; }));
    ASSERT_TRUE(list->IsSpawning());
    CloseWindow();
    EXPECT_FALSE(list->IsSpawning());
    EXPECT_TRUE(list->AppIconList().empty());
    EXPECT_EQ(list->AppLstType(), RURirAppLstType::Unknown);
    Settle();
    EXPECT_TRUE(list->AppIconList().empty()) << "no icon arrives after the close";

    OpenWindow();
    EXPECT_TRUE(list->AppIconList().empty());
    ASSERT_TRUE(Spawned(list, 30));
    EXPECT_EQ(Count("recommend"), 2u) << "the close emptied the catalogue's lists";
}

TEST_F(RURirCatalogueWindowTest, AnAddedPackageTagsItsIconInTheShownListOnly) {
    OpenWindow();
    ASSERT_TRUE(Spawned(m_View->m_recommendAppsComp, 3));
    m_View->m_toggleGame->SetIsOn(true);
    ASSERT_TRUE(Spawned(m_View->m_gameAppsComp, 3));
    EventCenter::Instance()->DispatchEvent(Constant::Event_RURirPackageChange, {},
                                           std::vector<std::string>{"PACKAGE_ADDED", "com.lab.app2"});
    EXPECT_TRUE(m_View->m_gameAppsComp->AppIconList()[1]->installedTag->activeSelf());
    EXPECT_FALSE(m_View->m_gameAppsComp->AppIconList()[0]->installedTag->activeSelf());
    EventCenter::Instance()->DispatchEvent(Constant::Event_RURirPackageChange, {},
                                           std::vector<std::string>{"PACKAGE_REMOVED", "com.lab.app2"});
    EXPECT_FALSE(m_View->m_gameAppsComp->AppIconList()[1]->installedTag->activeSelf());
}

TEST(RURirCatalogueLabels, LabelsOrderEmptyThenOthersThenLettersThenDigitsThenByCulture) {
    struct Case {
        std::string a, b;
        int order;
    };
    for (const Case& c : std::vector<Case>{{"", "a", -1},
                                           {"a", "", 1},
                                           {"#x", "a", -1},
                                           {"a", "1", -1},
                                           {"9", "Z", 1},
                                           {"apple", "Banana", -1},
                                           {"Émile", "Zoe", -1},
                                           {"b", "a", 1}})
        EXPECT_EQ(UICompRURirAppLst::CompareLabel(c.a, c.b), c.order) << c.a << " / " << c.b;
}

TEST(RURirDetailPlacement, TheDetailWindowStandsBesideTheCatalogueAtTheSameDistance) {
    engine::Vector3 position;
    engine::Quaternion rotation;
    RURirMediator::DetailPose({0, 0, 0}, {0, 0, 2}, 1.2288f, position, rotation);
    const float angle = std::atan(1.4288f / 2.0f);
    EXPECT_NEAR(position.x, 2.0f * std::sin(angle), 1e-4f) << "to the wearer's right";
    EXPECT_NEAR(position.z, 2.0f * std::cos(angle), 1e-4f);
    EXPECT_NEAR(position.y, 0.0f, 1e-5f);
    const engine::Vector3 forward = rotation * engine::Vector3::forward;
    EXPECT_NEAR(forward.x, std::sin(angle), 1e-4f);
    EXPECT_NEAR(forward.z, std::cos(angle), 1e-4f);

    // Only the horizontal distance counts; the height stays.
    RURirMediator::DetailPose({1, 1.5f, 0}, {1, 0.5f, 3}, 1.2288f, position, rotation);
    const float far = std::atan(1.4288f / 3.0f);
    EXPECT_NEAR(position.x, 1.0f + 3.0f * std::sin(far), 1e-4f);
    EXPECT_NEAR(position.y, 0.5f, 1e-4f);
}

}  // namespace
}  // namespace dirudu
