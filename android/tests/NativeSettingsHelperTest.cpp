#include <thread>

#include "AndroidTestSupport.h"
#include "android/LaunchManager.h"
#include "android/NativeSettingsHelper.h"
#include "framework/android/IInputKeyboardStateChangeListener.h"
#include "framework/android/IVolumeKeyListener.h"
#include "phone/PhoneControl.h"

namespace dirudu {
namespace {

using engine::LogType;

class Keys : public IVolumeKeyListener, public IInputKeyboardStateChangeListener {
public:
    void OnVolumeUp() override { Heard("up"); }
    void OnVolumeDown() override { Heard("down"); }
    void OnInputKeyboardShow() override { Heard("show"); }
    void OnInputKeyboardHide() override { Heard("hide"); }

    std::vector<std::string> heard;
    bool offMainThread = false;

private:
    void Heard(const char* what) {
        heard.emplace_back(what);
        offMainThread = offMainThread || std::this_thread::get_id() != m_Main;
    }
    const std::thread::id m_Main = std::this_thread::get_id();
};

using NativeSettingsHelperTest = testing::AndroidFixture;

TEST_F(NativeSettingsHelperTest, ReadingsAndVolumesComeFromThePhone) {
    Start();
    NativeSettings settings;
    EXPECT_FALSE(settings.IsAirplaneModeOn());
    EXPECT_EQ(settings.GetCellSignalStrength(), 4);
    EXPECT_TRUE(settings.GetDataEnabled());
    EXPECT_TRUE(settings.IsWifiEnabled());
    EXPECT_EQ(settings.GetWifiStrength(5), 4);
    EXPECT_FLOAT_EQ(settings.GetBatteryTemperature(), 31.5f);
    Phone().Control().SetSystemSetting("airplane_mode", "true");
    EXPECT_TRUE(settings.IsAirplaneModeOn());

    std::unique_ptr<INativeSettingsHelper> helper = settings.CreateHelper();
    EXPECT_EQ(helper->GetMaxVolume(3), 15);
    helper->SetVolume(3, 7);
    EXPECT_EQ(helper->GetVolume(3), 7);
    helper->SetVolume(42, 1);
    Settle(1);
    EXPECT_EQ(Log().CountContaining(LogType::Error, "[NativeSettingsHelper] setVolume: "), 1) << "logged, not thrown";
}

TEST_F(NativeSettingsHelperTest, KeysAndTheKeyboardReachTheListenersOnTheMainThread) {
    Start();
    NativeSettingsHelper helper;
    Keys keys;
    helper.SetVolumeKeyListener(&keys);
    helper.SetInputKeyboardStateChangeListener(&keys);
    Phone().Control().PressVolumeKey(true);
    Phone().Control().PressVolumeKey(false);
    Phone().Control().SetKeyboardShown(true);
    Phone().Control().SetKeyboardShown(false);
    ASSERT_TRUE(RunUntil([&] { return keys.heard.size() == 4; }));
    EXPECT_EQ(keys.heard, (std::vector<std::string>{"up", "down", "show", "hide"}));
    EXPECT_FALSE(keys.offMainThread);
}

TEST_F(NativeSettingsHelperTest, WithoutAPhoneEverythingAnswersItsDefault) {
    Start(false);
    NativeSettings settings;
    EXPECT_FALSE(settings.IsWifiEnabled());
    EXPECT_EQ(settings.GetWifiStrength(5), 0);
    auto helper = settings.CreateHelper();
    EXPECT_EQ(helper->GetVolume(3), 0);
    helper->SetVolume(3, 2);
}

TEST_F(NativeSettingsHelperTest, TheLaunchServiceCheckMakesTheLaunchManagerOnce) {
    Start();
    LaunchServiceCheck check;
    EXPECT_FALSE(check.HasInstance());
    // The simulated phone has the launch service.
    EXPECT_TRUE(check.isServiceInstalled());
    EXPECT_TRUE(check.HasInstance());
    EXPECT_TRUE(check.isServiceInstalled());
    Settle(1);
    EXPECT_EQ(Log().Count(LogType::Log, "[LaunchManager] isServiceInstalled = True"), 1);
}

}  // namespace
}  // namespace dirudu
