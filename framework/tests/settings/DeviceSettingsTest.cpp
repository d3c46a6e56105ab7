/*
 * Runs the glasses, system and closing settings against recording doubles and a test phone, then
 * checks what reached the device, which events came back and what was logged. Requests go in
 * through static settings calls, while the doubles supply the readings and note the writes.
 * Brightness writes and the application close happen after the triggering call has returned, so
 * those tests wait with RunUntil before they assert. Start(false) runs without a phone, where
 * readings fall back to defaults.
 */
#include <gtest/gtest.h>

#include <mutex>

#include "GlassesDoubles.h"
#include "SettingsTestSupport.h"
#include "engine/app/SystemInfo.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/settings/AppExtraSettings.h"
#include "framework/settings/ApplicationCloser.h"
#include "framework/settings/GlassesSettings.h"
#include "framework/settings/SettingsManager.h"
#include "framework/settings/SystemSettings.h"
#include "phone/PhoneControl.h"
#include "phone/app/DeviceState.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/core/ZVNotificationListener.h"
#include "sdk/core/ZVVirtualDisplayer.h"

namespace dirudu {
namespace {

using engine::LogType;

using testing::RecordingGlasses;

class DeviceSettingsTest : public testing::SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        m_Glasses = std::make_shared<RecordingGlasses>();
        // The descriptor is a factory, but this one returns the same object on each call, so the
        // writes the settings make can be read through m_Glasses. The captured copy is a second
        // owner of the double.
        ZVDevice::RegisterDescriptor([glasses = m_Glasses] { return glasses; });
    }
    std::shared_ptr<RecordingGlasses> m_Glasses;
};

TEST_F(DeviceSettingsTest, BrightnessRequestsAreWrittenInTheBackgroundOnlyWhenTheyChange) {
    Start();
    SettingsManager::Instance()->Init();
    EXPECT_EQ(GlassesSettings::Brightness(), 4);
    // Three requests hold two changes, to 3 and then to 5, so two writes are due. The first may
    // run before or after 5 is stored and could carry either value, which is why only the last
    // write is checked.
    GlassesSettings::SetBrightness(3);
    GlassesSettings::SetBrightness(3);
    GlassesSettings::SetBrightness(5);
    ASSERT_TRUE(RunUntil([&] { return m_Glasses->Writes().size() >= 2; }));
    // RunUntil stops as soon as two writes exist. Settling afterwards gives a surplus third one
    // time to show up, so the exact count below means something.
    Settle();
    ASSERT_EQ(m_Glasses->Writes().size(), 2u);
    EXPECT_EQ(m_Glasses->Writes().back(), 5) << "each write takes the latest request";
    EXPECT_EQ(GlassesSettings::Brightness(), 5);
    EXPECT_EQ(GlassesSettings::ForeheadTemperature(), 38);
    EXPECT_EQ(GlassesSettings::LeftLegTemperature(), 35);
}

TEST_F(DeviceSettingsTest, AFirstRequestForZeroIsWritten) {
    Start();
    SettingsManager::Instance()->Init();
    // Zero must count as a change from "nothing requested yet". If that state were itself stored
    // as 0, this request would look like a repeat and be dropped.
    GlassesSettings::SetBrightness(0);
    ASSERT_TRUE(RunUntil([&] { return m_Glasses->Writes().size() == 1; }));
    EXPECT_EQ(m_Glasses->Writes(), std::vector<int>{0});
}

TEST_F(DeviceSettingsTest, AfterTheGlassesSettingsAreGoneRequestsAreOnlyStored) {
    Start();
    SettingsManager::Instance()->Init();
    // The static setter stays callable after its instance is destroyed. It must then neither fail
    // nor write, and Settle leaves time for a stray write before the list is checked.
    engine::Object::DestroyImmediate(GlassesSettings::Instance());
    GlassesSettings::SetBrightness(7);
    Settle();
    EXPECT_TRUE(m_Glasses->Writes().empty());
    // Takes the double away, so the readings no longer come from it. Absence looks different for
    // each: -1 for brightness, where 0 is a valid level, and 0 for temperature.
    ZVDevice::RegisterDescriptor(nullptr);
    EXPECT_EQ(GlassesSettings::Brightness(), -1) << "a device not started has no brightness";
    EXPECT_EQ(GlassesSettings::ForeheadTemperature(), 0);
}

TEST_F(DeviceSettingsTest, BatteryLevelRoundsHalvesToEven) {
    Start(false);
    struct Case {
        float level;
        int expected;
    };
    // 0.125 and 0.375 are exact in binary, so they give true ties: 12.5 goes to 12 and 37.5 to 38.
    // Rounding halves up would give 13 for the first. A level of -1 passes through as -100 without
    // being clamped.
    for (const Case c : {Case{0.87f, 87}, Case{0.125f, 12}, Case{0.375f, 38}, Case{1.0f, 100}, Case{-1.0f, -100}}) {
        engine::SystemInfo::SetBatteryLevel(c.level);
        EXPECT_EQ(SystemSettings::BatteryLevel(), c.expected) << c.level;
    }
}

TEST_F(DeviceSettingsTest, SystemReadingsAndVolumeComeFromThePhone) {
    Start();
    EXPECT_FALSE(SystemSettings::IsAirplaneModeOn());
    EXPECT_EQ(SystemSettings::CellLevel(), 4);
    EXPECT_TRUE(SystemSettings::IsDataEnabled());
    EXPECT_TRUE(SystemSettings::IsWifiEnbled());
    EXPECT_EQ(SystemSettings::GetWifiLevel(5), 4);
    EXPECT_FLOAT_EQ(SystemSettings::BatteryTemperature(), 31.5f);
    // The phone setting is text, and the next read already sees it: this reading is asked afresh,
    // unlike the region, which is kept once known.
    Phone().Control().SetSystemSetting("airplane_mode", "true");
    EXPECT_TRUE(SystemSettings::IsAirplaneModeOn());

    EXPECT_EQ(SystemSettings::GetMaxVolume(SystemSettings::StreamType::STREAM_MUSIC), 15);
    SystemSettings::SetVolume(SystemSettings::StreamType::STREAM_MUSIC, 7);
    EXPECT_EQ(SystemSettings::GetVolume(SystemSettings::StreamType::STREAM_MUSIC), 7);
    EXPECT_TRUE(SettingsManager::Instance()->GetSettings<SystemSettings>()) << "created by the first volume call";
}

TEST_F(DeviceSettingsTest, WithoutAPhoneReadingsAnswerTheirDefaults) {
    Start(false);
    EXPECT_FALSE(SystemSettings::IsWifiEnbled());
    EXPECT_EQ(SystemSettings::GetWifiLevel(5), 0);
    EXPECT_EQ(SystemSettings::GetVolume(SystemSettings::StreamType::STREAM_MUSIC), 0);
    // There is nothing to assert here: without a phone the call just has to return without an
    // error.
    SystemSettings::SetVolume(SystemSettings::StreamType::STREAM_MUSIC, 3);
    EXPECT_EQ(SystemSettings::Region(), "");
}

TEST_F(DeviceSettingsTest, TheHelpersKeyAndKeyboardReportsBecomeEvents) {
    Start();
    std::vector<std::string> events;
    // Called for its effect: creating the settings is what makes them register with the phone's
    // helper, which is fetched on the next line.
    SystemSettings::Instance();
    testing::PhoneSettingsHelper* helper = Android().settings->lastHelper;
    ASSERT_TRUE(helper);
    ASSERT_TRUE(helper->volumeKeys && helper->keyboard) << "the settings listen to their helper";
    SystemSettings::OnVolumeUpKeyEvent().Subscribe([&] { events.push_back("up"); });
    SystemSettings::OnVolumeDownKeyEvent().Subscribe([&] { events.push_back("down"); });
    SystemSettings::OnInputKeyboardShowEvent().Subscribe([&] { events.push_back("show"); });
    SystemSettings::OnInputKeyboardHideEvent().Subscribe([&] { events.push_back("hide"); });
    // Subscribed along with the others to show that the volume keys do not raise it: "change" is
    // missing from the first list and arrives only through OnChange.
    SystemSettings::OnVolumeChange().Subscribe([&] { events.push_back("change"); });

    helper->volumeKeys->OnVolumeUp();
    helper->volumeKeys->OnVolumeDown();
    helper->keyboard->OnInputKeyboardShow();
    helper->keyboard->OnInputKeyboardHide();
    EXPECT_EQ(events, (std::vector<std::string>{"up", "down", "show", "hide"}));

    SystemSettings::Instance()->OnChange();
    EXPECT_EQ(events.back(), "change");
}

TEST_F(DeviceSettingsTest, TheRegionIsTheCountryOfThePhonesFirstLocaleAndIsKept) {
    Start();
    ASSERT_TRUE(Phone().Control().SetLocales({"en-GB", "de-DE"}));
    // Only the first locale counts, so DE plays no part.
    EXPECT_EQ(SystemSettings::Region(), "GB");
    ASSERT_TRUE(Phone().Control().SetLocales({"fr-FR"}));
    EXPECT_EQ(SystemSettings::Region(), "GB") << "kept after the locale changes";
    EXPECT_EQ(Log().CountStartingWith(LogType::Warning, "[SystemSettings] Region: "), 0);
}

TEST_F(DeviceSettingsTest, TheRegionIsAskedWhileUnknown) {
    Start();
    // No locale, or a first locale without a country, leaves the region unknown, so it is asked
    // again on the next read.
    ASSERT_TRUE(Phone().Control().SetLocales({}));
    EXPECT_EQ(SystemSettings::Region(), "");
    ASSERT_TRUE(Phone().Control().SetLocales({"fr", "de-DE"}));
    EXPECT_EQ(SystemSettings::Region(), "");
    // Both empty answers above were not kept, so this read asks again. The country part may be
    // digits, as in the area code 419, so callers cannot count on two letters.
    ASSERT_TRUE(Phone().Control().SetLocales({"es-419"}));
    EXPECT_EQ(SystemSettings::Region(), "419");
}

TEST_F(DeviceSettingsTest, TheDefaultPhoneIsInTheUnitedStates) {
    Start();
    EXPECT_EQ(SystemSettings::Region(), "US");
}

TEST_F(DeviceSettingsTest, StartUpWorkOnTheAndroidSide) {
    Start();
    // Switched off first so that the true seen after Init must come from Init.
    ZVVirtualDisplayer::SetRunInBackground(false);
    int closes = 0;
    ApplicationCloser::Register([&] { ++closes; });
    // The listener sits on the parent and each child stands for one notification, which lets the
    // test tell clearing the children from destroying the parent.
    engine::Ref<engine::SceneObject> sdk = engine::SceneObject::Create("ZVNotifications");
    engine::Ref<ZVNotificationListener> listener = sdk->AddComponent<ZVNotificationListener>();
    engine::Ref<engine::SceneObject> first = engine::SceneObject::Create("Notification 1", sdk->transform());
    engine::Ref<engine::SceneObject> second = engine::SceneObject::Create("Notification 2", sdk->transform());

    SettingsManager::Instance()->Init();
    EXPECT_TRUE(ZVVirtualDisplayer::RunInBackground());
    EXPECT_TRUE(Phone().Device().KeepScreenOn());

    // The two runs bracket the delay: both children must vanish between frame 30 and frame 70. The
    // references are never reassigned; they turn false because the objects they point to are
    // destroyed, while the listener on the parent survives.
    Host().RunFrames(30);
    EXPECT_TRUE(first) << "the notifications are cleared a second later";
    Host().RunFrames(40);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_TRUE(listener);

    Phone().Control().SetLifecycleState("pause");
    Phone().Control().SetLifecycleState("destroy");
    // The registered closing sequence runs some time after the lifecycle report, hence the wait.
    ASSERT_TRUE(RunUntil([&] { return closes == 1; }));
    EXPECT_EQ(Log().Count(LogType::Log, "[LifeCycleProxy] onPause..."), 1);
    EXPECT_EQ(Log().Count(LogType::Log, "[LifeCycleProxy] onDestroy..."), 1);
}

TEST_F(DeviceSettingsTest, WithoutAClosingSequenceTheCloseIsLoggedAndIgnored) {
    Start(false);
    // Nothing is registered in this test, so there is no sequence to run and the call answers
    // false.
    EXPECT_FALSE(ApplicationCloser::CloseApplication());
    EXPECT_EQ(Log().CountStartingWith(LogType::Warning, "[ApplicationCloser] No closing sequence"), 1);
}

TEST(ZVDeviceTest, TheDeviceTypeNeedsAnAvailableDevice) {
    // Overrides only the availability, so the exception below must come from GetDeviceType asking
    // IsAvailable before it answers.
    class Unplugged : public RecordingGlasses {
    public:
        bool IsAvailable() const override { return false; }
    };
    RecordingGlasses glasses;
    EXPECT_EQ(glasses.GetDeviceType(), ZVDeviceType::ZelvoPlover);
    Unplugged unplugged;
    // A try block is used so that the message can be compared as well. FAIL is reached only when
    // nothing was thrown.
    try {
        unplugged.GetDeviceType();
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Device is not available.");
    }
    // Has to be read before the registration below, after which Subsystem returns the device made
    // by the new descriptor.
    ASSERT_NE(ZVDevice::Subsystem(), nullptr) << "the SDK's own, made before any Init";
    EXPECT_FALSE(ZVDevice::Subsystem()->IsAvailable());
    int made = 0;
    ZVDevice::RegisterDescriptor([&made] {
        ++made;
        return std::make_shared<RecordingGlasses>();
    });
    // A factory run on each read would give two different pointers and a count of 2.
    auto device = ZVDevice::Subsystem();
    EXPECT_EQ(ZVDevice::Subsystem(), device);
    EXPECT_EQ(made, 1) << "created on the first read and kept";
    // The descriptor is shared state and refers to the local counter, so it is cleared before that
    // counter goes out of scope.
    ZVDevice::RegisterDescriptor(nullptr);
}

}  // namespace
}  // namespace dirudu
