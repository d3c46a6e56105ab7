/*
 * Calls the app's companion Java classes as the app would and compares their answers with the
 * state the phone keeps in C++. The tests cover analytics, settings, accounts, device services,
 * the process and activity calls. Results are seen in several ways: return values, Java
 * exceptions, the phone's log, and recording proxies that stand in for Java listeners. Callbacks
 * arrive on other threads, so a test waits on its proxy before it reads the recorded calls.
 */
#include <nlohmann/json.hpp>

#include "PhoneTestSupport.h"
#include "phone/PhoneControl.h"
#include "phone/app/AccountService.h"
#include "phone/app/ActivityState.h"
#include "phone/app/AnalyticsLog.h"
#include "phone/app/DeviceState.h"
#include "phone/app/FileUtil.h"

namespace phone::test {
namespace {

using CompanionTest = PhoneTest;

// Seven calls follow init but the file holds five lines: init itself, three events and the
// switch-off. The event sent before init and whatever comes after the switch-off leave no line.
TEST_F(CompanionTest, AnalyticsEventsAreWrittenAsJsonLines) {
  JavaClass proxy("ai.zelvo.analytics.AnalyticsProxy");
  proxy.CallStatic("logEvent", "before_init");  // dropped: the proxy has no session yet
  JavaObject instance = proxy.New();
  instance.Call("init", Activity());
  JavaObject bundle = JavaObject::New("android.os.Bundle");
  bundle.Call("putString", "trigger", "launcher");
  bundle.Call("putLong", "time", std::int64_t(1700000000));
  bundle.Call("putInt", "count", 3);
  proxy.CallStatic("logEvent", "vezaruvuzer_application_start", bundle);
  proxy.CallStatic("logEvent", "vezaruvuzer_status_volume", "level", 4);
  proxy.CallStatic("logEvent", "vezaruvuzer_home_view");
  proxy.CallStatic("setAnalyticsCollectionEnabled", false);
  proxy.CallStatic("logEvent", "while_disabled");
  proxy.CallStatic("setUserId", "zv-1");

  auto text = ReadFile(phone().Analytics().File());
  ASSERT_TRUE(text);
  std::vector<nlohmann::json> lines;
  std::istringstream in(*text);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0]["call"], "init");
  EXPECT_EQ(lines[1]["event"], "vezaruvuzer_application_start");
  // This "time" is the one put into the bundle; the one checked in the loop below is the line's
  // own timestamp.
  EXPECT_EQ(lines[1]["params"], (nlohmann::json{{"trigger", "launcher"}, {"time", 1700000000}, {"count", 3}}));
  EXPECT_EQ(lines[2]["params"]["level"], 4);
  // An event logged without a bundle has no "params" key at all, rather than an empty object.
  EXPECT_FALSE(lines[3].contains("params"));
  EXPECT_EQ(lines[4]["call"], "setAnalyticsCollectionEnabled");
  for (const auto& l : lines) EXPECT_TRUE(l["time"].is_number_integer());
  EXPECT_TRUE(phone().Log().Contains("dropped before init"));
}

TEST_F(CompanionTest, SettingsHelperReadsAndSetsThePhone) {
  JavaClass cls("ai.zelvo.android.diruduspaceproxy.SettingsHelper");
  JavaObject helper = cls.New(Activity());
  EXPECT_EQ(helper.Call<std::int32_t>("getMaxVolume", 3), 15);
  // Setting 99 is cut to the stream's maximum of 15, whereas an unknown stream type throws.
  helper.Call("setVolume", 3, 99);
  EXPECT_EQ(helper.Call<std::int32_t>("getVolume", 3), 15);
  EXPECT_THAT(JavaError([&] { helper.Call("setVolume", 42, 1); }), ::testing::HasSubstr("Bad stream type 42"));
  EXPECT_FALSE(cls.CallStatic<bool>("isAirplaneModeOn", Activity()));
  EXPECT_EQ(cls.CallStatic<std::int32_t>("getCellSignalStrength", Activity()), 4);
  EXPECT_TRUE(cls.CallStatic<bool>("getDataEnabled", Activity()));
  EXPECT_TRUE(cls.CallStatic<bool>("isWifiEnabled", Activity()));
  // The second argument is the number of levels. With five, the default signal gives the top level
  // 4, and lowering the signal to -80 brings it down to 1.
  EXPECT_EQ(cls.CallStatic<std::int32_t>("getWifiStrength", Activity(), 5), 4);
  phone().Control().SetSystemSetting("wifi_rssi", "-80");
  EXPECT_EQ(cls.CallStatic<std::int32_t>("getWifiStrength", Activity(), 5), 1);
  EXPECT_FLOAT_EQ(cls.CallStatic<float>("getBatteryTemperature", Activity()), 31.5f);
}

// Walks one account through signed in, signed out and signed in again, asking for the token at
// each stage.
TEST_F(CompanionTest, AccountTokensAndSignIn) {
  JavaObject manager = JavaObject::New("ai.zelvo.dirudu.bridge.AccountManager", Activity());
  manager.Call("initService");
  auto tokens = std::make_shared<RecordingProxy>("ai.zelvo.dirudu.bridge.AccountResultListener");
  manager.Call("getUserToken", tokens);
  ASSERT_TRUE(tokens->WaitFor(1));
  auto answer = tokens->Calls()[0];
  EXPECT_EQ(answer.method, "onSuccess");
  EXPECT_TRUE(answer.onPhoneThread);
  EXPECT_EQ(answer.args[0].AsString(), phone().Account().Token());
  EXPECT_EQ(answer.args[0].AsString().size(), 32u);

  phone().Account().SignOut();
  manager.Call("getUserToken", tokens);
  // WaitFor counts the calls since the proxy was made, so the same listener waits for 1, then 2,
  // then 3.
  ASSERT_TRUE(tokens->WaitFor(2));
  EXPECT_EQ(tokens->Calls()[1].method, "onFailure");
  EXPECT_EQ(tokens->Calls()[1].args[1].AsInt(), 401);

  // The sign-in screen writes the user's rows before it calls back.
  auto login = std::make_shared<RecordingProxy>("ai.zelvo.dirudu.bridge.AccountLoginCallback");
  std::string userIdAtCallback;
  // The query runs inside the callback, so it shows what was stored at that moment. Reading the
  // rows after the wait would not prove that they were written first.
  login->OnCall([&](const std::string&, const JavaArgs&) {
    JavaObject cursor = Resolver().Call<JavaObject>("query", Uri("content://ai.zelvo.dirudu.universal/settings"), nullptr,
                                                    "name = 'userId'", nullptr, nullptr);
    cursor.Call<bool>("moveToNext");
    userIdAtCallback = cursor.Call<std::string>("getString", 2);
  });
  manager.Call("toLogin", login);
  ASSERT_TRUE(login->WaitFor(1));
  EXPECT_EQ(login->Calls()[0].method, "onLoginCallback");
  EXPECT_EQ(userIdAtCallback, "zv-10001");
  manager.Call("getUserToken", tokens);
  ASSERT_TRUE(tokens->WaitFor(3));
  EXPECT_EQ(tokens->Calls()[2].method, "onSuccess");
}

// Goes through several system services in turn; where a call has no result to return, its effect
// is read from the device state or the log.
TEST_F(CompanionTest, DeviceServicesAnswerAndRecord) {
  JavaObject activity = Activity();
  JavaObject vibrator = activity.Call<JavaObject>("getSystemService", "vibrator");
  EXPECT_TRUE(vibrator.Call<bool>("hasVibrator"));
  vibrator.Call("vibrate", std::int64_t(30));
  // The pattern alternates pauses and pulses in milliseconds, starting with a pause, and -1 means
  // that it does not repeat.
  vibrator.Call("vibrate", std::vector<std::int64_t>{0, 100, 50}, -1);
  vibrator.Call("cancel");
  EXPECT_EQ(phone().Device().Vibrations(),
            (std::vector<std::string>{"vibrate 30 ms", "vibrate pattern 0 100 50 repeat -1", "cancel"}));
  EXPECT_TRUE(activity.Call<JavaObject>("getSystemService", "telephony_subscription").IsNull());

  JavaObject display = activity.Call<JavaObject>("getSystemService", "display").Call<JavaObject>("getDisplay", 0);
  JavaObject point = JavaObject::New("android.graphics.Point");
  // Android fills in the Point passed to it instead of returning one, so the size is read from the
  // fields afterwards.
  display.Call("getRealSize", point);
  EXPECT_EQ(point.Get<std::int32_t>("x"), 1080);
  EXPECT_EQ(point.Get<std::int32_t>("y"), 2400);

  JavaClass("ai.zelvo.extension.nevelsleep.NevelSleepTool").CallStatic("keepScreenLongLight", activity, true);
  EXPECT_TRUE(phone().Device().KeepScreenOn());

  JavaObject pm = activity.Call<JavaObject>("getPackageManager");
  JavaObject info = pm.Call<JavaObject>("getPackageInfo", "com.example.music", 0);
  JavaBytes icon = JavaClass("ai.zelvo.dirudu.IconLoadingHelper").CallStatic<JavaBytes>("getIcon", pm, info);
  ASSERT_GT(icon.size(), 8u);
  // A PNG file starts with a non-text byte followed by the letters "PNG", so bytes 1 to 3 are
  // compared.
  EXPECT_EQ(std::string(icon.begin() + 1, icon.begin() + 4), "PNG");
  JavaObject list = pm.Call<JavaObject>("getInstalledPackages", 0);
  // Tied to the phone's set of installed packages: adding or removing one changes this number.
  EXPECT_EQ(list.Call<std::int32_t>("size"), 27);
  EXPECT_EQ(list.Call<JavaObject>("get", 0).Get<std::string>("packageName"), "ai.zelvo.dirudu.space");

  JavaObject sounds = JavaObject::New("ai.zelvo.android.toolkitsproxy.MediaActionHelper", activity);
  // Playing before init is an error in the caller and throws, while an unknown sound id further
  // down is just logged.
  EXPECT_THAT(JavaError([&] { sounds.Call("play", 1, 0.2f); }), ::testing::HasSubstr("before init"));
  sounds.Call("init");
  sounds.Call("play", activity.Call<JavaObject>("getResources").Call<std::int32_t>("getIdentifier", "kaca", "raw",
                                                                                   "ai.zelvo.dirudu.space"),
              0.2f);
  EXPECT_TRUE(phone().Log().Contains("MediaActionHelper: play 0x7f010000 volume 0.2"));
  // The shutter's generated WAV file, 0.18 s long, is what plays.
  EXPECT_TRUE(phone().Log().Contains("MediaActionHelper: played kaca.wav, 180 ms"));
  sounds.Call("play", 0x7f010005, 0.2f);
  EXPECT_TRUE(phone().Log().Contains("MediaActionHelper: play 0x7f010005: no raw resource of that id"));
}

// Finishing the activity and killing the process are separate states, so the first must not set
// the second.
TEST_F(CompanionTest, KillProcessStopsTheApp) {
  JavaClass process("android.os.Process");
  std::int32_t pid = process.CallStatic<std::int32_t>("myPid");
  Activity().Call("finish");
  EXPECT_TRUE(phone().Activity().Finished());
  EXPECT_FALSE(phone().Activity().Killed());
  // A neighbouring pid shows that the call compares the number before acting on it.
  process.CallStatic("killProcess", pid + 1);  // another process: refused
  EXPECT_FALSE(phone().Activity().Killed());
  process.CallStatic("killProcess", pid);
  EXPECT_TRUE(phone().Activity().WaitKilled(std::chrono::seconds(1)));
}

}  // namespace
}  // namespace phone::test

namespace phone::test {
namespace {

TEST_F(CompanionTest, LabelsToastsAndStartedActivities) {
  JavaClass helper("ai.zelvo.android.diruduspaceproxy.PackageHelper");
  EXPECT_EQ(helper.CallStatic<std::string>("getApplicationLabel", Activity(), "ai.zelvo.dirudu.space", "ja"),
            "ディルドゥ スペース");
  // A language without a label gives an empty string, but a package that does not exist throws.
  EXPECT_EQ(helper.CallStatic<std::string>("getApplicationLabel", Activity(), "ai.zelvo.dirudu.space", "fr"), "");
  EXPECT_THAT(JavaError([&] { helper.CallStatic<std::string>("getApplicationLabel", Activity(), "no.such", "en"); }),
              ::testing::EndsWith("NameNotFoundException: no.such"));

  auto runnable = std::make_shared<RecordingProxy>("java.lang.Runnable");
  runnable->OnCall([&](const std::string&, const JavaArgs&) {
    JavaObject toast = JavaClass("android.widget.Toast").CallStatic<JavaObject>("makeText", Activity(), "Saved", 0);
    toast.Call("setGravity", 17, 0, 0);
    toast.Call("show");
  });
  // A toast needs a thread with a looper. The runnable is carried over to the phone's thread,
  // where showing one works; the same makeText call made directly from the test's thread throws.
  Activity().Call("runOnUiThread", runnable);
  ASSERT_TRUE(runnable->WaitFor(1));
  EXPECT_TRUE(runnable->Calls()[0].onPhoneThread);
  EXPECT_TRUE(phone().Log().Contains("Toast: show (short, gravity 17 at 0,0): Saved"));
  EXPECT_THAT(JavaError([&] { JavaClass("android.widget.Toast").CallStatic<JavaObject>("makeText", Activity(), "Off", 0); }),
              ::testing::HasSubstr("Can't toast on a thread that has not called Looper.prepare()"));

  JavaObject intent = JavaObject::New("android.content.Intent", "android.intent.action.VIEW", Uri("dirudu://open?x=1"));
  intent.Call<JavaObject>("putExtra", "launch_mr_zvsdk", "1");
  Activity().Call("startActivity", intent);
  EXPECT_TRUE(phone().Log().Contains("START u0 {act=android.intent.action.VIEW dat=dirudu://open?x=1} (has extras)"));
  // The log line just says that extras exist; the launch record keeps their names and values, so
  // they are checked there.
  auto launches = phone().Control().Launches();
  ASSERT_EQ(launches.size(), 1u);
  EXPECT_EQ(launches[0].data, "dirudu://open?x=1");
  EXPECT_EQ(launches[0].extras, (LaunchExtras{{"launch_mr_zvsdk", "1"}}));
}

}  // namespace
}  // namespace phone::test
