/*
 * Drives the phone through its control, as direct calls, JSON lines or lines appended to a file,
 * and checks what comes out at the other end: Java listeners, device state, the package manager or
 * the engine's input and battery facts. A line that is understood makes Apply return true; one
 * that is not returns false and is logged. Java listeners are called on phone threads, so tests
 * wait for recorded calls before indexing them, while engine input is read after running frames.
 * The engine tests first connect phone and engine with a Feed function, then apply events.
 */
#include <fstream>

#include "PhoneTestSupport.h"
#include "engine/app/SystemInfo.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/tests/ui/UIEventTestSupport.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "phone/ControlFile.h"
#include "phone/PhoneControl.h"
#include "phone/app/DeviceState.h"
#include "phone/app/EngineKeyboard.h"
#include "phone/app/PackageRegistry.h"
#include "phone/app/SystemBattery.h"

namespace phone::test {
namespace {

// Holds the helpers shared by the call tests; the other tests set up their own listeners, since
// each event family has a different Java class to register with.
class ControlTest : public PhoneTest {
 protected:
  // The listener is set by a static method of the receiver class, so there is no receiver object
  // to keep alive.
  std::shared_ptr<RecordingProxy> CallListener() {
    auto listener = std::make_shared<RecordingProxy>("ai.zelvo.android.toolkitsproxy.PhoneCallListener");
    JavaClass("ai.zelvo.android.toolkitsproxy.PhoneCallReceiver").CallStatic("setPhoneCallListener", listener);
    return listener;
  }
  // Names in the order they were recorded, so one comparison checks both which callbacks ran and
  // their sequence.
  std::vector<std::string> Methods(const RecordingProxy& proxy) {
    std::vector<std::string> names;
    for (const auto& c : proxy.Calls()) names.push_back(c.method);
    return names;
  }
};

// The callbacks are derived from changes of state: ringing then idle is a missed call, ringing
// then answered then idle an incoming one, and offhook straight from idle an outgoing one.
TEST_F(ControlTest, CallEventsReachThePhoneCallListener) {
  auto listener = CallListener();
  auto& control = phone().Control();
  // Missed call, answered incoming call (accepted through PhoneCallHelper), outgoing call.
  control.SetCallState("+44 20 7946 0000", CallState::Ringing, 1000);
  // The idle state names no number; the call it ends is the one already in progress.
  control.SetCallState("", CallState::Idle, 2000);
  control.SetCallState("+44 20 7946 0001", CallState::Ringing, 3000);
  JavaObject helper = JavaObject::New("ai.zelvo.android.toolkitsproxy.PhoneCallHelper", Activity());
  // Answering reports nothing by itself, so the seven state changes in this test give six
  // callbacks.
  helper.Call("acceptRingingCall");
  helper.Call("endCall");
  control.SetCallState("+44 20 7946 0002", CallState::Offhook, 5000);
  control.SetCallState("", CallState::Idle, 6000);
  ASSERT_TRUE(listener->WaitFor(6));
  EXPECT_EQ(Methods(*listener), (std::vector<std::string>{"onIncomingCallStart", "onMissCall", "onIncomingCallStart",
                                                          "onIncomingCallEnd", "onOutgoingCallStart", "onOutgoingCallEnd"}));
  auto calls = listener->Calls();
  EXPECT_EQ(calls[0].args[0].AsString(), "+44 20 7946 0000");
  EXPECT_EQ(calls[0].args[1].AsLong(), 1000);
  // A missed call carries the time the ringing began, 1000, and not 2000, when it stopped. The
  // answered call likewise keeps 3000 as its start.
  EXPECT_EQ(calls[1].args[1].AsLong(), 1000);
  EXPECT_EQ(calls[3].args[0].AsString(), "+44 20 7946 0001");
  EXPECT_EQ(calls[3].args[1].AsLong(), 3000);
  // The end callback has the end time at index 2, after the number and the start time.
  EXPECT_EQ(calls[5].args[2].AsLong(), 6000);
  for (const auto& c : calls) EXPECT_TRUE(c.onPhoneThread);

  // A null listener removes it.
  JavaClass("ai.zelvo.android.toolkitsproxy.PhoneCallReceiver").CallStatic("setPhoneCallListener", nullptr);
  control.SetCallState("1", CallState::Ringing, 7000);
  // No further call is expected, so there is nothing to wait for; the sync comes first so that a
  // stray seventh would be counted.
  ASSERT_TRUE(phone().Sync());
  EXPECT_EQ(listener->Calls().size(), 6u);
}

// Sends one line of several event kinds and follows each to its receiver. All listeners are
// registered before the first line, because an event is not repeated for one that comes later.
TEST_F(ControlTest, ControlLinesReachTheirReceivers) {
  auto calls = CallListener();
  auto sms = std::make_shared<RecordingProxy>("ai.zelvo.android.diruduspaceproxy.SmsMessageListener");
  JavaClass("ai.zelvo.android.diruduspaceproxy.SmsMessageReceiver").CallStatic("setSmsMessageListener", sms);
  auto volume = std::make_shared<RecordingProxy>("ai.zelvo.dirudu.VolumeChangeListener");
  auto keyboard = std::make_shared<RecordingProxy>("ai.zelvo.dirudu.service.InputStateListener");
  auto lifecycle = std::make_shared<RecordingProxy>("ai.zelvo.dirudu.LifeCycleListener");
  Activity().Call("setVolumeChangeListener", volume);
  Activity().Call("setInputStateListener", keyboard);
  Activity().Call("registerLifeCycleListener", lifecycle);
  // Starts at a level that no battery has, so the 87 checked at the end can only come from the
  // listener.
  int battery = -1;
  phone().Device().AddBatteryListener([&](int level) { battery = level; });

  auto& control = phone().Control();
  EXPECT_TRUE(control.Apply(R"({"event":"call","number":"555","state":"ringing","time":10})"));
  EXPECT_TRUE(control.Apply(R"({"event":"message","from":"555","body":"hello"})"));
  EXPECT_TRUE(control.Apply(R"({"event":"volume_key","key":"up"})"));
  EXPECT_TRUE(control.Apply(R"({"event":"keyboard","shown":true})"));
  EXPECT_TRUE(control.Apply(R"({"event":"lifecycle","state":"pause"})"));
  EXPECT_TRUE(control.Apply(R"({"event":"battery","level":87})"));
  // A battery line may name the temperature alone; the level stays as the line before set it.
  EXPECT_TRUE(control.Apply(R"({"event":"battery","temperature":45.5})"));
  EXPECT_FLOAT_EQ(phone().Device().BatteryTemperature(), 45.5f);
  EXPECT_TRUE(control.Apply(R"({"event":"system_setting","name":"airplane_mode","value":"true"})"));

  // Each listener is waited for on its own, because indexing its calls before the first has
  // arrived would read past the end.
  ASSERT_TRUE(calls->WaitFor(1));
  ASSERT_TRUE(sms->WaitFor(1));
  ASSERT_TRUE(volume->WaitFor(1));
  ASSERT_TRUE(keyboard->WaitFor(1));
  ASSERT_TRUE(lifecycle->WaitFor(1));
  EXPECT_EQ(calls->Calls()[0].args[1].AsLong(), 10);
  EXPECT_EQ(sms->Calls()[0].method, "onSmsReceive");
  EXPECT_EQ(sms->Calls()[0].args[1].AsString(), "hello");
  EXPECT_EQ(volume->Calls()[0].method, "onVolumeUp");
  EXPECT_EQ(keyboard->Calls()[0].method, "onInputKeyboardShow");
  // The keyboard event also changes the state the activity reports, besides calling the listener.
  EXPECT_TRUE(Activity().Call<bool>("isInputActive"));
  EXPECT_EQ(lifecycle->Calls()[0].method, "onPause");
  EXPECT_EQ(battery, 87);
  // The setting was written as the text "true" and is read here as a boolean.
  EXPECT_TRUE(JavaClass("ai.zelvo.android.diruduspaceproxy.SettingsHelper").CallStatic<bool>("isAirplaneModeOn", Activity()));
}

TEST_F(ControlTest, PackageEventsChangeThePackageManagerAndLast) {
  std::vector<std::string> broadcasts;
  std::mutex mutex;
  // The lock covers a call from another thread. The list is compared right after the two lines are
  // applied, without a wait, so listeners are expected to have run by the time Apply returns.
  phone().Packages().AddListener([&](const std::string& action, const std::string& package) {
    std::lock_guard lock(mutex);
    broadcasts.push_back(action + " " + package);
  });
  auto& control = phone().Control();
  EXPECT_TRUE(control.Apply(
      R"({"event":"package_added","package":{"packageName":"ai.zelvo.dirudu.mainland","label":"Dirudu CN","category":"tools"}})"));
  // Adding takes an object that describes the package, removing just its name. The name must be of
  // an installed package, since removing an unknown one is refused.
  EXPECT_TRUE(control.Apply(R"({"event":"package_removed","package":"com.example.chess"})"));
  EXPECT_EQ(broadcasts, (std::vector<std::string>{"android.intent.action.PACKAGE_ADDED ai.zelvo.dirudu.mainland",
                                                  "android.intent.action.PACKAGE_REMOVED com.example.chess"}));

  // Run before and after the restart with the same expectations. It asks the activity for the
  // package manager anew each time, so the second run does not reuse an object from before the
  // restart.
  auto check = [&] {
    JavaObject pm = Activity().Call<JavaObject>("getPackageManager");
    JavaObject info = pm.Call<JavaObject>("getApplicationInfo", "ai.zelvo.dirudu.mainland", 0);
    EXPECT_EQ(pm.Call<std::string>("getApplicationLabel", info), "Dirudu CN");
    EXPECT_THAT(JavaError([&] { pm.Call<JavaObject>("getApplicationInfo", "com.example.chess", 0); }),
                ::testing::EndsWith("NameNotFoundException: com.example.chess"));
  };
  check();
  Restart();  // installs and removals are kept in the data folder
  check();
}

TEST_F(ControlTest, SettingEventsNotifyTheChangedRow) {
  auto listener = std::make_shared<RecordingProxy>("ai.zelvo.android.toolkitsproxy.ContentObserverListener");
  JavaObject adapter =
      JavaObject::New("ai.zelvo.android.toolkitsproxy.ContentObserverAdapter", JavaObject::New("android.os.Handler"));
  adapter.Call("setContentObserverListener", Activity(), listener);
  // Descendants are asked for because a setting event notifies the URI of the changed row; an
  // observer of the table alone would hear nothing and the wait would fail.
  Resolver().Call("registerContentObserver", Uri("content://ai.zelvo.dirudu.universal/settings"), true, adapter);

  EXPECT_TRUE(phone().Control().Apply(R"({"event":"setting","name":"Language","value":"ja"})"));
  ASSERT_TRUE(listener->WaitFor(1));
  std::string changed = JavaObject(listener->Calls()[0].args[1].AsRef()).Call<std::string>("toString");
  // No selection is needed: the URI from the notification leads to the one changed row.
  JavaObject cursor = Resolver().Call<JavaObject>("query", Uri(changed), nullptr, nullptr, nullptr, nullptr);
  ASSERT_TRUE(cursor.Call<bool>("moveToNext"));
  EXPECT_EQ(cursor.Call<std::string>("getString", cursor.Call<std::int32_t>("getColumnIndex", "name")), "Language");
  EXPECT_EQ(cursor.Call<std::string>("getString", cursor.Call<std::int32_t>("getColumnIndex", "value")), "ja");
}

// Covers the bridges for network, MMS, notifications and display, each of which has its own way of
// registering a listener.
TEST_F(ControlTest, SystemEventLinesReachTheBridgesListeners) {
  const std::string p = "ai.zelvo.android.diruduspaceproxy.";
  auto network = std::make_shared<RecordingProxy>(p + "NetworkStateChangeListener");
  auto mms = std::make_shared<RecordingProxy>(p + "MmsMessageListener");
  auto notifications = std::make_shared<RecordingProxy>(p + "NotificationCallback");
  auto display = std::make_shared<RecordingProxy>(p + "DisplayListener");
  JavaClass(p + "NetworkStateReceiver").CallStatic("setNetworkStateChangeListener", network);
  JavaClass(p + "MmsMessageReceiver").CallStatic("setMmsMessageListener", mms);
  JavaClass(p + "DiruduNotificationListenerService").CallStatic("setCallback", notifications);
  JavaClass(p + "DisplayHelper").CallStatic("registerDisplayListener", Activity(), display);

  auto& control = phone().Control();
  // One network line makes four calls: one for each of three flags, then onStateChange. Here the
  // flags come out as false, true and true, the middle one not being named in the line.
  EXPECT_TRUE(control.Apply(R"({"event":"network","wifiEnabled":false,"mobileConnected":true})"));
  EXPECT_TRUE(control.Apply(R"({"event":"mms","from":"555"})"));
  // Heard only once the service runs.
  EXPECT_TRUE(control.Apply(R"({"event":"notification","package":"com.chat","id":1,"badge":2})"));
  // The line with id 1 was accepted although the service was not running. It is not delivered
  // afterwards either: the first notification recorded below has id 3.
  JavaClass(p + "DiruduNotificationListenerService").CallStatic("startService", Activity());
  EXPECT_TRUE(control.Apply(R"({"event":"notification","package":"com.chat","id":3,"badge":2})"));
  EXPECT_TRUE(control.Apply(R"({"event":"notification_removed","package":"com.chat","id":3})"));
  EXPECT_TRUE(control.Apply(R"({"event":"display","width":2400,"height":1080})"));

  // Four is the whole sequence for the single network line; the two notification calls are the
  // posting and the removal of id 3.
  ASSERT_TRUE(network->WaitFor(4));
  ASSERT_TRUE(mms->WaitFor(1));
  ASSERT_TRUE(notifications->WaitFor(2));
  ASSERT_TRUE(display->WaitFor(1));
  EXPECT_EQ(network->Calls()[0].method, "setWifiEnabled");
  EXPECT_FALSE(network->Calls()[0].args[0].AsBool());
  EXPECT_TRUE(network->Calls()[1].args[0].AsBool()) << "an unnamed flag keeps its default";
  EXPECT_TRUE(network->Calls()[2].args[0].AsBool());
  EXPECT_EQ(network->Calls()[3].method, "onStateChange");
  EXPECT_EQ(mms->Calls()[0].args[0].AsString(), "555");
  EXPECT_EQ(notifications->Calls()[0].method, "onNotificationPosted");
  EXPECT_EQ(notifications->Calls()[0].args[1].AsInt(), 3);
  EXPECT_EQ(notifications->Calls()[1].method, "onNotificationRemoved");
  EXPECT_EQ(display->Calls()[0].method, "onDisplayChanged");
}

TEST_F(ControlTest, MalformedLinesAreLoggedAndSkipped) {
  // The lines fail at different depths: text that is not JSON, JSON that is not an object, a
  // missing or unknown event, then known events with a missing field, an unknown value or a wrong
  // type. Types are not converted, so neither "yes" nor 1 passes for a boolean. A battery line
  // needs a level or a temperature.
  const char* bad[] = {
      "not json",
      R"(["event"])",
      R"({"no":"event"})",
      R"({"event":"teleport"})",
      R"({"event":"call","number":"1","state":"flying"})",
      R"({"event":"battery","level":"full"})",
      R"({"event":"battery","temperature":"hot"})",
      R"({"event":"battery"})",
      R"({"event":"package_removed","package":"com.example.none"})",
      R"({"event":"package_added","package":{"label":"no name"}})",
      R"({"event":"message","from":"1"})",
      R"({"event":"volume_key","key":"sideways"})",
      R"({"event":"network","wifiEnabled":"yes"})",
      R"({"event":"notification","package":"com.chat"})",
      R"({"event":"notification_access","enabled":1})",
      R"({"event":"swivel","state":2})",  // this phone has no swivel screen
  };
  for (const char* line : bad) EXPECT_FALSE(phone().Control().Apply(line)) << line;
  EXPECT_TRUE(phone().Log().Contains("skipped control line"));
}

TEST_F(ControlTest, ControlFileAppliesWholeAppendedLines) {
  // Calls the follower by hand, so each step decides exactly how much of the file has been written
  // when it is read.
  auto file = m_Folder / "control.jsonl";
  ControlFile follower(file, phone().Control());
  // A missing file counts as having no lines and is not an error, so the follower may be created
  // before the file.
  EXPECT_EQ(follower.ApplyNewLines(), 0);  // no file yet
  // The stream closes when the function returns, which puts the text in the file before the
  // follower reads it.
  auto append = [&](const std::string& text) {
    std::ofstream out(file, std::ios::app);
    out << text;
  };
  // Two finished lines and the start of a third. Only the battery line counts, giving 1: the
  // broken line is skipped, and the unfinished one is left until its newline arrives.
  append("{\"event\":\"battery\",\"level\":50}\nbroken line\n{\"event\":\"battery\",");
  EXPECT_EQ(follower.ApplyNewLines(), 1);
  EXPECT_EQ(phone().Device().BatteryLevel(), 50);
  // Completes the started line to a battery event of level 40. Had the first half been consumed
  // earlier, neither half would parse.
  append("\"level\":40}\n");
  EXPECT_EQ(follower.ApplyNewLines(), 1);
  EXPECT_EQ(phone().Device().BatteryLevel(), 40);
}

// The glasses' own text field being edited takes the phone keyboard's text before any web page,
// through the engine's typed text.
TEST_F(ControlTest, ThePhoneKeyboardTypesIntoTheEngineFieldBeingEdited) {
  engine::uitest::OverlayUI ui;
  ui.module->SetInputOverride(engine::SceneObject::Create("Keyboard")->AddComponent<engine::BaseInput>());
  // Connects the phone's typed text to the engine; the fields that are edited later need no
  // connection of their own.
  FeedEngineKeyboard(phone());
  EXPECT_FALSE(phone().Control().TypeWebText("early")) << "no field is edited and no page has the focus";
  const auto box = ui.AddImage("Field", nullptr, {100, 100, 300, 40});
  const auto field = box->sceneObject()->AddComponent<engine::InputField>();
  const auto label = engine::uitest::MakeRect("Text", box->transform(), {300, 40})->sceneObject()->AddComponent<engine::Text>();
  field->SetTextComponent(label);
  std::vector<std::string> ended;
  field->onEndEdit().AddListener([&ended](const std::string& text) { ended.push_back(text); });
  // Selecting and activating is followed by a frame before the focus is checked, as the field does
  // its work while frames run.
  field->Select();
  field->ActivateInputField();
  ui.Frame({1000, 1000});
  ASSERT_TRUE(field->isFocused());
  // The final newline submits the field: the edit ends with the text before it, and the newline is
  // not part of what onEndEdit receives.
  EXPECT_TRUE(phone().Control().Apply(R"({"event":"web_text","text":"dirudu.example\n"})"));
  // Typed text is taken up over frames, so the loop runs until the edit ends, and gives up after
  // 50 frames instead of hanging.
  for (int i = 0; i < 50 && ended.empty(); ++i) ui.Frame({1000, 1000});
  EXPECT_EQ(ended, std::vector<std::string>{"dirudu.example"});
  EXPECT_FALSE(phone().Control().TypeWebText("late")) << "the ended edit lets go of the keyboard";
}

// The engine asks the phone's battery as an app on Android does: the intent's level over its scale.
TEST_F(ControlTest, TheEnginesBatteryFollowsThePhonesBatteryAndItsEvents) {
  engine::Host host;  // a new host resets the engine's facts
  // Has to come after the host is created, because creating one would reset the facts fed here.
  FeedEngineBattery(phone());
  EXPECT_FLOAT_EQ(engine::SystemInfo::batteryLevel(), 0.8f) << "the phone's level at once";
  EXPECT_EQ(engine::SystemInfo::batteryStatus(), engine::BatteryStatus::Discharging);
  using engine::BatteryStatus;
  struct Case {
    const char* line;
    float level;
    BatteryStatus status;
  };
  // The cases build on each other, so their order matters. Level 15 of 100 gives 0.15, and
  // charging leaves that alone. Level 100 while charging is full. A scale of 200 then makes the
  // same level 100 / 200 = 0.5, which is charging again. Without a battery the level is -1 and the
  // status unknown.
  for (const Case& c : {
           Case{R"({"event":"battery","level":15})", 0.15f, BatteryStatus::Discharging},
           Case{R"({"event":"system_setting","name":"battery_charging","value":"true"})", 0.15f, BatteryStatus::Charging},
           Case{R"({"event":"battery","level":100})", 1.0f, BatteryStatus::Full},
           Case{R"({"event":"system_setting","name":"battery_scale","value":"200"})", 0.5f, BatteryStatus::Charging},
           Case{R"({"event":"system_setting","name":"battery_charging","value":"false"})", 0.5f, BatteryStatus::Discharging},
           Case{R"({"event":"system_setting","name":"battery_present","value":"false"})", -1.0f, BatteryStatus::Unknown},
       }) {
    ASSERT_TRUE(phone().Control().Apply(c.line)) << c.line;
    EXPECT_FLOAT_EQ(engine::SystemInfo::batteryLevel(), c.level) << c.line;
    EXPECT_EQ(engine::SystemInfo::batteryStatus(), c.status) << c.line;
  }
}

TEST_F(ControlTest, TheEnginesAccelerationFollowsThePhonesAccelerometer) {
  engine::Host host;
  FeedEngineAcceleration(phone());
  // The engine's acceleration is read after a frame has run, here and after each accepted line
  // below.
  host.RunFrames(1);
  EXPECT_EQ(engine::Input::acceleration(), engine::Vector3(0, 0, -1)) << "at rest the phone reads gravity";
  ASSERT_TRUE(phone().Control().Apply(R"({"event":"accelerometer","g":[3.5,-0.5,2]})"));
  host.RunFrames(1);
  EXPECT_EQ(engine::Input::acceleration(), engine::Vector3(3.5f, -0.5f, 2));
  EXPECT_EQ(phone().Device().Acceleration(), engine::Vector3(3.5f, -0.5f, 2));
  // The reading needs an array of three numbers: a missing, short, mixed or non-array value is
  // refused as a whole.
  for (const char* bad : {R"({"event":"accelerometer"})", R"({"event":"accelerometer","g":[1,2]})",
                          R"({"event":"accelerometer","g":[1,"2",3]})", R"({"event":"accelerometer","g":{"x":1}})"})
    EXPECT_FALSE(phone().Control().Apply(bad)) << bad;
  // 1e300 is a valid JSON number but far beyond the range of a float, where it would turn
  // infinite. The component is held at 64 and the other two pass unchanged.
  ASSERT_TRUE(phone().Control().Apply(R"({"event":"accelerometer","g":[1e300,0,-1]})"));
  host.RunFrames(1);
  EXPECT_EQ(engine::Input::acceleration(), engine::Vector3(64, 0, -1)) << "clamped, not infinite";
}

// Fingers on the phone's screen are the engine's touches, in screen pixels from the bottom left.
TEST_F(ControlTest, FingersOnThePhonesScreenAreTheEnginesTouchesUntilLifted) {
  engine::Host host;
  // Needed to flip y: the phone counts from the top and the engine from the bottom. On a screen
  // 2400 high, a finger at y 1000 would be an engine touch at 1400.
  const int height = phone().Screen().DisplaySize().second;
  ASSERT_TRUE(phone().Control().Apply(R"({"event":"fingers","points":[[300,1200],[780,1000]]})"));
  host.RunFrames(1);
  ASSERT_EQ(engine::Input::touchCount(), 2);
  EXPECT_EQ(engine::Input::GetTouch(0).position, engine::Vector2(300, static_cast<float>(height - 1200)));
  EXPECT_EQ(engine::Input::GetTouch(1).position, engine::Vector2(780, static_cast<float>(height - 1000)));
  EXPECT_EQ(engine::Input::GetTouch(1).phase, engine::TouchPhase::Began);
  // One finger left out is lifted where it was; the other moves.
  phone().Control().TouchScreen({{320, 1200}});
  // Each update gives the full set of fingers, so the one at 780 is lifted by being absent. It
  // still counts as a touch in this frame, with phase Ended and its last position, hence the count
  // of 2.
  host.RunFrames(1);
  ASSERT_EQ(engine::Input::touchCount(), 2);
  EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Moved);
  EXPECT_EQ(engine::Input::GetTouch(1).phase, engine::TouchPhase::Ended);
  EXPECT_EQ(engine::Input::GetTouch(1).position, engine::Vector2(780, static_cast<float>(height - 1000)));
  ASSERT_TRUE(phone().Control().Apply(R"({"event":"fingers","points":[]})"));
  // The first frame still reports the remaining finger as ended; the count reaches 0 in the
  // second.
  host.RunFrames(2);
  EXPECT_EQ(engine::Input::touchCount(), 0);
  // The points must be an array of number pairs. An empty array is valid and lifts all fingers,
  // whereas a missing one is refused.
  for (const char* bad : {R"({"event":"fingers"})", R"({"event":"fingers","points":[[1]]})",
                          R"({"event":"fingers","points":[[1,"2"]]})", R"({"event":"fingers","points":{"x":1}})"})
    EXPECT_FALSE(phone().Control().Apply(bad)) << bad;
}

// Gives the phone a control file through its options, so the phone itself does the polling and no
// follower is called by hand.
class ControlFileOptionTest : public PhoneTest {
 protected:
  void Configure(PhoneOptions& options) override {
    options.controlFile = m_Folder / "events.jsonl";
    // A short interval keeps the test quick, since a line is noticed only at the next poll.
    options.controlPollInterval = std::chrono::milliseconds(5);
  }
};

TEST_F(ControlFileOptionTest, TheRunningPhoneFollowsItsControlFile) {
  auto sms = std::make_shared<RecordingProxy>("ai.zelvo.android.diruduspaceproxy.SmsMessageListener");
  JavaClass("ai.zelvo.android.diruduspaceproxy.SmsMessageReceiver").CallStatic("setSmsMessageListener", sms);
  // The temporary stream closes at the end of the statement, and the newline makes the line
  // complete, which it must be to get applied. The listener is set beforehand, or the phone could
  // deliver the message while nobody listens.
  std::ofstream(m_Folder / "events.jsonl") << R"({"event":"message","from":"9","body":"from file"})" << "\n";
  ASSERT_TRUE(sms->WaitFor(1));
  EXPECT_EQ(sms->Calls()[0].args[1].AsString(), "from file");
}

}  // namespace
}  // namespace phone::test
