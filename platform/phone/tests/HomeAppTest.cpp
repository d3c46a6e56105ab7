/*
 * Drives the phone's app side through the Java classes an app would call: packages, broadcasts,
 * launches, the file log, system settings and services. A test changes the phone on one side, by a
 * Java call or through Control(), and reads the effect on the other, such as a launch record, a
 * broadcast or a service's answer. Broadcasts reach their receivers on the phone's thread, so
 * tests wait for the calls they expect and sync before they claim that no more came. The fixture
 * supplies the filters and recording receivers that the package tests share.
 */
#include <fstream>

#include "PhoneTestSupport.h"
#include "phone/PhoneControl.h"
#include "phone/app/ActivityState.h"
#include "phone/app/AppLog.h"
#include "phone/app/Broadcasts.h"
#include "phone/app/PackageRegistry.h"
#include "phone/app/RunningApps.h"

namespace phone::test {
namespace {

// The same strings fill the filters and the expected texts, so both sides stay in step.
constexpr const char* kAdded = "android.intent.action.PACKAGE_ADDED";
constexpr const char* kRemoved = "android.intent.action.PACKAGE_REMOVED";
constexpr const char* kReplaced = "android.intent.action.PACKAGE_REPLACED";

// Sets the name, the label and the launcher entry and leaves the other fields at their defaults.
// With launcher false the package is installed but can't be started.
PackageRecord Package(const std::string& name, bool launcher = true) {
  PackageRecord record;
  record.packageName = name;
  record.label = "Label of " + name;
  record.launcher = launcher;
  return record;
}

std::vector<std::string> Strings(const JavaObject& list) {
  std::vector<std::string> items;
  for (int i = 0; i < list.Call<std::int32_t>("size"); ++i) items.push_back(list.Call<std::string>("get", i));
  return items;
}

// Helpers that build Java filters and receivers against the test's activity.
class HomeAppTest : public PhoneTest {
 protected:
  // The phone reports this feature as present, while a feature not listed here, such as NFC, is
  // answered with false.
  void Configure(PhoneOptions& options) override { options.systemFeatures = {"com.lge.multiscreen"}; }

  JavaObject PackageManager() { return Activity().Call<JavaObject>("getPackageManager"); }
  // An empty scheme leaves the filter without data schemes. That is a real case and not a
  // shortcut: such a filter matches only intents without data.
  JavaObject Filter(const std::vector<std::string>& actions, const std::string& scheme) {
    JavaObject filter = JavaObject::New("android.content.IntentFilter");
    for (const auto& action : actions) filter.Call("addAction", action);
    if (!scheme.empty()) filter.Call("addDataScheme", scheme);
    return filter;
  }
  // Registers for the three package actions and returns the recorder, which the caller needs both
  // to read the calls and to unregister it.
  std::shared_ptr<RecordingProxy> Receiver(const std::string& scheme) {
    auto receiver = std::make_shared<RecordingProxy>("android.content.BroadcastReceiver");
    Activity().Call<JavaObject>("registerReceiver", receiver, Filter({kAdded, kRemoved, kReplaced}, scheme));
    return receiver;
  }
  // onReceive gets the context first and the intent second, hence index 1. The result looks like
  // "android.intent.action.PACKAGE_ADDED package:com.example.a", so one comparison covers action
  // and data.
  static std::string IntentText(const RecordedCall& call) {
    JavaObject intent(call.args.at(1).AsRef());
    return intent.Call<std::string>("getAction") + " " + intent.Call<std::string>("getDataString");
  }
};

TEST_F(HomeAppTest, ChangedPackagesFollowTheSequenceOfThisBoot) {
  JavaObject pm = PackageManager();
  EXPECT_TRUE(pm.Call<JavaObject>("getChangedPackages", 0).IsNull()) << "nothing changed since the phone started";
  // Each install or removal takes the next sequence number: a is installed as 1, b is installed as
  // 2, and a is removed as 3.
  phone().Control().InstallPackage(Package("com.example.a"));
  phone().Control().InstallPackage(Package("com.example.b"));
  ASSERT_TRUE(phone().Control().RemovePackage("com.example.a"));

  JavaObject all = pm.Call<JavaObject>("getChangedPackages", 0);
  // Null means no change after the given number, so the object is checked before it is used.
  ASSERT_FALSE(all.IsNull());
  EXPECT_EQ(all.Call<std::int32_t>("getSequenceNumber"), 3);
  // A package is listed once, at the place of its latest change. The removal of a is change 3, so
  // a comes after b, which is change 2.
  EXPECT_EQ(Strings(all.Call<JavaObject>("getPackageNames")), (std::vector<std::string>{"com.example.b", "com.example.a"}));
  // Only changes above the given number count: after 2 there is just the removal of a, and after 3
  // there is nothing.
  EXPECT_EQ(Strings(pm.Call<JavaObject>("getChangedPackages", 2).Call<JavaObject>("getPackageNames")),
            std::vector<std::string>{"com.example.a"});
  EXPECT_TRUE(pm.Call<JavaObject>("getChangedPackages", 3).IsNull());

  // A reinstall keeps the first-install time and moves the update time.
  JavaObject first = pm.Call<JavaObject>("getPackageInfo", "com.example.b", 0);
  phone().Control().InstallPackage(Package("com.example.b"));
  JavaObject again = pm.Call<JavaObject>("getPackageInfo", "com.example.b", 0);
  EXPECT_GT(first.Get<std::int64_t>("firstInstallTime"), 0);
  EXPECT_EQ(again.Get<std::int64_t>("firstInstallTime"), first.Get<std::int64_t>("firstInstallTime"));
  // Equal times are allowed, since both installs may fall within the same clock tick.
  EXPECT_GE(again.Get<std::int64_t>("lastUpdateTime"), first.Get<std::int64_t>("lastUpdateTime"));
  // Reinstalling a present package is a change too, the fourth one.
  EXPECT_EQ(pm.Call<JavaObject>("getChangedPackages", 3).Call<std::int32_t>("getSequenceNumber"), 4);
}

TEST_F(HomeAppTest, PackageRecordsCarryFlagsLauncherEntriesAndTheExtensionsAnswers) {
  JavaObject pm = PackageManager();
  struct Case {
    const char* package;
    std::int32_t flags;
  };
  // The whole flag word is compared, so a bit too many fails like a missing one. The two packages
  // differ only in the system flag.
  for (const Case c : {Case{"com.android.settings", kFlagSystem | kFlagHasCode | kFlagInstalled},
                       Case{"com.example.notes", kFlagHasCode | kFlagInstalled}}) {
    JavaObject info = pm.Call<JavaObject>("getPackageInfo", c.package, 0).Get<JavaObject>("applicationInfo");
    EXPECT_EQ(info.Get<std::int32_t>("flags"), c.flags) << c.package;
    EXPECT_EQ(info.Get<std::int32_t>("privateFlags"), 0) << c.package;
  }
  // Installed without a launcher entry, so it shows that a known package can lack a launch intent
  // just as an unknown one does.
  phone().Control().InstallPackage(Package("com.example.service", false));
  JavaObject launch = pm.Call<JavaObject>("getLaunchIntentForPackage", "com.example.notes");
  ASSERT_FALSE(launch.IsNull());
  EXPECT_EQ(launch.Call<std::string>("getAction"), "android.intent.action.MAIN");
  EXPECT_TRUE(pm.Call<JavaObject>("getLaunchIntentForPackage", "com.example.service").IsNull());
  EXPECT_TRUE(pm.Call<JavaObject>("getLaunchIntentForPackage", "no.such").IsNull());
  EXPECT_TRUE(pm.Call<bool>("hasSystemFeature", "com.lge.multiscreen"));
  EXPECT_FALSE(pm.Call<bool>("hasSystemFeature", "android.hardware.nfc"));

  JavaClass extension("ai.zelvo.dirudu.space.PackageManagerExtension");
  // Counts the packages at this point, after the install above, so a change to the phone's preset
  // packages changes this number.
  EXPECT_EQ(extension.CallStatic<JavaObject>("getInstalledPackages", Activity()).Call<std::int32_t>("size"), 28);
  EXPECT_TRUE(extension.CallStatic<bool>("useZvSdk", Activity(), "com.example.mrgallery"));
  EXPECT_FALSE(extension.CallStatic<bool>("useZvSdk", Activity(), "com.example.notes"));
  EXPECT_EQ(extension.CallStatic<std::string>("deviceSupport", Activity(), "com.example.mrgallery"), "Kestrel|Plover");
  // A package that declares no device support gives an empty string, whereas a package that isn't
  // installed throws, as the last check shows.
  EXPECT_EQ(extension.CallStatic<std::string>("deviceSupport", Activity(), "com.example.notes"), "");
  // Only the end is compared, which leaves the qualified name before the exception class open.
  EXPECT_THAT(JavaError([&] { extension.CallStatic<bool>("useZvSdk", Activity(), "no.such"); }),
              ::testing::EndsWith("NameNotFoundException: no.such"));
}

TEST_F(HomeAppTest, PackageBroadcastsReachReceiversWhoseFilterMatchesOnTheMainThread) {
  // The two receivers listen for the same actions and differ only in the data scheme, so a
  // difference in what they receive comes from the scheme.
  auto withScheme = Receiver("package");
  auto withoutScheme = Receiver("");
  phone().Control().InstallPackage(Package("com.example.a"));
  // A second install of the same package is announced as replaced and not as added, so the three
  // steps give exactly three broadcasts.
  phone().Control().InstallPackage(Package("com.example.a"));
  ASSERT_TRUE(phone().Control().RemovePackage("com.example.a"));
  ASSERT_TRUE(withScheme->WaitFor(3));
  // Waiting ends at the third call; the sync lets a surplus one, or one for the other receiver,
  // arrive before the counts are checked.
  ASSERT_TRUE(phone().Sync());
  auto calls = withScheme->Calls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(IntentText(calls[0]), std::string(kAdded) + " package:com.example.a");
  EXPECT_EQ(IntentText(calls[1]), std::string(kReplaced) + " package:com.example.a");
  EXPECT_EQ(IntentText(calls[2]), std::string(kRemoved) + " package:com.example.a");
  for (const auto& call : calls) EXPECT_TRUE(call.onPhoneThread);
  EXPECT_TRUE(withoutScheme->Calls().empty()) << "a filter without data schemes takes no broadcast with data";

  Activity().Call("unregisterReceiver", withScheme);
  // A second unregister throws, which shows that the first one really dropped the receiver.
  EXPECT_THAT(JavaError([&] { Activity().Call("unregisterReceiver", withScheme); }),
              ::testing::HasSubstr("Receiver not registered"));
  // Would be a fourth call if the receiver were still registered.
  phone().Control().InstallPackage(Package("com.example.b"));
  ASSERT_TRUE(phone().Sync());
  EXPECT_EQ(withScheme->Calls().size(), 3u);
}

TEST_F(HomeAppTest, TheIntentReceiverHandsEachBroadcastToEveryCallbackOnce) {
  // The callbacks are set on the class, not on the receiver object, so this one registered
  // receiver serves them all.
  JavaClass receiverClass("ai.zelvo.dirudu.IntentReceiver");
  JavaObject receiver = receiverClass.New();
  Activity().Call<JavaObject>("registerReceiver", receiver, Filter({kAdded, kRemoved}, "package"));
  auto first = std::make_shared<RecordingProxy>("ai.zelvo.dirudu.IntentReceiver$IntentCallback");
  auto second = std::make_shared<RecordingProxy>("ai.zelvo.dirudu.IntentReceiver$IntentCallback");
  // A further callback is added beside the earlier one, and setting the same one again adds
  // nothing. First is set twice and must still be called only once.
  receiverClass.CallStatic("SetIntentCallback", first);
  receiverClass.CallStatic("SetIntentCallback", second);
  receiverClass.CallStatic("SetIntentCallback", first);
  phone().Control().InstallPackage(Package("com.example.a"));
  // The wait covers the second callback only; the sync after it makes sure the first has been
  // served as well.
  ASSERT_TRUE(second->WaitFor(1));
  ASSERT_TRUE(phone().Sync());
  for (const auto& callback : {first, second}) {
    auto calls = callback->Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "OnIntent");
    // The callback gets the action and the data as plain strings instead of the intent.
    EXPECT_EQ(calls[0].args[0].AsString(), kAdded);
    EXPECT_EQ(calls[0].args[1].AsString(), "package:com.example.a");
  }
  receiverClass.CallStatic("SetIntentCallback", nullptr);
  // The filter includes the removed action, so this broadcast would reach the callbacks if they
  // were still set.
  ASSERT_TRUE(phone().Control().RemovePackage("com.example.a"));
  ASSERT_TRUE(phone().Sync());
  EXPECT_EQ(first->Calls().size(), 1u) << "a null callback clears them";
}

TEST_F(HomeAppTest, TheApplicationManagerStartsAppsWithStringExtras) {
  JavaObject manager = JavaObject::New("ai.zelvo.dirudu.ApplicationManager", Activity());
  JavaObject map = JavaObject::New("java.util.HashMap");
  // Null because the key was new; put returns the value it replaced.
  EXPECT_TRUE(map.Call<JavaObject>("put", "token", "s3cr3t").IsNull());
  // A null value is kept as an extra of its own. It appears as nullopt in the launch record and as
  // "null" on the screen, and the key isn't dropped.
  map.Call<JavaObject>("put", "empty", nullptr);
  manager.Call("StartAppWithArgs", "com.example.notes", 0, map);

  auto launches = phone().Control().Launches();
  ASSERT_EQ(launches.size(), 1u);
  EXPECT_EQ(launches[0].packageName, "com.example.notes");
  // The extras come out ordered by key, so "empty" stands before "token" although it was put in
  // later.
  EXPECT_EQ(launches[0].extras, (LaunchExtras{{"empty", std::nullopt}, {"token", "s3cr3t"}}));
  EXPECT_EQ(phone().Apps().Screen(0), (std::vector<std::string>{"Notes", "empty = null", "token = s3cr3t"}));
  EXPECT_TRUE(phone().Log().Contains("START u0 {pkg=com.example.notes display=0} extras [empty,token]"));
  EXPECT_FALSE(phone().Log().Contains("s3cr3t")) << "the log names keys only";

  // Present but without a launcher entry, it fails with the same error as a package that doesn't
  // exist.
  phone().Control().InstallPackage(Package("com.example.service", false));
  struct Case {
    const char* package;
    int display;
    const char* error;
  };
  // The last case names an installed, startable app, so its error can come only from the display.
  for (const Case c : {Case{"no.such", 0, "ActivityNotFoundException"}, Case{"com.example.service", 0, "ActivityNotFoundException"},
                       Case{"com.example.chess", 3, "IllegalArgumentException: Display 3 does not exist"}})
    EXPECT_THAT(JavaError([&] { manager.Call("StartAppWithArgs", c.package, c.display, map); }), ::testing::HasSubstr(c.error))
        << c.package;

  // A launch intent started by the activity runs the app too; the manager fronts and the activity manager
  // kills only background apps.
  Activity().Call("startActivity", PackageManager().Call<JavaObject>("getLaunchIntentForPackage", "com.example.chess"));
  EXPECT_EQ(phone().Apps().Foreground(0)->packageName, "com.example.chess");
  manager.Call("BringAppToForeground", "com.example.notes");
  EXPECT_EQ(phone().Apps().Foreground(0)->packageName, "com.example.notes");
  JavaObject activityManager = Activity().Call<JavaObject>("getSystemService", "activity");
  // Notes is in front at this point, so this call leaves it running, while chess is in the
  // background and stops. The order of the calls before it decides which app survives.
  activityManager.Call("killBackgroundProcesses", "com.example.notes");
  activityManager.Call("killBackgroundProcesses", "com.example.chess");
  EXPECT_EQ(phone().Apps().Running(), std::vector<std::string>{"com.example.notes"});
}

TEST_F(HomeAppTest, TheCompanionStartAndTheQuitBroadcastsAreRecordedForTheControlApi) {
  JavaObject manager = JavaObject::New("ai.zelvo.dirudu.ApplicationManager", Activity());
  // An empty map starts the app without extras.
  manager.Call("StartAppWithArgs", "ai.zelvo.dirudu", 0, JavaObject::New("java.util.HashMap"));
  auto launches = phone().Control().Launches();
  ASSERT_EQ(launches.size(), 1u) << "the companion application is there without a package entry";
  EXPECT_EQ(launches[0].packageName, "ai.zelvo.dirudu");
  EXPECT_EQ(launches[0].display, 0);
  EXPECT_EQ(phone().Apps().Foreground(0)->packageName, "ai.zelvo.dirudu");

  // Nothing in this test registers a receiver for these actions, so the record shows that a
  // broadcast is kept when it is sent and not only when it is received.
  for (const char* action : {"ai.zelvo.dirudu.space.CLICK_QUIT", "other.action"}) {
    JavaObject intent = JavaObject::New("android.content.Intent");
    intent.Call<JavaObject>("setAction", action);
    Activity().Call("sendBroadcast", intent);
  }
  EXPECT_EQ(phone().Control().SentBroadcasts(),
            (std::vector<std::string>{"ai.zelvo.dirudu.space.CLICK_QUIT", "other.action"}));

  // This intent has an action but no package. It is still written to the launch list, with an
  // empty package name.
  JavaObject intent = JavaObject::New("android.content.Intent");
  intent.Call<JavaObject>("setAction", "ai.zelvo.dirudu.display_switch_2d");
  Activity().Call("startActivity", intent);
  // The list was copied earlier and doesn't grow by itself, so it is read again.
  launches = phone().Control().Launches();
  ASSERT_EQ(launches.size(), 2u);
  EXPECT_EQ(launches[1].action, "ai.zelvo.dirudu.display_switch_2d");
  EXPECT_TRUE(launches[1].packageName.empty()) << "an intent without a package starts nothing";
}

TEST_F(HomeAppTest, UninstallRemovesThePackageOnlyWhenTheUserConfirms) {
  // Registered before the first attempt, so a removal broadcast sent after the refusal would be
  // recorded too.
  auto receiver = Receiver("package");
  JavaObject manager = JavaObject::New("ai.zelvo.dirudu.ApplicationManager", Activity());
  // Chess must be running, or the later check that a removed app stops would prove nothing.
  manager.Call("StartAppWithArgs", "com.example.chess", 0, JavaObject::New("java.util.HashMap"));
  // The refusal is set through a JSON control event and the consent below through the direct call,
  // so both ways of answering are covered.
  ASSERT_TRUE(phone().Control().Apply(R"({"event":"uninstall_answer","confirm":false})"));
  manager.Call("uninstallPackage2", "com.example.chess");
  // Checking that the package is still there makes sense only once pending work is done; a late
  // removal would otherwise go unseen.
  ASSERT_TRUE(phone().Sync());
  EXPECT_TRUE(phone().Packages().Find("com.example.chess"));

  phone().Control().SetUninstallAnswer(true);
  manager.Call("uninstallPackage2", "com.example.chess");
  ASSERT_TRUE(receiver->WaitFor(1));
  EXPECT_FALSE(phone().Packages().Find("com.example.chess"));
  // The first recorded call is the removal after the consent, so the refused attempt sent none.
  EXPECT_EQ(IntentText(receiver->Calls()[0]), std::string(kRemoved) + " package:com.example.chess");
  EXPECT_TRUE(phone().Apps().Running().empty()) << "a removed app stops";
}

TEST_F(HomeAppTest, TheFileLogIsBufferedUntilItIsFlushed) {
  JavaClass log("ai.zelvo.log.Log");
  // Logged before init, so it must not turn up in the file.
  log.CallStatic("i", "Dirudu", "before init");
  log.CallStatic("init", Activity());
  log.CallStatic("i", "Dirudu", "one");
  log.CallStatic("w", "Dirudu", "two");
  // The line break is kept, and the second line follows without a header of its own.
  log.CallStatic("e", "Dirudu", "three\nat Frame()");
  const auto file = phone().FileLog().File();
  EXPECT_FALSE(std::filesystem::exists(file)) << "nothing is written before the flush";
  // The file is read right after this call, so the flush must have finished writing when it
  // returns.
  log.CallStatic("appenderFlush", true);
  std::ifstream in(file);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text.find("before init"), std::string::npos);
  // The match starts at the bracket before the level letter and leaves out whatever stands earlier
  // in the line.
  EXPECT_THAT(text, ::testing::HasSubstr("][I][Dirudu] one\n"));
  EXPECT_THAT(text, ::testing::HasSubstr("][W][Dirudu] two\n"));
  EXPECT_THAT(text, ::testing::HasSubstr("][E][Dirudu] three\nat Frame()\n"));

  // A full buffer is written out without a flush.
  while (phone().FileLog().BufferedBytes() + 200 < AppLog::kBufferBytes) log.CallStatic("i", "Dirudu", std::string(150, 'x'));
  log.CallStatic("i", "Dirudu", std::string(300, 'y'));
  // Zero shows that the line which overran the buffer was written out too and didn't stay behind
  // as the start of a new buffer.
  EXPECT_EQ(phone().FileLog().BufferedBytes(), 0u);
}

TEST_F(HomeAppTest, SystemFactsAndServicesAnswerFromThePhonesState) {
  JavaClass version("android.os.Build$VERSION");
  // API level 33 and release 13 belong together, so they have to be changed as a pair.
  EXPECT_EQ(version.GetStatic<std::int32_t>("SDK_INT"), 33);
  EXPECT_EQ(version.GetStatic<std::string>("RELEASE"), "13");
  EXPECT_EQ(version.GetStatic<std::string>("CODENAME"), "REL");

  JavaClass secure("android.provider.Settings$Secure");
  const std::string id = secure.CallStatic<std::string>("getString", Resolver(), "android_id");
  // Sixteen lowercase hex digits, the form in which Android gives this id.
  EXPECT_EQ(id.size(), 16u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
  // Read as an optional, because a setting without a value answers null and not an empty string.
  EXPECT_FALSE(secure.CallStatic<std::optional<std::string>>("getString", Resolver(), "bluetooth_name"));
  Restart();
  // The class is looked up again for the restarted phone; only the id string is carried over from
  // before.
  EXPECT_EQ(JavaClass("android.provider.Settings$Secure").CallStatic<std::string>("getString", Resolver(), "android_id"), id)
      << "kept across restarts";

  // Asks for the service anew at each use, so the checks see the state after a setting has
  // changed.
  auto service = [&](const char* name) { return Activity().Call<JavaObject>("getSystemService", name); };
  EXPECT_EQ(service("uimode").Call<std::int32_t>("getCurrentModeType"), 1);
  phone().Control().SetSystemSetting("ui_mode_type", "4");
  EXPECT_EQ(service("uimode").Call<std::int32_t>("getCurrentModeType"), 4);

  JavaObject audio = service("audio");
  EXPECT_EQ(audio.Call<std::int32_t>("getStreamMaxVolume", 3), 15);
  // The request of 20 is logged as asked but stored as 15, the maximum of this stream. Once the
  // maximum is 25, the same request is stored as 20.
  audio.Call("setStreamVolume", 3, 20, 0);
  EXPECT_TRUE(phone().Log().Contains("AudioManager: setStreamVolume(3, 20, 0)"));
  EXPECT_EQ(audio.Call<std::int32_t>("getStreamVolume", 3), 15);
  phone().Control().SetSystemSetting("music_max_volume", "25");
  audio.Call("setStreamVolume", 3, 20, 0);
  EXPECT_EQ(audio.Call<std::int32_t>("getStreamVolume", 3), 20);
  EXPECT_FALSE(audio.Call<bool>("isWiredHeadsetOn"));
  phone().Control().SetSystemSetting("wired_headset", "true");
  EXPECT_TRUE(audio.Call<bool>("isWiredHeadsetOn"));

  struct Network {
    const char* wifi;
    const char* data;
    int activeType;  // -1: no active network
  };
  // Wi-Fi wins when both are on (type 1), mobile data takes over when only it is on (type 0), and
  // with both off there is no active network at all.
  for (const Network n : {Network{"true", "true", 1}, Network{"false", "true", 0}, Network{"false", "false", -1}}) {
    phone().Control().SetSystemSetting("wifi_enabled", n.wifi);
    phone().Control().SetSystemSetting("mobile_data", n.data);
    JavaObject active = service("connectivity").Call<JavaObject>("getActiveNetworkInfo");
    EXPECT_EQ(active.IsNull() ? -1 : active.Call<std::int32_t>("getType"), n.activeType) << n.wifi << n.data;
    // Asking for the Wi-Fi network by its type gives an object even when Wi-Fi is off; only its
    // connected state changes.
    EXPECT_EQ(service("connectivity").Call<JavaObject>("getNetworkInfo", 1).Call<bool>("isConnectedOrConnecting"),
              std::string(n.wifi) == "true");
  }

  // Registering a null receiver subscribes nothing and returns the last battery broadcast, which
  // is Android's way to read the level once. The -1 defaults show when an extra is missing.
  auto battery = [&] {
    JavaObject filter = JavaObject::New("android.content.IntentFilter", "android.intent.action.BATTERY_CHANGED");
    JavaObject intent = Activity().Call<JavaObject>("registerReceiver", nullptr, filter);
    return std::make_pair(intent.Call<std::int32_t>("getIntExtra", "level", -1), intent.Call<std::int32_t>("getIntExtra", "scale", -1));
  };
  EXPECT_EQ(battery(), std::make_pair(80, 100));
  // The level is counted in units of the scale and is no percentage: 1 of 3 is reported as it
  // stands.
  phone().Control().SetSystemSetting("battery_scale", "3");
  phone().Control().SetBatteryLevel(1);
  EXPECT_EQ(battery(), std::make_pair(1, 3));
  phone().Control().SetSystemSetting("battery_present", "false");
  // Without a battery neither extra is there, so both defaults come back.
  EXPECT_EQ(battery(), std::make_pair(-1, -1));

  JavaClass view("android.view.View");
  // The flags are 0x4 and 0x1000, which together make the 0x1004 read back from the activity
  // below.
  const std::int32_t flags = view.GetStatic<std::int32_t>("SYSTEM_UI_FLAG_FULLSCREEN") |
                             view.GetStatic<std::int32_t>("SYSTEM_UI_FLAG_IMMERSIVE_STICKY");
  Activity().Call<JavaObject>("findViewById", JavaClass("android.R$id").GetStatic<std::int32_t>("content"))
      .Call("setSystemUiVisibility", flags);
  EXPECT_EQ(phone().Activity().SystemUiVisibility(), 0x1004);
  // A view id that the activity doesn't know gives null.
  EXPECT_TRUE(Activity().Call<JavaObject>("findViewById", 7).IsNull());
}

TEST_F(HomeAppTest, HashMapsHoldStringKeys) {
  JavaObject map = JavaObject::New("java.util.HashMap");
  EXPECT_TRUE(map.Call<JavaObject>("put", "a", "1").IsNull());
  EXPECT_EQ(map.Call<std::string>("put", "a", "2"), "1") << "put answers the value it replaced";
  // An empty key with a null value counts as a full entry. The second put of "a" replaced its
  // value, so the size is 2 and not 3.
  map.Call<JavaObject>("put", "", nullptr);
  EXPECT_EQ(map.Call<std::int32_t>("size"), 2);
  EXPECT_TRUE(map.Call<bool>("containsKey", ""));
  EXPECT_EQ(map.Call<std::string>("get", "a"), "2");
  // A null key is refused, unlike the null value and the empty key above.
  EXPECT_THAT(JavaError([&] { map.Call<JavaObject>("put", nullptr, "x"); }), ::testing::HasSubstr("NullPointerException"));
}

}  // namespace
}  // namespace phone::test
