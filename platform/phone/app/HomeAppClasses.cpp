// The home application's own Android classes: the application manager, the package-manager extension, the
// package-change receiver and the file log.
#include "phone/Phone.h"
#include "phone/Registrations.h"
#include "phone/android/IntentObject.h"
#include "phone/android/ListObject.h"
#include "phone/android/PackageObject.h"
#include "phone/android/ValueMapObject.h"
#include "phone/app/AppLog.h"
#include "phone/app/Broadcasts.h"
#include "phone/app/PackageRegistry.h"
#include "phone/app/RunningApps.h"
#include "phone/os/Looper.h"

namespace phone {

namespace {

constexpr const char* kApplicationManager = "ai.zelvo.dirudu.ApplicationManager";
constexpr const char* kManagerReceiver = "ai.zelvo.dirudu.ApplicationManager$Receiver";

// The application manager's own receiver: it hears the screen going on and off.
class ApplicationManagerObject : public PhoneObject {
 public:
  ApplicationManagerObject(const JavaClassInfo& cls, std::uint64_t id, JavaObject receiver)
      : PhoneObject(cls, id), m_Receiver(std::move(receiver)) {}
  const JavaObject& Receiver() const { return m_Receiver; }

 private:
  const JavaObject m_Receiver;
};

PackageRecord RequirePackage(JavaCall& c, std::size_t i) {
  const std::string& name = c.RequireString(i, "packageName");
  auto record = c.phone().Packages().Find(name);
  if (!record) throw JavaException("android.content.pm.PackageManager$NameNotFoundException", name);
  return *record;
}

void RequireActivity(JavaCall& c) {
  if (c.IsNull(0)) throw JavaException::NullPointer("activity == null");
}

}  // namespace

void RegisterHomeAppClasses(ClassRegistry& r) {
  r.Define("android.content.BroadcastReceiver");

  r.Define(kManagerReceiver).Extends("android.content.BroadcastReceiver")
      .Method("onReceive", "(Landroid/content/Context;Landroid/content/Intent;)V", [](JavaCall& c) {
        auto intent = c.As<IntentObject>(1);
        c.phone().Log().I("ApplicationManager", "received " + (intent ? intent->Action() : std::string("null")));
        return JavaValue();
      });

  // Starts, fronts and uninstalls phone applications for the home space.
  r.Define(kApplicationManager)
      .Constructor("(Landroid/content/Context;)V",
                   [](JavaCall& c) {
                     if (c.IsNull(0)) throw JavaException::NullPointer("context == null");
                     JavaObject receiver(c.phone().Make<PhoneObject>(kManagerReceiver));
                     return JavaValue(c.phone().Make<ApplicationManagerObject>(kApplicationManager, receiver));
                   })
      // Every map entry reaches the app as a string extra; the log names the keys only.
      .Method("StartAppWithArgs", "(Ljava/lang/String;ILjava/util/HashMap;)V",
              [](JavaCall& c) {
                const std::string& package = c.RequireString(0, "packageName");
                LaunchRecord launch{package, c.Int(1), "android.intent.action.MAIN", {}, {}, {}, 0};
                std::string keys;
                if (auto map = c.As<ValueMapObject>(2)) {
                  for (const auto& [key, value] : map->Values().Values()) {
                    launch.extras.emplace_back(key, value.IsNull() ? std::nullopt : std::optional(value.ToString()));
                    keys += (keys.empty() ? "" : ",") + key;
                  }
                }
                c.phone().Apps().Start(launch);
                c.phone().Log().I("ActivityTaskManager", "START u0 {pkg=" + package + " display=" +
                                                             std::to_string(launch.display) + "}" +
                                                             (keys.empty() ? "" : " extras [" + keys + "]"));
                return JavaValue();
              })
      .Method("BringAppToForeground", "(Ljava/lang/String;)V",
              [](JavaCall& c) {
                const std::string& package = c.RequireString(0, "packageName");
                if (c.phone().Apps().BringToForeground(package))
                  c.phone().Log().I("ActivityTaskManager", "moveTaskToFront " + package);
                else
                  c.phone().Log().W("ApplicationManager", "BringAppToForeground: " + package + " does not run");
                return JavaValue();
              })
      // The system's confirmation dialog is answered on the UI thread; a confirmed uninstall removes the package,
      // which sends its broadcast.
      .Method("uninstallPackage2", "(Ljava/lang/String;)V",
              [](JavaCall& c) {
                const std::string package = c.RequireString(0, "packageName");
                Phone& phone = c.phone();
                phone.MainLooper().Post([&phone, package] {
                  if (!phone.Apps().UninstallAnswer()) {
                    phone.Log().I("PackageInstaller", "uninstall of " + package + " cancelled");
                    return;
                  }
                  if (!phone.Packages().Remove(package))
                    phone.Log().W("PackageInstaller", "uninstall of " + package + ": not installed");
                });
                return JavaValue();
              })
      .Method("RegisterIntentReceiver", "()V",
              [](JavaCall& c) {
                c.phone().Broadcast().Register(c.Self<ApplicationManagerObject>().Receiver(),
                                               {{"android.intent.action.SCREEN_ON", "android.intent.action.SCREEN_OFF"}, {}});
                return JavaValue();
              })
      .Method("UnregisterIntentReceiver", "()V", [](JavaCall& c) {
        c.phone().Broadcast().Unregister(c.Self<ApplicationManagerObject>().Receiver());
        return JavaValue();
      });

  // Lists the installed packages and tells which are built on the glasses SDK and which glasses they support.
  r.Define("ai.zelvo.dirudu.space.PackageManagerExtension")
      .StaticMethod("getInstalledPackages", "(Landroid/app/Activity;)Ljava/util/List;",
                    [](JavaCall& c) {
                      RequireActivity(c);
                      std::vector<JavaValue> items;
                      for (const auto& record : c.phone().Packages().All())
                        items.emplace_back(c.phone().Make<PackageObject>("android.content.pm.PackageInfo", record));
                      return JavaValue(c.phone().Make<ListObject>("java.util.List", std::move(items)));
                    })
      .StaticMethod("useZvSdk", "(Landroid/app/Activity;Ljava/lang/String;)Z",
                    [](JavaCall& c) {
                      RequireActivity(c);
                      return JavaValue(RequirePackage(c, 1).useZvSDK);
                    })
      .StaticMethod("deviceSupport", "(Landroid/app/Activity;Ljava/lang/String;)Ljava/lang/String;", [](JavaCall& c) {
        RequireActivity(c);
        std::string text;
        for (const auto& device : RequirePackage(c, 1).supportedDevices) text += (text.empty() ? "" : "|") + device;
        return JavaValue(text);
      });

  // The package-change receiver: it hands each broadcast to every callback given to its class.
  r.Define("ai.zelvo.dirudu.IntentReceiver$IntentCallback");
  r.Define("ai.zelvo.dirudu.IntentReceiver")
      .Extends("android.content.BroadcastReceiver")
      .Constructor("()V", [](JavaCall& c) { return JavaValue(c.phone().Make<PhoneObject>("ai.zelvo.dirudu.IntentReceiver")); })
      .StaticMethod("SetIntentCallback", "(Lai/zelvo/dirudu/IntentReceiver$IntentCallback;)V",
                    [](JavaCall& c) {
                      c.phone().Broadcast().SetIntentCallback(c.Object(0));
                      return JavaValue();
                    })
      .Method("onReceive", "(Landroid/content/Context;Landroid/content/Intent;)V", [](JavaCall& c) {
        auto intent = c.As<IntentObject>(1);
        if (!intent) return JavaValue();
        for (const JavaObject& callback : c.phone().Broadcast().IntentCallbacks())
          c.phone().CallBack(callback, "OnIntent", {intent->Action(), intent->Data()}, "IntentReceiver");
        return JavaValue();
      });

  auto write = [](char level) {
    return [level](JavaCall& c) {
      c.phone().FileLog().Write(level, c.String(0) ? *c.String(0) : "null", c.String(1) ? *c.String(1) : "null");
      return JavaValue();
    };
  };
  r.Define("ai.zelvo.log.Log")
      .StaticMethod("init", "(Landroid/content/Context;)V",
                    [](JavaCall& c) {
                      if (c.IsNull(0)) throw JavaException::NullPointer("context == null");
                      c.phone().FileLog().Init();
                      return JavaValue();
                    })
      .StaticMethod("e", "(Ljava/lang/String;Ljava/lang/String;)V", write('E'))
      .StaticMethod("w", "(Ljava/lang/String;Ljava/lang/String;)V", write('W'))
      .StaticMethod("i", "(Ljava/lang/String;Ljava/lang/String;)V", write('I'))
      // The flag asks for a synchronous write, the only kind the phone makes.
      .StaticMethod("appenderFlush", "(Z)V", [](JavaCall& c) {
        c.phone().FileLog().Flush();
        return JavaValue();
      });
}

}  // namespace phone
