// The activity and what it hands out: resources, the package manager, system services; the media store's URI;
// the engine's player class that holds the current activity.
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "phone/Phone.h"
#include "phone/Registrations.h"
#include "phone/android/IntentFilterObject.h"
#include "phone/android/IntentObject.h"
#include "phone/android/ListObject.h"
#include "phone/android/PackageObject.h"
#include "phone/android/UriObject.h"
#include "phone/android/ValueMapObject.h"
#include "phone/app/ActivityState.h"
#include "phone/app/DeviceState.h"
#include "phone/app/Broadcasts.h"
#include "phone/app/PackageRegistry.h"
#include "phone/app/RunningApps.h"
#include "phone/content/ContentService.h"
#include "phone/content/SqliteProvider.h"
#include "phone/media/MediaStore.h"
#include "phone/os/Looper.h"

namespace phone {

namespace {

// The one view id that findViewById answers.
constexpr std::int32_t kContentViewId = 0x01020002;  // android.R.id.content

// A toast of the phone's screen; as on Android it is made and shown on a thread with a looper.
class ToastObject : public PhoneObject {
 public:
  ToastObject(const JavaClassInfo& cls, std::uint64_t id, std::string text, bool longDuration)
      : PhoneObject(cls, id), m_Text(std::move(text)), m_Long(longDuration) {}
  const std::string& Text() const { return m_Text; }
  bool Long() const { return m_Long; }
  // Gives the position as the log shows it, "gravity 81 at 0,0" for a toast that was never moved.
  // The lock keeps the three numbers from one SetGravity call together.
  std::string Placement() const {
    std::lock_guard lock(m_Mutex);
    return "gravity " + std::to_string(m_Gravity) + " at " + std::to_string(m_X) + "," + std::to_string(m_Y);
  }
  void SetGravity(int gravity, int x, int y) {
    std::lock_guard lock(m_Mutex);
    m_Gravity = gravity;
    m_X = x;
    m_Y = y;
  }

 private:
  // Text and duration are fixed at construction and are read without the lock; the mutex is for
  // the placement below, which setGravity may change from another thread.
  const std::string m_Text;
  const bool m_Long;
  mutable std::mutex m_Mutex;
  int m_Gravity = 81;  // Gravity.BOTTOM | CENTER_HORIZONTAL, Android's default
  int m_X = 0;
  int m_Y = 0;
};

// Called by makeText and by show, the two steps for which Android needs a looper. setGravity and
// cancel do without it.
void RequireLooperThread(JavaCall& c) {
  if (!c.phone().IsPhoneThread())
    throw JavaException("java.lang.RuntimeException", "Can't toast on a thread that has not called Looper.prepare()");
}

// Tells the log that an intent carries extras without giving away their names or values.
std::string ExtrasSummary(const ValueMap& extras) { return extras.Size() > 0 ? " (has extras)" : ""; }

// Turns an intent's extras into the text pairs of a launch record. A Java null becomes nullopt, so
// it stays distinct from an empty string; a value of another type is recorded as its ToString
// text.
LaunchExtras StringExtras(const ValueMap& values) {
  LaunchExtras extras;
  for (const auto& [key, value] : values.Values()) {
    if (value.IsNull()) extras.emplace_back(key, std::nullopt);
    else extras.emplace_back(key, value.ToString());
  }
  return extras;
}

// The answer of getChangedPackages, holding the changes as they stood at the call. They are const,
// so the getters need no lock and packages changed later do not show in it.
class ChangedPackagesObject : public PhoneObject {
 public:
  ChangedPackagesObject(const JavaClassInfo& cls, std::uint64_t id, PackageChanges changes)
      : PhoneObject(cls, id), m_Changes(std::move(changes)) {}
  const PackageChanges& Changes() const { return m_Changes; }

 private:
  const PackageChanges m_Changes;
};

// For the calls that must fail on an unknown package: the Java exception carries the name as its
// message, as Android's does. Calls that answer null or 0 instead use Find directly. The record is
// returned by value, so the caller holds its own copy.
PackageRecord RequirePackage(JavaCall& c, const std::string& name) {
  auto record = c.phone().Packages().Find(name);
  if (!record) throw JavaException("android.content.pm.PackageManager$NameNotFoundException", name);
  return *record;
}

// Serves both the player's currentActivity and getApplicationContext, so the application context
// handed out here is the activity itself and not a context object of its own.
JavaValue Activity(JavaCall& c) { return JavaValue(c.phone().Activity().Activity()); }

}  // namespace

// Describes each Java class by name, with its members as pairs of a JNI signature and a function
// that runs when the application calls or reads the member. Argument indexes in a function follow
// the signature, from 0 and without the receiver object, so the two must be changed together. The
// functions keep no phone state of their own: they reach it through c.phone().
void RegisterAppClasses(ClassRegistry& r) {
  r.Define(kPlayerClassName)
      .StaticField("currentActivity", "Landroid/app/Activity;", Activity);

  r.Define("android.content.Context")
      .Method("getContentResolver", "()Landroid/content/ContentResolver;",
              [](JavaCall& c) { return JavaValue(c.phone().Make<PhoneObject>("android.content.ContentResolver")); })
      .Method("getPackageName", "()Ljava/lang/String;", [](JavaCall& c) { return JavaValue(c.phone().Options().packageName); })
      .Method("getPackageManager", "()Landroid/content/pm/PackageManager;",
              [](JavaCall& c) { return JavaValue(c.phone().Make<PhoneObject>("android.content.pm.PackageManager")); })
      .Method("getResources", "()Landroid/content/res/Resources;",
              [](JavaCall& c) { return JavaValue(c.phone().Make<PhoneObject>("android.content.res.Resources")); })
      .Method("getApplicationContext", "()Landroid/content/Context;", Activity)
      .Method("getSystemService", "(Ljava/lang/String;)Ljava/lang/Object;",
              [](JavaCall& c) {
                // Built once, on the first call, and read without a lock afterwards, which is fine
                // because it is const. A further service needs its name here and the Java class
                // that stands for it.
                static const std::map<std::string, std::string> kServices = {
                    {"vibrator", "android.os.Vibrator"},
                    {"display", "android.hardware.display.DisplayManager"},
                    {"audio", "android.media.AudioManager"},
                    {"uimode", "android.app.UiModeManager"},
                    {"connectivity", "android.net.ConnectivityManager"},
                    {"activity", "android.app.ActivityManager"}};
                auto it = kServices.find(c.RequireString(0, "name"));
                if (it == kServices.end()) return JavaValue();  // as Android: null for a service the phone lacks
                return JavaValue(c.phone().Make<PhoneObject>(it->second));
              })
      // A null receiver asks for the sticky broadcast of the filter (the battery's), as Android answers.
      .Method("registerReceiver", "(Landroid/content/BroadcastReceiver;Landroid/content/IntentFilter;)Landroid/content/Intent;",
              [](JavaCall& c) {
                // The filter is checked before the receiver, since both paths below read it.
                auto filter = c.As<IntentFilterObject>(1);
                if (!filter) throw JavaException::NullPointer("filter == null");
                // With a receiver the call registers it and answers null, even for a battery
                // filter; the sticky intent is for the null receiver alone.
                if (!c.IsNull(0)) {
                  c.phone().Log().I("ContextImpl", "registerReceiver " + c.Object(0).ClassName());
                  c.phone().Broadcast().Register(c.Object(0), filter->Filter());
                  return JavaValue();
                }
                const auto actions = filter->Filter().actions;
                // The battery's is the one sticky broadcast here, so a null receiver with a filter
                // for other actions gets null.
                if (std::find(actions.begin(), actions.end(), "android.intent.action.BATTERY_CHANGED") == actions.end())
                  return JavaValue();
                auto intent = c.phone().Make<IntentObject>("android.content.Intent", "android.intent.action.BATTERY_CHANGED");
                // Without a known battery reading the intent still goes out, but lacks both
                // extras, and the application's own default values apply. The casts store them as
                // Java ints, the type getIntExtra looks for.
                if (auto battery = c.phone().Device().BatteryLevelAndScale()) {
                  intent->Extras().Put("level", std::int32_t(battery->first));
                  intent->Extras().Put("scale", std::int32_t(battery->second));
                }
                return JavaValue(intent);
              })
      .Method("unregisterReceiver", "(Landroid/content/BroadcastReceiver;)V",
              [](JavaCall& c) {
                // A receiver the broadcast service does not know is an error of the caller, and
                // Android reports it with this same exception.
                if (!c.phone().Broadcast().Unregister(c.Object(0)))
                  throw JavaException::IllegalArgument("Receiver not registered: " + c.Object(0).ClassName());
                return JavaValue();
              })
      .Method("sendBroadcast", "(Landroid/content/Intent;)V", [](JavaCall& c) {
        auto intent = c.As<IntentObject>(0);
        if (!intent) throw JavaException::NullPointer("intent == null");
        // Action and data are what is passed on; the intent's extras and package take no part in
        // the delivery.
        c.phone().Broadcast().Send(intent->Action(), intent->Data());
        return JavaValue();
      });

  r.Define("android.app.Activity")
      .Extends("android.content.Context")
      .Method("getIntent", "()Landroid/content/Intent;", [](JavaCall& c) { return JavaValue(c.phone().Activity().Intent()); })
      .Method("finish", "()V",
              [](JavaCall& c) {
                c.phone().Activity().Finish();
                c.phone().Log().I("ActivityManager", "finish activity of " + c.phone().Options().packageName);
                return JavaValue();
              })
      .Method("isFinishing", "()Z", [](JavaCall& c) { return JavaValue(c.phone().Activity().Finished()); })
      .Method("registerLifeCycleListener", "(Lai/zelvo/dirudu/LifeCycleListener;)V",
              [](JavaCall& c) {
                c.phone().Activity().SetLifeCycleListener(c.Object(0));
                return JavaValue();
              })
      .Method("setVolumeChangeListener", "(Lai/zelvo/dirudu/VolumeChangeListener;)V",
              [](JavaCall& c) {
                c.phone().Device().SetVolumeChangeListener(c.Object(0));
                return JavaValue();
              })
      .Method("setInputStateListener", "(Lai/zelvo/dirudu/service/InputStateListener;)V",
              [](JavaCall& c) {
                c.phone().Device().SetInputStateListener(c.Object(0));
                return JavaValue();
              })
      .Method("isInputActive", "()Z", [](JavaCall& c) { return JavaValue(c.phone().Device().KeyboardShown()); })
      .Method("runOnUiThread", "(Ljava/lang/Runnable;)V",
              [](JavaCall& c) {
                // Held in a local because the posted task captures it by value and may run after
                // this call has returned.
                JavaObject runnable = c.Object(0);
                if (runnable.IsNull()) throw JavaException::NullPointer("action == null");
                // The task captures the phone and not c, which belongs to this call and may be
                // gone when the main looper gets to it.
                Phone& phone = c.phone();
                // On the main thread the runnable finishes before runOnUiThread returns, as on
                // Android; from another thread it is queued and the caller goes on without
                // waiting.
                if (phone.MainLooper().IsCurrentThread()) phone.CallBack(runnable, "run", {}, "Activity");
                else phone.MainLooper().Post([&phone, runnable] { phone.CallBack(runnable, "run", {}, "Activity"); });
                return JavaValue();
              })
      // A launch intent (one naming a package) starts the simulated app on the phone's screen; the home
      // space's own action asks for the home space; another intent is recorded. The log, as Android's, names
      // no extra's value.
      .Method("startActivity", "(Landroid/content/Intent;)V",
              [](JavaCall& c) {
                auto intent = c.As<IntentObject>(0);
                if (!intent) throw JavaException::NullPointer("intent == null");
                // Filled once, ahead of the choice below, so the three paths work from the same
                // action, data, extras, component and flags. The values are given by position and
                // must keep the order of LaunchRecord's members.
                LaunchRecord launch{intent->Package(), 0, intent->Action(), intent->Data(), StringExtras(intent->Extras()),
                                    intent->Component(), intent->Flags()};
                // The action counts only without a package: an intent that has both the home
                // space's action and a package name takes the last branch and starts that package.
                if (launch.packageName.empty() && launch.action == ActivityState::HOME_SPACE_ACTION) {
                  // The home space is this application: it comes back once the caller has gone.
                  launch.packageName = c.phone().Options().packageName;
                  // Recorded under this application's own package, so the list of launches names
                  // an application although the intent named none.
                  c.phone().Apps().RecordStart(launch);
                  c.phone().Activity().RequestHomeSpace();
                } else if (launch.packageName.empty()) {
                  // No application is named, as with a share chooser, so nothing is started: the
                  // record is kept and the user sees a sheet.
                  c.phone().Apps().RecordStart(launch);
                  ShowIntentSheet(c.phone(), *intent);
                } else {
                  c.phone().Apps().Start(launch);
                }
                // Written from the intent and not from the launch record, so a home space start
                // shows no pkg although one was filled in above. A launch intent for
                // com.example.app gives "START u0 {act=android.intent.action.MAIN
                // pkg=com.example.app}", and empty parts are left out.
                c.phone().Log().I("ActivityTaskManager", "START u0 {act=" + intent->Action() +
                                                             (intent->Data().empty() ? "" : " dat=" + intent->Data()) +
                                                             (intent->Package().empty() ? "" : " pkg=" + intent->Package()) +
                                                             (intent->Component().empty() ? "" : " cmp=" + intent->Component()) +
                                                             "}" + ExtrasSummary(intent->Extras()));
                return JavaValue();
              })
      .Method("findViewById", "(I)Landroid/view/View;",
              [](JavaCall& c) {
                // The phone has no view tree to search, so other ids get null, Android's answer
                // for a view that is not found.
                if (c.Int(0) != kContentViewId) return JavaValue();
                return JavaValue(c.phone().Make<PhoneObject>("android.view.View"));
              })
      // The engine's player stops drawing; the activity goes through its pause.
      .Method("pauseEnginePlayer", "()V", [](JavaCall& c) {
        c.phone().Log().I("EnginePlayer", "pause");
        // Goes through the activity's own state change, so a pause asked for by the player is
        // handled as a lifecycle step and not just logged.
        c.phone().Activity().MoveTo("pause");
        return JavaValue();
      });

  // Toasts are shown on the phone's screen; each shown and cancelled toast is written to the phone's log.
  r.Define("android.widget.Toast")
      .StaticMethod("makeText", "(Landroid/content/Context;Ljava/lang/CharSequence;I)Landroid/widget/Toast;",
                    [](JavaCall& c) {
                      // Checked before the toast is made, so a call from a wrong thread leaves no
                      // object behind.
                      RequireLooperThread(c);
                      // A null text becomes an empty one. Duration 1 is Toast.LENGTH_LONG; any
                      // other value counts as short.
                      return JavaValue(c.phone().Make<ToastObject>("android.widget.Toast",
                                                                   c.String(1) ? *c.String(1) : std::string(), c.Int(2) == 1));
                    })
      .Method("setGravity", "(III)V",
              [](JavaCall& c) {
                c.Self<ToastObject>().SetGravity(c.Int(0), c.Int(1), c.Int(2));
                return JavaValue();
              })
      .Method("show", "()V",
              [](JavaCall& c) {
                RequireLooperThread(c);
                auto& toast = c.Self<ToastObject>();
                // The placement is read at this moment, so setGravity has to come before show to
                // appear in the line: "show (long, gravity 81 at 0,0): Saved".
                c.phone().Log().I("Toast", std::string("show (") + (toast.Long() ? "long" : "short") + ", " +
                                               toast.Placement() + "): " + toast.Text());
                return JavaValue();
              })
      .Method("cancel", "()V", [](JavaCall& c) {
        // Logged whether or not the toast was shown before; no shown state is kept.
        c.phone().Log().I("Toast", "cancel: " + c.Self<ToastObject>().Text());
        return JavaValue();
      });

  // The package utility: an application's label in a language, "" when it has none in that language.
  r.Define("ai.zelvo.android.diruduspaceproxy.PackageHelper")
      .StaticMethod("getApplicationLabel", "(Landroid/app/Activity;Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;",
                    [](JavaCall& c) {
                      // The package is looked up first, so an unknown one throws even when the
                      // language is null.
                      auto record = RequirePackage(c, c.RequireString(1, "packageName"));
                      const std::string* language = c.String(2);
                      if (!language) return JavaValue(std::string());
                      // The language must match a key of the labels exactly. There is no fallback
                      // to the package's default label: the empty string tells the caller to
                      // choose one itself.
                      auto it = record.labels.find(*language);
                      return JavaValue(it == record.labels.end() ? std::string() : it->second);
                    });
  // These three are defined without members: the application hands objects of them to the
  // activity's listener methods above, whose signatures name them.
  r.Define("ai.zelvo.dirudu.LifeCycleListener");
  r.Define("ai.zelvo.dirudu.VolumeChangeListener");
  r.Define("ai.zelvo.dirudu.service.InputStateListener");

  r.Define("android.content.res.Resources")
      .Method("getIdentifier", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)I", [](JavaCall& c) {
        const std::string* name = c.String(0);
        const std::string* type = c.String(1);
        const std::string* package = c.String(2);
        // 0 is Android's "no such resource", given here for a null argument as well as for a
        // package that is not installed. Neither case throws.
        if (!name || !type || !package) return JavaValue(std::int32_t(0));
        auto record = c.phone().Packages().Find(*package);
        return JavaValue(record ? PackageRegistry::ResourceId(*record, *type, *name) : 0);
      });

  r.Define("android.content.pm.ChangedPackages")
      .Method("getSequenceNumber", "()I",
              [](JavaCall& c) { return JavaValue(c.Self<ChangedPackagesObject>().Changes().sequenceNumber); })
      .Method("getPackageNames", "()Ljava/util/List;", [](JavaCall& c) {
        // Copies the names into Java values, so the list handed out is separate from the stored
        // changes.
        std::vector<JavaValue> names;
        for (const auto& name : c.Self<ChangedPackagesObject>().Changes().packageNames) names.emplace_back(name);
        return JavaValue(c.phone().Make<ListObject>("java.util.List", std::move(names)));
      });

  r.Define("android.content.pm.PackageManager")
      .Method("getChangedPackages", "(I)Landroid/content/pm/ChangedPackages;",
              [](JavaCall& c) {
                // The argument is the sequence number the caller last saw. Without changes to
                // report the answer is null and not an empty object, as on Android, so the
                // application has to test for it.
                auto changes = c.phone().Packages().ChangedSince(c.Int(0));
                if (!changes) return JavaValue();
                return JavaValue(
                    c.phone().Make<ChangedPackagesObject>("android.content.pm.ChangedPackages", std::move(*changes)));
              })
      .Method("getLaunchIntentForPackage", "(Ljava/lang/String;)Landroid/content/Intent;",
              [](JavaCall& c) {
                auto record = c.phone().Packages().Find(c.RequireString(0, "packageName"));
                // Null both for a package that is not installed and for one without a launcher
                // entry; Android does not throw here either.
                if (!record || !record->launcher) return JavaValue();
                auto intent = c.phone().Make<IntentObject>("android.content.Intent", "android.intent.action.MAIN");
                // The package name is what makes this a launch intent for startActivity above: a
                // non-empty one leads to the start of that application.
                intent->SetPackage(record->packageName);
                return JavaValue(intent);
              })
      .Method("hasSystemFeature", "(Ljava/lang/String;)Z",
              [](JavaCall& c) {
                const std::string& name = c.RequireString(0, "name");
                // Each query is logged at debug level, which shows the features the application
                // asks about, including those the phone lacks.
                c.phone().Log().Write(PhoneLog::Level::Debug, "PackageManager", "hasSystemFeature " + name);
                return JavaValue(c.phone().Options().systemFeatures.count(name) > 0);
              })
      .Method("getApplicationInfo", "(Ljava/lang/String;I)Landroid/content/pm/ApplicationInfo;",
              [](JavaCall& c) {
                // The integer flags argument is not read here or in getPackageInfo: the object
                // carries the whole record whatever the caller asked for.
                return JavaValue(c.phone().Make<PackageObject>("android.content.pm.ApplicationInfo",
                                                               RequirePackage(c, c.RequireString(0, "packageName"))));
              })
      .Method("getPackageInfo", "(Ljava/lang/String;I)Landroid/content/pm/PackageInfo;",
              [](JavaCall& c) {
                return JavaValue(c.phone().Make<PackageObject>("android.content.pm.PackageInfo",
                                                               RequirePackage(c, c.RequireString(0, "packageName"))));
              })
      .Method("getApplicationLabel", "(Landroid/content/pm/ApplicationInfo;)Ljava/lang/CharSequence;",
              [](JavaCall& c) {
                // This is the record's default label, whatever the language; PackageHelper above
                // is the way to a label in a given one.
                auto info = c.As<PackageObject>(0);
                if (!info) throw JavaException::NullPointer("info == null");
                return JavaValue(info->Record().label);
              })
      .Method("getInstalledPackages", "(I)Ljava/util/List;", [](JavaCall& c) {
        // One PackageInfo for each record the registry has at the moment of the call, and an empty
        // list when it has none. The flags argument is not read.
        std::vector<JavaValue> items;
        for (const auto& record : c.phone().Packages().All())
          items.emplace_back(c.phone().Make<PackageObject>("android.content.pm.PackageInfo", record));
        return JavaValue(c.phone().Make<ListObject>("java.util.List", std::move(items)));
      });

  // ApplicationInfo and PackageInfo are two Java faces of the same PackageObject, so their fields
  // read the same kind of record. A field added to either needs its value in PackageRecord.
  r.Define("android.content.pm.ApplicationInfo")
      .Field("packageName", "Ljava/lang/String;", [](JavaCall& c) { return JavaValue(c.Self<PackageObject>().Record().packageName); })
      .Field("flags", "I", [](JavaCall& c) { return JavaValue(c.Self<PackageObject>().Record().flags); })
      .Field("privateFlags", "I", [](JavaCall& c) { return JavaValue(c.Self<PackageObject>().Record().privateFlags); });
  r.Define("android.content.pm.PackageInfo")
      .Field("packageName", "Ljava/lang/String;", [](JavaCall& c) { return JavaValue(c.Self<PackageObject>().Record().packageName); })
      .Field("versionName", "Ljava/lang/String;", [](JavaCall& c) { return JavaValue(c.Self<PackageObject>().Record().versionName); })
      .Field("versionCode", "I", [](JavaCall& c) { return JavaValue(c.Self<PackageObject>().Record().versionCode); })
      .Field("firstInstallTime", "J",
             [](JavaCall& c) { return JavaValue(c.Self<PackageObject>().Record().firstInstallTime); })
      .Field("lastUpdateTime", "J", [](JavaCall& c) { return JavaValue(c.Self<PackageObject>().Record().lastUpdateTime); })
      .Field("applicationInfo", "Landroid/content/pm/ApplicationInfo;", [](JavaCall& c) {
        // Built from the record this PackageInfo already holds, without a new lookup, so reading
        // the field works even after the package was removed.
        return JavaValue(c.phone().Make<PackageObject>("android.content.pm.ApplicationInfo", c.Self<PackageObject>().Record()));
      });

  // A nested Java class is named with $ in place of the dot. The constant is a getter because a
  // Uri object needs the phone to make it, which is there once the field is read.
  r.Define("android.provider.MediaStore$Images$Media")
      .StaticField("EXTERNAL_CONTENT_URI", "Landroid/net/Uri;",
                   [](JavaCall& c) { return JavaValue(c.phone().Make<UriObject>("android.net.Uri", kImagesUri)); });
}

}  // namespace phone
