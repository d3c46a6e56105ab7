#include <DiruduSourceDir.h>
#include <gtest/gtest.h>

#include "android/AndroidNativeInterface.h"

#include <atomic>
#include <fstream>
#include <iterator>
#include <thread>
#include <tuple>

#include "engine/core/SceneObject.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "framework/events/EventCenter.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/modules/ModuleManager.h"
#include "framework/settings/Constant.h"
#include "framework/settings/SharedSettings.h"
#include "framework/tests/http/HttpTestServer.h"
#include "framework/tests/settings/SettingsTestSupport.h"
#include "home/icons/rurir/ApkDownloadEvent.h"
#include "home/icons/rurir/ApkManager.h"
#include "home/icons/rurir/AppDetailMediator.h"
#include "home/icons/rurir/AppDetailModule.h"
#include "home/icons/rurir/RURirAppInfo.h"
#include "home/icons/rurir/RURirLocalization.h"
#include "home/icons/rurir/RURirModule.h"
#include "home/icons/rurir/RURirTemplates.h"
#include "home/icons/rurir/UICompAppDetail.h"
#include "mvc/Facade.h"
#include "mvc/Mediator.h"
#include "mvc/Notification.h"
#include "phone/PhoneControl.h"
#include "phone/app/ApkDownloads.h"
#include "phone/app/PackageRegistry.h"
#include "phone/app/PhoneDialogs.h"

namespace dirudu {
namespace {

using engine::Ref;

std::string Shipped(const std::string& name) {
    std::ifstream in(std::filesystem::path(DIRUDU_SOURCE_DIR) / "data/services/apk" / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The detail panel with its mediator on the catalogue facade, the catalogue module loaded for
// the package changes, against a loopback server of the shipped package files; "/held.apk"
// answers only once released.
class AppDetailMediatorTest : public testing::SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        m_Server.server().Get(R"(/(app\d)\.apk)", [](const httplib::Request& request, httplib::Response& response) {
            const std::string body = Shipped(request.matches[1].str() + ".apk");
            if (body.empty()) response.status = 404;
            else response.set_content(body, "application/vnd.android.package-archive");
        });
        m_Server.server().Get("/held.apk", [this](const httplib::Request&, httplib::Response& response) {
            const std::string body = Shipped("app4.apk");
            response.set_content_provider(body.size(), "application/octet-stream",
                                          [this, body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              while (!m_Release && !m_Stopping)
                                                  std::this_thread::sleep_for(std::chrono::milliseconds(5));
                                              if (m_Stopping) return false;
                                              sink.write(body.data() + offset, body.size() - offset);
                                              return true;
                                          });
        });
        m_Server.server().Get("/api/dirudu/v1/isc/app/lab/list", [](const httplib::Request& request, httplib::Response& response) {
            // The recommendation asks for all applications: no type, no keyword.
            if (request.has_param("isRecommend") || request.has_param("appType") || request.has_param("name")) {
                response.status = 400;
                return;
            }
            response.set_content(R"({"success":true,"data":{"data":[
                {"id":"1","name":"Sky","packageName":"com.example.sky","googlePlay":"https://store.example.com/sky"},
                {"id":"2","name":"Sea","packageName":"com.example.sea","googlePlay":"https://store.example.com/sea"}]}})",
                                 "application/json");
        });
        m_Server.Start();
        Start(true);
        Phone().Control().SetCompanionSetting("Domain", m_Server.Url(""));
        ASSERT_TRUE(SharedSettings::Instance());
        ASSERT_TRUE(ModuleManager::Instance()->LoadModule<RURirModule>());
        // The home's package receivers, which the frame registers at start-up.
        AndroidNativeInterface::RegisterPackageIntentReceivers();
        RURirTemplates::Register();
        Ref<engine::SceneObject> object = engine::Templates::Instantiate(RURirTemplates::UI_MR_LAB_DETAIL_PANEL);
        ASSERT_TRUE(object);
        m_View = object->GetComponent<UICompAppDetail>();
        ASSERT_TRUE(m_View);
        m_Mediator = std::make_shared<AppDetailMediator>(m_View);
        FacadeRefer::RURirFacade()->RegisterMediator(m_Mediator);
    }
    void TearDown() override {
        m_Stopping = true;
        AppDetailMediator::StopPolling();
        if (mvc::Facade::HasCore(RURirModule::NAME)) FacadeRefer::RURirFacade()->RemoveMediator(AppDetailMediator::NAME);
        m_Mediator.reset();
        AndroidNativeInterface::UnregisterIntentReivers();
        Phone().Downloads().Stop();
        m_Server.Stop();
        if (engine::Ref<ModuleManager> modules = ModuleManager::Instance()) modules->UnloadModule<RURirModule>();
        if (mvc::Facade::HasCore(RURirModule::NAME)) mvc::Facade::RemoveCore(RURirModule::NAME);
        SettingsFixture::TearDown();
    }

    std::shared_ptr<RURirAppInfo> Record(const std::string& packageName, const std::string& version,
                                         const std::string& file, const std::string& url) {
        auto record = std::make_shared<RURirAppInfo>();
        record->id = "id-" + packageName;
        record->name = "Name of " + packageName;
        record->packageName = packageName;
        record->version = version;
        record->developer = "Studio";
        record->updateTime = "2026-02-02";
        record->apk = std::make_shared<ApkInfo>();
        record->apk->name = file;
        record->apk->size = "23 MB";
        record->apk->viewApk = url;
        return record;
    }
    void Show(const std::shared_ptr<RURirAppInfo>& record) {
        FacadeRefer::RURirFacade()->SendNotification(AppDetailMediator::RURIR_APPDETAIL_OPEN, record, "RURir");
    }
    static bool Shown(const Ref<engine::Button>& button) { return button && button->sceneObject()->activeSelf(); }
    // The buttons shown, in the panel's order: get, install, update, open, downloading, cancel, resume.
    std::string Buttons() const {
        std::string shown;
        const std::pair<const char*, Ref<engine::Button>> all[] = {
            {"get", m_View->getBtn},       {"install", m_View->installBtn}, {"update", m_View->updateBtn},
            {"open", m_View->openBtn},     {"downloading", m_View->downloadingBtn}, {"cancel", m_View->cancelBtn},
            {"resume", m_View->resumeBtn}};
        for (const auto& [name, button] : all)
            if (Shown(button)) shown += (shown.empty() ? "" : "+") + std::string(name);
        return shown;
    }
    void Click(const Ref<engine::Button>& button) { button->onClick().Invoke(); }
    static std::string Text(const char* key) { return RURirLocalization::GetText(key); }

    httptest::TestServer m_Server;
    std::atomic<bool> m_Release{false};
    std::atomic<bool> m_Stopping{false};
    Ref<UICompAppDetail> m_View;
    std::shared_ptr<AppDetailMediator> m_Mediator;
};

TEST_F(AppDetailMediatorTest, GetDownloadsThenInstallThroughThePhonesPromptThenOpen) {
    Show(Record("com.mrlab.app4", "1", "app4.apk", m_Server.Url("/app4.apk")));
    EXPECT_EQ(Buttons(), "get");
    EXPECT_EQ(m_View->appAuthorTxt->text(), Text("rurir_detail_author") + ": Studio");
    EXPECT_EQ(m_View->appSizeTxt->text(), Text("rurir_detail_size") + ": 23 MB");
    EXPECT_EQ(m_View->appReleaseDateTxt->text(), Text("rurir_detail_date") + ": 2026-02-02");

    Click(m_View->getBtn);
    EXPECT_EQ(Buttons(), "downloading+cancel");
    EXPECT_TRUE(AppDetailMediator::IsPolling());
    ASSERT_TRUE(RunUntil([&] { return Buttons() == "install"; }, 600));
    EXPECT_FALSE(AppDetailMediator::IsPolling());
    EXPECT_EQ(m_View->downloadingTipTxt->text(), "");

    Click(m_View->installBtn);
    // The installer is asked two seconds later, then the phone shows its prompt.
    ASSERT_TRUE(RunUntil([&] { return !Phone().Dialogs().Shown().empty(); }, 400));
    EXPECT_EQ(Phone().Dialogs().Shown().back().title, "Sky Racer");
    EXPECT_EQ(Buttons(), "install") << "nothing changes before the wearer confirms";
    ASSERT_TRUE(Phone().Dialogs().PressButton(phone::PhoneDialogs::kPositive));
    ASSERT_TRUE(RunUntil([&] { return Buttons() == "open"; }));
    ASSERT_TRUE(Phone().Packages().Find("com.mrlab.app4"));
}

TEST_F(AppDetailMediatorTest, TheSetUpStateFollowsTheInstallerAndTheInstalledVersion) {
    struct Case {
        const char* package;
        const char* version;
        const char* buttons;
    };
    // The default phone has the gallery at 1 and the planets at 2.
    for (const Case& c : std::vector<Case>{{"com.mrlab.app9", "1", "get"},
                                           {"com.example.mrgallery", "1", "open"},
                                           {"com.example.mrgallery", "0", "open"},
                                           {"com.example.mrplanets", "4", "update+open"}}) {
        Show(Record(c.package, c.version, "app9.apk", m_Server.Url("/app9.apk")));
        EXPECT_EQ(Buttons(), c.buttons) << c.package;
        EXPECT_EQ(m_View->m_NeedUpdate, std::string(c.package) == "com.example.mrplanets") << c.package;
    }

    // Cancel returns to the set-up state: get for a window set up in get...
    Show(Record("com.mrlab.app4", "1", "held.apk", m_Server.Url("/held.apk")));
    Click(m_View->getBtn);
    EXPECT_EQ(Buttons(), "downloading+cancel");
    Click(m_View->cancelBtn);
    EXPECT_EQ(Buttons(), "get");
    EXPECT_EQ(m_View->processTxt->text(), "0%");
    // ...and update for one set up during a download of an older installed application.
    auto planets = Record("com.example.mrplanets", "4", "held.apk", m_Server.Url("/held.apk"));
    Show(planets);
    Click(m_View->updateBtn);
    Show(planets);
    EXPECT_EQ(m_View->btnState, UICompAppDetail::STATE_DOWNLOADING);
    EXPECT_TRUE(AppDetailMediator::IsPolling()) << "a record that downloads is polled at once";
    Click(m_View->cancelBtn);
    EXPECT_EQ(Buttons(), "update+open");
}

TEST_F(AppDetailMediatorTest, AFailedDownloadShowsResumeInTheFailureColourAndResumeStartsAgain) {
    Show(Record("com.mrlab.app9", "1", "app9.apk", m_Server.Url("/app9.apk")));
    Click(m_View->getBtn);
    ASSERT_TRUE(RunUntil([&] { return Buttons() == "resume"; }, 600));
    EXPECT_EQ(m_View->downloadingTipTxt->text(), Text("rurir_detail_dataerror"));
    EXPECT_TRUE(m_View->processImg->color() == m_View->faieldColor);

    // Set up in the failed state: the bar is in the downloading colour until polling sees a failure.
    Show(Record("com.mrlab.app9", "1", "app9.apk", m_Server.Url("/app9.apk")));
    EXPECT_EQ(Buttons(), "resume");
    EXPECT_EQ(m_View->downloadingTipTxt->text(), "");
    EXPECT_TRUE(m_View->processImg->color() == m_View->downloadingColor);
    Click(m_View->resumeBtn);
    EXPECT_EQ(Buttons(), "downloading+cancel");
    ASSERT_TRUE(RunUntil([&] { return Buttons() == "resume"; }, 600));
    EXPECT_TRUE(m_View->processImg->color() == m_View->faieldColor);
}

TEST_F(AppDetailMediatorTest, PackagesTheServerCouldSteerAreNotDownloaded) {
    struct Case {
        const char* file;
        std::string url;
    };
    for (const Case& c : std::vector<Case>{{"../x.apk", m_Server.Url("/app4.apk")},
                                           {"x.exe", m_Server.Url("/app4.apk")},
                                           {"a/b.apk", m_Server.Url("/app4.apk")},
                                           {"app4.apk", "ftp://127.0.0.1/app4.apk"},
                                           {"app4.apk", "http://example.com/app4.apk"},
                                           {"app4.apk", "http://user@127.0.0.1:1/app4.apk"}}) {
        Show(Record("com.mrlab.app4", "1", c.file, c.url));
        Click(m_View->getBtn);
        EXPECT_EQ(Buttons(), "resume") << c.file << " " << c.url;
        EXPECT_EQ(m_View->downloadingTipTxt->text(), Text("rurir_detail_dataerror"));
        EXPECT_EQ(AppDetailMediator::SharedApkManager()->IsDownloading(c.url), -1);
    }
    Settle();
    EXPECT_EQ(m_Server.Hits("/app4.apk"), 0);
    // A file name that is a path is refused whatever address it comes from, https included.
    for (const char* file : {"a/b.apk", "/sdcard/b.apk", "a\\b.apk"})
        for (const std::string& url : {m_Server.Url("/app4.apk"), std::string("https://cdn.example.com/app4.apk")})
            EXPECT_FALSE(AppDetailMediator::IsSafePackage(*Record("a", "1", file, url))) << file << " " << url;
    EXPECT_TRUE(AppDetailMediator::IsSafePackage(*Record("a", "1", "app4.apk", "https://cdn.example.com/app4.apk")));
    EXPECT_TRUE(AppDetailMediator::IsSafePackage(*Record("a", "1", "app4.apk", m_Server.Url("/app4.apk"))));
    // Scheme and host are compared whatever their case.
    EXPECT_TRUE(AppDetailMediator::IsSafePackage(*Record("a", "1", "app4.apk", "HTTPS://CDN.Example.com/app4.apk")));
}

TEST_F(AppDetailMediatorTest, ProgressPackageChangesAndTheNextRecordStopThePolling) {
    m_View->UpdateProcess(0.456f);
    EXPECT_EQ(m_View->processTxt->text(), "46%");
    EXPECT_FLOAT_EQ(m_View->processImg->fillAmount(), 0.456f);

    Show(Record("com.mrlab.app4", "1", "held.apk", m_Server.Url("/held.apk")));
    Click(m_View->getBtn);
    ASSERT_TRUE(RunUntil([&] { return m_View->downloadingTipTxt->text() == Text("rurir_detail_downloading_bg"); }, 120));
    // Another package's change leaves the window as it is.
    EventCenter::Instance()->DispatchEvent(Constant::Event_RURirPackageChange, {},
                                           std::vector<std::string>{"PACKAGE_ADDED", "com.other"});
    EXPECT_EQ(Buttons(), "downloading+cancel");
    Show(Record("com.mrlab.app9", "1", "app9.apk", m_Server.Url("/app9.apk")));
    EXPECT_FALSE(AppDetailMediator::IsPolling());
    m_Release = true;
    EventCenter::Instance()->DispatchEvent(Constant::Event_RURirPackageChange, {},
                                           std::vector<std::string>{"PACKAGE_REMOVED", "com.mrlab.app9"});
    EXPECT_EQ(Buttons(), "install");
    EventCenter::Instance()->DispatchEvent(Constant::Event_RURirPackageChange, {},
                                           std::vector<std::string>{"PACKAGE_REPLACED", "com.mrlab.app9"});
    EXPECT_EQ(Buttons(), "install");
}

// Every "Event_WebViewModule_AddNewTab" of the web-view facade.
class TabRecorder : public mvc::Mediator {
public:
    TabRecorder() : mvc::Mediator("TabRecorder") {}
    std::vector<std::string> ListNotificationInterests() const override { return {Constant::Event_WebViewModule_AddNewTab}; }
    void HandleNotification(const mvc::Notification& notification) override {
        using Tab = std::tuple<engine::Vector3, engine::Vector3, float, std::string>;
        if (const auto* tab = notification.BodyAs<Tab>()) links.push_back(std::get<3>(*tab));
    }
    std::vector<std::string> links;
};

TEST_F(AppDetailMediatorTest, ARecommendationShowsItsApplicationOnTheMainlandAndItsStorePageElsewhere) {
    auto tabs = std::make_shared<TabRecorder>();
    FacadeRefer::WebViewFacade()->RegisterMediator(tabs);
    AppDetailModule::OpenDetailWidgetByRecommend("com.example.sea");
    ASSERT_TRUE(RunUntil([&] { return !tabs->links.empty(); }));
    EXPECT_EQ(tabs->links, std::vector<std::string>{"https://store.example.com/sea"});
    EXPECT_FALSE(m_Mediator->CurrentAppInfo());

    AppDetailModule::OpenDetailWidgetByRecommend("com.example.none");
    ASSERT_TRUE(RunUntil([&] { return Log().CountContaining(engine::LogType::Log, "get RURirAppInfo not exist,RURirAppLstType=1,") == 1; }));

    Phone().Control().SetCompanionSetting("isMainland", "true");
    ASSERT_TRUE(RunUntil([] { return SharedSettings::IsMainland(); }));
    // Sent to the detail window's mediator also when no window could be opened here.
    AppDetailModule::OpenDetailWidgetByRecommend("com.example.sky");
    ASSERT_TRUE(RunUntil([&] { return m_Mediator->CurrentAppInfo() != nullptr; }));
    EXPECT_EQ(m_Mediator->CurrentAppInfo()->name, "Sky");
    EXPECT_EQ(tabs->links.size(), 1u);
    FacadeRefer::WebViewFacade()->RemoveMediator("TabRecorder");
}

// The callback's status and progress are written on a phone thread while the main thread reads
// them: each read is a whole value that was written.
TEST_F(AppDetailMediatorTest, TheCallbackHandsItsStatusOverWhole) {
    auto callback = std::make_shared<ApkDownloadEvent>();
    const std::string statuses[] = {ApkDownloadEvent::STATUS_RUNNING, ApkDownloadEvent::STATUS_PAUSED};
    std::atomic<bool> done{false};
    std::thread writer([&] {
        for (int i = 0; i < 2000; ++i) {
            callback->OnEvent(statuses[i % 2], "PAUSED_UNKNOWN");
            callback->UpdateProcess(static_cast<float>(i % 100) / 100.0f);
        }
        done = true;
    });
    int reads = 0;
    while (!done || reads < 100) {
        const std::string status = callback->currentStatus();
        EXPECT_TRUE(status.empty() || status == statuses[0] || status == statuses[1]) << status;
        const float progress = callback->process();
        EXPECT_GE(progress, 0.0f);
        EXPECT_LE(progress, 1.0f);
        ++reads;
    }
    writer.join();
}

}  // namespace
}  // namespace dirudu
