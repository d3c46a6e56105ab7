#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "app/dirudu-services/ServicesServer.h"
#include "apps/browser/BrowserRegistrations.h"
#include "apps/browser/VODodIvor.h"
#include "apps/browser/WebViewMediator.h"
#include "apps/browser/WebViewModule.h"
#include "apps/browser/multiview/MultiViewManager.h"
#include "apps/browser/native/NativeZVWebViewContainer.h"
#include "apps/browser/window/VODodIvorWidgetContent.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "foundation/tests/support/LogCapture.h"
#include "framework/applist/AppInfo.h"
#include "framework/modules/ModuleRegistry.h"
#include "home/shell/WidgetManager.h"
#include "apps/browser/tests/support/BrowserWindowFixture.h"
#include "home/shell/tests/window/WindowFixture.h"
#include "home/shell/window/MovableWidget.h"
#include "phone/JavaProxy.h"
#include "phone/Phone.h"
#include "phone/PhoneLog.h"
#include "phone/web/WebService.h"
#include "sdk/core/threading/MainThreadDispather.h"
#include "ui/gltf/GLTFLoader.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::Vector3;

// What the manager tells a page's listener, in order.
class RecordingListener : public phone::JavaProxy {
public:
    RecordingListener() : JavaProxy("ai.zelvo.mrview.WebModelListener") {
        On("onModelLoaded", [this](const phone::JavaArgs& args) {
            std::lock_guard lock(m_Mutex);
            ids.push_back(args.at(1).AsInt());
            modelThere.push_back(check && check());
            return phone::JavaValue();
        });
    }
    std::function<bool()> check;
    std::vector<int> ids;
    std::vector<bool> modelThere;

private:
    std::mutex m_Mutex;
};

// The browser with its windows on a simulated phone whose pages run in the headless browser, served
// by the loopback services.
class MultiViewManagerTest : public testing::WindowFixture {
protected:
    void SetUp() override {
        std::random_device random;
        m_Folder = std::filesystem::temp_directory_path() / ("multiview-test-" + std::to_string(random()));
        phone::PhoneOptions options;
        options.dataFolder = m_Folder / "phone";
        m_Phone = std::make_unique<phone::Phone>(options);
        WindowFixture::SetUp();
        MainThreadDispather::Initialize();
        m_Services = std::make_unique<ServicesServer>();
        ASSERT_TRUE(m_Services->LoadRoutes());
        ASSERT_TRUE(m_Services->Start(0));
        BrowserRegistrations::Register();
        BrowserRegistrations::RegisterTemplates();
        WebViewMediator::CurrentWebBrowserState = WebBrowserState::Freestyle;
        m_Log = std::make_unique<testing::LogCapture>();
        m_Module = ModuleRegistry::Load(WebViewModule::NAME);
        ASSERT_TRUE(m_Module);
    }
    void TearDown() override {
        if (HasFailure()) {
            for (const std::string& line : m_Phone->Log().Lines()) std::fprintf(stderr, "phone: %s\n", line.c_str());
            for (const testing::LogCapture::Line& line : m_Log->Lines())
                if (line.Message.find("MultiView") != std::string::npos) std::fprintf(stderr, "log: %s\n", line.Message.c_str());
        }
        WidgetManager::Instance().CloseAllWidgets();
        Step(2);
        ModuleRegistry::Unload(WebViewModule::NAME);
        WebViewMediator::CurrentWebBrowserState = WebBrowserState::Around;
        WebViewMediator::isOpeningWeb = false;
        m_Log.reset();
        m_Services.reset();
        WindowFixture::TearDown();
        m_Phone.reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_Folder, ignored);
    }

    // Pages work in real time: frames run, with the phone's threads keeping up, until the condition holds.
    bool RunUntil(const std::function<bool()>& condition, std::chrono::seconds limit = std::chrono::seconds(60)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            if (condition()) return true;
            m_Phone->Sync();
            Step(1);
        }
        return condition();
    }
    std::string Page(const std::string& name) const { return m_Services->GetBaseUrl() + "/web/" + name; }

    // A window the wearer opened on the page, once its web view's container exists.
    Ref<MovableWidget> OpenUserWindow(const std::string& url) {
        static int count = 0;
        auto entry = testing::WebEntry("Page", "webview.user" + std::to_string(++count), url);
        Ref<MovableWidget> widget =
            WidgetManager::Instance().OpenWidget(entry, Vector3(0, 0, 2), engine::Quaternion::Euler(0, 20, 0), Vector3::one, false);
        EXPECT_TRUE(widget);
        if (!widget) return widget;
        EXPECT_TRUE(RunUntil([&] { return static_cast<bool>(Container(widget)); }));
        return widget;
    }
    static phone::JavaObject Container(const Ref<MovableWidget>& widget) {
        auto* content = widget ? dynamic_cast<VODodIvorWidgetContent*>(widget->widgetContent.get()) : nullptr;
        if (!content || !content->voDodIvor()) return {};
        const std::shared_ptr<NativeZVWebViewContainer> container = content->voDodIvor()->container();
        return container ? container->NativeObject() : phone::JavaObject();
    }
    // The web windows other than the given one.
    std::vector<Ref<MovableWidget>> Others(const Ref<MovableWidget>& widget) const {
        std::vector<Ref<MovableWidget>> others;
        for (const Ref<MovableWidget>& open : WidgetManager::Instance().GetCurrentOpenedWebWidgetList())
            if (open != widget) others.push_back(open);
        return others;
    }
    int Warnings(const std::string& text) const { return m_Log->Count(engine::LogType::Warning, text); }

    std::filesystem::path m_Folder;
    std::unique_ptr<phone::Phone> m_Phone;
    std::unique_ptr<ServicesServer> m_Services;
    std::unique_ptr<testing::LogCapture> m_Log;
    std::shared_ptr<Module> m_Module;
};

// Every request with attributes the page got wrong is refused before anything opens, and nothing a
// page names may open, move or close a window the wearer opened.
TEST_F(MultiViewManagerTest, RequestsWithoutTheirInputsOrAgainstTheWearersWindowsAreRefused) {
    Ref<MovableWidget> user = OpenUserWindow(Page("index.html"));
    ASSERT_TRUE(user);
    const phone::JavaObject master = Container(user);
    MultiViewManager& manager = MultiViewManager::Instance();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<float> nine(9, 0.0f);
    struct Case {
        std::vector<float> attrs;
        const char* warning;
    };
    for (const Case& c : {Case{std::vector<float>(8, 1.0f), "[MultiViewManager] OpenWeb attrs not match: 8"},
                          Case{{}, "[MultiViewManager] OpenWeb attrs not match: 0"},
                          Case{{nan, 360, 0, 0, 0, 0, 0, 0, 0}, "[MultiViewManager] OpenWeb attrs not finite"},
                          Case{{640, 360, 0, 0, std::numeric_limits<float>::infinity(), 0, 0, 0, 0},
                               "[MultiViewManager] OpenWeb attrs not finite"}}) {
        m_Log->Clear();
        EXPECT_EQ(manager.OpenWeb(master, Page("two.html"), c.attrs, {}), MultiViewManager::RESULT_FAIL) << c.warning;
        EXPECT_EQ(Warnings(c.warning), 1) << c.warning;
    }
    EXPECT_EQ(manager.OpenWeb({}, Page("two.html"), nine, {}), MultiViewManager::RESULT_FAIL);
    // Any other object of the phone is no window's container.
    const phone::JavaObject stranger(m_Phone->Make<phone::PhoneObject>("android.view.View"));
    EXPECT_EQ(manager.OpenWeb(stranger, Page("two.html"), nine, {}), MultiViewManager::RESULT_FAIL);
    EXPECT_EQ(Warnings("[MultiViewManager] OpenWeb master widget not found"), 1);
    EXPECT_EQ(manager.LoadModel(stranger, "", nine, {}), MultiViewManager::RESULT_FAIL);
    EXPECT_EQ(Warnings("[MultiViewManager] LoadModel failed: master widget not found"), 1);
    EXPECT_EQ(manager.LoadModel(master, "", std::vector<float>(3, 0.0f), {}), MultiViewManager::RESULT_FAIL);
    EXPECT_EQ(Warnings("[MultiViewManager] LoadModel failed: attrs not match: 3"), 1);
    // A model's address is one the page itself could load: no local file, no host outside.
    for (const std::string url : {"file:///dev/zero", "file:///etc/passwd", "http://192.0.2.1/a.glb", ""}) {
        m_Log->Clear();
        EXPECT_EQ(manager.LoadModel(master, url, nine, {}), MultiViewManager::RESULT_FAIL) << url;
        EXPECT_EQ(Warnings("[MultiViewManager] LoadModel failed: the address is not one web windows may load: " + url), 1);
    }

    // The wearer's own window is no page's view: it is neither closed nor moved for one.
    const Vector3 before = user->transform()->position();
    EXPECT_EQ(manager.CloseWeb(master), MultiViewManager::RESULT_FAIL);
    EXPECT_EQ(manager.ChangeWeb(master, master, {0, 0, 1, 1, 1, 0, 0, 0, 0}), MultiViewManager::RESULT_FAIL);
    EXPECT_EQ(Warnings("[MultiViewManager] ChangeWeb: slave widget not found"), 1);
    EXPECT_EQ(manager.ChangeWeb(master, master, std::vector<float>(5, 0.0f)), MultiViewManager::RESULT_FAIL);
    EXPECT_EQ(Warnings("[MultiViewManager] ChangeWeb: attrs not match: 5"), 1);
    EXPECT_EQ(user->transform()->position(), before);
    Step(5);
    EXPECT_EQ(Others(user).size(), 0u) << "no request opened a window";

    // A size beyond any display is held to the largest one. That view, a page's, may be moved: to
    // the point of the master's space, turned as the master and then by the angles.
    m_Log->Clear();
    EXPECT_EQ(manager.OpenWeb(master, Page("two.html"), {1e9f, 0.2f, 0, 0, 0, 0, 0, 0, 0}, {}), MultiViewManager::RESULT_OK);
    EXPECT_EQ(m_Log->CountContaining(engine::LogType::Log, "width=4096, height=1"), 1);
    // Moved once the page could know it: the manager has heard of the view's creation.
    ASSERT_TRUE(RunUntil([&] {
        return Others(user).size() == 1 && static_cast<bool>(Container(Others(user)[0])) &&
               m_Log->CountContaining(engine::LogType::Log, "[MultiViewManager] OnWebViewCreate: native.onCreated") == 1;
    }));
    Ref<MovableWidget> view = Others(user)[0];
    const Vector3 size = view->widgetContent->Size;
    EXPECT_EQ(manager.ChangeWeb(master, Container(view), {10, 10, 0.5f, 0.8f, 0, 0, 30, 0, 0}), MultiViewManager::RESULT_OK);
    const Ref<engine::Transform> window = user->transform();
    EXPECT_LT(Vector3::Distance(view->transform()->position(), window->TransformPoint(Vector3(0.5f, 0.8f, 0))), 1e-4f);
    EXPECT_TRUE(view->transform()->rotation() == window->rotation() * engine::Quaternion::Euler(0, 30, 0));
    EXPECT_EQ(view->widgetContent->Size, size) << "a move keeps the view's size";
}

// Models get ids one after another; the page hears its id before the model is there, and an unload
// of an id never given, or after the window has gone, does no harm.
TEST_F(MultiViewManagerTest, ModelsAreNumberedAnsweredAtOnceAndUnloadedSafely) {
    Ref<MovableWidget> user = OpenUserWindow(Page("index.html"));
    ASSERT_TRUE(user);
    const phone::JavaObject master = Container(user);
    MultiViewManager& manager = MultiViewManager::Instance();
    auto listener = std::make_shared<RecordingListener>();
    int lastId = 0;
    listener->check = [&] {
        const GLTFLoader* loader = manager.Model(lastId + 1);
        return loader && loader->model();
    };
    const std::string cube = m_Services->GetBaseUrl() + "/models/cube.glb";
    const std::vector<float> attrs = {0, -0.4f, -0.2f, 0, 45, 0, 0.2f, 0.2f, 0.2f};
    const int first = manager.LoadModel(master, cube, attrs, phone::JavaObject(listener));
    lastId = first;
    const int second = manager.LoadModel(master, cube, attrs, phone::JavaObject(listener));
    EXPECT_GT(first, 0);
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(listener->ids, (std::vector<int>{first, second}));
    EXPECT_EQ(listener->modelThere, (std::vector<bool>{false, false})) << "answered before the model has loaded";
    ASSERT_TRUE(manager.HasModel(first));
    EXPECT_TRUE(manager.Model(first)->root()->transform()->parent() == user->transform()) << "placed under the window";

    manager.UnloadModel(first + 100);
    EXPECT_TRUE(manager.HasModel(first) && manager.HasModel(second));
    manager.UnloadModel(first);
    EXPECT_FALSE(manager.HasModel(first));
    WidgetManager::Instance().CloseWidget(user);
    Step(120);
    manager.UnloadModel(second);
    EXPECT_FALSE(manager.HasModel(second));
}

// A page opens a view beside its window, moves it, places and removes a model, and the view closes
// itself: each request reaches the browser through the phone, and the page hears the new view's id.
TEST_F(MultiViewManagerTest, APageOpensMovesAndClosesAViewBesideItsWindow) {
    Ref<MovableWidget> master = OpenUserWindow(Page("multiview.html?auto"));
    ASSERT_TRUE(master);
    ASSERT_TRUE(RunUntil([&] { return Others(master).size() == 1; })) << "the page's view opened";
    Ref<MovableWidget> view = Others(master)[0];
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(Container(view)); }));
    const std::shared_ptr<AppInfo> entry = view->widgetContent->RelatedAppInfo;
    ASSERT_TRUE(entry);
    EXPECT_TRUE(MultiViewManager::Instance().HasWebView(entry->packageName));
    EXPECT_EQ(entry->url, Page("multiview-child.html?auto"));

    // The page moved its view: the roll of its opening turn (5, 6, 7 after the master's) is gone.
    EXPECT_TRUE(RunUntil([&] { return view && std::fabs(view->transform()->rotation().EulerAngles().z) < 1e-3f; }));

    // The page's promises: the view's id, then the model's, each once its request was done.
    std::string address;
    ASSERT_TRUE(RunUntil([&] {
        for (const phone::WebPageInfo& page : m_Phone->Web().Pages())
            if (page.url.rfind(Page("multiview.html?auto"), 0) == 0) address = page.url;
        return address.find("#view-") != std::string::npos;
    })) << address;
    EXPECT_NE(address.find("-model-"), std::string::npos) << address;

    // The view closes itself: the window goes, the Android manager hears of it and the entry is gone.
    ASSERT_TRUE(RunUntil([&] { return Others(master).empty(); })) << "the view closed itself";
    EXPECT_FALSE(MultiViewManager::Instance().HasWebView(entry->packageName));
    ASSERT_EQ(m_Phone->Web().MultiView().ClosedViews().size(), 1u);
    EXPECT_NE(address.find("#view-" + std::to_string(m_Phone->Web().MultiView().ClosedViews()[0]) + "-model-"),
              std::string::npos)
        << "the page heard the id of the view that closed: " << address;
}

}  // namespace
}  // namespace dirudu
