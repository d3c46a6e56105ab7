#pragma once

#include <ctime>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/SceneObject.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/analytics/DataAnalysisSystem.h"
#include "framework/events/EventCenter.h"
#include "framework/settings/Constant.h"
#include "framework/settings/SettingsManager.h"
#include "framework/settings/SystemSettings.h"
#include "framework/tests/settings/SettingsTestSupport.h"
#include "framework/uikit/SoundEffect.h"
#include "home/shell/statusbar/HomeStatusBarV2.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/core/ZVDeviceSubsystem.h"
#include "sdk/input/ZVInput.h"

namespace dirudu::testing {

// Analytics events by name, in order.
class StatusBarAnalyticsRecorder : public DataAnalysisSystem {
public:
    explicit StatusBarAnalyticsRecorder(std::shared_ptr<std::vector<std::string>> events) : m_Events(std::move(events)) {}
    void LogEvent(const std::string& name) override { m_Events->push_back(name); }
    void LogEvent(const std::string& name, const Bundle*) override { m_Events->push_back(name); }

private:
    std::shared_ptr<std::vector<std::string>> m_Events;
};

// Glasses whose brightness readings are scripted (the last one repeats) and that keep the levels
// written to them, from whichever thread.
class ScriptedBrightnessGlasses : public ZVDeviceSubsystem {
public:
    explicit ScriptedBrightnessGlasses(std::vector<int> readings) : m_Readings(std::move(readings)) {}
    bool IsAvailable() const override { return true; }
    int GetBrightness() const override {
        std::lock_guard lock(m_Lock);
        ++m_Reads;
        const std::size_t at = std::min<std::size_t>(m_Reads - 1, m_Readings.size() - 1);
        return m_Readings[at];
    }
    void SetBrightness(int brightness) override {
        std::lock_guard lock(m_Lock);
        m_Writes.push_back(brightness);
    }
    int ReadTemperature(NativeGlassesTemperaturePosition) const override { return 30; }
    std::vector<int> Writes() const {
        std::lock_guard lock(m_Lock);
        return m_Writes;
    }
    int Reads() const {
        std::lock_guard lock(m_Lock);
        return static_cast<int>(m_Reads);
    }

protected:
    ZVDeviceType ReadDeviceType() const override { return ZVDeviceType::ZelvoPlover; }

private:
    mutable std::mutex m_Lock;
    std::vector<int> m_Readings;
    mutable std::size_t m_Reads = 0;
    std::vector<int> m_Writes;
};

// The calendar day at the time, in UTC, with its weekday filled in.
inline std::tm Day(int year, int month, int day, int hour = 9, int minute = 5) {
    std::tm date{};
    date.tm_year = year - 1900;
    date.tm_mon = month - 1;
    date.tm_mday = day;
    date.tm_hour = hour;
    date.tm_min = minute;
    std::tm copy = date;
    timegm(&copy);
    date.tm_wday = copy.tm_wday;
    return date;
}

// Puts the bar's clock back on the local time after a test set it.
inline void ResetStatusBarClock() {
    HomeStatusBarV2::Clock() = [] {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        return local;
    };
}

// The settings fixture (simulated phone, host) with the bar's services recorded: analytics,
// sound effects and the events on the bus the test names.
class StatusBarFixture : public SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        m_Analytics = std::make_shared<std::vector<std::string>>();
        SoundEffect::Register([this](const std::string& path, float, float, float, bool, std::function<void()>) {
            m_Sounds.push_back(path);
        });
    }
    void TearDown() override {
        SoundEffect::Register(nullptr);
        DataAnalysisManager::Reset();
        ZVInput::Reset();
        SettingsFixture::TearDown();
    }
    void StartWithSettings() {
        Start(true);
        DataAnalysisManager::Install(std::make_unique<StatusBarAnalyticsRecorder>(m_Analytics));
        SettingsManager::Instance()->Init();
    }
    // Records every dispatch of the event with its parameter.
    void Record(const std::string& eventName) {
        EventCenter::Instance()->AddEventListener(eventName, EventCenter::Handler([this](const std::any&, const EventCenter::Args& args) {
                                                      m_Dispatched.push_back({args.eventName, args.param});
                                                  }));
    }
    int Count(const std::string& eventName) const {
        int count = 0;
        for (const auto& [name, param] : m_Dispatched) count += name == eventName ? 1 : 0;
        return count;
    }
    int Analytics(const std::string& name) const {
        int count = 0;
        for (const std::string& event : *m_Analytics) count += event == name ? 1 : 0;
        return count;
    }
    void Frames(int count, float frameTime = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) {
            m_Phone->Sync();
            m_Host->Step(frameTime);
        }
    }

    std::shared_ptr<std::vector<std::string>> m_Analytics;
    std::vector<std::string> m_Sounds;
    std::vector<std::pair<std::string, std::any>> m_Dispatched;
};

// The bar's fixture over glasses at brightness 4, with the volume and brightness events recorded
// once started; the test plays the domain hand's trigger and touch pad.
class BrightnessVolumeFixture : public StatusBarFixture {
protected:
    // The phone's music stream, whose volume the controls set.
    static constexpr int kMusic = 3;
    static constexpr ControllerButton kNone = static_cast<ControllerButton>(0);

    void SetUp() override {
        StatusBarFixture::SetUp();
        m_Glasses = std::make_shared<ScriptedBrightnessGlasses>(std::vector<int>{4});
    }
    void TearDown() override {
        ZVDevice::RegisterDescriptor(nullptr);
        StatusBarFixture::TearDown();
    }
    void StartWithGlasses() {
        ZVDevice::RegisterDescriptor([glasses = m_Glasses] { return glasses; });
        StartWithSettings();
        SystemSettings::Instance();
        Record(Constant::Event_HomeModule_VolumeKeyEvent);
        Record(Constant::Event_HomeModule_BrightnessChangeOnKeyPressed);
        Record(Constant::Event_HomeModule_StatusBar_OnBrightnessAdjusted);
    }
    static void Pad(ControllerButton held, ControllerButton down, ControllerButton up, engine::Vector2 touch) {
        ControllerState& state = ZVInput::States()[ZVInput::GetStateIndex(ZVInput::DomainHand())];
        state.buttonsState = held;
        state.buttonsDown = down;
        state.buttonsUp = up;
        state.touchPos = touch;
    }
    // Trigger down at one touch-pad height, then held at the next, the finger x across.
    void DragAt(float x, float fromY, float toY) {
        Pad(ControllerButton::TRIGGER, ControllerButton::TRIGGER, kNone, {x, fromY});
        Frames(1);
        Pad(ControllerButton::TRIGGER, kNone, kNone, {x, toY});
        Frames(1);
    }
    void ReleaseTrigger() {
        Pad(kNone, kNone, ControllerButton::TRIGGER, {});
        Frames(1);
        Pad(kNone, kNone, kNone, {});
    }
    // A glasses callback raised on a thread of its own, as the library raises it.
    template <class F>
    void FromLibraryThread(F raise) {
        std::thread library(raise);
        library.join();
    }

    std::shared_ptr<ScriptedBrightnessGlasses> m_Glasses;
};

}  // namespace dirudu::testing
