// The web display service's Java classes: the home's client of the service, one display, its page
// control with the static address and volume-key helpers, the interfaces the home implements, and the
// helper that encodes a page icon.
#include "phone/Phone.h"
#include "phone/Registrations.h"
#include "phone/android/BitmapObject.h"
#include "phone/web/WebJava.h"
#include "phone/web/WebService.h"

namespace phone {

namespace {

// The service's calls by the id of the object called.
using namespace web;

// Classes are defined and made by these dotted names, while the method signatures below spell the
// same classes with slashes. A renamed class has to be changed in both forms.
constexpr const char* kManager = "ai.zelvo.chromiumdisplay.WebLaunchManager";
constexpr const char* kCallback = "ai.zelvo.chromiumdisplay.WebLaunchCallback";
constexpr const char* kDisplay = "ai.zelvo.chromiumdisplay.WebDisplay";
constexpr const char* kPresentation = "ai.zelvo.chromiumdisplay.WebPresentation";
constexpr const char* kPresentationCallback = "ai.zelvo.chromiumdisplay.WebPresentation$Callback";
constexpr const char* kVolumeListener = "ai.zelvo.chromiumdisplay.WebVolumeChangeListener";
constexpr const char* kPreferredUrls = "ai.zelvo.zvwebview.WebPreferredUrls";
constexpr const char* kBitmapHelper = "ai.zelvo.zvwebview.BitmapHelper";

// A display or its page control. Once the display is closed the object answers as for an unknown
// display.
JavaValue DisplayOf(JavaCall& c, int displayId, const char* className) {
  // The object holds nothing but the id, and each call makes another one, so state belongs in the
  // service under that id and not in the object.
  if (!Service(c).Has(displayId)) return JavaValue();
  return JavaValue(c.phone().Make<WebIdObject>(className, displayId));
}

// The display and its page control search alike.
JavaValue Search(JavaCall& c) {
  // Works for both classes because each is made as a WebIdObject, which is what IdOf reads the id
  // from.
  Service(c).Search(IdOf(c), c.RequireString(0, "query"), c.Bool(1));
  return Void();
}

}  // namespace

void RegisterWebClasses(ClassRegistry& r) {
  // These three are interfaces the home implements, so they are defined by name only, without
  // methods of their own.
  r.Define(kCallback);
  r.Define(kPresentationCallback);
  r.Define(kVolumeListener);

  r.Define(kManager)
      .Constructor("(Landroid/app/Activity;)V",
                   [](JavaCall& c) {
                     if (c.IsNull(0)) throw JavaException::NullPointer("activity == null");
                     // A plain object without an id: its methods go straight to the service and
                     // must not use IdOf, which expects a WebIdObject. Managers made one after
                     // another all reach the same service.
                     return JavaValue(c.phone().Make<PhoneObject>(kManager));
                   })
      .Method("setCallback", "(Lai/zelvo/chromiumdisplay/WebLaunchCallback;)V",
              [](JavaCall& c) {
                // This callback belongs to the service as a whole; the one for a single display is
                // set through setWebPresentationCallback.
                Service(c).SetCallback(c.Object(0));
                return Void();
              })
      .Method("openWebView", "(Ljava/lang/String;II)Ljava/lang/Object;",
              [](JavaCall& c) {
                const int id = Service(c).Open(c.RequireString(0, "key"), c.Int(1), c.Int(2));
                // The service answers 0 when it opened no display, and the home then gets null.
                // Otherwise an id such as 3 comes back as a display object standing for 3, or as
                // null if that display was closed again in between.
                return id == 0 ? JavaValue() : DisplayOf(c, id, kDisplay);
              })
      .Method("closeWebView", "(Ljava/lang/String;)V",
              [](JavaCall& c) {
                // Closing goes by the key given to openWebView, not by the display id that the
                // other calls use.
                Service(c).Close(c.RequireString(0, "key"));
                return Void();
              })
      .Method("touch", "(IIII)V",
              [](JavaCall& c) {
                Service(c).Touch(c.Int(0), c.Int(1), c.Int(2), c.Int(3));
                return Void();
              })
      .Method("getDisplayProxy", "(I)Lai/zelvo/chromiumdisplay/WebDisplay;",
              [](JavaCall& c) { return DisplayOf(c, c.Int(0), kDisplay); })
      .Method("release", "()V", [](JavaCall& c) {
        // Releases the service itself, not just this manager, so displays opened through another
        // manager are reached as well.
        Service(c).Release();
        return Void();
      });

  r.Define(kDisplay)
      .Method("getDisplayId", "()I", [](JavaCall& c) { return JavaValue(static_cast<std::int32_t>(IdOf(c))); })
      .Method("getWidth", "()I", AskId<&WebService::Width>)
      .Method("getHeight", "()I", AskId<&WebService::Height>)
      .Method("createTexture", "()I",
              [](JavaCall& c) { return JavaValue(static_cast<std::int32_t>(Service(c).CreateTexture(IdOf(c)))); })
      .Method("getTextureId", "()I", AskId<&WebService::TextureOf>)
      .Method("getName", "()Ljava/lang/String;", AskId<&WebService::Name>)
      .Method("update", "()V", OnId<&WebService::Update>)
      .Method("pause", "()V", OnId<&WebService::Pause>)
      .Method("resume", "()V", OnId<&WebService::Resume>)
      .Method("search", "(Ljava/lang/String;Z)V", Search)
      .Method("setWebPresentationCallback", "(Lai/zelvo/chromiumdisplay/WebPresentation$Callback;)V",
              [](JavaCall& c) {
                // Stored under this display's id, so displays can have different callbacks.
                Service(c).SetPageCallback(IdOf(c), c.Object(0));
                return Void();
              })
      .Method("getPresentation", "()Lai/zelvo/chromiumdisplay/WebPresentation;",
              [](JavaCall& c) { return DisplayOf(c, IdOf(c), kPresentation); });

  // The page control has the same id as its display, so a call on either one acts on the same
  // page. AskId leaves a bool as it is instead of widening it to an int, which is what the Z of
  // canGoBack and canGoForward needs.
  r.Define(kPresentation)
      .Method("search", "(Ljava/lang/String;Z)V", Search)
      .Method("canGoBack", "()Z", AskId<&WebService::CanGoBack>)
      .Method("canGoForward", "()Z", AskId<&WebService::CanGoForward>)
      .Method("goBack", "()V", OnId<&WebService::GoBack>)
      .Method("goForward", "()V", OnId<&WebService::GoForward>)
      .Method("refresh", "()V", OnId<&WebService::Refresh>)
      .Method("setUseMobileUserAgent", "(Z)V",
              [](JavaCall& c) {
                // Applies to the page with this id, unlike the static methods below, which have no
                // object and so cannot use IdOf.
                Service(c).SetUseMobileUserAgent(IdOf(c), c.Bool(0));
                return Void();
              })
      .StaticMethod("getPreferedUrl", "(Ljava/lang/String;)Ljava/lang/String;",
                    [](JavaCall& c) { return JavaValue(Service(c).WrapUrl(c.RequireString(0, "text"))); })
      .StaticMethod("setWebVolumeChangeListener", "(Lai/zelvo/chromiumdisplay/WebVolumeChangeListener;)V",
                    [](JavaCall& c) {
                      // Being static, this sets one listener for the service rather than one for
                      // each page.
                      Service(c).SetVolumeListener(c.Object(0));
                      return Void();
                    });

  // wrapUrl and the page control's getPreferedUrl run the same WrapUrl call, so a change to that
  // call shows in both.
  r.Define(kPreferredUrls)
      .StaticMethod("wrapUrl", "(Ljava/lang/String;)Ljava/lang/String;",
                    [](JavaCall& c) { return JavaValue(Service(c).WrapUrl(c.RequireString(0, "text"))); })
      .StaticMethod("changeSearchEngine", "(Ljava/lang/String;)V", [](JavaCall& c) {
        // The engine is set on the shared service, not for one display.
        Service(c).ChangeSearchEngine(c.RequireString(0, "searchEngineUrl"));
        return Void();
      });

  r.Define(kBitmapHelper).StaticMethod("getBitmapRawData", "(Landroid/graphics/Bitmap;)[B", [](JavaCall& c) {
    auto bitmap = c.As<AndroidBitmapObject>(0);
    if (!bitmap) throw JavaException::NullPointer("bitmap == null");
    // A missing bitmap throws, but a failed encoding answers null, so the home has to check the
    // bytes it gets.
    auto png = imaging::ImageCodec::EncodePng(bitmap->Image());
    return png ? JavaValue(JavaBytes(png->begin(), png->end())) : JavaValue();
  });

  // The container classes are registered from here, so one call to RegisterWebClasses brings in
  // both groups.
  RegisterWebViewContainerClasses(r);
}

}  // namespace phone
