/*
 * Carries media change notices from the phone's thread to a listener on the main thread. The proxy
 * reads the URI's text at once and posts it, and the posted call looks up the listener in the
 * shared Target only when it runs. Clearing that one pointer therefore silences the notices still
 * queued.
 */
#include "apps/photos/photo/NativeGalleryContentObserver.h"

#include "apps/photos/photo/IGalleryContentObserverListener.h"
#include "foundation/dispatch/MainThreadDispatcher.h"
#include "phone/JavaException.h"
#include "phone/JavaProxy.h"

namespace dirudu::photo {

namespace {

// The phone side calls it on the handler's thread: only the URI's text is read there.
class NativeGalleryContentObserverListener : public phone::JavaProxy {
public:
    explicit NativeGalleryContentObserverListener(std::shared_ptr<NativeGalleryContentObserver::Target> target)
        : JavaProxy(NativeGalleryContentObserver::LISTENER_INTERFACE), m_Target(std::move(target)) {
        On("onChange", [this](const phone::JavaArgs& args) {
            if (args.empty() || args.size() > 2 || args[0].Kind() != phone::JavaKind::Boolean)
                throw phone::JavaException::IllegalArgument("unexpected arguments of onChange");
            if (args.size() == 1) return phone::JavaValue();
            const bool selfChange = args[0].AsBool();
            // A null URI becomes an empty string. The text is copied out here, so the posted call
            // needs no phone object.
            const std::string uri =
                args[1].IsNull() ? std::string() : phone::JavaObject(args[1].AsRef()).Call<std::string>("toString");
            // Captures the Target by shared ownership and not the proxy, so the call stays valid
            // if the proxy or the observer goes first.
            MainThreadDispatcher::ToMainThread([target = m_Target, selfChange, uri] {
                if (target->Listener) target->Listener->OnChange(selfChange, uri);
            });
            return phone::JavaValue();
        });
    }

private:
    std::shared_ptr<NativeGalleryContentObserver::Target> m_Target;
};

}  // namespace

NativeGalleryContentObserver::NativeGalleryContentObserver()
    : m_NativeObject(phone::JavaObject::New(NATIVE_CLASS, phone::JavaObject::New("android.os.Handler"))),
      m_Target(std::make_shared<Target>()) {
    // The dispatcher has to exist before the phone's thread posts to it.
    MainThreadDispatcher::Instance()->Initialize();
}

NativeGalleryContentObserver::~NativeGalleryContentObserver() { m_Target->Listener = nullptr; }

void NativeGalleryContentObserver::SetContentObserverListener(IGalleryContentObserverListener* listener) {
    // Set before the phone gets the proxy, so that the first change already finds its listener.
    m_Target->Listener = listener;
    if (listener)
        m_NativeObject.Call("setContentObserverListener", std::make_shared<NativeGalleryContentObserverListener>(m_Target));
    else
        m_NativeObject.Call("setContentObserverListener", phone::JavaObject());
}

}  // namespace dirudu::photo
