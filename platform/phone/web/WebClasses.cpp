// The web display service's Java classes: the home's client of the service, one display, its page
// control with the static address and volume-key helpers, the interfaces the home implements, and the
// helper that encodes a page icon.
#include "phone/Phone.h"
#include "phone/Registrations.h"
#include "phone/android/BitmapObject.h"
#include "phone/web/WebService.h"

namespace phone {

namespace {

constexpr const char* kManager = "ai.zelvo.chromiumdisplay.WebLaunchManager";
constexpr const char* kCallback = "ai.zelvo.chromiumdisplay.WebLaunchCallback";
constexpr const char* kDisplay = "ai.zelvo.chromiumdisplay.WebDisplay";
constexpr const char* kPresentation = "ai.zelvo.chromiumdisplay.WebPresentation";
constexpr const char* kPresentationCallback = "ai.zelvo.chromiumdisplay.WebPresentation$Callback";
constexpr const char* kVolumeListener = "ai.zelvo.chromiumdisplay.WebVolumeChangeListener";
constexpr const char* kPreferredUrls = "ai.zelvo.zvwebview.WebPreferredUrls";
constexpr const char* kBitmapHelper = "ai.zelvo.zvwebview.BitmapHelper";

// A display or its page control: the display's id at the service. Once the display is closed the
// object answers as for an unknown display.
class WebDisplayObject : public PhoneObject {
 public:
  WebDisplayObject(const JavaClassInfo& cls, std::uint64_t id, int displayId) : PhoneObject(cls, id), m_Id(displayId) {}
  int DisplayId() const { return m_Id; }

 private:
  const int m_Id;
};

WebService& Service(JavaCall& c) { return c.phone().Web(); }
int IdOf(JavaCall& c) { return c.Self<WebDisplayObject>().DisplayId(); }

JavaValue DisplayOf(JavaCall& c, int displayId, const char* className) {
  if (!Service(c).Has(displayId)) return JavaValue();
  return JavaValue(c.phone().Make<WebDisplayObject>(className, displayId));
}

JavaValue Void() { return JavaValue(); }

}  // namespace

void RegisterWebClasses(ClassRegistry& r) {
  r.Define(kCallback);
  r.Define(kPresentationCallback);
  r.Define(kVolumeListener);

  r.Define(kManager)
      .Constructor("(Landroid/app/Activity;)V",
                   [](JavaCall& c) {
                     if (c.IsNull(0)) throw JavaException::NullPointer("activity == null");
                     return JavaValue(c.phone().Make<PhoneObject>(kManager));
                   })
      .Method("setCallback", "(Lai/zelvo/chromiumdisplay/WebLaunchCallback;)V",
              [](JavaCall& c) {
                Service(c).SetCallback(c.Object(0));
                return Void();
              })
      .Method("openWebView", "(Ljava/lang/String;II)Ljava/lang/Object;",
              [](JavaCall& c) {
                const int id = Service(c).Open(c.RequireString(0, "key"), c.Int(1), c.Int(2));
                return id == 0 ? JavaValue() : DisplayOf(c, id, kDisplay);
              })
      .Method("closeWebView", "(Ljava/lang/String;)V",
              [](JavaCall& c) {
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
        Service(c).Release();
        return Void();
      });

  r.Define(kDisplay)
      .Method("getDisplayId", "()I", [](JavaCall& c) { return JavaValue(static_cast<std::int32_t>(IdOf(c))); })
      .Method("getWidth", "()I",
              [](JavaCall& c) { return JavaValue(static_cast<std::int32_t>(Service(c).Width(IdOf(c)))); })
      .Method("getHeight", "()I",
              [](JavaCall& c) { return JavaValue(static_cast<std::int32_t>(Service(c).Height(IdOf(c)))); })
      .Method("createTexture", "()I",
              [](JavaCall& c) { return JavaValue(static_cast<std::int32_t>(Service(c).CreateTexture(IdOf(c)))); })
      .Method("getTextureId", "()I",
              [](JavaCall& c) { return JavaValue(static_cast<std::int32_t>(Service(c).TextureOf(IdOf(c)))); })
      .Method("getName", "()Ljava/lang/String;", [](JavaCall& c) { return JavaValue(Service(c).Name(IdOf(c))); })
      .Method("update", "()V",
              [](JavaCall& c) {
                Service(c).Update(IdOf(c));
                return Void();
              })
      .Method("pause", "()V",
              [](JavaCall& c) {
                Service(c).Pause(IdOf(c));
                return Void();
              })
      .Method("resume", "()V",
              [](JavaCall& c) {
                Service(c).Resume(IdOf(c));
                return Void();
              })
      .Method("search", "(Ljava/lang/String;Z)V",
              [](JavaCall& c) {
                Service(c).Search(IdOf(c), c.RequireString(0, "query"), c.Bool(1));
                return Void();
              })
      .Method("setWebPresentationCallback", "(Lai/zelvo/chromiumdisplay/WebPresentation$Callback;)V",
              [](JavaCall& c) {
                Service(c).SetPageCallback(IdOf(c), c.Object(0));
                return Void();
              })
      .Method("getPresentation", "()Lai/zelvo/chromiumdisplay/WebPresentation;",
              [](JavaCall& c) { return DisplayOf(c, IdOf(c), kPresentation); });

  r.Define(kPresentation)
      .Method("search", "(Ljava/lang/String;Z)V",
              [](JavaCall& c) {
                Service(c).Search(IdOf(c), c.RequireString(0, "query"), c.Bool(1));
                return Void();
              })
      .Method("canGoBack", "()Z", [](JavaCall& c) { return JavaValue(Service(c).CanGoBack(IdOf(c))); })
      .Method("canGoForward", "()Z", [](JavaCall& c) { return JavaValue(Service(c).CanGoForward(IdOf(c))); })
      .Method("goBack", "()V",
              [](JavaCall& c) {
                Service(c).GoBack(IdOf(c));
                return Void();
              })
      .Method("goForward", "()V",
              [](JavaCall& c) {
                Service(c).GoForward(IdOf(c));
                return Void();
              })
      .Method("refresh", "()V",
              [](JavaCall& c) {
                Service(c).Refresh(IdOf(c));
                return Void();
              })
      .Method("setUseMobileUserAgent", "(Z)V",
              [](JavaCall& c) {
                Service(c).SetUseMobileUserAgent(IdOf(c), c.Bool(0));
                return Void();
              })
      .StaticMethod("getPreferedUrl", "(Ljava/lang/String;)Ljava/lang/String;",
                    [](JavaCall& c) { return JavaValue(Service(c).WrapUrl(c.RequireString(0, "text"))); })
      .StaticMethod("setWebVolumeChangeListener", "(Lai/zelvo/chromiumdisplay/WebVolumeChangeListener;)V",
                    [](JavaCall& c) {
                      Service(c).SetVolumeListener(c.Object(0));
                      return Void();
                    });

  r.Define(kPreferredUrls)
      .StaticMethod("wrapUrl", "(Ljava/lang/String;)Ljava/lang/String;",
                    [](JavaCall& c) { return JavaValue(Service(c).WrapUrl(c.RequireString(0, "text"))); })
      .StaticMethod("changeSearchEngine", "(Ljava/lang/String;)V", [](JavaCall& c) {
        Service(c).ChangeSearchEngine(c.RequireString(0, "searchEngineUrl"));
        return Void();
      });

  r.Define(kBitmapHelper).StaticMethod("getBitmapRawData", "(Landroid/graphics/Bitmap;)[B", [](JavaCall& c) {
    auto bitmap = c.As<AndroidBitmapObject>(0);
    if (!bitmap) throw JavaException::NullPointer("bitmap == null");
    auto png = imaging::ImageCodec::EncodePng(bitmap->Image());
    return png ? JavaValue(JavaBytes(png->begin(), png->end())) : JavaValue();
  });

  RegisterWebViewContainerClasses(r);
}

}  // namespace phone
