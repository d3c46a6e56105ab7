#include "foundation/android/content/NativeContentObserverAdapter.h"

#include "engine/app/Debug.h"
#include "foundation/android/content/IContentProviderObserver.h"
#include "foundation/android/natives/NativeUri.h"
#include "foundation/dispatch/MainThreadDispatcher.h"
#include "phone/JavaException.h"
#include "phone/JavaProxy.h"

namespace dirudu {

namespace {

class NativeContentObserverListener : public phone::JavaProxy {
public:
    explicit NativeContentObserverListener(std::shared_ptr<NativeContentObserverAdapter::Target> target)
        : JavaProxy(NativeContentObserverAdapter::LISTENER_INTERFACE), m_Target(std::move(target))
    {
        On("onChange", [this](const phone::JavaArgs& args) {
            if (args.empty() || args.size() > 2 || args[0].Kind() != phone::JavaKind::Boolean ||
                (args.size() == 2 && args[1].Kind() != phone::JavaKind::Object && !args[1].IsNull()))
                throw phone::JavaException::IllegalArgument("unexpected arguments of onChange");
            bool selfChange = args[0].AsBool();
            if (args.size() == 1) {
                engine::Debug::Log(std::string("[NativeContentObserverListener] onChange 0: ") +
                                   (selfChange ? "True" : "False"));
                return phone::JavaValue();
            }
            engine::Debug::Log(std::string("[NativeContentObserverListener] onChange 1: ") +
                               (selfChange ? "True" : "False"));
            phone::JavaObject uri = args[1].IsNull() ? phone::JavaObject() : phone::JavaObject(args[1].AsRef());
            MainThreadDispatcher::ToMainThread([target = m_Target, selfChange, uri] {
                // Unregistered since the change was posted: nobody to tell.
                if (target->Observer) target->Observer->OnChange(selfChange, NativeUri::Create(uri));
            });
            return phone::JavaValue();
        });
    }

private:
    std::shared_ptr<NativeContentObserverAdapter::Target> m_Target;
};

} // namespace

NativeContentObserverAdapter::NativeContentObserverAdapter(const phone::JavaObject& handler)
    : m_NativeObject(phone::JavaObject::New(NATIVE_CLASS, handler)), m_Target(std::make_shared<Target>())
{
}

NativeContentObserverAdapter::~NativeContentObserverAdapter()
{
    m_Target->Observer = nullptr;
}

void NativeContentObserverAdapter::SetContentObserverListener(const phone::JavaObject& context,
                                                              IContentProviderObserver* observer)
{
    m_Observer = observer;
    m_Target->Observer = observer;
    m_NativeObject.Call("setContentObserverListener", context,
                        std::make_shared<NativeContentObserverListener>(m_Target));
}

} // namespace dirudu
