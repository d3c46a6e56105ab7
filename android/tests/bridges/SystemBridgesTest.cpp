#include <atomic>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "../AndroidTestSupport.h"
#include "android/NativeSettingsHelper.h"
#include "android/bridges/IMmsMessageListener.h"
#include "android/bridges/INetworkSttateChangeListener.h"
#include "framework/android/ISettingsChangeListener.h"
#include "android/bridges/ISmsMessageListener.h"
#include "android/bridges/NativeContactHelper.h"
#include "android/bridges/NativeGalleryHelper.h"
#include "android/bridges/NativeMediaActionSound.h"
#include "android/bridges/NativeMessageReceivers.h"
#include "android/bridges/NativeNotificationListenerService.h"
#include "foundation/dispatch/MainThreadDispatcher.h"
#include "framework/android/IVolumeKeyListener.h"
#include "phone/JavaProxy.h"
#include "phone/PhoneControl.h"
#include "phone/app/SystemBridges.h"
#include <DiruduSourceDir.h>

namespace dirudu {
namespace {

// Records what it hears, and whether it heard it on the thread that made it.
class Heard {
public:
    void Add(std::string what) {
        std::lock_guard lock(m_Lock);
        m_Heard.push_back(std::move(what));
        m_OffCreatingThread = m_OffCreatingThread || std::this_thread::get_id() != m_Creator;
    }
    std::vector<std::string> All() const {
        std::lock_guard lock(m_Lock);
        return m_Heard;
    }
    bool OffCreatingThread() const {
        std::lock_guard lock(m_Lock);
        return m_OffCreatingThread;
    }

private:
    mutable std::mutex m_Lock;
    std::vector<std::string> m_Heard;
    bool m_OffCreatingThread = false;
    const std::thread::id m_Creator = std::this_thread::get_id();
};

class Listeners : public INetworkSttateChangeListener,
                  public ISmsMessageListener,
                  public IMmsMessageListener,
                  public IVolumeKeyListener,
                  public ISettingsChangeListener {
public:
    void SetWifiEnabled(bool enabled) override { heard.Add(std::string("wifi ") + (enabled ? "on" : "off")); }
    void SetWifiConnected(bool c) override { heard.Add(std::string("wifi ") + (c ? "connected" : "lost")); }
    void SetMobileConnected(bool c) override { heard.Add(std::string("mobile ") + (c ? "connected" : "lost")); }
    void OnStateChange() override { heard.Add("changed"); }
    void OnSmsReceive(const std::string& number, const std::string& message) override {
        heard.Add("sms " + number + " " + message);
    }
    void OnMmsReceive(const std::string& number) override { heard.Add("mms " + number); }
    void OnVolumeUp() override { heard.Add("up"); }
    void OnVolumeDown() override { heard.Add("down"); }
    void OnChange() override { heard.Add("setting"); }

    Heard heard;
};

class SystemBridgesTest : public testing::AndroidFixture {
protected:
    void StartAll() {
        Start();
        MainThreadDispatcher::Instance()->Initialize();
    }
    void TearDown() override {
        NativeNetworkStateReceiver::SetNetworkStateChangeListener(nullptr);
        NativeSmsMessageReceiver::SetSmsMessageListener(nullptr);
        NativeMmsMessageReceiver::SetMmsMessageListener(nullptr);
        AndroidFixture::TearDown();
    }
    bool HeardCount(const Listeners& listeners, std::size_t count) {
        return RunUntil([&] { return listeners.heard.All().size() >= count; });
    }
};

TEST_F(SystemBridgesTest, ReceiversCallTheirListenersOnTheAndroidThreadAndNoListenerClearsThem) {
    StartAll();
    Listeners listeners;
    NativeNetworkStateReceiver::SetNetworkStateChangeListener(&listeners);
    NativeSmsMessageReceiver::SetSmsMessageListener(&listeners);
    NativeMmsMessageReceiver::SetMmsMessageListener(&listeners);

    Phone().Control().ChangeNetwork({true, false, true});
    Phone().Control().ReceiveMessage("+4420", "hello");
    Phone().Control().ReceiveMms("+4421");
    ASSERT_TRUE(HeardCount(listeners, 6));
    EXPECT_EQ(listeners.heard.All(), (std::vector<std::string>{"wifi on", "wifi lost", "mobile connected", "changed",
                                                               "sms +4420 hello", "mms +4421"}));
    EXPECT_TRUE(listeners.heard.OffCreatingThread()) << "reported on the Android thread";

    NativeNetworkStateReceiver::SetNetworkStateChangeListener(nullptr);
    NativeSmsMessageReceiver::SetSmsMessageListener(nullptr);
    NativeMmsMessageReceiver::SetMmsMessageListener(nullptr);
    Phone().Control().ChangeNetwork({});
    Phone().Control().ReceiveMessage("+4420", "again");
    Phone().Control().ReceiveMms("+4421");
    Settle();
    EXPECT_EQ(listeners.heard.All().size(), 6u);

    NativeNetworkStateReceiver::RegisterReceiver();
    EXPECT_EQ(Phone().Bridges().NetworkReceivers(), 1);
}

TEST_F(SystemBridgesTest, QueuedReportsRunOnTheMainThreadAndNoVolumeListenerClearsIt) {
    StartAll();
    Listeners listeners;
    NativeSettingsHelper helper;
    helper.SetVolumeKeyListener(&listeners);
    Phone().Control().PressVolumeKey(true);
    ASSERT_TRUE(HeardCount(listeners, 1));
    // The settings-change proxy is Android's to call: a report from its own thread.
    std::shared_ptr<phone::JavaProxy> settings = NativeSettingsHelper::CreateSettingsChangeListener(&listeners);
    std::thread android([&] { settings->Invoke("onChange", {}); });
    android.join();
    ASSERT_TRUE(HeardCount(listeners, 2));
    EXPECT_EQ(listeners.heard.All(), (std::vector<std::string>{"up", "setting"}));
    EXPECT_FALSE(listeners.heard.OffCreatingThread()) << "heard on the main thread";

    helper.SetVolumeKeyListener(nullptr);
    Phone().Control().PressVolumeKey(false);
    Settle();
    EXPECT_EQ(listeners.heard.All().size(), 2u);
}

TEST_F(SystemBridgesTest, KeyboardStateAndTheCutOutCallReachThePhone) {
    StartAll();
    EXPECT_FALSE(NativeSettingsHelper::IsInputKeyboardActive());
    Phone().Control().SetKeyboardShown(true);
    EXPECT_TRUE(NativeSettingsHelper::IsInputKeyboardActive());
    NativeSettingsHelper::SetWindowLayoutInDisplayCutoutModeWithShortEdges();
    EXPECT_EQ(PhoneLines("window layout in display cut-out: short edges").size(), 1u);
    EXPECT_EQ(NativeContactHelper::GetContactName("+4420"), "");
}

TEST_F(SystemBridgesTest, NotificationsReachTheEventsOnTheMainThreadAndAreDroppedWithoutHandlers) {
    StartAll();
    NativeNotificationListenerService::SetCallback(NativeNotificationCallback::Create());
    EXPECT_TRUE(NativeNotificationListenerService::IsNotificationListenerEnabled());
    Phone().Control().SetNotificationAccess(false);
    EXPECT_FALSE(NativeNotificationListenerService::IsNotificationListenerEnabled());
    NativeNotificationListenerService::OpenNotificationListenSettings();
    EXPECT_EQ(Phone().Bridges().NotificationSettingsOpened(), 1);
    Phone().Control().SetNotificationAccess(true);
    NativeNotificationListenerService::StartService();

    // No handler yet: the report is dropped on the main thread.
    Phone().Control().PostNotification("com.chat", 1, 3);
    Settle();

    Heard heard;
    const std::thread::id main = std::this_thread::get_id();
    bool offMain = false;
    const Delegate<void(std::string, int, int)> posted([&](std::string p, int id, int badge) {
        offMain = offMain || std::this_thread::get_id() != main;
        heard.Add(p + " #" + std::to_string(id) + " badge " + std::to_string(badge));
    });
    const Delegate<void(std::string, int)> removed([&](std::string p, int id) { heard.Add(p + " #" + std::to_string(id) + " gone"); });
    NativeNotificationListenerService::onNotificationPosted += posted;
    NativeNotificationListenerService::onNotificationRemoved += removed;
    Phone().Control().PostNotification("com.chat", 2, 4);
    Phone().Control().RemoveNotification("com.chat", 2);
    ASSERT_TRUE(RunUntil([&] { return heard.All().size() == 2; }));
    EXPECT_EQ(heard.All(), (std::vector<std::string>{"com.chat #2 badge 4", "com.chat #2 gone"}));
    EXPECT_FALSE(offMain);
    NativeNotificationListenerService::onNotificationPosted -= posted;
    NativeNotificationListenerService::onNotificationRemoved -= removed;
    NativeNotificationListenerService::SetCallback(nullptr);
}

TEST_F(SystemBridgesTest, GalleryInsertsAndCameraSoundsReachThePhone) {
    StartAll();
    const std::filesystem::path picture = m_Folder / "Pictures" / "shot.jpg";
    std::filesystem::create_directories(picture.parent_path());
    std::filesystem::copy_file(std::filesystem::path(DIRUDU_SOURCE_DIR) / "data/phone/gallery/Camera/IMG_20260101_090000.jpg",
                               picture);
    NativeGalleryHelper::AddPictureToGallery(picture.string());
    NativeGalleryHelper::AddPictureToGallery((m_Folder / "notes.txt").string());
    EXPECT_EQ(Phone().Bridges().GalleryInserts(), (std::vector<std::string>{picture.string()}));

    NativeMediaActionSound::Play(NativeMediaActionSound::START_VIDEO_RECORDING);
    NativeMediaActionSound::Play(NativeMediaActionSound::STOP_VIDEO_RECORDING);
    EXPECT_EQ(Phone().Bridges().MediaActionSounds(), (std::vector<int>{2, 3}));
    EXPECT_THROW(NativeMediaActionSound::Play(9), std::exception) << "the player's failure reaches the caller";
}

}  // namespace
}  // namespace dirudu
