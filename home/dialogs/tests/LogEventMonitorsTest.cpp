/*
 * Checks the analytics records of the log event monitors, first with the monitors driven by hand
 * and then through the runner on the notification view. Their input comes from a scripted
 * controller, from events raised on EventCenter and from frames stepped by the fixture. What they
 * send ends up in one shared list, which the tests read and clear between steps, while the
 * vibration pulses are collected on the controller. A monitor listens from OnAdd until OnRemove,
 * so it has to be added before anything is raised.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "framework/analytics/Bundle.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/analytics/DataAnalysisSystem.h"
#include "framework/events/EventCenter.h"
#include "engine/templates/Templates.h"
#include "framework/settings/Constant.h"
#include "framework/settings/SharedSettings.h"
#include "home/dialogs/NotificationModule.h"
#include "home/dialogs/monitors/ControllerLogEventMonitor.h"
#include "home/dialogs/monitors/GlassesBrightnessLogEventMonitor.h"
#include "home/dialogs/monitors/GlassesTemperatureLogEventMonitor.h"
#include "home/dialogs/monitors/MonitorRunner.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/input/tests/support/InputFixture.h"
#include "sdk/input/tests/support/ScriptedControllerProvider.h"

namespace dirudu {
namespace {

using engine::LogType;
using engine::Ref;

// The events sent, with their values.
class Recorder : public DataAnalysisSystem {
public:
    struct Sent {
        std::string name;
        Bundle bundle;
    };
    using DataAnalysisSystem::LogEvent;
    // A null bundle is stored as an empty one, so an event sent without values looks the same in
    // the list whichever overload it came through. The values are copied because the bundle is
    // only lent by pointer.
    void LogEvent(const std::string& name, const Bundle* bundle) override { Events->push_back({name, bundle ? *bundle : Bundle()}); }
    void LogEvent(const std::string& name) override { Events->push_back({name, Bundle()}); }
    std::shared_ptr<std::vector<Sent>> Events = std::make_shared<std::vector<Sent>>();
};

// A controller that recentres in the frame after it was asked to.
class RecentringController : public testing::ScriptedControllerProvider {
public:
    using ScriptedControllerProvider::ScriptedControllerProvider;
    void Recenter() override { m_Asked = true; }
    // Recenter merely notes the request. This update runs the scripted base first, then sets the
    // recentred flag from the request and clears the request, so one request gives the flag for a
    // single update. Setting the flag after the base call keeps the base from overwriting it.
    void Update() override {
        ScriptedControllerProvider::Update();
        states[0].recentered = m_Asked;
        m_Asked = false;
    }

private:
    bool m_Asked = false;
};

class LogEventMonitorsTest : public testing::InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        MakeInput();
        Frames(1);
        ZVInput::SwitchControllerProvider(ControllerProviderType::Of<RecentringController>());
        // The pointer is borrowed from the provider that ZVInput holds. The cast gives null, and
        // the assertion below fails, if the switch did not produce this type.
        m_Controller = dynamic_cast<RecentringController*>(ZVInput::ControllerProvider().get());
        ASSERT_NE(m_Controller, nullptr);
        m_Controller->Touch[0] = engine::Vector2(0.125f, -0.5f);
        Frames(1);
        auto analytics = std::make_unique<Recorder>();
        m_Events = analytics->Events;
        DataAnalysisManager::Install(std::move(analytics));
    }
    void TearDown() override {
        DataAnalysisManager::Reset();
        InputFixture::TearDown();
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Recorder::Sent& sent : *m_Events) names.push_back(sent.name);
        return names;
    }
    // The pulse lengths asked of the controller since the last call.
    std::vector<float> TakePulses() {
        std::vector<float> seconds;
        for (const auto& pulse : m_Controller->Pulses) seconds.push_back(pulse.seconds);
        m_Controller->Pulses.clear();
        return seconds;
    }
    static void Raise(const std::string& name, const std::any& param = {}) {
        EventCenter::Instance()->DispatchEvent(name, {}, param);
    }

    RecentringController* m_Controller = nullptr;
    std::shared_ptr<std::vector<Recorder::Sent>> m_Events;
};

TEST(ControllerLogEventMonitorText, ThePositionHasFourDecimals) {
    EXPECT_EQ(ControllerLogEventMonitor::PositionText({0.125f, -0.5f}), "(0.1250, -0.5000)");
    EXPECT_EQ(ControllerLogEventMonitor::PositionText({1, 0.33333f}), "(1.0000, 0.3333)");
}

// The laser is recentred when the monitor is added and at the first head pose after a resume, with
// a low pulse and the automatic event; the wearer's own recentre gets a medium pulse and the
// position; the home's events record the position.
TEST_F(LogEventMonitorsTest, TheLaserIsRecentredByItselfAtStartAndAfterAResume) {
    ControllerLogEventMonitor monitor;
    monitor.OnAdd();
    // Adding the monitor asks for a recentre, which the controller reports in a later update,
    // hence two frames before the checks. The pulse length tells the two cases apart: 0.01 s for
    // an automatic recentre and 0.3 s for the wearer's own.
    Frames(2);
    EXPECT_EQ(Names(), std::vector<std::string>{ControllerLogEventMonitor::AUTO_RESET_LASER});
    EXPECT_EQ(m_Events->back().bundle.GetRawData(), nullptr) << "the automatic event has no values";
    EXPECT_EQ(TakePulses(), std::vector<float>{0.01f});
    EXPECT_EQ(Logs->Count(LogType::Log, "[ControllerLogEventMonitor] OnControllerRecentered: isAuto = True"), 1);

    m_Events->clear();
    ZVInput::RecenterController();
    Frames(2);
    ASSERT_EQ(Names(), std::vector<std::string>{ControllerLogEventMonitor::RESET_LASER});
    EXPECT_EQ(m_Events->back().bundle.GetValue<std::string>("position"), "(0.1250, -0.5000)");
    EXPECT_EQ(TakePulses(), std::vector<float>{0.3f});

    m_Events->clear();
    // The end of a pause arms the monitor, but the recentre itself waits for the head pose. The
    // first ready signal uses this up, so the second one causes nothing.
    Raise(ControllerLogEventMonitor::APPLICATION_PAUSE, true);
    Raise(ControllerLogEventMonitor::APPLICATION_PAUSE, false);
    Frames(2);
    EXPECT_TRUE(m_Events->empty()) << "nothing before the head pose is back";
    ZVSessionManager::OnHMDPoseReady.Invoke();
    Frames(2);
    ZVSessionManager::OnHMDPoseReady.Invoke();
    Frames(2);
    EXPECT_EQ(Names(), std::vector<std::string>{ControllerLogEventMonitor::AUTO_RESET_LASER}) << "once per resume";
    EXPECT_EQ(TakePulses(), std::vector<float>{0.01f});

    m_Events->clear();
    Raise(ControllerLogEventMonitor::WIDGET_ALL_COLLECTED);
    Raise(Constant::Event_MagnifierModule_Switch);
    ASSERT_EQ(Names(), (std::vector<std::string>{ControllerLogEventMonitor::COLLECT_CLICK,
                                                 ControllerLogEventMonitor::MAGNIFIER_CLICK}));
    for (const Recorder::Sent& sent : *m_Events) EXPECT_EQ(sent.bundle.GetValue<std::string>("position"), "(0.1250, -0.5000)");

    // Removed, it hears nothing more.
    monitor.OnRemove();
    m_Events->clear();
    // Both ways to a recentre are tried after the removal: the event for the automatic one and the
    // direct call for the wearer's. Neither may leave a record or a pulse.
    Raise(Constant::Event_AutoTriggerResetLaser);
    ZVInput::RecenterController();
    Frames(2);
    EXPECT_TRUE(m_Events->empty());
    EXPECT_EQ(TakePulses(), std::vector<float>{});
}

TEST_F(LogEventMonitorsTest, WithoutAnalyticsTheLaserStillRecentresAndPulses) {
    // Takes the recorder away before the monitor is added. The test still holds a share of the
    // list, so it can check that nothing was written while the pulses went on.
    DataAnalysisManager::Reset();
    ControllerLogEventMonitor monitor;
    monitor.OnAdd();
    Frames(2);
    EXPECT_EQ(TakePulses(), std::vector<float>{0.01f});
    Raise(Constant::Event_AutoTriggerResetLaser);
    Frames(2);
    EXPECT_EQ(TakePulses(), std::vector<float>{0.01f});
    EXPECT_TRUE(m_Events->empty());
}

// Each follow-mode change records the whole seconds spent in the mode before it.
TEST_F(LogEventMonitorsTest, TwoFollowModeChangesWithinASecondGiveTwoEngagements) {
    Ref<SharedSettings> settings = SharedSettings::Instance();
    ASSERT_TRUE(settings);
    ControllerLogEventMonitor monitor;
    monitor.OnAdd();
    Frames(2);
    m_Events->clear();
    // At 1/60 s a frame, 150 frames are 2.5 s and the 20 later ones a third of a second. As
    // durations are whole seconds, the result can depend on where within a second the span begins,
    // so 2 or 3 is accepted first and 0 or 1 after that.
    Frames(150);
    // A change of another setting must add no record, which the count of two below confirms.
    settings->RaisePropertyChanged(SharedSettings::k_Language);
    settings->RaisePropertyChanged(SharedSettings::k_FollowMode);
    Frames(20);
    settings->RaisePropertyChanged(SharedSettings::k_FollowMode);
    ASSERT_EQ(m_Events->size(), 2u);
    const float first = (*m_Events)[0].bundle.GetValue<float>("duration");
    EXPECT_TRUE(first == 2.0f || first == 3.0f) << first;
    const float second = (*m_Events)[1].bundle.GetValue<float>("duration");
    EXPECT_TRUE(second == 0.0f || second == 1.0f) << second;
    for (const Recorder::Sent& sent : *m_Events) {
        EXPECT_EQ(sent.name, ControllerLogEventMonitor::TRACKING_MODE_ENGAGEMENT);
        EXPECT_EQ(sent.bundle.GetValue<std::int32_t>("tracking_mode"), SharedSettings::GetExplainedFollowMode());
    }
    monitor.OnRemove();
}

// The brightness is recorded when added and on each new level; the temperatures when added and
// every 180 ticked seconds.
TEST_F(LogEventMonitorsTest, BrightnessOnChangeOnlyAndTemperaturesEveryThreeMinutes) {
    GlassesBrightnessLogEventMonitor brightness;
    brightness.OnAdd();
    // The starting level is taken from the record made by OnAdd, so the test does not depend on a
    // particular value. Repeating that level adds nothing, level + 2 adds one record and its
    // repeat none, which makes two.
    const int level = (*m_Events)[0].bundle.GetValue<std::int32_t>("brightness_level");
    Raise(Constant::Event_HomeModule_StatusBar_OnBrightnessAdjusted, level);
    Raise(Constant::Event_HomeModule_StatusBar_OnBrightnessAdjusted, level + 2);
    Raise(Constant::Event_HomeModule_StatusBar_OnBrightnessAdjusted, level + 2);
    ASSERT_EQ(m_Events->size(), 2u);
    EXPECT_EQ((*m_Events)[1].name, GlassesBrightnessLogEventMonitor::BRIGHTNESS_RECORD);
    EXPECT_EQ((*m_Events)[1].bundle.GetValue<std::int32_t>("brightness_level"), level + 2);
    EXPECT_TRUE((*m_Events)[1].bundle.Contains<float>("realtime_since_startup"));
    brightness.OnRemove();
    Raise(Constant::Event_HomeModule_StatusBar_OnBrightnessAdjusted, level + 3);
    EXPECT_EQ(m_Events->size(), 2u);

    m_Events->clear();
    GlassesTemperatureLogEventMonitor temperature;
    temperature.OnAdd();
    ASSERT_EQ(m_Events->size(), 1u);
    EXPECT_EQ((*m_Events)[0].name, GlassesTemperatureLogEventMonitor::TEMPERATURE_RECORD);
    // Bundle lookups name a type. This first record holds the time as the int32 0, while the next
    // one is checked for a float under the same key, so code that reads these records has to allow
    // for both.
    EXPECT_EQ((*m_Events)[0].bundle.GetValue<std::int32_t>("realtime_since_startup"), 0);
    const GlassesTemperatureLogEventMonitor::GlassesTemperatures now = GlassesTemperatureLogEventMonitor::Read();
    EXPECT_EQ((*m_Events)[0].bundle.GetValue<std::int32_t>("forehead_glasses_temperature"), now.forehead);
    EXPECT_EQ((*m_Events)[0].bundle.GetValue<std::int32_t>("temple_glasses_temperature"), now.temple);
    // One tick stands for one second. After 179 ticks the first record is still alone, and the
    // 180th adds the second. It takes a further 180 to get the third, so the count starts anew
    // after a record.
    for (int tick = 0; tick < 179; ++tick) temperature.Update(1);
    EXPECT_EQ(m_Events->size(), 1u);
    temperature.Update(1);
    ASSERT_EQ(m_Events->size(), 2u);
    EXPECT_TRUE((*m_Events)[1].bundle.Contains<float>("realtime_since_startup"));
    for (int tick = 0; tick < 180; ++tick) temperature.Update(1);
    EXPECT_EQ(m_Events->size(), 3u);
}

// A monitor that counts what the runner asks of it.
struct CountingMonitor : BaseLogEventMonitor {
    void OnAdd() override { calls->push_back("add"); }
    void OnRemove() override { calls->push_back("remove"); }
    void Update(float deltaTime) override { calls->push_back("update " + std::to_string(static_cast<int>(deltaTime))); }
    void OnAppQuit() override { calls->push_back("quit"); }
    // Shared, so that a test can keep its own hold on the list and read it after the runner has
    // been destroyed.
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
};

// The notification module's view carries the runner, which starts the three monitors, ticks every
// second from the first and lets them go with the view.
TEST_F(LogEventMonitorsTest, TheNotificationViewRunsTheMonitorsEverySecond) {
    NotificationModule::RegisterTemplates();
    Ref<engine::SceneObject> view = engine::Templates::Instantiate(NotificationModule::VIEW_TEMPLATE);
    ASSERT_TRUE(view);
    Ref<MonitorRunner> runner = view->GetComponent<MonitorRunner>();
    ASSERT_TRUE(runner);
    Frames(1);
    ASSERT_EQ(runner->monitors().size(), 3u);
    EXPECT_TRUE(dynamic_cast<ControllerLogEventMonitor*>(runner->monitors()[0].get()));
    EXPECT_TRUE(dynamic_cast<GlassesTemperatureLogEventMonitor*>(runner->monitors()[1].get()));
    EXPECT_TRUE(dynamic_cast<GlassesBrightnessLogEventMonitor*>(runner->monitors()[2].get()));
    auto counting = std::make_shared<CountingMonitor>();
    const auto calls = counting->calls;
    runner->AddMonitor(counting);
    // At 1/60 s a frame, 50 frames are about 0.83 s, short of the first tick. With 20 more the
    // total is 1.17 s and one tick, and the next 120 bring it to 3.17 s and three ticks.
    Frames(50);
    EXPECT_EQ(*calls, std::vector<std::string>{"add"}) << "the first tick comes after a second";
    Frames(20);
    Frames(120);
    EXPECT_EQ(*calls, (std::vector<std::string>{"add", "update 1", "update 1", "update 1"}));
    // Destroying the view makes the runner send quit and then remove, so a monitor has not yet
    // been removed when it is told that the application quits.
    engine::Object::DestroyImmediate(view);
    EXPECT_EQ(*calls, (std::vector<std::string>{"add", "update 1", "update 1", "update 1", "quit", "remove"}));
    const std::size_t events = m_Events->size();
    Raise(Constant::Event_HomeModule_StatusBar_OnBrightnessAdjusted, 99);
    EXPECT_EQ(m_Events->size(), events) << "the monitors went with the runner";
}

}  // namespace
}  // namespace dirudu
