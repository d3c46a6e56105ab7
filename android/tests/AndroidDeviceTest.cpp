/*
 * Runs the facade's device calls against a phone the tests control, and checks both the answers
 * and what reached the phone, as seen in its log, device and activity. Phone and host options are
 * set before Start(), which takes them up; settings changed through Control() come after it. The
 * tests of immersive mode call Phone().Sync() before they read the activity's flags.
 */
#include "AndroidTestSupport.h"
#include "android/AndroidNativeInterface.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "phone/PhoneControl.h"
#include "phone/app/ActivityState.h"
#include "phone/app/DeviceState.h"

namespace dirudu {
namespace {

using AndroidDeviceTest = testing::AndroidFixture;

TEST_F(AndroidDeviceTest, BatteryLevelInPercent) {
    Start();
    struct Case {
        int level;
        const char* scale;  // nullptr: the phone reports no battery
        int expected;
    };
    // The expected value is the level as a percentage of the scale, in whole numbers: 1 of 3 gives
    // 33. In the last case the scale of 3 is still set, but with no battery present the level of
    // 80 must not count and the answer is 0.
    for (const Case c : {Case{45, "100", 45}, Case{1, "3", 33}, Case{80, nullptr, 0}}) {
        Phone().Control().SetBatteryLevel(c.level);
        Phone().Control().SetSystemSetting("battery_present", c.scale ? "true" : "false");
        if (c.scale) Phone().Control().SetSystemSetting("battery_scale", c.scale);
        EXPECT_EQ(AndroidNativeInterface::GetBatteryLevel(), c.expected) << c.level << "/" << (c.scale ? c.scale : "none");
    }
}

TEST_F(AndroidDeviceTest, TheTotalVolumeIsKeptWithinThePhonesMaximum) {
    Start();
    struct Case {
        const char* maximum;
        int asked;
        int set;
    };
    // Asking for 20 gives 15 under a maximum of 15 but stays 20 under 25. As the maximum changes
    // within one run, a limit remembered from the first call would fail here.
    for (const Case c : {Case{"15", 20, 15}, Case{"15", -3, 0}, Case{"25", 20, 20}, Case{"25", 30, 25}, Case{"7", 7, 7}}) {
        Phone().Control().SetSystemSetting("music_max_volume", c.maximum);
        AndroidNativeInterface::SetTotalVolume(c.asked);
        // Only the newest log line is compared, so the volume is read back after this check, not
        // before it.
        EXPECT_EQ(Phone().Log().Lines().back(), "I/AudioManager: setStreamVolume(3, " + std::to_string(c.set) + ", 0)")
            << c.asked << " with maximum " << c.maximum;
        EXPECT_EQ(AndroidNativeInterface::GetTotalVolume(), c.set);
    }
}

TEST_F(AndroidDeviceTest, TheMultiScreenFeatureIsAskedOnce) {
    m_PhoneOptions.systemFeatures = {"com.lge.multiscreen"};
    Start();
    for (int call = 0; call < 3; ++call) EXPECT_TRUE(AndroidNativeInterface::HasLGMultiScreenFeature());
    // The answers alone cannot tell a kept result from a repeated question; the phone's log can.
    EXPECT_EQ(PhoneLines("hasSystemFeature com.lge.multiscreen").size(), 1u);
}

TEST_F(AndroidDeviceTest, WithoutTheFeatureTheAnswerIsKeptToo) {
    Start();
    // A cache that took false to mean "not asked yet" would pass the test above but ask twice
    // here.
    EXPECT_FALSE(AndroidNativeInterface::HasLGMultiScreenFeature());
    EXPECT_FALSE(AndroidNativeInterface::HasLGMultiScreenFeature());
    EXPECT_EQ(PhoneLines("hasSystemFeature").size(), 1u);
}

TEST_F(AndroidDeviceTest, PhoneFactsAndConnectivity) {
    m_PhoneOptions.sdkInt = 30;
    m_PhoneOptions.release = "11";
    Start();
    // The pointer is asserted, not just expected, because the next lines dereference it.
    const auto info = AndroidNativeInterface::GetDeviceInfo();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->SDK, 30);
    EXPECT_EQ(info->RELEASE, "11");
    EXPECT_EQ(info->CODENAME, "REL");
    EXPECT_EQ(AndroidNativeInterface::GetAndroidID(), Phone().Device().AndroidId());
    // The fixed length also rules out that both sides of the comparison above are empty.
    EXPECT_EQ(AndroidNativeInterface::GetAndroidID().size(), 16u);

    // Each fact is read before and after its setting changes, which shows that the answer follows
    // the phone and is not kept from the first call.
    EXPECT_FALSE(AndroidNativeInterface::isTVDevice());
    Phone().Control().SetSystemSetting("ui_mode_type", "4");
    EXPECT_TRUE(AndroidNativeInterface::isTVDevice());
    EXPECT_FALSE(AndroidNativeInterface::isWiredHeadset());
    Phone().Control().SetSystemSetting("wired_headset", "true");
    EXPECT_TRUE(AndroidNativeInterface::isWiredHeadset());

    struct Network {
        const char* wifi;
        const char* data;
        bool internet;
        bool wifiConnected;
    };
    // Either connection counts as internet, but only the first row may report Wi-Fi: mobile data
    // alone gives true and false.
    for (const Network n : {Network{"true", "false", true, true}, Network{"false", "true", true, false},
                            Network{"false", "false", false, false}}) {
        Phone().Control().SetSystemSetting("wifi_enabled", n.wifi);
        Phone().Control().SetSystemSetting("mobile_data", n.data);
        EXPECT_EQ(AndroidNativeInterface::isConnectInternet(), n.internet) << n.wifi << n.data;
        EXPECT_EQ(AndroidNativeInterface::isConnectWifi(), n.wifiConnected) << n.wifi << n.data;
    }
}

TEST_F(AndroidDeviceTest, VibrationsReachTheVibrator) {
    Start();
    // This early cancel must not reach the phone, which is why the list at the end holds a single
    // "cancel".
    AndroidNativeInterface::VibrateCancel();
    EXPECT_TRUE(Phone().Device().Vibrations().empty()) << "no vibrator asked for yet";
    EXPECT_TRUE(AndroidNativeInterface::hasVibrator());
    AndroidNativeInterface::Vibrate(40);
    // Android reads a pattern as alternating pauses and vibrations in milliseconds, and the second
    // argument as the index to repeat from, here the entry 100.
    AndroidNativeInterface::Vibrate({0, 100, 50}, 1);
    AndroidNativeInterface::Vibrate({0, 100}, 5);  // refused by Android: nothing happens, nothing is reported
    AndroidNativeInterface::VibrateCancel();
    EXPECT_EQ(Phone().Device().Vibrations(),
              (std::vector<std::string>{"vibrate 40 ms", "vibrate pattern 0 100 50 repeat 1", "cancel"}));
}

TEST_F(AndroidDeviceTest, ImmersiveModeHidesTheSystemBarsAndAsksAgainOnFocus) {
    Start();
    AndroidNativeInterface::ImmersiveMode();
    ASSERT_TRUE(Phone().Sync());
    EXPECT_EQ(Phone().Activity().SystemUiVisibility(), 0x100 | 0x200 | 0x400 | 0x2 | 0x4 | 0x1000);
    engine::Ref<AndroidNativeInterface> component = engine::Object::FindObjectOfType<AndroidNativeInterface>();
    ASSERT_TRUE(component);
    EXPECT_EQ(component->sceneObject()->name(), "AndroidNativeFunctions");

    // Clearing the flags imitates the system bringing its bars back. Losing the focus must leave
    // them at 0; only regaining it sets them again.
    Phone().Activity().SetSystemUiVisibility(0);
    component->OnApplicationFocus(false);
    ASSERT_TRUE(Phone().Sync());
    EXPECT_EQ(Phone().Activity().SystemUiVisibility(), 0);
    component->OnApplicationFocus(true);
    ASSERT_TRUE(Phone().Sync());
    // The same six flags as above in one number: 0x100, 0x200 and 0x400 make 0x700, 0x2 and 0x4
    // make 6, and 0x1000 completes 0x1706.
    EXPECT_EQ(Phone().Activity().SystemUiVisibility(), 0x1706);
    AndroidNativeInterface::ImmersiveMode();
    EXPECT_EQ(engine::Object::FindObjectsOfType<AndroidNativeInterface>().size(), 1u) << "one component for the run";
}

TEST_F(AndroidDeviceTest, OnAndroidFourThreeImmersiveModeDoesNothing) {
    // Sticky immersive mode came with SDK 19, so 18 is the highest level without it.
    m_PhoneOptions.sdkInt = 18;
    Start();
    AndroidNativeInterface::ImmersiveMode();
    ASSERT_TRUE(Phone().Sync());
    EXPECT_EQ(Phone().Activity().SystemUiVisibility(), 0);
    EXPECT_FALSE(engine::Object::FindObjectOfType<AndroidNativeInterface>());
}

TEST_F(AndroidDeviceTest, OffAndroidQueriesAnswerTheirDefaults) {
    // The phone is still there to be inspected, but the host reports the Linux editor, so the
    // facade must leave the phone alone.
    m_HostOptions.platform = engine::RuntimePlatform::LinuxEditor;
    Start();
    EXPECT_FALSE(AndroidNativeInterface::GetDeviceInfo());
    EXPECT_EQ(AndroidNativeInterface::GetAndroidID(), "");
    EXPECT_EQ(AndroidNativeInterface::GetBatteryLevel(), 0);
    EXPECT_EQ(AndroidNativeInterface::GetTotalVolume(), 0);
    AndroidNativeInterface::SetTotalVolume(3);
    AndroidNativeInterface::Vibrate(20);
    AndroidNativeInterface::ImmersiveMode();
    EXPECT_FALSE(AndroidNativeInterface::isConnectInternet());
    EXPECT_TRUE(Phone().Device().Vibrations().empty());
    // The 3 here is the audio stream, as in setStreamVolume(3, ...) above, not the volume asked
    // for; 8 shows that the request for volume 3 changed nothing.
    EXPECT_EQ(Phone().Device().Volume(3), 8);
    EXPECT_FALSE(engine::Object::FindObjectOfType<AndroidNativeInterface>());
}

TEST_F(AndroidDeviceTest, PausingThePlayerPausesTheActivity) {
    Start();
    AndroidNativeInterface::PauseEnginePlayer();
    EXPECT_TRUE(Phone().Log().Contains("ActivityThread: activity pause"));
}

}  // namespace
}  // namespace dirudu
