#include "AppWindowSupport.h"
#include "android/DisplayProxy.h"
#include "android/NativeAppInfo.h"
#include "framework/applist/AppInfo.h"
#include "framework/applist/filters/AppInfoNativeSupportFilter.h"
#include "framework/settings/AppSettings.h"
#include "phone/Jni.h"
#include "phone/display/LaunchService.h"

namespace dirudu {
namespace {

using engine::LogType;

constexpr const char* kNotes = "com.example.notes";

class LaunchManagerTest : public testing::AppWindowFixture {};

TEST_F(LaunchManagerTest, TheServiceOnThePhoneMakesNativeAppsAvailable) {
    struct Case {
        bool installed;
        const char* log;
    } cases[] = {{true, "[LaunchManager] isServiceInstalled = True"}, {false, "[LaunchManager] isServiceInstalled = False"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.installed ? "with the service" : "without it");
        StartWindows(c.installed);
        AndroidServices::Register(std::make_shared<LaunchServiceCheck>());
        std::shared_ptr<ILaunchServiceCheck> check = AndroidServices::LaunchService();
        EXPECT_FALSE(check->HasInstance());
        EXPECT_EQ(check->isServiceInstalled(), c.installed);
        EXPECT_TRUE(check->HasInstance());
        EXPECT_EQ(Log().Count(LogType::Log, c.log), 1);

        // The framework's callers ask through the check.
        EXPECT_EQ(AppSettings::SupportNativeApp(), c.installed);
        auto runner = engine::SceneObject::Create("Runner")->AddComponent<engine::Behaviour>();
        AppInfoNativeSupportFilter filter;
        AppInfoList kept;
        auto native = std::make_shared<AppInfo>("Notes", kNotes);
        native->SetAppType(APPType::Native);
        auto web = std::make_shared<AppInfo>("Web", "web");
        web->SetAppType(APPType::WebView);
        runner->StartCoroutine(filter.Execute({native, web}, [&](AppInfoList output) { kept = std::move(output); }));
        Settle(2);
        EXPECT_EQ(kept.size(), c.installed ? 2u : 1u);
        EXPECT_EQ(Launch(kNotes), c.installed);
        TearDown();
        SetUp();
        m_Events.clear();
    }
}

TEST_F(LaunchManagerTest, OffAndroidTheManagerAnswersFalseAndCallsNothing) {
    Start(false);
    EXPECT_FALSE(LaunchManager::Instance().isServiceInstalled());
    EXPECT_FALSE(Launch(kNotes));
    EXPECT_EQ(LaunchManager::Instance().getApp(kNotes), nullptr);
    LaunchManager::Instance().touch(1, 2, 3, 0);
    EXPECT_EQ(Log().Count(LogType::Log, "[LaunchManager] isServiceInstalled = False"), 1);
}

TEST_F(LaunchManagerTest, DisplayReportsMakeOneWindowPerDisplayAndRaiseTheirEvents) {
    StartWindows();
    ASSERT_TRUE(Launch(kNotes));
    std::shared_ptr<BaseApplication2D> window = WindowOf(1);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->PackageName, kNotes);
    EXPECT_TRUE(window->IsMainApplication2D);
    EXPECT_EQ(Log().Count(LogType::Log, "requestLaunchApp:com.example.notes"), 1);
    // Launched again: the service reports the same display, the existing window comes again.
    ASSERT_TRUE(Launch(kNotes));
    ASSERT_TRUE(RunUntil([&] { return m_Events.size() == 2; }));
    EXPECT_EQ(Application2DManager::Instance()->AppCount(), 1);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"NATIVE_DISPLAY_ADDED", "NATIVE_DISPLAY_ADDED"}));
    EXPECT_EQ(m_Events[0].window, window);
    EXPECT_EQ(m_Events[1].window, window);
    EXPECT_EQ(Log().CountContaining(LogType::Log, "[LaunchCallback] onAppLaunched: packageName = com.example.notes"), 2);

    // A second display of the application is not its main one.
    ASSERT_EQ(Phone().Control().AddVirtualDisplay(kNotes, 800, 600), 2);
    std::shared_ptr<BaseApplication2D> second = WindowOf(2);
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->IsMainApplication2D);
    EXPECT_EQ(second->PackageName, kNotes);

    // A turn resizes the window; a removal reports the window, which stays registered.
    ASSERT_TRUE(Phone().Control().RotateVirtualDisplay(2, 1));
    ASSERT_TRUE(Phone().Control().RemoveVirtualDisplay(2));
    ASSERT_TRUE(RunUntil([&] { return m_Events.size() == 5; }));
    EXPECT_EQ(m_Events[3].name, "NATIVE_APP_RESIZED");
    EXPECT_EQ(m_Events[3].window, second);
    EXPECT_EQ(m_Events[4].name, "NATIVE_DISPLAY_REMOVED");
    EXPECT_EQ(m_Events[4].window, second);
    EXPECT_TRUE(Application2DManager::Instance()->hasApplication(2));

    ASSERT_TRUE(LaunchManager::Instance().requestCloseApp(kNotes));
    ASSERT_TRUE(RunUntil([&] { return m_Events.size() == 7; }));
    EXPECT_EQ(m_Events[5].name, "NATIVE_DISPLAY_REMOVED");
    EXPECT_EQ(m_Events[6].name, "NATIVE_APP_CLOSED");
    EXPECT_EQ(m_Events[6].packageName, kNotes);
    EXPECT_EQ(Log().CountContaining(LogType::Log, "[LaunchCallback] onAppClosed: packageName = com.example.notes"), 1);
}

TEST_F(LaunchManagerTest, ReportsWithoutAWindowRaiseOnlyTheClosing) {
    StartWindows();
    LaunchManager::Instance();
    std::shared_ptr<LaunchCallback> callback = LaunchManager::RegisteredCallback();
    ASSERT_TRUE(callback);
    callback->onDisplayRemoved(7);
    callback->onDisplaySizeChanged(7);
    callback->onDisplayUpdate(7);
    callback->onDisplayAdded(7);  // the service has no such display: no record, no window
    callback->onAppClosed("com.example.never");
    Settle(2);
    ASSERT_EQ(EventNames(), (std::vector<std::string>{"NATIVE_APP_CLOSED"}));
    EXPECT_EQ(m_Events[0].packageName, "com.example.never");
    EXPECT_EQ(Application2DManager::Instance()->AppCount(), 0);

    // A failed start is a warning and nothing more.
    Phone().Control().FailNextLaunch(kNotes);
    ASSERT_TRUE(Launch(kNotes));
    Settle(3);
    EXPECT_EQ(Log().Count(LogType::Warning, "[LaunchCallback] onAppLaunchFailed: packageName = com.example.notes"), 1);
    EXPECT_EQ(m_Events.size(), 1u);
}

TEST_F(LaunchManagerTest, RecordsAreReleasedAfterUse) {
    StartWindows();
    LaunchManager::Instance();
    const std::size_t kept = phone::Jni::GlobalRefCount();  // the manager's own object
    ASSERT_TRUE(Launch(kNotes));
    ASSERT_TRUE(WindowOf(1));
    ASSERT_TRUE(Launch(kNotes));
    ASSERT_TRUE(RunUntil([&] { return m_Events.size() == 2; }));
    // What stays is the display the window shows; the application records went with their use.
    EXPECT_EQ(phone::Jni::GlobalRefCount(), kept + 1);
    ASSERT_TRUE(LaunchManager::Instance().requestCloseApp(kNotes));
    Settle(3);
    Application2DManager::Instance()->CloseDisplay(1);
    Settle(1);  // the model and its screen touch go at the end of the frame
    EXPECT_EQ(phone::Jni::GlobalRefCount(), kept);
}

TEST_F(LaunchManagerTest, DisposeClearsTheServicesCallbackAndTheNextManagerIsNew) {
    StartWindows();
    const std::size_t before = phone::Jni::GlobalRefCount();
    LaunchManager& first = LaunchManager::Instance();
    std::shared_ptr<LaunchCallback> oldCallback = LaunchManager::RegisteredCallback();
    EXPECT_EQ(Phone().Launcher().Callback().Ref(), oldCallback);
    LaunchManager::Dispose();
    EXPECT_FALSE(LaunchManager::HasInstance());
    EXPECT_TRUE(Phone().Launcher().Callback().IsNull()) << "the service no longer holds the old callback";
    EXPECT_EQ(phone::Jni::GlobalRefCount(), before);
    EXPECT_EQ(LaunchManager::RegisteredCallback(), nullptr);

    // Reports that still reach the old callback are dropped.
    oldCallback->onAppClosed(kNotes);
    Settle(2);
    EXPECT_TRUE(m_Events.empty());

    LaunchManager& second = LaunchManager::Instance();
    (void)first;
    EXPECT_NE(LaunchManager::RegisteredCallback(), oldCallback);
    EXPECT_EQ(Phone().Launcher().Callback().Ref(), LaunchManager::RegisteredCallback());
    EXPECT_EQ(Log().Count(LogType::Log, "[LaunchManager] isServiceInstalled = True"), 2);
    ASSERT_TRUE(second.requestLaunchApp(kNotes, 1080, 1920));
    ASSERT_TRUE(WindowOf(1));
}

TEST_F(LaunchManagerTest, RequestsReachTheServiceAndItsRecords) {
    StartWindows();
    LaunchManager& manager = LaunchManager::Instance();
    ASSERT_TRUE(Launch(kNotes, 720, 1280));
    ASSERT_TRUE(WindowOf(1));
    std::unique_ptr<NativeAppInfo> record = manager.getApp(kNotes);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->GetName(), kNotes);
    EXPECT_EQ(record->GetDisplayCount(), 1);
    EXPECT_EQ(record->GetMainDisplayId(), 1);
    EXPECT_EQ(record->GetMainDisplay()->GetWidth(), 720);
    EXPECT_EQ(record->GetDisplay(5), nullptr);
    EXPECT_EQ(manager.findApp(1)->GetName(), kNotes);
    EXPECT_EQ(manager.findApp(5), nullptr);
    EXPECT_FALSE(manager.requestLaunchApp("com.example.missing", 720, 1280));

    manager.turnOff(kNotes);
    Phone().Sync();
    EXPECT_TRUE(Phone().Control().VirtualDisplays().front().off);
    manager.turnOn(kNotes);
    Phone().Sync();
    EXPECT_EQ(Log().Count(LogType::Log, "[LaunchManager] turnOff:com.example.notes"), 1);
    EXPECT_EQ(Log().Count(LogType::Log, "[LaunchManager] turnOn:com.example.notes"), 1);
    EXPECT_FALSE(Phone().Control().VirtualDisplays().front().off);
    // The back key on the notes pad's only screen closes it.
    manager.pressBackButton(1);
    ASSERT_TRUE(RunUntil([&] { return !m_Events.empty() && m_Events.back().name == "NATIVE_APP_CLOSED"; }));

    ASSERT_TRUE(Launch(kNotes));
    manager.stopService();
    Phone().Sync();
    EXPECT_TRUE(Phone().Control().VirtualDisplays().empty());
}

}  // namespace
}  // namespace dirudu
