#include <gtest/gtest.h>

#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "android/AndroidNativeInterface.h"
#include "framework/events/CallbackUtil.h"
#include "framework/events/EventCenter.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/modules/ModuleManager.h"
#include "framework/settings/Constant.h"
#include "framework/settings/SharedSettings.h"
#include "framework/tests/http/HttpTestServer.h"
#include "framework/tests/settings/GlassesDoubles.h"
#include "framework/tests/settings/SettingsTestSupport.h"
#include "home/icons/rurir/NotifyAppLstUpdate.h"
#include "home/icons/rurir/RURirAppInfoProxy.h"
#include "home/icons/rurir/RURirCheckConfig.h"
#include "home/icons/rurir/RURirIconTextureProxy.h"
#include "home/icons/rurir/RURirModule.h"
#include "mvc/Facade.h"
#include "mvc/Mediator.h"
#include "mvc/Notification.h"
#include "phone/PhoneControl.h"
#include "phone/app/Broadcasts.h"
#include "phone/app/PackageRegistry.h"
#include "sdk/core/ZVDevice.h"

namespace dirudu {
namespace {

constexpr const char* k_ListPath = "/api/dirudu/v1/isc/app/lab/list";

const std::string k_TwoApps = R"({"code":0,"success":true,"data":{"total":2,"data":[
    {"id":"7","name":"Sky","packageName":"com.example.sky","version":"3"},
    {"id":"7","name":"Sky","packageName":"com.example.sky","version":"3"}]}})";

// Every "Event_RURirAppsUpdate" of the catalogue facade.
class UpdateRecorder : public mvc::Mediator {
public:
    UpdateRecorder() : mvc::Mediator("UpdateRecorder") {}
    std::vector<std::string> ListNotificationInterests() const override { return {Constant::Event_RURirAppsUpdate}; }
    void HandleNotification(const mvc::Notification& notification) override {
        if (const auto* update = notification.BodyAs<NotifyAppLstUpdate>()) updates.push_back(*update);
    }
    std::vector<NotifyAppLstUpdate> updates;
};

struct PackageChange {
    void OnEvent(const std::any&, const EventCenter::Args& args) {
        if (const auto* change = std::any_cast<std::vector<std::string>>(&args.param)) changes.push_back(*change);
    }
    std::vector<std::vector<std::string>> changes;
};

// The catalogue module loaded against a loopback list service that answers with the body the
// test sets and records each request; a request whose keyword is m_HoldName waits for release.
class RURirCatalogueDataTest : public testing::SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        m_Server.server().Get(k_ListPath, [this](const httplib::Request& request, httplib::Response& response) {
            std::string body;
            int status = 200;
            std::shared_future<void> hold;
            {
                std::lock_guard lock(m_Mutex);
                m_Targets.push_back(request.target);
                m_Params.emplace_back(request.params.begin(), request.params.end());
                m_Application = request.get_header_value("Application");
                body = m_Body;
                status = m_Status;
                if (request.has_param("name") && request.get_param_value("name") == m_HoldName) hold = m_Hold;
            }
            if (hold.valid()) hold.wait();
            if (request.has_param("name")) body = NamedReply(request.get_param_value("name"));
            response.status = status;
            response.set_content(body, "application/json");
        });
        m_Server.Start();
        Start(true);
        ZVDevice::RegisterDescriptor([] { return std::make_shared<testing::GlassesOfType>(ZVDeviceType::ZelvoPlover); });
        Phone().Control().SetCompanionSetting("Domain", m_Server.Url(""));
        Phone().Control().SetCompanionSetting("VersionCode", "120");
        Phone().Control().SetCompanionSetting("OperatorCode", "46 0&x=1");
        Phone().Control().SetCompanionSetting("OperatorCountry", "c/n");
        Phone().Control().SetCompanionSetting("SimCountryIso", "cn?");
        Phone().Control().SetCompanionSetting("PhoneModel", "Pixel 8");
        ASSERT_TRUE(SharedSettings::Instance());
        m_Module = ModuleManager::Instance()->LoadModule<RURirModule>();
        ASSERT_TRUE(m_Module);
        m_Recorder = std::make_shared<UpdateRecorder>();
        FacadeRefer::RURirFacade()->RegisterMediator(m_Recorder);
        m_Proxy = FacadeRefer::RURirFacade()->RetrieveProxy<RURirAppInfoProxy>(RURirAppInfoProxy::NAME);
        ASSERT_TRUE(m_Proxy);
    }

    void TearDown() override {
        if (m_Release) m_Release->set_value();
        m_Server.Stop();
        m_Proxy.reset();
        m_Recorder.reset();
        if (engine::Ref<ModuleManager> modules = ModuleManager::Instance()) modules->UnloadModule<RURirModule>();
        m_Module.reset();
        if (mvc::Facade::HasCore(RURirModule::NAME)) mvc::Facade::RemoveCore(RURirModule::NAME);
        SettingsFixture::TearDown();
    }

    // A search's answer names its keyword, so the test can tell which answer filled the list.
    static std::string NamedReply(const std::string& keyword) {
        return R"({"success":true,"data":{"data":[{"id":"1","name":")" + keyword + R"("}]}})";
    }
    void SetAnswer(const std::string& body, int status = 200) {
        std::lock_guard lock(m_Mutex);
        m_Body = body;
        m_Status = status;
    }
    void HoldSearch(const std::string& keyword) {
        m_Release.emplace();
        std::lock_guard lock(m_Mutex);
        m_HoldName = keyword;
        m_Hold = m_Release->get_future().share();
    }
    int Hits() { return m_Server.Hits(k_ListPath); }
    std::size_t Updates() const { return m_Recorder->updates.size(); }
    // Frames until the count of answers announced reaches n.
    bool AwaitUpdates(std::size_t n) {
        return RunUntil([&] { return Updates() >= n; }, 2000);
    }
    std::string Url(RURirAppLstType type, const std::string& keyword) {
        return RURirAppInfoProxy::GetRequestURL(type, keyword);
    }

    httptest::TestServer m_Server;
    std::mutex m_Mutex;
    std::vector<std::string> m_Targets;
    std::vector<std::multimap<std::string, std::string>> m_Params;
    std::string m_Application;
    std::string m_Body = k_TwoApps;
    int m_Status = 200;
    std::string m_HoldName;
    std::shared_future<void> m_Hold;
    std::optional<std::promise<void>> m_Release;
    std::shared_ptr<RURirModule> m_Module;
    std::shared_ptr<UpdateRecorder> m_Recorder;
    std::shared_ptr<RURirAppInfoProxy> m_Proxy;
};

// The address without its random last parameter, which must lie in 1..2147483646.
std::string WithoutRand(const std::string& url) {
    const std::size_t at = url.rfind("&rand=");
    EXPECT_NE(at, std::string::npos) << url;
    if (at == std::string::npos) return url;
    const long long value = std::stoll(url.substr(at + 6));
    EXPECT_GE(value, 1);
    EXPECT_LE(value, 2147483646);
    return url.substr(0, at);
}

TEST_F(RURirCatalogueDataTest, RequestAddressesKeepTheParameterOrderAndEncodeEveryValue) {
    const std::string base = m_Server.Url(k_ListPath) +
                             "?hardwareCode=2&versionCode=120&operatorCode=46%200%26x%3D1&operatorCountryCode=c%2Fn"
                             "&countryCode=cn%3F&pageSize=100&pageNum=1";
    struct Case {
        RURirAppLstType type;
        std::string keyword;
        std::string tail;
    };
    for (const Case& c : std::vector<Case>{{RURirAppLstType::Normal, "", "&appType=1"},
                                           {RURirAppLstType::Game, "ignored", "&appType=2"},
                                           {RURirAppLstType::Recommend, "", "&isRecommend=true"},
                                           {RURirAppLstType::Search, "a b&c", "&name=a%20b%26c"}}) {
        EXPECT_EQ(WithoutRand(Url(c.type, c.keyword)), base + c.tail) << static_cast<int>(c.type);
    }
    EXPECT_EQ(WithoutRand(RURirAppInfoProxy::GetAllAppsRequestURL()), base);
    EXPECT_EQ(WithoutRand(RURirModule::GetRequestURL()),
              m_Server.Url("/api/dirudu/v1/isc/mr/entrance/check") +
                  "?hardwareCode=2&versionCode=120&countryCode=cn%3F&operatorCode=46%200%26x%3D1"
                  "&operatorCountryCode=c%2Fn&modelCode=Pixel%208");

    // The keyword reaches the server as the one value of "name", with the services header.
    m_Proxy->PullAppLstImpl(RURirAppLstType::Search, "a b&c");
    ASSERT_TRUE(AwaitUpdates(1));
    std::lock_guard lock(m_Mutex);
    ASSERT_EQ(m_Params.size(), 1u);
    EXPECT_EQ(m_Params[0].count("name"), 1u);
    EXPECT_EQ(m_Params[0].find("name")->second, "a b&c");
    EXPECT_EQ(m_Params[0].find("operatorCode")->second, "46 0&x=1");
    EXPECT_EQ(m_Params[0].count("x"), 0u);
    EXPECT_EQ(m_Application, "dirudu-space");
}

TEST_F(RURirCatalogueDataTest, ListsAreServedFreshForSixtySecondsAndSearchesAlwaysAsk) {
    m_Proxy->PullAppLst(RURirAppLstType::Game, false, "");
    ASSERT_TRUE(AwaitUpdates(1));
    EXPECT_EQ(Hits(), 1);
    const NotifyAppLstUpdate& first = m_Recorder->updates[0];
    EXPECT_TRUE(first.IsSuccess);
    EXPECT_EQ(first.AppLstType, RURirAppLstType::Game);
    ASSERT_TRUE(first.LstApps);
    // Equal records that are separate objects are both kept, in the server's order.
    EXPECT_EQ(first.LstApps->size(), 2u);
    EXPECT_EQ(first.LstApps.get(), m_Proxy->GetAppLst(RURirAppLstType::Game).get());

    Host().Step(30.0f);
    m_Proxy->PullAppLst(RURirAppLstType::Game, false, "");
    Settle(20);
    EXPECT_EQ(Hits(), 1);
    EXPECT_EQ(Updates(), 1u);

    m_Proxy->PullAppLst(RURirAppLstType::Game, true, "");
    ASSERT_TRUE(AwaitUpdates(2));
    EXPECT_EQ(Hits(), 2);

    Host().Step(61.0f);
    m_Proxy->PullAppLst(RURirAppLstType::Game, false, "");
    ASSERT_TRUE(AwaitUpdates(3));
    EXPECT_EQ(Hits(), 3);

    m_Proxy->PullAppLst(RURirAppLstType::Search, false, "sky");
    ASSERT_TRUE(AwaitUpdates(4));
    m_Proxy->PullAppLst(RURirAppLstType::Search, false, "sky");
    ASSERT_TRUE(AwaitUpdates(5));
    EXPECT_EQ(Hits(), 5);
    EXPECT_EQ(m_Recorder->updates[4].SearchKeyword, "sky");

    m_Proxy->PullAppLst(RURirAppLstType::Unknown, true, "");
    Settle(10);
    EXPECT_EQ(Hits(), 5);
}

TEST_F(RURirCatalogueDataTest, FailedOrRefusedAnswersEmptyTheListAndLeaveNothingFresh) {
    struct Case {
        const char* name;
        std::string body;
        int status;
    };
    std::size_t seen = 0;
    for (const Case& c : std::vector<Case>{{"server error", k_TwoApps, 500},
                                           {"success false", R"({"code":7,"success":false,"data":{"data":[]}})", 200},
                                           {"not json", "<html>", 200},
                                           {"data of the wrong kind", R"({"success":true,"data":{"data":5}})", 200}}) {
        SetAnswer(k_TwoApps);
        m_Proxy->PullAppLst(RURirAppLstType::Recommend, true, "");
        ASSERT_TRUE(AwaitUpdates(++seen)) << c.name;
        ASSERT_EQ(m_Proxy->GetAppLst(RURirAppLstType::Recommend)->size(), 2u) << c.name;

        SetAnswer(c.body, c.status);
        m_Proxy->PullAppLst(RURirAppLstType::Recommend, true, "");
        ASSERT_TRUE(AwaitUpdates(++seen)) << c.name;
        const NotifyAppLstUpdate& update = m_Recorder->updates.back();
        EXPECT_FALSE(update.IsSuccess) << c.name;
        EXPECT_FALSE(update.LstApps) << c.name;
        EXPECT_TRUE(m_Proxy->GetAppLst(RURirAppLstType::Recommend)->empty()) << c.name;
        EXPECT_EQ(m_Proxy->TimeStamp(RURirAppLstType::Recommend), RURirAppInfoProxy::NEVER_FETCHED) << c.name;

        // Nothing counts as fresh: the next plain pull asks again.
        const int hits = Hits();
        m_Proxy->PullAppLst(RURirAppLstType::Recommend, false, "");
        ASSERT_TRUE(AwaitUpdates(++seen)) << c.name;
        EXPECT_EQ(Hits(), hits + 1) << c.name;
    }
}

TEST_F(RURirCatalogueDataTest, AnOlderSearchAnsweringLastDoesNotOverwriteTheNewerOne) {
    HoldSearch("old");
    m_Proxy->PullAppLstImpl(RURirAppLstType::Search, "old");
    ASSERT_TRUE(RunUntil([&] { return Hits() == 1; }, 2000));
    m_Proxy->PullAppLstImpl(RURirAppLstType::Search, "new");
    ASSERT_TRUE(AwaitUpdates(1));
    m_Release->set_value();
    m_Release.reset();
    ASSERT_TRUE(RunUntil([&] { return Log().CountContaining(engine::LogType::Log, "dropped a superseded answer") > 0; }, 2000));
    Settle(5);
    ASSERT_EQ(Updates(), 1u);
    EXPECT_EQ(m_Recorder->updates[0].SearchKeyword, "new");
    const auto list = m_Proxy->GetAppLst(RURirAppLstType::Search);
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ((*list)[0]->name, "new");
}

TEST_F(RURirCatalogueDataTest, CommandsPullSearchAndClearThroughTheFacade) {
    std::shared_ptr<mvc::Facade> facade = FacadeRefer::RURirFacade();
    facade->SendNotification(Constant::Command_RURir_PullApps, RURirAppLstType::Normal);
    ASSERT_TRUE(AwaitUpdates(1));
    facade->SendNotification(Constant::Command_RURir_PullApps, RURirAppLstType::Normal);
    facade->SendNotification(Constant::Command_RURir_SearchApps, std::string("sky"));
    ASSERT_TRUE(AwaitUpdates(2));
    facade->SendNotification(Constant::Command_RURir_SearchApps, std::string("sky"));
    ASSERT_TRUE(AwaitUpdates(3));
    EXPECT_EQ(Hits(), 3);
    EXPECT_FALSE(m_Proxy->GetAppLst(RURirAppLstType::Normal)->empty());

    facade->SendNotification(Constant::Command_RURir_Clear);
    for (RURirAppLstType type : {RURirAppLstType::Normal, RURirAppLstType::Game, RURirAppLstType::Recommend,
                                 RURirAppLstType::Search}) {
        EXPECT_TRUE(m_Proxy->GetAppLst(type)->empty());
        EXPECT_EQ(m_Proxy->TimeStamp(type), RURirAppInfoProxy::NEVER_FETCHED);
    }
    facade->SendNotification(Constant::Command_RURir_PullApps, RURirAppLstType::Normal);
    ASSERT_TRUE(AwaitUpdates(4));
    EXPECT_EQ(Hits(), 4);
}

TEST_F(RURirCatalogueDataTest, ASecondLoadRegistersNothingTwice) {
    std::shared_ptr<mvc::Facade> facade = FacadeRefer::RURirFacade();
    const auto lists = facade->RetrieveProxy(RURirAppInfoProxy::NAME);
    const auto pictures = facade->RetrieveProxy(RURirIconTextureProxy::NAME);
    ASSERT_TRUE(lists);
    ASSERT_TRUE(pictures);
    const std::size_t callbacks = Phone().Broadcast().IntentCallbacks().size();
    // The window's load, with itself as parameter, after the frame's.
    EXPECT_FALSE(ModuleManager::Instance()->LoadModule<RURirModule>(nullptr, {std::string("window")}));
    EXPECT_EQ(facade->RetrieveProxy(RURirAppInfoProxy::NAME), lists);
    EXPECT_EQ(facade->RetrieveProxy(RURirIconTextureProxy::NAME), pictures);
    for (const char* command : {Constant::Command_RURir_PullApps, Constant::Command_RURir_SearchApps,
                                Constant::Command_RURir_Clear})
        EXPECT_TRUE(facade->HasCommand(command)) << command;
    EXPECT_EQ(Phone().Broadcast().IntentCallbacks().size(), callbacks);
}

TEST_F(RURirCatalogueDataTest, PackageIntentsBecomePackageChangesOfTheThreeKinds) {
    PackageChange listener;
    EventCenter::Handler handler{&listener, &PackageChange::OnEvent};
    EventCenter::Instance()->AddEventListener(Constant::Event_RURirPackageChange, handler);
    struct Case {
        std::string name;
        std::string data;
        std::optional<std::vector<std::string>> change;
    };
    for (const Case& c : std::vector<Case>{
             {"android.intent.action.PACKAGE_ADDED", "package:a.b", std::vector<std::string>{"PACKAGE_ADDED", "a.b"}},
             {"android.intent.action.PACKAGE_REMOVED", "package:a.b", std::vector<std::string>{"PACKAGE_REMOVED", "a.b"}},
             {"android.intent.action.PACKAGE_REPLACED", "a.b", std::vector<std::string>{"PACKAGE_REPLACED", "a.b"}},
             {"android.intent.action.PACKAGE_CHANGED", "package:a.b", std::nullopt},
             {"android.intent.action.PACKAGE_INSTALL", "package:a.b", std::nullopt},
             {"", "package:a.b", std::nullopt}}) {
        listener.changes.clear();
        m_Module->OnIntent(c.name, c.data);
        if (c.change) {
            ASSERT_EQ(listener.changes.size(), 1u) << c.name;
            EXPECT_EQ(listener.changes[0], *c.change) << c.name;
        } else {
            EXPECT_TRUE(listener.changes.empty()) << c.name;
        }
    }

    // The phone's own installs and removals reach the module as its package intents, once the
    // home's receivers listen (the frame registers them at start-up).
    AndroidNativeInterface::RegisterPackageIntentReceivers();
    CallbackUtil::Init();  // the main-thread hand-over of the intents, made at start-up
    listener.changes.clear();
    phone::PackageRecord record;
    record.packageName = "com.example.newmr";
    record.label = "New MR";
    record.useZvSDK = true;
    Phone().Control().InstallPackage(record);
    record.versionCode = 2;
    Phone().Control().InstallPackage(record);
    ASSERT_TRUE(Phone().Control().RemovePackage(record.packageName));
    ASSERT_TRUE(RunUntil([&] { return listener.changes.size() >= 3; }, 2000));
    EXPECT_EQ(listener.changes, (std::vector<std::vector<std::string>>{{"PACKAGE_ADDED", "com.example.newmr"},
                                                                      {"PACKAGE_REPLACED", "com.example.newmr"},
                                                                      {"PACKAGE_REMOVED", "com.example.newmr"}}));
    AndroidNativeInterface::UnregisterIntentReivers();

    EventCenter::Instance()->RemoveEventListener(Constant::Event_RURirPackageChange, handler);
}

TEST_F(RURirCatalogueDataTest, EntranceCheckRepliesKeepTheirDefaultsForMissingMembers) {
    const auto full = nlohmann::json::parse(R"({"code":3,"success":true,"msg":"ok","data":{"isPass":true}})")
                          .get<RURirCheckConfig>();
    EXPECT_TRUE(full.success);
    EXPECT_TRUE(full.data.isPass);
    EXPECT_EQ(full.msg, "ok");
    const auto bare = nlohmann::json::parse(R"({"code":3})").get<RURirCheckConfig>();
    EXPECT_FALSE(bare.success);
    EXPECT_FALSE(bare.data.isPass);
}

}  // namespace
}  // namespace dirudu
