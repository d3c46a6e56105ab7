// Android's build facts, secure settings, system services (audio, UI mode, connectivity, activity manager),
// intent filters and the content view.
#include "phone/Phone.h"
#include "phone/Registrations.h"
#include "phone/android/IntentFilterObject.h"
#include "phone/app/ActivityState.h"
#include "phone/app/DeviceState.h"
#include "phone/app/RunningApps.h"

namespace phone {

namespace {

// These are the values of Android's TYPE_MOBILE and TYPE_WIFI. Apps compare getType with them and
// pass them to getNetworkInfo, so they can't be renumbered.
constexpr std::int32_t kTypeMobile = 0;
constexpr std::int32_t kTypeWifi = 1;

// A snapshot: both fields are fixed when the object is made, so switching Wi-Fi off later doesn't
// change an info already handed out. The app has to ask again.
class NetworkInfoObject : public PhoneObject {
 public:
  NetworkInfoObject(const JavaClassInfo& cls, std::uint64_t id, std::int32_t type, bool connected)
      : PhoneObject(cls, id), m_Type(type), m_Connected(connected) {}
  std::int32_t Type() const { return m_Type; }
  bool Connected() const { return m_Connected; }

 private:
  const std::int32_t m_Type;
  const bool m_Connected;
};

// Builds the info for one network type from the device's current switches. A known type gives an
// object even when it is not connected, and an unknown type gives null.
JavaValue Network(JavaCall& c, std::int32_t type) {
  DeviceState& device = c.phone().Device();
  bool connected = false;
  // Mobile needs data switched on and some signal, so data on at level 0 gives an info with
  // connected false. Each type is judged alone: with Wi-Fi and mobile both usable, both report
  // connected.
  if (type == kTypeWifi) connected = device.WifiEnabled();
  else if (type == kTypeMobile) connected = device.DataEnabled() && device.CellSignalLevel() > 0;
  else return JavaValue();
  return JavaValue(c.phone().Make<NetworkInfoObject>("android.net.NetworkInfo", type, connected));
}

}  // namespace

// The handlers take the phone from the call and not from a capture, so device facts and options
// are read at the moment Java asks, not at registration.
void RegisterSystemClasses(ClassRegistry& r) {
  // "REL" is the codename Android gives release builds. The release name and SDK level come from
  // the phone's options.
  r.Define("android.os.Build$VERSION")
      .StaticField("CODENAME", "Ljava/lang/String;", [](JavaCall&) { return JavaValue("REL"); })
      .StaticField("INCREMENTAL", "Ljava/lang/String;", [](JavaCall&) { return JavaValue("eng.dirudu.1"); })
      .StaticField("RELEASE", "Ljava/lang/String;", [](JavaCall& c) { return JavaValue(c.phone().Options().release); })
      .StaticField("SDK_INT", "I", [](JavaCall& c) { return JavaValue(std::int32_t(c.phone().Options().sdkInt)); });

  r.Define("android.provider.Settings$Secure")
      .StaticMethod("getString", "(Landroid/content/ContentResolver;Ljava/lang/String;)Ljava/lang/String;",
                    [](JavaCall& c) {
                      // The resolver must be given but is not used beyond this test.
                      if (c.IsNull(0)) throw JavaException::NullPointer("resolver == null");
                      const std::string* name = c.String(1);
                      // A null name and a setting other than android_id both fall through to null,
                      // which is how Android reports a setting that has no value.
                      if (name && *name == "android_id") return JavaValue(c.phone().Device().AndroidId());
                      return JavaValue();
                    });

  r.Define("android.app.UiModeManager").Method("getCurrentModeType", "()I", [](JavaCall& c) {
    return JavaValue(std::int32_t(c.phone().Device().UiModeType()));
  });

  r.Define("android.media.AudioManager")
      .Method("isWiredHeadsetOn", "()Z", [](JavaCall& c) { return JavaValue(c.phone().Device().WiredHeadsetOn()); })
      .Method("getStreamVolume", "(I)I", [](JavaCall& c) { return JavaValue(std::int32_t(c.phone().Device().Volume(c.Int(0)))); })
      .Method("getStreamMaxVolume", "(I)I",
              [](JavaCall& c) { return JavaValue(std::int32_t(c.phone().Device().MaxVolume(c.Int(0)))); })
      // The index asked for is logged; the stream keeps it within its range, as Android does.
      .Method("setStreamVolume", "(III)V", [](JavaCall& c) {
        // Logged before the change is tried, so a refused call shows up too. The third argument,
        // the flags, is logged but has no other effect here.
        c.phone().Log().I("AudioManager", "setStreamVolume(" + std::to_string(c.Int(0)) + ", " +
                                              std::to_string(c.Int(1)) + ", " + std::to_string(c.Int(2)) + ")");
        // A false result is turned into the Java exception, so stream type 99, if refused, gives
        // "Bad stream type 99".
        if (!c.phone().Device().SetVolume(c.Int(0), c.Int(1)))
          throw JavaException::IllegalArgument("Bad stream type " + std::to_string(c.Int(0)));
        return JavaValue();
      });

  r.Define("android.net.ConnectivityManager")
      .Method("getActiveNetworkInfo", "()Landroid/net/NetworkInfo;",
              [](JavaCall& c) {
                DeviceState& device = c.phone().Device();
                // Wi-Fi is asked first, so it is the active network when both are usable.
                if (device.WifiEnabled()) return Network(c, kTypeWifi);
                // This test repeats the one in Network and has to stay in step with it, or the
                // active network could be one that says it isn't connected.
                if (device.DataEnabled() && device.CellSignalLevel() > 0) return Network(c, kTypeMobile);
                return JavaValue();  // no network at all
              })
      .Method("getNetworkInfo", "(I)Landroid/net/NetworkInfo;", [](JavaCall& c) { return Network(c, c.Int(0)); });
  // There is no state between off and connected, so isConnectedOrConnecting gives the same answer
  // as isConnected.
  r.Define("android.net.NetworkInfo")
      .Method("getType", "()I", [](JavaCall& c) { return JavaValue(c.Self<NetworkInfoObject>().Type()); })
      .Method("isConnected", "()Z", [](JavaCall& c) { return JavaValue(c.Self<NetworkInfoObject>().Connected()); })
      .Method("isConnectedOrConnecting", "()Z",
              [](JavaCall& c) { return JavaValue(c.Self<NetworkInfoObject>().Connected()); });

  r.Define("android.app.ActivityManager")
      .Method("killBackgroundProcesses", "(Ljava/lang/String;)V", [](JavaCall& c) {
        const std::string& package = c.RequireString(0, "packageName");
        // The log line appears only if KillBackground reports success. Java gets no sign either
        // way, as the method is void.
        if (c.phone().Apps().KillBackground(package)) c.phone().Log().I("ActivityManager", "Killing " + package);
        return JavaValue();
      });

  r.Define("android.content.IntentFilter")
      .Constructor("()V", [](JavaCall& c) { return JavaValue(c.phone().Make<IntentFilterObject>("android.content.IntentFilter")); })
      .Constructor("(Ljava/lang/String;)V",
                   [](JavaCall& c) {
                     // The action is added before the object is returned, so Java code never sees
                     // this filter without it.
                     auto filter = c.phone().Make<IntentFilterObject>("android.content.IntentFilter");
                     filter->AddAction(c.RequireString(0, "action"));
                     return JavaValue(filter);
                   })
      .Method("addAction", "(Ljava/lang/String;)V",
              [](JavaCall& c) {
                c.Self<IntentFilterObject>().AddAction(c.RequireString(0, "action"));
                return JavaValue();
              })
      .Method("addDataScheme", "(Ljava/lang/String;)V", [](JavaCall& c) {
        c.Self<IntentFilterObject>().AddDataScheme(c.RequireString(0, "scheme"));
        return JavaValue();
      });

  r.Define("android.R$id").StaticField("content", "I", [](JavaCall&) { return JavaValue(std::int32_t(0x01020002)); });

  // Makes a getter for a constant. The inner lambda must capture the value by copy, because the
  // parameter is gone by the time the field is read.
  auto flag = [](std::int32_t value) { return [value](JavaCall&) { return JavaValue(value); }; };
  // Each flag is a separate bit, so an app can join them with OR into the single number that
  // setSystemUiVisibility takes. Hide navigation, fullscreen and immersive sticky together make
  // 0x2 | 0x4 | 0x1000 = 0x1006.
  r.Define("android.view.View")
      .StaticField("SYSTEM_UI_FLAG_HIDE_NAVIGATION", "I", flag(0x2))
      .StaticField("SYSTEM_UI_FLAG_FULLSCREEN", "I", flag(0x4))
      .StaticField("SYSTEM_UI_FLAG_LAYOUT_STABLE", "I", flag(0x100))
      .StaticField("SYSTEM_UI_FLAG_LAYOUT_HIDE_NAVIGATION", "I", flag(0x200))
      .StaticField("SYSTEM_UI_FLAG_LAYOUT_FULLSCREEN", "I", flag(0x400))
      .StaticField("SYSTEM_UI_FLAG_IMMERSIVE_STICKY", "I", flag(0x1000))
      .Method("setSystemUiVisibility", "(I)V", [](JavaCall& c) {
        c.phone().Activity().SetSystemUiVisibility(c.Int(0));
        return JavaValue();
      });
}

}  // namespace phone
