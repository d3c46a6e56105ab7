// The application's toolkit classes of package ai.zelvo.android.toolkitsproxy (besides SQLite and bitmaps).
#include "phone/Phone.h"
#include "phone/Registrations.h"
#include "phone/android/CursorObject.h"
#include "phone/android/HandlerObject.h"
#include "phone/android/UriObject.h"
#include "phone/android/ValueMapObject.h"
#include "phone/app/Telephony.h"
#include "phone/content/ObserverAdapterObject.h"
#include "phone/os/Looper.h"

namespace phone {

namespace {

constexpr const char* kPackage = "ai.zelvo.android.toolkitsproxy.";

std::int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// An asynchronous query handler: operations run on the query worker thread, their completions are
// delivered to the listener on the phone's main thread, with the token (and cookie) echoed.
class QueryHandlerObject : public PhoneObject {
 public:
  QueryHandlerObject(const JavaClassInfo& cls, std::uint64_t id, JavaObject resolver)
      : PhoneObject(cls, id), m_Resolver(std::move(resolver)) {}

  void SetListener(JavaObject listener) {
    std::lock_guard lock(m_Mutex);
    m_Listener = std::move(listener);
  }
  JavaObject Listener() const {
    std::lock_guard lock(m_Mutex);
    return m_Listener;
  }
  const JavaObject& Resolver() const { return m_Resolver; }

 private:
  const JavaObject m_Resolver;
  mutable std::mutex m_Mutex;
  JavaObject m_Listener;
};

JavaObject RequireUri(const JavaCall& c, std::size_t i) {
  auto uri = c.As<UriObject>(i);
  if (!uri) throw JavaException::NullPointer("uri == null");
  return JavaObject(uri);
}

class MediaActionObject : public PhoneObject {
 public:
  using PhoneObject::PhoneObject;
  std::atomic<bool> initialised{false};
};

}  // namespace

void RegisterToolkitClasses(ClassRegistry& r) {
  std::string p = kPackage;
  r.Define(p + "ContentQueryListener");
  r.Define(p + "ContentObserverListener");
  r.Define(p + "PhoneCallListener");

  r.Define(p + "ContentValuesHelper")
      .StaticMethod("newContentValues", "()Landroid/content/ContentValues;",
                    [](JavaCall& c) { return JavaValue(c.phone().Make<ValueMapObject>("android.content.ContentValues")); })
      .StaticMethod("putInt", "(Landroid/content/ContentValues;Ljava/lang/String;I)V", [](JavaCall& c) {
        auto values = c.As<ValueMapObject>(0);
        if (!values) throw JavaException::NullPointer("values == null");
        values->Values().Put(c.RequireString(1, "key"), c.args()[2]);
        return JavaValue();
      });

  r.Define(p + "ContentQueryHandler")
      .Constructor("(Landroid/content/ContentResolver;)V",
                   [](JavaCall& c) {
                     return JavaValue(c.phone().Make<QueryHandlerObject>(
                         "ai.zelvo.android.toolkitsproxy.ContentQueryHandler", c.Object(0)));
                   })
      .Method("setContentQueryListener",
              "(Landroid/content/Context;Lai/zelvo/android/toolkitsproxy/ContentQueryListener;)V",
              [](JavaCall& c) {
                c.Self<QueryHandlerObject>().SetListener(c.Object(1));
                return JavaValue();
              })
      .Method("startQuery",
              "(ILjava/lang/Object;Landroid/net/Uri;[Ljava/lang/String;Ljava/lang/String;[Ljava/lang/String;"
              "Ljava/lang/String;)V",
              [](JavaCall& c) {
                auto self = c.SelfRef<QueryHandlerObject>();
                Phone& phone = c.phone();
                JavaArgs queryArgs{RequireUri(c, 2), c.args()[3], c.args()[4], c.args()[5], c.args()[6]};
                std::int32_t token = c.Int(0);
                phone.QueryLooper().Post([&phone, self, token, queryArgs] {
                  JavaValue cursor;
                  try {
                    cursor = self->Resolver().CallWith("query", queryArgs, {JavaKind::Object, "android.database.Cursor"});
                  } catch (const std::exception& e) {
                    phone.Log().W("AsyncQuery", std::string("Exception thrown during handling EVENT_ARG_QUERY: ") + e.what());
                  }
                  phone.MainLooper().Post([&phone, self, token, cursor] {
                    phone.CallBack(self->Listener(), "onQueryComplete", {token, cursor}, "ContentQueryHandler");
                  });
                });
                return JavaValue();
              })
      .Method("startInsert", "(ILjava/lang/Object;Landroid/net/Uri;Landroid/content/ContentValues;)V",
              [](JavaCall& c) {
                auto self = c.SelfRef<QueryHandlerObject>();
                Phone& phone = c.phone();
                JavaArgs insertArgs{RequireUri(c, 2), c.args()[3]};
                JavaValue cookie = c.args()[1];
                std::int32_t token = c.Int(0);
                phone.QueryLooper().Post([&phone, self, token, cookie, insertArgs] {
                  JavaValue uri;
                  try {
                    uri = self->Resolver().CallWith("insert", insertArgs, {JavaKind::Object, "android.net.Uri"});
                  } catch (const std::exception& e) {
                    phone.Log().W("AsyncQuery", std::string("Exception thrown during handling EVENT_ARG_INSERT: ") + e.what());
                  }
                  phone.MainLooper().Post([&phone, self, token, cookie, uri] {
                    phone.CallBack(self->Listener(), "onInsertComplete", {token, cookie, uri}, "ContentQueryHandler");
                  });
                });
                return JavaValue();
              })
      .Method("startUpdate",
              "(ILjava/lang/Object;Landroid/net/Uri;Landroid/content/ContentValues;Ljava/lang/String;"
              "[Ljava/lang/String;)V",
              [](JavaCall& c) {
                auto self = c.SelfRef<QueryHandlerObject>();
                Phone& phone = c.phone();
                JavaArgs updateArgs{RequireUri(c, 2), c.args()[3], c.args()[4], c.args()[5]};
                JavaValue cookie = c.args()[1];
                std::int32_t token = c.Int(0);
                phone.QueryLooper().Post([&phone, self, token, cookie, updateArgs] {
                  std::int32_t rows = 0;
                  try {
                    rows = self->Resolver().CallWith("update", updateArgs, {JavaKind::Int, {}}).AsInt();
                  } catch (const std::exception& e) {
                    phone.Log().W("AsyncQuery", std::string("Exception thrown during handling EVENT_ARG_UPDATE: ") + e.what());
                  }
                  phone.MainLooper().Post([&phone, self, token, cookie, rows] {
                    phone.CallBack(self->Listener(), "onUpdateComplete", {token, cookie, rows}, "ContentQueryHandler");
                  });
                });
                return JavaValue();
              });

  r.Define(p + "ContentObserverAdapter")
      .Extends("android.database.ContentObserver")
      .Constructor("(Landroid/os/Handler;)V",
                   [](JavaCall& c) {
                     return JavaValue(c.phone().Make<ObserverAdapterObject>(
                         "ai.zelvo.android.toolkitsproxy.ContentObserverAdapter", c.As<HandlerObject>(0), "ContentObserver"));
                   })
      .Method("setContentObserverListener",
              "(Landroid/content/Context;Lai/zelvo/android/toolkitsproxy/ContentObserverListener;)V",
              [](JavaCall& c) {
                c.Self<ObserverAdapterObject>().SetListener(c.Object(1));
                return JavaValue();
              });

  r.Define(p + "MediaActionHelper")
      .Constructor("(Landroid/app/Activity;)V",
                   [](JavaCall& c) {
                     return JavaValue(c.phone().Make<MediaActionObject>("ai.zelvo.android.toolkitsproxy.MediaActionHelper"));
                   })
      .Method("init", "()V",
              [](JavaCall& c) {
                c.Self<MediaActionObject>().initialised = true;
                c.phone().Log().I("MediaActionHelper", "init");
                return JavaValue();
              })
      .Method("release", "()V",
              [](JavaCall& c) {
                c.Self<MediaActionObject>().initialised = false;
                c.phone().Log().I("MediaActionHelper", "release");
                return JavaValue();
              })
      .Method("play", "(IF)V", [](JavaCall& c) {
        if (!c.Self<MediaActionObject>().initialised)
          throw JavaException::IllegalState("MediaActionHelper.play before init");
        char id[16];
        std::snprintf(id, sizeof id, "0x%08x", static_cast<unsigned>(c.Int(0)));
        c.phone().Log().I("MediaActionHelper", std::string("play ") + id + " volume " + std::to_string(c.Float(1)));
        return JavaValue();
      });

  r.Define(p + "PhoneCallHelper")
      .Constructor("(Landroid/app/Activity;)V",
                   [](JavaCall& c) {
                     return JavaValue(c.phone().Make<PhoneObject>("ai.zelvo.android.toolkitsproxy.PhoneCallHelper"));
                   })
      .Method("acceptRingingCall", "()V",
              [](JavaCall& c) {
                if (!c.phone().Phonecalls().AcceptRingingCall(NowMs()))
                  c.phone().Log().W("PhoneCallHelper", "acceptRingingCall: no call is ringing");
                return JavaValue();
              })
      .Method("endCall", "()V", [](JavaCall& c) {
        if (!c.phone().Phonecalls().EndCall(NowMs())) c.phone().Log().W("PhoneCallHelper", "endCall: no call");
        return JavaValue();
      });

  r.Define(p + "PhoneCallReceiver")
      .StaticMethod("setPhoneCallListener", "(Lai/zelvo/android/toolkitsproxy/PhoneCallListener;)V", [](JavaCall& c) {
        c.phone().Phonecalls().SetListener(c.Object(0));
        return JavaValue();
      });
}

}  // namespace phone
