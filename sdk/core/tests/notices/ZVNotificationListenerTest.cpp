/*
 * Follows notifications from their sources to the window on screen. A source triggers a message
 * with a level, the listener queues it and shows at most one per one-second tick, and the window
 * closes by itself or waits for a confirm. The tests feed in battery levels, temperatures,
 * tracking events and errors, then look at the queue, the windows and whether the app quits. The
 * last two go through the session instead of a listener built by the test.
 */
#include "sdk/core/ZVNotificationListener.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/SystemInfo.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "sdk/core/NativeConstants.h"
#include "sdk/core/errors/ZVInternalError.h"
#include "sdk/core/errors/ZVNativeError.h"
#include "sdk/core/notices/LowPowerNotification.h"
#include "sdk/core/notices/NativeErrorNotification.h"
#include "sdk/core/notices/SlamStateNotification.h"
#include "sdk/core/notices/ZVGlassesInitErrorTip.h"
#include "sdk/core/notices/TemperatureLevelNotification.h"
#include "sdk/core/notices/ZVNotificationWindow.h"
#include "sdk/core/tests/support/DeviceFixture.h"

namespace dirudu {
namespace {

using Level = NotificationLevel;

// A listener that binds what the test gives it and notes on which tick each message showed.
class RecordingListener : public ZVNotificationListener {
public:
    std::vector<std::shared_ptr<Notification>> ToBind;
    // Used for every notification in ToBind, so one listener shows a single kind of window.
    std::string WindowTemplate;
    std::vector<std::pair<int, Level>> Shown;
    // Advanced by Ticks and not by the listener, so it stays right only while time is stepped
    // through that helper.
    int Tick = 0;
    // When true, messages are noted but not passed on, so no window opens.
    bool Record = false;

    void RegistNotification() override {
        for (const auto& notification : ToBind) BindNotificationWindow(notification, WindowTemplate);
    }
    void OprateNotificationMsg(const NotificationMsg& msg) override {
        // Noted before it is passed on, so Shown lists the message in both modes.
        Shown.emplace_back(Tick, msg.level);
        if (!Record) ZVNotificationListener::OprateNotificationMsg(msg);
    }
};

// Adds listener helpers to the device fixture. The battery starts at 0.9, well inside the Full
// range, so no low battery message appears until a test lowers it.
class ZVNotificationListenerTest : public testing::DeviceFixture {
protected:
    void SetUp() override {
        DeviceFixture::SetUp();
        ZVNotificationListener::RegisterTemplates();
        engine::SystemInfo::SetBatteryLevel(0.9f);
    }

    engine::Ref<RecordingListener> MakeListener(std::vector<std::shared_ptr<Notification>> notifications = {},
                                                std::string windowTemplate = ZVNotificationListener::LowPowerTemplatePath) {
        engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("Listener");
        // Kept inactive until ToBind and WindowTemplate are filled, because RegistNotification
        // reads both; activating the object earlier could bind an empty list.
        object->SetActive(false);
        engine::Ref<RecordingListener> listener = object->AddComponent<RecordingListener>();
        listener->ToBind = std::move(notifications);
        listener->WindowTemplate = std::move(windowTemplate);
        object->SetActive(true);
        return listener;
    }

    // One tick of the listener: a second in frames of a quarter second.
    void Ticks(const engine::Ref<RecordingListener>& listener, int count) {
        for (int i = 0; i < count; ++i) {
            // Raised before the frames run, so a message shown during the first second is noted as
            // tick 1.
            ++listener->Tick;
            for (int frame = 0; frame < 4; ++frame) Host.Step(0.25f);
        }
    }

    static std::vector<engine::Ref<ZVNotificationWindow>> Windows(const engine::Ref<RecordingListener>& listener) {
        return listener->sceneObject()->GetComponentsInChildren<ZVNotificationWindow>(true);
    }
};

TEST_F(ZVNotificationListenerTest, OneMessageShowsPerTickAndEachLevelHoldsTheNextBack) {
    engine::Ref<RecordingListener> listener = MakeListener();
    listener->Record = true;
    Notification source(listener.Get());
    source.Trigger(Level::High);
    source.Trigger(Level::Middle);
    source.Trigger(Level::Low);
    source.Trigger(Level::High);
    Ticks(listener, 16);
    // The gaps give the hold of each level: High blocks the next message for 5 ticks (1 to 6),
    // Middle for 4 (6 to 10) and Low for 3 (10 to 13). Messages leave in order of arrival, so the
    // second High waits behind Low instead of overtaking it.
    const std::vector<std::pair<int, Level>> expected{
        {1, Level::High}, {6, Level::Middle}, {10, Level::Low}, {13, Level::High}};
    EXPECT_EQ(listener->Shown, expected);
}

TEST_F(ZVNotificationListenerTest, LevelsBelowTheMinimumAndEverythingAfterClearAllAreDropped) {
    engine::Ref<RecordingListener> listener = MakeListener();
    Notification source(listener.Get());
    listener->notifLevel = Level::High;
    source.Trigger(Level::Middle);
    source.Trigger(Level::High);
    // The level is checked when a message is triggered, so the Middle one never enters the queue,
    // and a message at exactly the minimum does.
    EXPECT_EQ(listener->NotificationQueue().size(), 1u);

    // A plain child object is enough here, since ClearAll removes what hangs below the listener.
    engine::Ref<engine::SceneObject> window = engine::SceneObject::Create("Shown", listener->transform());
    listener->ClearAll();
    source.Trigger(Level::High);
    EXPECT_EQ(listener->NotificationQueue().size(), 1u) << "what was queued stays, nothing new comes";
    // The destruction takes effect with the next frame, not inside ClearAll.
    Host.RunFrames(1);
    EXPECT_FALSE(window);
}

TEST_F(ZVNotificationListenerTest, TheBatteryFallingShowsAMiddleWindowThenAHighOneThatStaysAndQuits) {
    auto power = std::make_shared<LowPowerNotification>(nullptr);
    engine::Ref<RecordingListener> listener = MakeListener({power});
    // Listener and notification need each other: the notification is created with null, handed to
    // the listener, and linked back here before the first tick runs.
    power->NotificationListener = listener.Get();
    engine::SystemInfo::SetBatteryLevel(0.5f);
    Ticks(listener, 2);
    EXPECT_TRUE(listener->Shown.empty());

    // 0.35 lies between 0.3 and 0.4, the Middle range. Two ticks have already passed, so the
    // message is noted at tick 3.
    engine::SystemInfo::SetBatteryLevel(0.35f);
    Ticks(listener, 1);
    ASSERT_EQ(Windows(listener).size(), 1u);
    engine::Ref<ZVNotificationWindow> middle = Windows(listener).front();
    EXPECT_EQ(middle->level(), Level::Middle);
    EXPECT_FALSE(middle->m_ConfirmBtn->sceneObject()->activeSelf());
    EXPECT_EQ(middle->m_Title->text(), "Low battery");

    engine::SystemInfo::SetBatteryLevel(0.25f);
    // The High message has to wait out the four ticks of the Middle one, 3 + 4 = 7, so four ticks
    // are just enough to see it.
    Ticks(listener, 4);
    EXPECT_FALSE(middle) << "a Middle window goes after 2.5 s";
    const std::vector<std::pair<int, Level>> expected{{3, Level::Middle}, {7, Level::High}};
    EXPECT_EQ(listener->Shown, expected);
    ASSERT_EQ(Windows(listener).size(), 1u);
    engine::Ref<ZVNotificationWindow> high = Windows(listener).front();
    // A duration of -1 means no time limit: the window is still there ten ticks later, and the app
    // goes on running until the button is pressed.
    EXPECT_EQ(high->duration(), -1.0f);
    Ticks(listener, 10);
    ASSERT_TRUE(high);
    EXPECT_FALSE(Activity().Killed());

    high->m_ConfirmBtn->onClick().Invoke();
    ASSERT_TRUE(RunUntil([&] { return Activity().Killed(); }));
    // One more frame lets the confirmed window disappear after the quit.
    Host.RunFrames(1);
    EXPECT_FALSE(high);
}

TEST_F(ZVNotificationListenerTest, BatteryLevelsMapToStates) {
    using State = LowPowerNotification::PowerState;
    // Each range includes its lower bound: 0.4 is still Full and 0.3 still Middle. The value -1
    // counts as Full although it is below the Low range, so it raises no warning.
    const std::vector<std::pair<float, State>> cases{
        {1.0f, State::Full}, {0.4f, State::Full}, {0.39f, State::Middle}, {0.3f, State::Middle},
        {0.29f, State::Low}, {0.0f, State::Low},  {-1.0f, State::Full}};
    for (const auto& [level, state] : cases) EXPECT_EQ(LowPowerNotification::StateOf(level), state) << level;
}

TEST_F(ZVNotificationListenerTest, TheGlassesWarmingThenHeatingQueueMiddleThenHighAndCoolingNothing) {
    ZVDevice::Init();
    engine::Ref<RecordingListener> listener = MakeListener();
    TemperatureLevelNotification temperature(listener.Get());
    std::vector<std::size_t> queued;
    for (int level : {ZV_TEMPERATURE_LEVEL_WARM, ZV_TEMPERATURE_LEVEL_HOT, ZV_TEMPERATURE_LEVEL_NORMAL}) {
        Sim().SetTemperatureLevel(level);
        // Called directly and without ticks, so nothing is taken from the queue and its size shows
        // what each change added: 1, then 2, and still 2 after cooling down.
        temperature.UpdateState();
        queued.push_back(listener->NotificationQueue().size());
    }
    EXPECT_EQ(queued, (std::vector<std::size_t>{1, 2, 2}));
    EXPECT_EQ(listener->NotificationQueue()[0].level, Level::Middle);
    EXPECT_EQ(listener->NotificationQueue()[1].level, Level::High);
}

TEST_F(ZVNotificationListenerTest, ASecondLossOfTrackingWithoutAReadyBetweenQueuesNothing) {
    engine::Ref<RecordingListener> listener = MakeListener();
    SlamStateNotification tracking(listener.Get());
    ZVHMDPoseTracker::OnHMDLostTracking.Invoke();
    // The repeated loss is logged but not queued; only a ready pose arms the notification again.
    // That is why three log lines stand against two queued messages.
    ZVHMDPoseTracker::OnHMDLostTracking.Invoke();
    EXPECT_EQ(listener->NotificationQueue().size(), 1u);
    ZVHMDPoseTracker::OnHMDPoseReady.Invoke();
    ZVHMDPoseTracker::OnHMDLostTracking.Invoke();
    EXPECT_EQ(listener->NotificationQueue().size(), 2u);
    EXPECT_EQ(Logs.Count(engine::LogType::Log, "[Info][SlamStateNotification] OnHMDLostTracking."), 3);
}

TEST_F(ZVNotificationListenerTest, OnlyTheCameraPermissionAndHandTrackingErrorsShowWithTheirTexts) {
    auto errors = std::make_shared<NativeErrorNotification>(nullptr);
    engine::Ref<RecordingListener> listener = MakeListener({errors}, ZVNotificationListener::NativeErrorTemplatePath);
    errors->NotificationListener = listener.Get();
    struct Case {
        // An exception pointer lets one table hold errors of different types.
        std::exception_ptr error;
        bool shows;
        std::string title;
        std::string content;
    };
    // The permission error shows its own message, while the camera and hand tracking errors show
    // fixed tips and ignore the text they were created with.
    const std::vector<Case> cases{
        {std::make_exception_ptr(ZVRGBCameraDeviceNotFindError(NativeResult::RGBCameraDeviceNotFind, "no camera")), true,
         "RGBCamera is disabled", NativeConstants::RGBCameraDeviceNotFindErrorTip},
        {std::make_exception_ptr(ZVPermissionDenyError("no camera permission")), true, "Permission Deny",
         "no camera permission"},
        {std::make_exception_ptr(ZVUnSupportedHandtrackingCalculationError(
             NativeResult::UnSupportedHandtrackingCalculation, "no hands")),
         true, "Not support hand tracking calculation", NativeConstants::UnSupportedHandtrackingCalculationErrorTip},
        {std::make_exception_ptr(ZVInvalidArgumentError(NativeResult::InvalidArgument, "bad")), false,
         "dirudu.ZVInvalidArgumentError", ""},
    };
    // The window shows the texts of the error last received.
    Manager().OprateInitException(cases.front().error);
    Ticks(listener, 1);
    ASSERT_EQ(Windows(listener).size(), 1u);
    EXPECT_EQ(Windows(listener).front()->m_Title->text(), "RGBCamera is disabled");
    EXPECT_EQ(Logs.Count(engine::LogType::Log, "[Info][ZVNotificationListener] Dispath:dirudu.NativeErrorNotification"), 1);

    for (const Case& c : cases) {
        const std::size_t before = listener->NotificationQueue().size();
        Manager().OprateInitException(c.error);
        // The growth is compared, not the size, because messages from earlier rounds are still
        // queued. The first error was already sent once above and must queue again, so repeats are
        // not suppressed here.
        EXPECT_EQ(listener->NotificationQueue().size() - before, c.shows ? 1u : 0u) << c.title;
        // The title changes even for an error that is not shown, in which case it is the name of
        // the error's type.
        EXPECT_EQ(errors->ErrorTitle(), c.title);
        if (c.shows) {
            EXPECT_EQ(errors->ErrorContent(), c.content);
        }
    }
}

TEST_F(ZVNotificationListenerTest, TheSessionLoadsTheListenerWhichBindsByTheConfiguration) {
    for (bool enabled : {false, true}) {
        engine::Ref<ZVSessionBehaviour> session = MakeSession();
        // Set before any frame of the wait below runs, so the listener finds the setting when it
        // binds its notifications.
        session->SessionConfig->EnableNotification = enabled;
        ASSERT_TRUE(RunUntil([&] { return Manager().NotificationListener() && Manager().NotificationListener()->Notifications().size() > 0; }));
        const auto notifications = Manager().NotificationListener()->Notifications();
        // The error notification is bound in both cases and comes last; the setting decides about
        // the other three.
        EXPECT_EQ(notifications.size(), enabled ? 4u : 1u);
        EXPECT_TRUE(dynamic_cast<NativeErrorNotification*>(notifications.back().get()));
        // The session, the listener and the manager's state are all cleared, because a listener
        // left from the first round would satisfy the wait of the second at once and its count
        // would be checked instead.
        Manager().DestroySession();
        engine::Object::Destroy(Manager().NotificationListener()->sceneObject());
        engine::Object::Destroy(session->sceneObject());
        Host.RunFrames(1);
        Manager().Reset();
    }
}

TEST_F(ZVNotificationListenerTest, AHighErrorShowsTheSessionsTipWhichQuitsFiveSecondsLater) {
    ZVGlassesInitErrorTip::RegisterTemplate();
    MakeSession();
    // The error is raised only after the session has left its uninitialized state.
    ASSERT_TRUE(RunUntil([] { return Manager().sessionState() != SessionState::UnInitialized; }));
    Manager().OprateInitException(std::make_exception_ptr(ZVGlassesNotAvailbleError("not available")));
    engine::Ref<ZVGlassesInitErrorTip> tip = engine::Object::FindObjectOfType<ZVGlassesInitErrorTip>();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->m_Tips->text(), NativeConstants::GlassesNotAvailbleErrorTip);
    // 18 steps make 4.5 seconds, short of the limit, and the next 4 bring it to 5.5. The quit may
    // need some further frames to finish, hence the wait at the end.
    for (int i = 0; i < 18; ++i) Host.Step(0.25f);
    EXPECT_FALSE(Activity().Killed());
    for (int i = 0; i < 4; ++i) Host.Step(0.25f);
    EXPECT_TRUE(RunUntil([&] { return Activity().Killed(); }));
}

}  // namespace
}  // namespace dirudu
