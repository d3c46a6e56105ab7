/*
 * Runs the temperature, battery and keyboard monitors on a manual clock and checks what the user
 * and the application would notice: the dialog shown, the analytics events and the shutdowns sent
 * over the event bus. A test sets the fake sensors or the battery level, then updates a monitor by
 * hand and steps the host so that dialogs can open, count down and close. The indicators are also
 * driven alone, with lists of values. The mediator tests update nothing by hand; the component
 * works from the host's frames. Much of the state is static, so SetUp and TearDown put it in place
 * and back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/SystemInfo.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/ui/Text.h"
#include "foundation/tests/support/LogCapture.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/events/EventCenter.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/Constant.h"
#include "framework/settings/DebugSettings.h"
#include "framework/settings/SharedSettings.h"
#include "framework/settings/SystemSettings.h"
#include "framework/uikit/LocalizedText.h"
#include "home/dialogs/AlertDialog.h"
#include "home/dialogs/AlertDialog_Common.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/DialogTemplates.h"
#include "home/dialogs/MessageDialog.h"
#include "home/dialogs/monitors/GlassesTemperatureIndicator.h"
#include "home/dialogs/monitors/GlassesTemperatureMonitorVAXO.h"
#include "home/dialogs/monitors/Indicators.h"
#include "home/dialogs/monitors/KeyboardMonitor.h"
#include "home/dialogs/monitors/LowBatteryMonitors.h"
#include "home/dialogs/monitors/MonitorMediator.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/core/ZVDeviceSubsystem.h"

namespace dirudu {
namespace {

using engine::Ref;

// Glasses whose two sensors read what the test sets.
class Glasses : public ZVDeviceSubsystem {
public:
    bool IsAvailable() const override { return true; }
    int GetBrightness() const override { return 0; }
    void SetBrightness(int) override {}
    // Any position other than the forehead reads the temple sensor, so a test can heat either one
    // alone.
    int ReadTemperature(NativeGlassesTemperaturePosition position) const override {
        return position == NativeGlassesTemperaturePosition::TEMPERATURE_POSITION_GLASSES_FOREHEAD ? forehead : temple;
    }
    int forehead = 30;
    int temple = 30;

protected:
    ZVDeviceType ReadDeviceType() const override { return ZVDeviceType::ZelvoKestrel; }
};

// The analytics events, by name.
class RecordingAnalytics : public DataAnalysisSystem {
public:
    explicit RecordingAnalytics(std::vector<std::string>& events) : m_Events(events) {}
    void LogEvent(const std::string& name) override { m_Events.push_back(name); }
    // The bundle is dropped: both overloads record only the name, and Count finds an event
    // whichever way it was sent.
    void LogEvent(const std::string& name, const Bundle*) override { m_Events.push_back(name); }

private:
    std::vector<std::string>& m_Events;
};

// One update a second in frames of 0.1 s on the manual clock; the shutdowns the bus carries are
// counted.
class DeviceMonitorsTest : public ::testing::Test {
protected:
    void SetUp() override {
        DialogTemplates::Register();
        DataAnalysisManager::Install(std::make_unique<RecordingAnalytics>(m_Events));
        // The descriptor hands out the fixture's own object, so a temperature set through
        // m_Glasses is what the monitors read next.
        ZVDevice::RegisterDescriptor([glasses = m_Glasses] { return glasses; });
        // Other keys get an empty text, for which the dialogs show the key itself; that is why
        // some tests expect texts such as "dialog_temper_too_high".
        LocalizedText::Register([](const std::string& key) {
            if (key == "dialog_temper_level3") return std::string("Off in {0} s");
            if (key == "dialog_low_battery_fatal_messge") return std::string("Battery {0}");
            // The line break is there to be removed: the battery dialog is expected to show
            // "Chargesoon".
            if (key == "dialog_low_battery_warning_message") return std::string("Charge\nsoon");
            return std::string();
        });
        EventCenter::Instance()->AddEventListener(
            Constant::Event_Shutdown, EventCenter::Handler([this](const std::any&, const EventCenter::Args&) { ++m_Shutdowns; }));
        // The design switch is global, so its value is kept and put back in TearDown.
        m_CommonDesign = AppSettings::UseCommonDesign();
        AppSettings::UseCommonDesign() = true;
        // Well above the battery limits used here, so no battery dialog interferes with the
        // temperature tests.
        engine::SystemInfo::SetBatteryLevel(0.8f);
    }
    void TearDown() override {
        AppSettings::UseCommonDesign() = m_CommonDesign;
        SharedSettings::_Carrier() = "";
        DebugSettings::disableLowBatteryQuit() = false;
        LocalizedText::Register(nullptr);
        ZVDevice::RegisterDescriptor(nullptr);
        DataAnalysisManager::Reset();
    }
    // Frames of 0.05 s.
    void Seconds(float seconds) {
        // Adding 0.5 rounds to whole frames: 2.9 s gives 58 of them.
        for (int i = 0; i < static_cast<int>(seconds * 20.0f + 0.5f); ++i) m_Host.Step(0.05f);
    }
    // One update followed by ten frames of 0.1 s. What a test sees after Tick is therefore the
    // state a full second after the last update, with the dialogs given time to react.
    template <class TMonitor>
    void Tick(TMonitor& monitor, int seconds = 1) {
        for (int i = 0; i < seconds; ++i) {
            monitor.Update();
            for (int frame = 0; frame < 10; ++frame) m_Host.Step(0.1f);
        }
    }
    static Ref<DialogContainer> Dialogs() { return DialogContainer::Instance(); }
    // Empty when no dialog is open and also when the open one is not a T, so asking for a type
    // checks both at once.
    template <class T = BaseDialog>
    static Ref<T> Shown() {
        return Dialogs()->GetCurrentDialog().As<T>();
    }
    static std::string ShownText() {
        Ref<BaseDialog> shown = Shown();
        return shown ? shown->MessageText() : std::string("(none)");
    }
    int Count(const std::string& event) const {
        return static_cast<int>(std::count(m_Events.begin(), m_Events.end(), event));
    }

    // Declared first and so destroyed last, after the log capture and the other members.
    engine::Host m_Host;
    testing::LogCapture m_Log;
    std::vector<std::string> m_Events;
    std::shared_ptr<Glasses> m_Glasses = std::make_shared<Glasses>();
    int m_Shutdowns = 0;
    bool m_CommonDesign = false;
};

TEST_F(DeviceMonitorsTest, HeldAtLevelTwoTheGlassesWarnAtEntryAndEvery300SecondsThenShutDownOnceAfter480) {
    using Monitor = GlassesTemperatureMonitorVAXO;
    Monitor monitor;
    monitor.Init();
    m_Glasses->temple = 60;
    ASSERT_EQ(monitor.GetLevel(), Monitor::GlassesTemperatureLevel::LEVEL_2);

    // The first update at level 2 opens the note at once. The numbers below count updates from
    // this one.
    Tick(monitor);
    Ref<AlertDialog_Common> yellow = Shown<AlertDialog_Common>();
    ASSERT_TRUE(yellow) << "the yellow note at entry";
    EXPECT_EQ(yellow->m_IconPath, Monitor::LEVEL_2_ICON);
    EXPECT_EQ(yellow->Priority(), DialogPriority::PRIORITY_0);
    // Three updates have run and the note is still up; the fourth second takes it away.
    Tick(monitor, 2);
    EXPECT_TRUE(yellow && yellow->IsShown());
    Tick(monitor);
    // The Ref may be empty once its dialog is gone; -1 is then looked up instead of reading an id
    // through it.
    EXPECT_FALSE(Dialogs()->GetDialog(yellow ? yellow->id : -1)) << "closed 3 s after it opened";

    // 4 + 296 makes 300 updates without a second note; update 301, 300 s after the first, brings
    // it.
    Tick(monitor, 296);
    EXPECT_FALSE(Shown());
    Tick(monitor);
    ASSERT_TRUE(Shown<AlertDialog_Common>()) << "again after 300 s";
    EXPECT_EQ(Shown<AlertDialog_Common>()->m_IconPath, Monitor::LEVEL_2_ICON);
    Tick(monitor, 3);
    EXPECT_FALSE(Shown());

    // 301 + 3 + 176 makes 480 updates. Updates 481 to 485 then show 5 down to 1, and update 486
    // sends the shutdown.
    Tick(monitor, 176);
    EXPECT_FALSE(Shown());
    std::vector<std::string> counted;
    for (int i = 0; i < 5; ++i) {
        Tick(monitor);
        counted.push_back(ShownText());
    }
    EXPECT_EQ(counted, (std::vector<std::string>{"Off in 5 s", "Off in 4 s", "Off in 3 s", "Off in 2 s", "Off in 1 s"}));
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Shown()->Label(), Monitor::COUNTDOWN_LABEL);
    EXPECT_EQ(Shown<AlertDialog_Common>()->m_IconPath, Monitor::COUNTDOWN_ICON);
    EXPECT_EQ(m_Shutdowns, 0);
    Tick(monitor);
    EXPECT_EQ(m_Shutdowns, 1) << "on the sixth update";
    // The level is still 2, so only the monitor's own memory of having sent the shutdown keeps the
    // count at one.
    Tick(monitor, 10);
    EXPECT_EQ(m_Shutdowns, 1) << "once, not at every later update";
}

TEST_F(DeviceMonitorsTest, LevelThreeCountsDownAtOnceInTheRedWarningAndCoolingDoesNotStopIt) {
    using Monitor = GlassesTemperatureMonitorVAXO;
    for (bool yellowFirst : {false, true}) {
        SCOPED_TRACE(yellowFirst);
        // A new monitor for each pass, since one that has shut down does not count down again.
        Monitor monitor;
        m_Shutdowns = 0;
        Ref<AlertDialog_Common> yellow;
        if (yellowFirst) {
            // 50 on the forehead opens the yellow note, 55 below starts the countdown. Both passes
            // have to end in the same dialog, with or without the note before it.
            m_Glasses->forehead = 50;
            Tick(monitor);
            yellow = Shown<AlertDialog_Common>();
            ASSERT_TRUE(yellow);
        }
        m_Glasses->forehead = 55;
        Tick(monitor);
        Ref<AlertDialog_Common> countdown = Shown<AlertDialog_Common>();
        ASSERT_TRUE(countdown);
        EXPECT_EQ(countdown->MessageText(), "Off in 5 s");
        EXPECT_EQ(countdown->m_IconPath, Monitor::COUNTDOWN_ICON);
        EXPECT_EQ(countdown->Label(), Monitor::COUNTDOWN_LABEL);
        EXPECT_EQ(countdown->Priority(), DialogPriority::PRIORITY_7);
        if (yellowFirst) {
            EXPECT_NE(countdown, yellow) << "the countdown is not written into the yellow note";
            EXPECT_FALSE(Dialogs()->GetDialog(yellow ? yellow->id : -1)) << "the yellow note gave way";
        }
        m_Glasses->forehead = 30;
        // With the update at 55 this makes five, so the text has gone from 5 to 1. The three that
        // follow hold the sixth, which shuts down, and two more that must not do so again.
        Tick(monitor, 4);
        EXPECT_EQ(ShownText(), "Off in 1 s") << "cooling down changes nothing";
        Tick(monitor, 3);
        EXPECT_EQ(m_Shutdowns, 1);
        // The countdown stays open after the shutdown and has to be closed, or the second pass
        // would start with it on screen.
        Dialogs()->CloseDialog(countdown ? countdown->id : -1);
        Seconds(0.5f);
    }
}

TEST_F(DeviceMonitorsTest, TheBatteryWarningComesOncePerFallThroughTwentyPercent) {
    struct Case {
        std::vector<int> levels;
        int warnings;
    };
    const std::vector<Case> cases = {
        {{15, 15, 15}, 1},                  // at or below 20 at the first update: the last value starts at 100
        {{50, 21, 20, 15, 10}, 1},          // one fall
        {{30, 15, 21, 15, 22, 19}, 3},      // up to 21 and down again warns again
        {{25, 21, 21}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.levels));
        // A new monitor starts from 100 again, so the last level of one case cannot decide the
        // next.
        LowBatteryMonitorCommon monitor;
        m_Events.clear();
        for (int level : c.levels) {
            engine::SystemInfo::SetBatteryLevel(static_cast<float>(level) / 100.0f);
            Tick(monitor);
            // Read and closed, so that only the fall decides.
            if (Ref<BaseDialog> shown = Shown()) {
                EXPECT_TRUE(shown.As<LowBatteryDialog_Common>());
                EXPECT_EQ(shown->MessageText(), "Chargesoon") << "without its line breaks";
                Dialogs()->CloseDialog(shown->id);
                // Gives the closed dialog time to go. A warning that is still open would suppress
                // the next one and spoil the count.
                Seconds(0.5f);
            }
        }
        EXPECT_EQ(Count("vezaruvuzer_low_battery_warning"), c.warnings);
    }
    // An open warning is not doubled.
    LowBatteryMonitorCommon monitor;
    m_Events.clear();
    // The level falls through 20 twice, but the first warning is left open, so only one event is
    // sent.
    for (int level : {15, 30, 15}) {
        engine::SystemInfo::SetBatteryLevel(static_cast<float>(level) / 100.0f);
        Tick(monitor);
    }
    EXPECT_EQ(Count("vezaruvuzer_low_battery_warning"), 1);
}

TEST_F(DeviceMonitorsTest, IndicatorsFireOnEnteringTheirBandAndEvery300UpdatesInIt) {
    struct Case {
        const char* name;
        bool ascend;
        std::vector<float> values;
        std::vector<int> firedAt;  // update numbers, from 1
    };
    std::vector<float> held(400, 0.35f);
    // The value enters the band at update 2 and stays. The second firing, at 301, is the 300th
    // update inside the band, counting the entry; a third would lie beyond the 401 values.
    held.insert(held.begin(), 0.5f);
    std::vector<float> hot(301, 50.0f);
    // 302 values, so the list ends one update after the second firing is due.
    hot.insert(hot.begin(), 44.0f);
    const std::vector<Case> cases = {
        {"phone 44 to 45", true, {44.0f, 45.0f, 46.0f}, {2}},
        {"phone held hot", true, hot, {2, 301}},
        {"phone 100 is outside", true, {44.0f, 100.0f, 120.0f}, {}},
        {"phone above the band and back into it", true, {44.0f, 100.0f, 50.0f}, {}},
        {"battery falls to 0.4", false, {0.5f, 0.4f, 0.39f}, {2}},
        {"battery in the band at the first update", false, {0.38f}, {1}},
        {"battery held low", false, held, {2, 301}},
        {"battery to 0.3 is outside", false, {0.5f, 0.3f}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::size_t at = 0;
        int update = 0;
        std::vector<int> fired;
        // Generic because the two indicators are separate types. The value callback reads through
        // at, so moving that index is what feeds the next value.
        auto run = [&](auto& indicator) {
            indicator.onGetCurrentValue = [&] { return c.values[at]; };
            indicator.onIndicate = [&] { fired.push_back(update); };
            for (at = 0; at < c.values.size(); ++at) {
                // Counted from 1 to match firedAt.
                update = static_cast<int>(at) + 1;
                indicator.OnUpdate();
            }
        };
        if (c.ascend) {
            // The first bound is where the band begins and belongs to it, the second is where it
            // ends and does not: 45 fires, 100 does not. Coming back from above, 100 to 50, is not
            // an entry either.
            AscendIndicator indicator(45.0f, 100.0f);
            run(indicator);
        } else {
            // The same rule downwards: 0.4 fires and 0.3 does not. Bounds and values are the same
            // float literals, so these edge cases compare exactly.
            DescendIndicator indicator(0.4f, 0.3f);
            run(indicator);
        }
        EXPECT_EQ(fired, c.firedAt);
    }
}

TEST_F(DeviceMonitorsTest, TheVdGlassesWarnWhenWarmAgainEvery300sOnlyInTheClassicDesignAndHoldTheHotNote) {
    for (bool commonDesign : {false, true}) {
        SCOPED_TRACE(commonDesign);
        AppSettings::UseCommonDesign() = commonDesign;
        m_Events.clear();
        GlassesTemperatureIndicator indicator;
        int hotBegins = 0, hotEnds = 0;
        indicator.onGlassesHotBegin = [&] { ++hotBegins; };
        indicator.onGlassesHotEnd = [&] { ++hotEnds; };
        auto update = [&] {
            indicator.OnUpdate();
            // Read and closed, so that only the indicator decides.
            if (Ref<BaseDialog> shown = Shown()) {
                EXPECT_EQ(shown->MessageText(), "dialog_temper_getting_higher");
                Dialogs()->CloseDialog(shown->id);
            }
            m_Host.Step(0.5f);
        };
        m_Glasses->forehead = 50;
        update();
        EXPECT_EQ(Count("vezaruvuzer_warm_temperature_pop"), 1) << "warm at entry";
        // At 0.5 s a step these 300 updates cover only 150 s of the clock, so the repeat goes by
        // the number of updates. The common design gets no repeat at all.
        for (int i = 0; i < 300; ++i) update();
        EXPECT_EQ(Count("vezaruvuzer_warm_temperature_pop"), commonDesign ? 1 : 2);
        m_Glasses->forehead = 55;
        // A second update at 55 must not begin the hot state again, which is why one begin and one
        // end are expected.
        update();
        update();
        m_Glasses->forehead = 30;
        update();
        EXPECT_EQ(hotBegins, 1);
        EXPECT_EQ(hotEnds, 1);
        m_Glasses->forehead = 30;
    }
    // The mediator's hot note stays until the glasses cool down; the phone's note is not doubled.
    SharedSettings::_Carrier() = "VD";
    Ref<MonitorMediator> mediator = engine::SceneObject::Create("MonitorsVD")->AddComponent<MonitorMediator>();
    m_Host.Step(0.05f);
    mediator->OnGlassesHotBegin();
    mediator->OnGlassesHotBegin();
    // Twice as long as the phone's note lasts, to show that this one has no time limit of its own.
    Seconds(10.0f);
    ASSERT_TRUE(Shown<MessageDialog>());
    EXPECT_EQ(ShownText(), "dialog_temper_too_high");
    EXPECT_EQ(Count("vezaruvuzer_high_temperature_pop"), 1);
    mediator->OnGlassesHotEnd();
    Seconds(0.5f);
    EXPECT_FALSE(Shown());
    mediator->OnPhoneBatteryTemperatureWarning();
    // The first note is still open, so the second call sends no event and opens nothing.
    mediator->OnPhoneBatteryTemperatureWarning();
    EXPECT_EQ(Count("vezaruvuzer_phone_temperature_pop"), 1);
    EXPECT_EQ(ShownText(), "dialog_message_phone_hot_title\ndialog_message_phone_hot_message");
    Seconds(5.5f);
    EXPECT_FALSE(Shown()) << "gone after its 5 s";
}

TEST_F(DeviceMonitorsTest, AtThirtyPercentTheCountdownShutsDownAndAClosedOneReopens) {
    LowBatteryMonitorVD monitor;
    monitor.Init();
    engine::SystemInfo::SetBatteryLevel(0.3f);
    // With the switch on, two updates at 30 % open nothing, although the level alone would be
    // enough.
    DebugSettings::disableLowBatteryQuit() = true;
    Tick(monitor, 2);
    EXPECT_FALSE(Shown()) << "the debug switch keeps the application";
    DebugSettings::disableLowBatteryQuit() = false;

    Tick(monitor);
    Ref<LowBatteryDialog> fatal = Shown<LowBatteryDialog>();
    ASSERT_TRUE(fatal);
    EXPECT_EQ(fatal->MessageText(), "Battery 5") << "counting down from 5 once it shows";
    // Closing the countdown does not cancel it: while the level stays low the next update opens a
    // new dialog, which sends its own event.
    Dialogs()->CloseDialog(fatal->id);
    Seconds(0.5f);
    EXPECT_FALSE(Shown());
    Tick(monitor);
    ASSERT_TRUE(Shown<LowBatteryDialog>()) << "reopened a second later";
    EXPECT_EQ(Count("vezaruvuzer_low_battery_30_pop"), 2);
    // With the second that reopened it, the dialog has had 5 s by now. The count starts only once
    // it is visible, so the shutdown falls in the two seconds after this.
    Tick(monitor, 4);
    EXPECT_EQ(m_Shutdowns, 0);
    Tick(monitor, 2);
    EXPECT_EQ(m_Shutdowns, 1) << "5 s after it became visible";
    EXPECT_EQ(Count("vezaruvuzer_low_battery_30_pop"), 2) << "not doubled while it is open";
    // Ten updates have run, eight of them with the switch off.
    EXPECT_GE(m_Log.Count(engine::LogType::Log, "[LowBatteryMonitor] low battery 30%"), 8) << "logged every second";
}

TEST_F(DeviceMonitorsTest, TheMediatorRunsItsEditionsMonitorsFromThreeSecondsOnAndLetsGoOfTheKeyboard) {
    engine::SystemInfo::SetBatteryLevel(0.15f);
    // Counted before the mediator exists, so the check after its destruction does not depend on
    // handlers that others have added.
    const std::size_t handlers = SystemSettings::OnInputKeyboardShowEvent().Count();
    Ref<engine::SceneObject> object = engine::SceneObject::Create("Monitors");
    object->AddComponent<MonitorMediator>();
    // 2.9 s and then 3.1 s put the start at three seconds between two checks, with the battery at
    // 15 % from the beginning.
    Seconds(2.9f);
    EXPECT_EQ(Count("vezaruvuzer_low_battery_warning"), 0);
    Seconds(0.2f);
    EXPECT_EQ(Count("vezaruvuzer_low_battery_warning"), 1) << "the common battery warning";
    SystemSettings::OnInputKeyboardShowEvent().Invoke();
    SystemSettings::OnInputKeyboardHideEvent().Invoke();
    EXPECT_EQ(Count(KeyboardMonitor::EVENT_OPEN), 1);
    EXPECT_EQ(Count(KeyboardMonitor::EVENT_CLOSE), 1);

    engine::Object::Destroy(object);
    // Destruction takes effect with the frame, so one is stepped before the handlers are counted.
    m_Host.Step(0.05f);
    EXPECT_EQ(SystemSettings::OnInputKeyboardShowEvent().Count(), handlers);
    // The events are static and outlive the mediator; a handler left behind would be called on a
    // destroyed component.
    SystemSettings::OnInputKeyboardShowEvent().Invoke();
    SystemSettings::OnInputKeyboardHideEvent().Invoke();
    EXPECT_EQ(Count(KeyboardMonitor::EVENT_OPEN), 1) << "a destroyed mediator is not called";

    // The VD edition watches the phone's temperature and warns at 30 % with its countdown.
    SharedSettings::_Carrier() = "VD";
    engine::SystemInfo::SetBatteryLevel(0.3f);
    Ref<engine::SceneObject> vd = engine::SceneObject::Create("MonitorsVD");
    Ref<MonitorMediator> mediator = vd->AddComponent<MonitorMediator>();
    // Past the three seconds' delay, but within the first seconds of the countdown, so one event
    // and no second dialog is expected.
    Seconds(3.1f);
    EXPECT_TRUE(mediator->m_PhoneBatteryTemperatureIndicator);
    EXPECT_FALSE(mediator->m_KeyboardMonitor);
    EXPECT_EQ(Count("vezaruvuzer_low_battery_30_pop"), 1);
    // Destroyed before the fixture takes down the settings and analytics that its monitors use.
    engine::Object::Destroy(vd);
}

}  // namespace
}  // namespace dirudu
