/*
 * Unpacks calls arriving from the Android side into typed C++ arguments and queues them for the
 * listener on the main thread. Each handler reads its arguments by position, moves the copies into
 * a queued closure and returns an empty value without waiting. The closures hold a bare pointer to
 * the proxy, so it must still exist when the queue runs them.
 */
#include "apps/browser/multiview/ArvelWebHelper.h"

#include <string>
#include <vector>

#include "apps/browser/multiview/IArvelWebHelper.h"
#include "phone/JavaObject.h"
#include "sdk/core/threading/MainThreadDispather.h"

namespace dirudu {

namespace {

// A missing argument or one of another kind becomes an empty object, so a malformed call still
// reaches the listener, which tests for null itself.
phone::JavaObject ObjectArg(const phone::JavaArgs& args, std::size_t i) {
    if (i >= args.size() || args[i].Kind() != phone::JavaKind::Object) return {};
    return phone::JavaObject(args[i].AsRef());
}

std::string TextArg(const phone::JavaArgs& args, std::size_t i) {
    return i < args.size() && args[i].Kind() == phone::JavaKind::String ? args[i].AsString() : std::string();
}

// A null array reads as no attributes.
std::vector<float> FloatsArg(const phone::JavaArgs& args, std::size_t i) {
    return i < args.size() && args[i].Kind() == phone::JavaKind::FloatArray ? args[i].AsFloatArray() : std::vector<float>();
}

}  // namespace

ArvelWebHelper::ArvelWebHelper(IArvelWebHelper& listener) : JavaProxy(INTERFACE), m_Listener(listener) {
    On("openView", [this](const phone::JavaArgs& args) {
        // The captures are evaluated here, on the calling thread, so the closure never touches
        // args after the handler has returned.
        MainThreadDispather::QueueOnMainThread([this, master = ObjectArg(args, 0), url = TextArg(args, 1),
                                                attrs = FloatsArg(args, 2), listener = ObjectArg(args, 3)] {
            m_Listener.OpenWeb(master, url, attrs, listener);
        });
        return phone::JavaValue();
    });
    On("closeView", [this](const phone::JavaArgs& args) {
        MainThreadDispather::QueueOnMainThread([this, container = ObjectArg(args, 0)] { m_Listener.CloseWeb(container); });
        return phone::JavaValue();
    });
    On("changeView", [this](const phone::JavaArgs& args) {
        MainThreadDispather::QueueOnMainThread(
            [this, master = ObjectArg(args, 0), slave = ObjectArg(args, 1), attrs = FloatsArg(args, 2)] {
                m_Listener.ChangeWeb(master, slave, attrs);
            });
        return phone::JavaValue();
    });
    On("loadModel", [this](const phone::JavaArgs& args) {
        MainThreadDispather::QueueOnMainThread([this, master = ObjectArg(args, 0), url = TextArg(args, 1),
                                                attrs = FloatsArg(args, 2), listener = ObjectArg(args, 3)] {
            m_Listener.LoadModel(master, url, attrs, listener);
        });
        return phone::JavaValue();
    });
    On("unloadModel", [this](const phone::JavaArgs& args) {
        // A missing or non-integer id becomes 0 and is still passed on; UnloadModel ignores an id
        // it does not hold.
        const std::int32_t id = !args.empty() && args[0].Kind() == phone::JavaKind::Int ? args[0].AsInt() : 0;
        MainThreadDispather::QueueOnMainThread([this, id] { m_Listener.UnloadModel(id); });
        return phone::JavaValue();
    });
}

}  // namespace dirudu
