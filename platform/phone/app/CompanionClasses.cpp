// Classes of the application's Android side outside the toolkit: the settings helper, the analytics
// proxy, the account manager, the keep-screen tool, the icon loader and the SMS receiver.
#include <nlohmann/json.hpp>

#include "phone/Phone.h"
#include "phone/Registrations.h"
#include "phone/android/PackageObject.h"
#include "phone/android/ValueMapObject.h"
#include "phone/app/AccountService.h"
#include "phone/app/AnalyticsLog.h"
#include "phone/app/DeviceState.h"
#include "phone/app/FileUtil.h"
#include "phone/app/PackageRegistry.h"
#include "phone/app/Telephony.h"

namespace phone {

namespace {

using nlohmann::json;

std::int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

json ToJson(const JavaValue& v) {
  switch (v.Kind()) {
    case JavaKind::Boolean: return v.AsBool();
    case JavaKind::Int: return v.AsInt();
    case JavaKind::Long: return v.AsLong();
    case JavaKind::Float: return v.AsFloat();
    case JavaKind::Double: return v.AsDouble();
    case JavaKind::String: return v.AsString();
    case JavaKind::Null: return nullptr;
    default: return v.ToString();
  }
}

// Writes one analytics line; calls before "init" are refused, as the proxy has no session yet.
void Record(JavaCall& c, json line, bool always = false) {
  AnalyticsLog& log = c.phone().Analytics();
  if (!log.Initialised()) {
    c.phone().Log().W("AnalyticsProxy", "dropped before init: " + line.dump());
    return;
  }
  line["time"] = NowMs();
  log.Write(line.dump(), always);
}

JavaValue LogEvent(JavaCall& c) {
  json line{{"event", c.RequireString(0, "name")}};
  if (c.args().size() == 3) {
    line["params"] = json{{c.RequireString(1, "parameterName"), ToJson(c.args()[2])}};
  } else if (c.args().size() == 2) {
    auto bundle = c.As<ValueMapObject>(1);
    if (bundle) {
      json params = json::object();
      for (const auto& [key, value] : bundle->Values().Values()) params[key] = ToJson(value);
      line["params"] = params;
    }
  }
  Record(c, std::move(line));
  return {};
}

// Registers a method both as a static call of the class and as a call on a proxy object, as the
// analytics back end uses either.
void Both(JavaClassInfo& cls, const char* name, const char* descriptor, JavaMethod fn) {
  cls.StaticMethod(name, descriptor, fn);
  cls.Method(name, descriptor, std::move(fn));
}

}  // namespace

void RegisterCompanionClasses(ClassRegistry& r) {

  r.Define("ai.zelvo.android.diruduspaceproxy.SettingsHelper")
      .Constructor("(Landroid/app/Activity;)V",
                   [](JavaCall& c) {
                     return JavaValue(c.phone().Make<PhoneObject>("ai.zelvo.android.diruduspaceproxy.SettingsHelper"));
                   })
      .Method("setVolume", "(II)V",
              [](JavaCall& c) {
                if (!c.phone().Device().SetVolume(c.Int(0), c.Int(1)))
                  throw JavaException::IllegalArgument("Bad stream type " + std::to_string(c.Int(0)));
                return JavaValue();
              })
      .Method("getVolume", "(I)I", [](JavaCall& c) { return JavaValue(c.phone().Device().Volume(c.Int(0))); })
      .Method("getMaxVolume", "(I)I", [](JavaCall& c) { return JavaValue(c.phone().Device().MaxVolume(c.Int(0))); })
      .StaticMethod("isAirplaneModeOn", "(Landroid/app/Activity;)Z",
                    [](JavaCall& c) { return JavaValue(c.phone().Device().AirplaneMode()); })
      .StaticMethod("getCellSignalStrength", "(Landroid/app/Activity;)I",
                    [](JavaCall& c) { return JavaValue(c.phone().Device().CellSignalLevel()); })
      .StaticMethod("getDataEnabled", "(Landroid/app/Activity;)Z",
                    [](JavaCall& c) { return JavaValue(c.phone().Device().DataEnabled()); })
      .StaticMethod("getWifiStrength", "(Landroid/app/Activity;I)I",
                    [](JavaCall& c) { return JavaValue(c.phone().Device().WifiLevel(c.Int(1))); })
      .StaticMethod("isWifiEnabled", "(Landroid/app/Activity;)Z",
                    [](JavaCall& c) { return JavaValue(c.phone().Device().WifiEnabled()); })
      .StaticMethod("getBatteryTemperature", "(Landroid/app/Activity;)F",
                    [](JavaCall& c) { return JavaValue(c.phone().Device().BatteryTemperature()); })
      .StaticMethod("setWindowLayoutInDisplayCutoutModeWithShortEdges", "(Landroid/app/Activity;)V", [](JavaCall& c) {
        c.phone().Log().I("SettingsHelper", "window layout in display cut-out: short edges");
        return JavaValue();
      });

  auto& analytics = r.Define("ai.zelvo.analytics.AnalyticsProxy");
  analytics.Constructor("()V", [](JavaCall& c) {
    return JavaValue(c.phone().Make<PhoneObject>("ai.zelvo.analytics.AnalyticsProxy"));
  });
  Both(analytics, "init", "(Landroid/app/Activity;)V", [](JavaCall& c) {
    if (c.IsNull(0)) throw JavaException::NullPointer("activity == null");
    c.phone().Analytics().SetInitialised();
    Record(c, json{{"call", "init"}}, true);
    return JavaValue();
  });
  Both(analytics, "logEvent", "(Ljava/lang/String;)V", LogEvent);
  Both(analytics, "logEvent", "(Ljava/lang/String;Ljava/lang/String;J)V", LogEvent);
  Both(analytics, "logEvent", "(Ljava/lang/String;Ljava/lang/String;I)V", LogEvent);
  Both(analytics, "logEvent", "(Ljava/lang/String;Ljava/lang/String;D)V", LogEvent);
  Both(analytics, "logEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", LogEvent);
  Both(analytics, "logEvent", "(Ljava/lang/String;Landroid/os/Bundle;)V", LogEvent);
  Both(analytics, "setUserId", "(Ljava/lang/String;)V", [](JavaCall& c) {
    Record(c, json{{"call", "setUserId"}, {"userId", c.String(0) ? json(*c.String(0)) : json(nullptr)}});
    return JavaValue();
  });
  Both(analytics, "setUserProperty", "(Ljava/lang/String;Ljava/lang/String;)V", [](JavaCall& c) {
    Record(c, json{{"call", "setUserProperty"},
                   {"name", c.RequireString(0, "name")},
                   {"value", c.String(1) ? json(*c.String(1)) : json(nullptr)}});
    return JavaValue();
  });
  Both(analytics, "resetAnalyticsData", "()V", [](JavaCall& c) {
    Record(c, json{{"call", "resetAnalyticsData"}});
    return JavaValue();
  });
  Both(analytics, "setAnalyticsCollectionEnabled", "(Z)V", [](JavaCall& c) {
    c.phone().Analytics().SetCollectionEnabled(c.Bool(0));
    Record(c, json{{"call", "setAnalyticsCollectionEnabled"}, {"enabled", c.Bool(0)}}, true);
    return JavaValue();
  });

  r.Define("ai.zelvo.dirudu.bridge.AccountResultListener");
  r.Define("ai.zelvo.dirudu.bridge.AccountLoginCallback");
  r.Define("ai.zelvo.dirudu.bridge.AccountManager")
      .Constructor("(Landroid/app/Activity;)V",
                   [](JavaCall& c) {
                     if (c.IsNull(0)) throw JavaException::NullPointer("activity == null");
                     return JavaValue(c.phone().Make<PhoneObject>("ai.zelvo.dirudu.bridge.AccountManager"));
                   })
      .Method("initService", "()V",
              [](JavaCall& c) {
                c.phone().Account().InitService();
                return JavaValue();
              })
      .Method("destroyService", "()V",
              [](JavaCall& c) {
                c.phone().Account().DestroyService();
                return JavaValue();
              })
      .Method("getUserToken", "(Lai/zelvo/dirudu/bridge/AccountResultListener;)V",
              [](JavaCall& c) {
                if (c.IsNull(0)) throw JavaException::NullPointer("listener == null");
                c.phone().Account().GetUserToken(c.Object(0));
                return JavaValue();
              })
      .Method("toLogin", "(Lai/zelvo/dirudu/bridge/AccountLoginCallback;)V", [](JavaCall& c) {
        if (c.IsNull(0)) throw JavaException::NullPointer("callback == null");
        c.phone().Account().ToLogin(c.Object(0));
        return JavaValue();
      });

  r.Define("ai.zelvo.extension.nevelsleep.NevelSleepTool")
      .StaticMethod("keepScreenLongLight", "(Landroid/app/Activity;Z)V", [](JavaCall& c) {
        if (c.IsNull(0)) throw JavaException::NullPointer("activity == null");
        c.phone().Device().SetKeepScreenOn(c.Bool(1));
        c.phone().Log().I("NevelSleepTool", std::string("keep screen on: ") + (c.Bool(1) ? "true" : "false"));
        return JavaValue();
      });

  // The launcher icon of a package as encoded image bytes (PNG); null when the package has none.
  r.Define("ai.zelvo.dirudu.IconLoadingHelper")
      .StaticMethod("getIcon", "(Landroid/content/pm/PackageManager;Landroid/content/pm/PackageInfo;)[B",
                    [](JavaCall& c) {
                      auto info = c.As<PackageObject>(1);
                      if (!info) throw JavaException::NullPointer("packageInfo == null");
                      auto path = c.phone().Packages().IconPath(info->Record());
                      auto bytes = path.empty() ? std::nullopt : ReadFile(path);
                      if (!bytes) return JavaValue();
                      return JavaValue(JavaBytes(bytes->begin(), bytes->end()));
                    });

  r.Define("ai.zelvo.android.diruduspaceproxy.SmsMessageListener");
  r.Define("ai.zelvo.android.diruduspaceproxy.SmsMessageReceiver")
      .StaticMethod("setSmsMessageListener", "(Lai/zelvo/android/diruduspaceproxy/SmsMessageListener;)V",
                    [](JavaCall& c) {
                      c.phone().Phonecalls().SetSmsListener(c.Object(0));
                      return JavaValue();
                    });
}

}  // namespace phone
