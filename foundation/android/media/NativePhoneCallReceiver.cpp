#include "foundation/android/media/NativePhoneCallReceiver.h"

#include <memory>
#include <mutex>
#include <utility>

#include "foundation/android/media/IPhoneCallListener.h"
#include "phone/JavaException.h"
#include "phone/JavaProxy.h"

namespace dirudu {

namespace {

// The listener a proxy forwards to; cut when another listener is set. Recursive, so that a
// listener may set another one from inside an event.
struct ListenerLink {
    std::recursive_mutex Mutex;
    IPhoneCallListener* Listener = nullptr;
};

std::mutex s_CurrentMutex;
std::shared_ptr<ListenerLink> s_Current;

class NativePhoneCallListener : public phone::JavaProxy {
public:
    explicit NativePhoneCallListener(std::shared_ptr<ListenerLink> link)
        : JavaProxy(NativePhoneCallReceiver::LISTENER_INTERFACE), m_Link(std::move(link))
    {
        On("onIncomingCallStart", [this](const phone::JavaArgs& args) {
            Check(args, 2, "onIncomingCallStart");
            Forward([&](IPhoneCallListener& l) { l.OnIncomingCallStart(Number(args), args[1].AsLong()); });
            return phone::JavaValue();
        });
        On("onOutgoingCallStart", [this](const phone::JavaArgs& args) {
            Check(args, 2, "onOutgoingCallStart");
            Forward([&](IPhoneCallListener& l) { l.OnOutgoingCallStart(Number(args), args[1].AsLong()); });
            return phone::JavaValue();
        });
        On("onIncomingCallEnd", [this](const phone::JavaArgs& args) {
            Check(args, 3, "onIncomingCallEnd");
            Forward([&](IPhoneCallListener& l) {
                l.OnIncomingCallEnd(Number(args), args[1].AsLong(), args[2].AsLong());
            });
            return phone::JavaValue();
        });
        On("onOutgoingCallEnd", [this](const phone::JavaArgs& args) {
            Check(args, 3, "onOutgoingCallEnd");
            Forward([&](IPhoneCallListener& l) {
                l.OnOutgoingCallEnd(Number(args), args[1].AsLong(), args[2].AsLong());
            });
            return phone::JavaValue();
        });
        On("onMissCall", [this](const phone::JavaArgs& args) {
            Check(args, 2, "onMissCall");
            Forward([&](IPhoneCallListener& l) { l.OnMissCall(Number(args), args[1].AsLong()); });
            return phone::JavaValue();
        });
    }

private:
    static void Check(const phone::JavaArgs& args, size_t count, const char* method)
    {
        bool fits = args.size() == count &&
                    (args[0].Kind() == phone::JavaKind::String || args[0].IsNull());
        for (size_t i = 1; fits && i < count; ++i) fits = args[i].Kind() == phone::JavaKind::Long;
        if (!fits) throw phone::JavaException::IllegalArgument(std::string("unexpected arguments of ") + method);
    }
    static std::string Number(const phone::JavaArgs& args) { return args[0].IsNull() ? std::string() : args[0].AsString(); }

    template <class F>
    void Forward(F&& call)
    {
        std::lock_guard lock(m_Link->Mutex);
        if (m_Link->Listener) call(*m_Link->Listener);
    }

    std::shared_ptr<ListenerLink> m_Link;
};

} // namespace

const phone::JavaClass& NativePhoneCallReceiver::NativeClass()
{
    static const phone::JavaClass s_NativeClass(NativeClassName);
    return s_NativeClass;
}

void NativePhoneCallReceiver::SetPhoneCallListener(IPhoneCallListener* listener)
{
    std::shared_ptr<ListenerLink> link;
    if (listener) {
        link = std::make_shared<ListenerLink>();
        link->Listener = listener;
    }
    std::shared_ptr<ListenerLink> previous;
    {
        std::lock_guard lock(s_CurrentMutex);
        previous = std::exchange(s_Current, link);
    }
    if (previous) {
        // Waits for an event being delivered to the previous listener.
        std::lock_guard cut(previous->Mutex);
        previous->Listener = nullptr;
    }
    if (link) NativeClass().CallStatic("setPhoneCallListener", std::make_shared<NativePhoneCallListener>(link));
    else NativeClass().CallStatic("setPhoneCallListener", nullptr);
}

} // namespace dirudu
