// The Java classes of the home's web-view containers: the container of a page and its online-video
// twin, the web view object each holds, the interfaces the home implements for them, the surface an
// immersive page draws into, the GL texture helper, and the activity's player view they sit beside.
#include <cctype>
#include <string>

#include "phone/JavaClass.h"
#include "intake/AsciiCase.h"
#include "phone/Phone.h"
#include "phone/Registrations.h"
#include "phone/android/SurfaceObject.h"
#include "phone/os/Looper.h"
#include "phone/web/MultiViewApps.h"
#include "phone/web/WebJava.h"
#include "phone/web/WebService.h"

namespace phone {

namespace {

// The service's calls by the id of the object called.
using namespace web;

// The names are dotted here because classes are defined and made under them, while the method
// signatures below spell the same classes with slashes, as in "Lai/zelvo/webframe/ZVWebView;". A
// renamed class has to change in both forms.
constexpr const char* kContainer = "ai.zelvo.webframe.ZVWebViewContainer";
constexpr const char* kOnlineVideoContainer = "ai.zelvo.webframe.YTWebViewContainer";
constexpr const char* kWebView = "ai.zelvo.webframe.ZVWebView";
constexpr const char* kEventListener = "ai.zelvo.webframe.IWebEventListener";
constexpr const char* kDrawListener = "ai.zelvo.webframe.IDrawListener";
constexpr const char* kDataSource = "ai.zelvo.webframe.IDataSource";
constexpr const char* kGlHelper = "ai.zelvo.zvwebview.DisplayProxyHelper";
constexpr const char* kSurface = "android.view.Surface";
constexpr const char* kView = "android.view.View";

// Its page lives as long as the container: the last reference closes it.
class ContainerObject : public WebIdObject {
 public:
  ContainerObject(const JavaClassInfo& cls, std::uint64_t id, int pageId, JavaObject webView)
      : WebIdObject(cls, id, pageId), m_WebView(std::move(webView)) {}
  // The last reference may be dropped when no phone is current, or when another one is. The id
  // belongs to the service of the phone that made the page, so the close is sent only if the
  // current phone has the same id; otherwise nothing is called.
  ~ContainerObject() override {
    if (Phone* phone = Phone::Current(); phone != nullptr && phone->Id() == PhoneId()) phone->Web().CloseContainer(ServiceId());
  }
  const JavaObject& WebView() const { return m_WebView; }

 private:
  // Fixed at construction, so getWebView hands Java the same object on every call.
  const JavaObject m_WebView;
};

// An activity's own web view: its page closes with it (or with close()).
class WebViewObject : public WebIdObject {
 public:
  using WebIdObject::WebIdObject;
  // Guarded like the container's destructor. A Java close() reaches CloseContainer too, so the
  // service can be asked twice to close the same id: once by the call and once here.
  ~WebViewObject() override {
    if (Phone* phone = Phone::Current(); phone != nullptr && phone->Id() == PhoneId()) phone->Web().CloseContainer(ServiceId());
  }
};

// What a page may be loaded from: the web and inline pages, never the phone's files or a script
// run in the page shown.
bool Loadable(const std::string& url) {
  const std::string lower = intake::ToLowerAscii(url.substr(0, 16));
  for (const char* scheme : {"http://", "https://", "about:", "data:"})
    if (lower.rfind(scheme, 0) == 0) return true;
  return false;
}

// Both loadUrl overloads come through here, the one without a flag passing false for mobile. A
// refused url leaves a warning in the log, cut to 200 characters, and the service is not called.
JavaValue LoadChecked(JavaCall& c, bool mobile) {
  const std::string& url = c.RequireString(0, "url");
  if (!Loadable(url))
    c.phone().Log().W("ZVWebView", "loadUrl refused: " + url.substr(0, 200));
  else
    Service(c).Load(IdOf(c), url, mobile);
  // Java gets the same plain return for a refused url as for an accepted one; no exception tells
  // it that nothing was loaded.
  return Void();
}

// The page's frames go into the surface argument (or, without keep, into none).
JavaValue DrawInto(JavaCall& c, const char* method, bool keep) {
  // Null passes the check, but an object that is not a surface throws, even when keep is false and
  // the argument would be dropped anyway. The method name is used only in the message.
  if (!c.IsNull(0) && !c.As<SurfaceObject>(0)) throw JavaException::IllegalArgument(std::string(method) + ": not a surface");
  // With keep the argument becomes the overlay surface; without it an empty object replaces the
  // one set before.
  Service(c).SetOverlaySurface(IdOf(c), keep ? c.Object(0) : JavaObject());
  return Void();
}

// Run once for each container class, so the two differ only in name. The constructor's lambda
// keeps the className pointer and runs long after this function has returned, so the name must
// have static storage, as the constants above do.
void DefineContainer(ClassRegistry& r, const char* className) {
  r.Define(className)
      .Constructor("(Landroid/app/Activity;)V",
                   [className](JavaCall& c) {
                     // The activity is only checked for null; nothing else is read from it.
                     if (c.IsNull(0)) throw JavaException::NullPointer("activity == null");
                     // A web view belongs to the thread that makes it: the UI thread.
                     if (!c.phone().MainLooper().IsCurrentThread())
                       throw JavaException::IllegalState("a web view container is made on the main thread");
                     // The page comes first because both Java objects carry its id. An id of 0
                     // means there is no page, so the constructor throws before an object is made
                     // with it.
                     const int id = Service(c).CreateContainer();
                     if (id == 0) throw JavaException::IllegalState("the web service has stopped");
                     // A plain WebIdObject, not a WebViewObject, although Java sees the same
                     // class. It must not close the page when it goes, since the container owns
                     // that; with a WebViewObject both destructors would close the same id.
                     JavaObject webView(c.phone().Make<WebIdObject>(kWebView, id));
                     auto container = c.phone().Make<ContainerObject>(className, id, std::move(webView));
                     // This has to come before the return, whose move leaves the local reference
                     // empty.
                     Service(c).MultiView().AddContainer(id, container);
                     return JavaValue(std::move(container));
                   })
      .Method("setSize", "(II)V",
              [](JavaCall& c) {
                Service(c).SetContainerSize(IdOf(c), c.Int(0), c.Int(1));
                return Void();
              })
      .Method("setImmersiveSize", "(II)V",
              [](JavaCall& c) {
                Service(c).SetImmersiveSize(IdOf(c), c.Int(0), c.Int(1));
                return Void();
              })
      .Method("needRecreateTextureOnResume", "()Z",
              [](JavaCall& c) { return JavaValue(c.phone().Options().webViewRecreatesTextureOnResume); })
      .Method("getWebView", "()Lai/zelvo/webframe/ZVWebView;",
              [](JavaCall& c) { return JavaValue(c.Self<ContainerObject>().WebView()); })
      .Method("setTextureId", "(I)V",
              [](JavaCall& c) {
                // Java has no unsigned int, so a texture id above 2147483647 arrives negative; the
                // cast restores it, -1 becoming 4294967295.
                Service(c).SetTextureId(IdOf(c), static_cast<std::uint32_t>(c.Int(0)));
                return Void();
              })
      .Method("updateTexture", "()V", OnId<&WebService::Update>)
      .Method("addToLayout", "(Landroid/view/View;)V",
              [](JavaCall& c) {
                // The view must not be null but is not otherwise used: the service learns only
                // that the container is in a layout, the flag that removeFromLayout clears.
                if (c.IsNull(0)) throw JavaException::NullPointer("view == null");
                Service(c).SetInLayout(IdOf(c), true);
                return Void();
              })
      .Method("removeFromLayout", "()V",
              [](JavaCall& c) {
                Service(c).SetInLayout(IdOf(c), false);
                return Void();
              })
      .Method("touch", "(FFI)V",
              [](JavaCall& c) {
                Service(c).TouchNormalised(IdOf(c), c.Float(0), c.Float(1), c.Int(2));
                return Void();
              })
      .Method("onPause", "()V", OnId<&WebService::Pause>)
      .Method("onResume", "()V", OnId<&WebService::Resume>)
      .Method("setOverlaySurface", "(Landroid/view/Surface;)V",
              [](JavaCall& c) { return DrawInto(c, "setOverlaySurface", true); })
      // The page's own texture again: no overlay surface.
      .Method("setDefaultSurface", "(Landroid/view/Surface;)V",
              [](JavaCall& c) { return DrawInto(c, "setDefaultSurface", false); })
      .Method("equals", "(Ljava/lang/Object;)Z", [](JavaCall& c) {
        // Equality is identity: the argument must be this very object. Null and another container
        // both give false.
        return JavaValue(!c.IsNull(0) && c.args()[0].AsRef().get() == &c.Self<ContainerObject>());
      });
}

}  // namespace

void RegisterWebViewContainerClasses(ClassRegistry& r) {
  // These classes are defined without members. kView is also the class of the object that
  // mEnginePlayer yields below.
  r.Define(kEventListener);
  r.Define(kDrawListener);
  r.Define(kDataSource);
  r.Define(kSurface);
  r.Define(kView);
  DefineContainer(r, kContainer);
  DefineContainer(r, kOnlineVideoContainer);
  RegisterMultiViewClasses(r);

  // The engine's player view, beside which the containers are laid out, and the activity's looper.
  r.Define("android.app.Activity")
      .Method("getMainLooper", "()Landroid/os/Looper;",
              [](JavaCall&) { return JavaValue(JavaClass("android.os.Looper").CallStatic<JavaObject>("getMainLooper")); })
      .Field("mEnginePlayer", "Landroid/view/View;",
             [](JavaCall& c) { return JavaValue(c.phone().Make<PhoneObject>(kView)); });

  // Objects of this class come from two places: the constructor below makes a WebViewObject that
  // closes its own page, while a container makes a plain WebIdObject. The methods must therefore
  // work from the id alone and never ask for Self<WebViewObject>.
  r.Define(kWebView)
      .Constructor("(Landroid/app/Activity;)V",
                   [](JavaCall& c) {
                     if (c.IsNull(0)) throw JavaException::NullPointer("activity == null");
                     const int id = Service(c).CreateWebView();
                     if (id == 0) throw JavaException::IllegalState("the web service has stopped");
                     return JavaValue(c.phone().Make<WebViewObject>(kWebView, id));
                   })
      .Method("show", "()Z", AskId<&WebService::ShowWebView>)
      // Its frames go into whichever surface it was handed last.
      .Method("setOverlaySurface", "(Landroid/view/Surface;)V",
              [](JavaCall& c) { return DrawInto(c, "setOverlaySurface", true); })
      .Method("setDefaultSurface", "(Landroid/view/Surface;)V",
              [](JavaCall& c) { return DrawInto(c, "setDefaultSurface", true); })
      .Method("loadUrl", "(Ljava/lang/String;)V", [](JavaCall& c) { return LoadChecked(c, false); })
      .Method("TouchEvent", "(FFJI)V",
              [](JavaCall& c) {
                // The long at index 2 is not read. The int at index 3 becomes a flag, 0 being
                // false and every other value true.
                Service(c).TouchWebView(IdOf(c), c.Float(0), c.Float(1), c.Int(3) != 0);
                return Void();
              })
      .Method("close", "()V", OnId<&WebService::CloseContainer>)
      .Method("setDataSource", "(Lai/zelvo/webframe/IDataSource;)V",
              [](JavaCall& c) {
                Service(c).SetDataSource(IdOf(c), c.Object(0));
                return Void();
              })
      .Method("setListeners", "(Lai/zelvo/webframe/IDrawListener;Lai/zelvo/webframe/IWebEventListener;)V",
              [](JavaCall& c) {
                // The order follows the signature: the draw listener first, then the event
                // listener.
                Service(c).SetContainerListeners(IdOf(c), c.Object(0), c.Object(1));
                return Void();
              })
      .Method("loadUrl", "(Ljava/lang/String;Z)V", [](JavaCall& c) { return LoadChecked(c, c.Bool(1)); })
      .Method("getUrl", "()Ljava/lang/String;", AskId<&WebService::Url>)
      .Method("getTitle", "()Ljava/lang/String;", AskId<&WebService::Title>)
      .Method("canGoBack", "()Z", AskId<&WebService::CanGoBack>)
      .Method("canGoForward", "()Z", AskId<&WebService::CanGoForward>)
      .Method("goBack", "()V",
              [](JavaCall& c) {
                c.phone().Log().I("ZVWebView", "goBack");
                Service(c).GoBack(IdOf(c));
                return Void();
              })
      .Method("goForward", "()V", OnId<&WebService::GoForward>)
      .Method("setZoom", "(I)V",
              [](JavaCall& c) {
                Service(c).SetZoom(IdOf(c), c.Int(0));
                return Void();
              })
      .Method("getZoom", "()I", AskId<&WebService::Zoom>)
      .Method("startApp", "(Ljava/lang/String;)V", [](JavaCall& c) {
        // Unlike the methods around it, this passes no page id, so the call is not tied to the web
        // view it is made on. The url does not go through Loadable either.
        Service(c).StartApp(c.RequireString(0, "url"));
        return Void();
      });

  // The helper's methods are static and work on the service without a page. Both create methods
  // make the same request. Ids cross to Java as signed ints, and deleteTexture casts them back, so
  // a large id that Java saw as negative is still found.
  r.Define(kGlHelper)
      .StaticMethod("createTexture", "()I",
                    [](JavaCall& c) { return JavaValue(static_cast<std::int32_t>(Service(c).CreateTexture(1, 1))); })
      .StaticMethod("createOESTexture", "()I",
                    [](JavaCall& c) { return JavaValue(static_cast<std::int32_t>(Service(c).CreateTexture(1, 1))); })
      .StaticMethod("deleteTexture", "(I)V", [](JavaCall& c) {
        Service(c).DeleteTexture(static_cast<std::uint32_t>(c.Int(0)));
        return Void();
      });
}

}  // namespace phone
