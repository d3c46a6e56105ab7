// The home application's Android bridges to the phone's system: the network-state and MMS receivers,
// the notification listener service, the gallery and display helpers, LG's swivel display manager and
// its callback, and Android's media action sounds.
#include "phone/JavaException.h"
#include "phone/Phone.h"
#include "phone/Registrations.h"
#include "phone/app/SystemBridges.h"

namespace phone {

namespace {

// The trailing dot matters: Proxy("GalleryHelper") gives
// "ai.zelvo.android.diruduspaceproxy.GalleryHelper". The method signatures below spell the same
// package with slashes, so a rename has to be made in both places.
constexpr const char* kProxy = "ai.zelvo.android.diruduspaceproxy.";
constexpr const char* kLgManager = "com.lge.display.DisplayManagerHelper";

std::string Proxy(const char* name) { return std::string(kProxy) + name; }

// Called with the argument's position before a bridge is touched, so a null activity throws and
// leaves the bridges' state as it was.
void RequireActivity(JavaCall& c, std::size_t index) {
  if (c.IsNull(index)) throw JavaException::NullPointer("activity == null");
}

// LG's classes exist only on phones with its multi-screen feature.
void RequireSwivel(JavaCall& c) {
  // The classes below are defined on every phone, so a missing swivel feature shows up only when a
  // guarded member is used, as the exception Java gives for an absent class.
  if (!c.phone().Bridges().HasSwivel()) throw JavaException::ClassNotFound(kLgManager);
}

// Builds the getter of one constant. The value is captured by copy, so the getter outlives the
// table it was filled from, and the feature check runs at each read, not at registration:
// SWIVEL_END reads as 3 on a swivel phone and throws on others.
JavaMethod SwivelConstant(int value) {
  return [value](JavaCall& c) {
    RequireSwivel(c);
    return JavaValue(value);
  };
}

}  // namespace

void RegisterSystemBridgeClasses(ClassRegistry& r) {
  // Defined without members, like the other listener types here. The bridges call a listener's
  // methods by name on the object that was handed in, so the names used in SystemBridges, such as
  // "setWifiEnabled", must match that object's.
  r.Define(Proxy("NetworkStateChangeListener"));
  r.Define(Proxy("NetworkStateReceiver"))
      .Constructor("()V", [](JavaCall& c) { return JavaValue(c.phone().Make<PhoneObject>(Proxy("NetworkStateReceiver"))); })
      .StaticMethod("setNetworkStateChangeListener",
                    "(Lai/zelvo/android/diruduspaceproxy/NetworkStateChangeListener;)V",
                    [](JavaCall& c) {
                      // Null is let through on purpose: it is stored like any handle, and
                      // ChangeNetwork then makes no calls.
                      c.phone().Bridges().SetNetworkListener(c.Object(0));
                      return JavaValue();
                    })
      .StaticMethod("registerReceiver",
                    "(Landroid/app/Activity;Lai/zelvo/android/diruduspaceproxy/NetworkStateReceiver;)V",
                    [](JavaCall& c) {
                      RequireActivity(c, 0);
                      if (c.IsNull(1)) throw JavaException::NullPointer("receiver == null");
                      // The bridge counts the registration and does not keep the receiver object.
                      // ChangeNetwork calls the static listener whatever this count is.
                      c.phone().Bridges().RegisterNetworkReceiver();
                      return JavaValue();
                    });

  r.Define(Proxy("MmsMessageListener"));
  r.Define(Proxy("MmsMessageReceiver"))
      .StaticMethod("setMmsMessageListener", "(Lai/zelvo/android/diruduspaceproxy/MmsMessageListener;)V",
                    [](JavaCall& c) {
                      c.phone().Bridges().SetMmsListener(c.Object(0));
                      return JavaValue();
                    });

  r.Define(Proxy("SettingsChangeListener"));

  r.Define(Proxy("NotificationCallback"));
  r.Define(Proxy("DiruduNotificationListenerService"))
      .StaticMethod("setCallback", "(Lai/zelvo/android/diruduspaceproxy/NotificationCallback;)V",
                    [](JavaCall& c) {
                      c.phone().Bridges().SetNotificationCallback(c.Object(0));
                      return JavaValue();
                    })
      .StaticMethod("startService", "(Landroid/app/Activity;)V",
                    [](JavaCall& c) {
                      RequireActivity(c, 0);
                      // Sets a flag that stays set; notifications reach the callback only once it
                      // is set and access is granted.
                      c.phone().Bridges().StartNotificationService();
                      return JavaValue();
                    })
      .StaticMethod("openNotificationListenSettings", "(Landroid/app/Activity;)V",
                    [](JavaCall& c) {
                      RequireActivity(c, 0);
                      c.phone().Bridges().OpenNotificationSettings();
                      return JavaValue();
                    })
      .StaticMethod("isNotificationListenerEnabled", "(Landroid/app/Activity;)Z", [](JavaCall& c) {
        RequireActivity(c, 0);
        // Access starts out granted in SystemBridges, so this returns true until
        // SetNotificationAccess(false) is called.
        return JavaValue(c.phone().Bridges().NotificationAccess());
      });

  r.Define(Proxy("GalleryHelper"))
      .StaticMethod("AddPictureToGallery", "(Landroid/app/Activity;Ljava/lang/String;)V", [](JavaCall& c) {
        RequireActivity(c, 0);
        const std::string& path = c.RequireString(1, "picturePath");
        // The Java method returns void, so a refused picture is reported by a warning in the log,
        // and the caller goes on without an exception.
        if (!c.phone().Bridges().AddPictureToGallery(path))
          c.phone().Log().W("GalleryHelper", "not an image file: " + path);
        return JavaValue();
      });

  r.Define(Proxy("DisplayListener"));
  r.Define(Proxy("DisplayHelper"))
      .StaticMethod("registerDisplayListener",
                    "(Landroid/app/Activity;Lai/zelvo/android/diruduspaceproxy/DisplayListener;)V",
                    [](JavaCall& c) {
                      RequireActivity(c, 0);
                      // AddDisplayListener silently ignores null, so this check is what tells the
                      // caller of the mistake.
                      if (c.IsNull(1)) throw JavaException::NullPointer("listener == null");
                      c.phone().Bridges().AddDisplayListener(c.Object(1));
                      return JavaValue();
                    })
      .StaticMethod("unregisterDisplayListener",
                    "(Landroid/app/Activity;Lai/zelvo/android/diruduspaceproxy/DisplayListener;)V",
                    [](JavaCall& c) {
                      RequireActivity(c, 0);
                      // The result is dropped: removing a listener that was never added, or
                      // removing it twice, does nothing.
                      c.phone().Bridges().RemoveDisplayListener(c.Object(1));
                      return JavaValue();
                    });

  // The definition is kept by reference, so the loop further down can add the constants to the
  // same class.
  auto& lg = r.Define(kLgManager);
  lg.Constructor("(Landroid/content/Context;)V", [](JavaCall& c) {
    // Checked before the context, so a phone without the feature throws ClassNotFound even when
    // the context is null as well.
    RequireSwivel(c);
    RequireActivity(c, 0);
    return JavaValue(c.phone().Make<PhoneObject>(kLgManager));
  });
  lg.Method("getSwivelState", "()I", [](JavaCall& c) { return JavaValue(c.phone().Bridges().SwivelState()); });
  // Static constants, which the home reads through the manager object.
  const std::pair<const char*, int> constants[] = {{"NON_SWIVEL_START", SwivelStates::NON_SWIVEL_START},
                                                   {"NON_SWIVEL_END", SwivelStates::NON_SWIVEL_END},
                                                   {"SWIVEL_START", SwivelStates::SWIVEL_START},
                                                   {"SWIVEL_END", SwivelStates::SWIVEL_END},
                                                   {"SWIVEL_SWIVELED", SwivelStates::SWIVEL_SWIVELED},
                                                   {"SWIVEL_SWIVELLING", SwivelStates::SWIVEL_SWIVELLING}};
  for (const auto& [name, value] : constants) {
    // Each constant is entered as a static and as an instance field, so a lookup through the class
    // and one through an object both find it, with the same number and the same feature check.
    lg.StaticField(name, "I", SwivelConstant(value));
    lg.Field(name, "I", SwivelConstant(value));
  }

  r.Define(Proxy("LGESwivelStateListener"));
  r.Define(Proxy("LGESwivelStateCallback"))
      .StaticMethod("setLGESwivelStateListener", "(Lai/zelvo/android/diruduspaceproxy/LGESwivelStateListener;)V",
                    [](JavaCall& c) {
                      RequireSwivel(c);
                      c.phone().Bridges().SetSwivelListener(c.Object(0));
                      return JavaValue();
                    })
      .StaticMethod("registerSwivelStateCallback", "(Lcom/lge/display/DisplayManagerHelper;)V",
                    [](JavaCall& c) {
                      RequireSwivel(c);
                      if (c.IsNull(0)) throw JavaException::NullPointer("displayManagerHelper == null");
                      // The manager object is only checked for null and not kept. The registration
                      // is a single flag for the whole phone, so registering twice still needs
                      // just one unregister.
                      c.phone().Bridges().SetSwivelCallbackRegistered(true);
                      return JavaValue();
                    })
      .StaticMethod("unregisterSwivelStateCallback", "(Lcom/lge/display/DisplayManagerHelper;)V", [](JavaCall& c) {
        RequireSwivel(c);
        // The listener stays stored, so registering the callback again resumes the calls without
        // setting the listener anew.
        c.phone().Bridges().SetSwivelCallbackRegistered(false);
        return JavaValue();
      });

  r.Define("android.media.MediaActionSound")
      .Constructor("()V", [](JavaCall& c) { return JavaValue(c.phone().Make<PhoneObject>("android.media.MediaActionSound")); })
      .Method("play", "(I)V", [](JavaCall& c) {
        const int sound = c.Int(0);
        // Accepts 0 to 3; -1 and 4 both throw before anything is recorded. PlayMediaActionSound
        // stores the ID as given, so this check keeps IDs outside the range that come from Java
        // out of the list of played sounds.
        if (sound < 0 || sound > 3) throw JavaException::IllegalArgument("Unknown sound ID: " + std::to_string(sound));
        c.phone().Bridges().PlayMediaActionSound(sound);
        return JavaValue();
      });
}

}  // namespace phone
