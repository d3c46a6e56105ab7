// The launch service's Java classes: the home's client of the service, its record of a launched app and
// its view of one virtual display, and the callback interface the home implements.
#include "phone/Phone.h"
#include "phone/Registrations.h"
#include "phone/display/LaunchService.h"
#include "phone/display/VirtualDisplay.h"

namespace phone {

namespace {

// These names are registered below and appear again, with slashes, inside the method signatures. A
// renamed class has to change in both places.
constexpr const char* kLaunchManager = "ai.zelvo.dirudu.service.LocalLaunchManager";
constexpr const char* kAppProxy = "ai.zelvo.dirudu.service.AppProxy";
constexpr const char* kDisplayProxy = "ai.zelvo.dirudu.display.DisplayProxy";
constexpr const char* kLaunchCallback = "ai.zelvo.dirudu.service.LaunchCallback";

// Holds just the package name and asks the service anew at each call. A proxy kept after its app
// closed therefore reports no displays, and it works again if the same package is launched later.
class AppProxyObject : public PhoneObject {
 public:
  AppProxyObject(const JavaClassInfo& cls, std::uint64_t id, std::string packageName)
      : PhoneObject(cls, id), m_PackageName(std::move(packageName)) {}
  const std::string& PackageName() const { return m_PackageName; }

 private:
  const std::string m_PackageName;
};

// Keeps its display, so a proxy read after the display went answers what the display last was.
class DisplayProxyObject : public PhoneObject {
 public:
  DisplayProxyObject(const JavaClassInfo& cls, std::uint64_t id, std::shared_ptr<VirtualDisplay> display)
      : PhoneObject(cls, id), m_Display(std::move(display)) {}
  // The reference is good as long as the proxy lives, because the proxy shares ownership of the
  // display.
  VirtualDisplay& Display() const { return *m_Display; }

 private:
  const std::shared_ptr<VirtualDisplay> m_Display;
};

LaunchService& Service(JavaCall& c) { return c.phone().Launcher(); }

// Makes a new proxy at each call, so two lookups of one app give two Java objects. A missing name,
// as OwnerOf gives for an unknown display, and an app that is not running both give an empty
// value.
JavaValue AppRecord(JavaCall& c, const std::optional<std::string>& packageName) {
  if (!packageName || !Service(c).IsRunning(*packageName)) return JavaValue();
  return JavaValue(c.phone().Make<AppProxyObject>(kAppProxy, *packageName));
}

JavaValue DisplayRecord(JavaCall& c, std::shared_ptr<VirtualDisplay> display) {
  if (!display) return JavaValue();
  return JavaValue(c.phone().Make<DisplayProxyObject>(kDisplayProxy, std::move(display)));
}

// A snapshot taken at the time of the call, empty when the app has closed. The main display comes
// first, because the service starts an app's list with it and appends later ones.
std::vector<std::shared_ptr<VirtualDisplay>> DisplaysOfSelf(JavaCall& c) {
  return Service(c).DisplaysOf(c.Self<AppProxyObject>().PackageName());
}

// Wraps a getter of VirtualDisplay as a Java method without arguments that returns an int. It
// reads the display kept by the proxy, not the service's table, so it still answers after the
// display was removed.
template <class Read>
JavaMethod DisplayInt(Read read) {
  return [read](JavaCall& c) { return JavaValue(static_cast<std::int32_t>(read(c.Self<DisplayProxyObject>().Display()))); };
}

}  // namespace

// Each signature is a JVM descriptor: the argument indexes in the lambda follow its order, and the
// JavaValue returned has to be of its return type. In "(Ljava/lang/String;II)Z" index 0 is the
// string, 1 and 2 are the ints, and the result is a boolean.
void RegisterLaunchClasses(ClassRegistry& r) {
  // Defined without methods, as the home brings the implementation; LaunchService::Report calls it
  // by method name.
  r.Define(kLaunchCallback);

  r.Define(kLaunchManager)
      .Constructor("(Landroid/app/Activity;)V",
                   [](JavaCall& c) {
                     // The activity is checked for null and then not used. The manager object has
                     // no state of its own, so several managers act on the same service.
                     if (c.IsNull(0)) throw JavaException::NullPointer("activity == null");
                     return JavaValue(c.phone().Make<PhoneObject>(kLaunchManager));
                   })
      .Method("requestLaunchApp", "(Ljava/lang/String;II)Z",
              [](JavaCall& c) {
                // True means that the request was taken, not that the app runs. The outcome comes
                // later through the callback, as onAppLaunched or onAppLaunchFailed.
                return JavaValue(Service(c).RequestLaunch(c.RequireString(0, "packageName"), c.Int(1), c.Int(2)));
              })
      .Method("requestCloseApp", "(Ljava/lang/String;)Z",
              [](JavaCall& c) { return JavaValue(Service(c).RequestClose(c.RequireString(0, "packageName"))); })
      .Method("update", "()V",
              [](JavaCall& c) {
                // The home has to call this regularly: it is what moves new pictures into the
                // textures and sends the clock ticks. Pictures are uploaded just when the call
                // comes on the engine's main thread, since DisplayTextures refuses other threads.
                Service(c).Update();
                return JavaValue();
              })
      .Method("setCallback", "(Lai/zelvo/dirudu/service/LaunchCallback;)V",
              [](JavaCall& c) {
                // Replaces the earlier callback; a null object ends the reports.
                Service(c).SetCallback(c.Object(0));
                return JavaValue();
              })
      .Method("touch", "(IIII)V",
              [](JavaCall& c) {
                // In order: display id, x, y and the motion action.
                Service(c).Touch(c.Int(0), c.Int(1), c.Int(2), c.Int(3));
                return JavaValue();
              })
      .Method("scroll", "(IFF)V",
              [](JavaCall& c) {
                Service(c).Scroll(c.Int(0), c.Float(1), c.Float(2));
                return JavaValue();
              })
      .Method("isServiceInstalled", "()Z", [](JavaCall& c) { return JavaValue(Service(c).Installed()); })
      .Method("pressBackButton", "(I)V",
              [](JavaCall& c) {
                Service(c).PressBack(c.Int(0));
                return JavaValue();
              })
      .Method("turnOff", "(Ljava/lang/String;)V",
              [](JavaCall& c) {
                Service(c).TurnOff(c.RequireString(0, "packageName"));
                return JavaValue();
              })
      .Method("turnOn", "(Ljava/lang/String;)V",
              [](JavaCall& c) {
                Service(c).TurnOn(c.RequireString(0, "packageName"));
                return JavaValue();
              })
      .Method("getApp", "(Ljava/lang/String;)Lai/zelvo/dirudu/service/AppProxy;",
              [](JavaCall& c) { return AppRecord(c, c.RequireString(0, "packageName")); })
      .Method("findApp", "(I)Lai/zelvo/dirudu/service/AppProxy;",
              [](JavaCall& c) { return AppRecord(c, Service(c).OwnerOf(c.Int(0))); })
      .Method("requestPlaystore", "(Ljava/lang/String;Ljava/lang/String;II)Z",
              [](JavaCall& c) {
                return JavaValue(Service(c).RequestPlaystore(c.RequireString(0, "packageName"),
                                                             c.RequireString(1, "linkPackage"), c.Int(2), c.Int(3)));
              })
      .Method("stopService", "()V", [](JavaCall& c) {
        // Closes the running apps but leaves the service usable, so a later requestLaunchApp can
        // start one again.
        Service(c).Stop();
        return JavaValue();
      });

  r.Define(kAppProxy)
      .Method("getName", "()Ljava/lang/String;",
              [](JavaCall& c) { return JavaValue(c.Self<AppProxyObject>().PackageName()); })
      .Method("updateAll", "()V",
              [](JavaCall& c) {
                Service(c).RedrawAll(c.Self<AppProxyObject>().PackageName());
                return JavaValue();
              })
      .Method("getDisplay", "(I)Lai/zelvo/dirudu/display/DisplayProxy;",
              [](JavaCall& c) {
                const int id = c.Int(0);
                // Searches this app's displays alone, so the id of another app's display gives an
                // empty value.
                for (auto& display : DisplaysOfSelf(c))
                  if (display->Id() == id) return DisplayRecord(c, display);
                return JavaValue();
              })
      .Method("getMainDisplay", "()Lai/zelvo/dirudu/display/DisplayProxy;",
              [](JavaCall& c) {
                auto displays = DisplaysOfSelf(c);
                return displays.empty() ? JavaValue() : DisplayRecord(c, displays.front());
              })
      .Method("getMainDisplayId", "()I",
              [](JavaCall& c) {
                auto displays = DisplaysOfSelf(c);
                // -1 stands for an app that has no display, which here means it is no longer
                // running.
                return JavaValue(static_cast<std::int32_t>(displays.empty() ? -1 : displays.front()->Id()));
              })
      .Method("getDisplayCount", "()I",
              [](JavaCall& c) { return JavaValue(static_cast<std::int32_t>(DisplaysOfSelf(c).size())); });

  r.Define(kDisplayProxy)
      .Method("getDisplayId", "()I", DisplayInt([](VirtualDisplay& d) { return d.Id(); }))
      .Method("getWidth", "()I", DisplayInt([](VirtualDisplay& d) { return d.Width(); }))
      .Method("getHeight", "()I", DisplayInt([](VirtualDisplay& d) { return d.Height(); }))
      .Method("getRotation", "()I", DisplayInt([](VirtualDisplay& d) { return d.Rotation(); }))
      .Method("getTexture", "()I",
              [](JavaCall& c) {
                // Asked of the service by id, unlike the size getters above. It is 0 until
                // createTexture has succeeded, and 0 again once an update has dropped the texture
                // of a removed display.
                const int id = c.Self<DisplayProxyObject>().Display().Id();
                return JavaValue(static_cast<std::int32_t>(Service(c).TextureOf(id)));
              })
      .Method("createTexture", "()I",
              [](JavaCall& c) {
                // Calling it again gives the same texture for as long as its renderer lives, and 0
                // when the display has been removed.
                const int id = c.Self<DisplayProxyObject>().Display().Id();
                return JavaValue(static_cast<std::int32_t>(Service(c).CreateTexture(id)));
              })
      .Method("getTranslation", "()Ljava/lang/String;",
              [](JavaCall& c) { return JavaValue(c.Self<DisplayProxyObject>().Display().Translation()); });
}

}  // namespace phone
