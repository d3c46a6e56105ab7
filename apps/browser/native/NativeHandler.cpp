/*
 * Wraps a C++ action in a Java Runnable and queues it on an Android Handler. Post only queues it,
 * while PostAsync also returns an object that a routine can poll, whose done flag is shared with
 * the queued step.
 */
#include "apps/browser/native/NativeHandler.h"

#include "foundation/logging/ZVLogger.h"
#include "phone/JavaProxy.h"

namespace dirudu {

namespace {

// java.lang.Runnable over one action.
class NativeRunnable : public phone::JavaProxy {
public:
    explicit NativeRunnable(std::function<void()> action) : JavaProxy("java.lang.Runnable") {
        On("run", [action = std::move(action)](const phone::JavaArgs&) {
            action();
            return phone::JavaValue();
        });
    }
};

}  // namespace

NativeHandler::NativeHandler() : m_JavaObject(phone::JavaObject::New("android.os.Handler")) {}

NativeHandler::NativeHandler(const phone::JavaObject& looper)
    : m_JavaObject(phone::JavaObject::New("android.os.Handler", looper)) {}

void NativeHandler::Post(std::function<void()> action) {
    m_JavaObject.Call<bool>("post", phone::JavaValue(std::make_shared<NativeRunnable>(std::move(action))));
}

std::shared_ptr<NativeHandler::WaitForPostExecution> NativeHandler::PostAsync(std::function<void()> action) {
    return std::make_shared<WaitForPostExecution>(std::move(action), *this);
}

NativeHandler::WaitForPostExecution::WaitForPostExecution(std::function<void()> action, NativeHandler& host)
    : m_Action(std::move(action)), m_Host(&host) {
    try {
        // The step captures copies of the action and of the shared flag, not this object, so it
        // can still run after the waiting object is gone.
        m_Host->Post([action = m_Action, done = m_IsDone] {
            // Done also when the action throws, so that the waiting routine goes on.
            struct Mark {
                std::atomic<bool>& done;
                ~Mark() { done.store(true, std::memory_order_release); }
            } mark{*done};
            action();
        });
    } catch (const phone::JavaException& e) {
        ZVLogger::Error("[NativeHandler] Post error:" + std::string(e.what()));
        m_Exception = e;
    }
}

bool NativeHandler::WaitForPostExecution::keepWaiting() const {
    // Tested first: after a failed post nothing would set the flag, and the routine would wait
    // forever.
    if (m_Exception) return false;
    // Pairs with the release store, so a routine that sees true also sees what the action wrote.
    return !m_IsDone->load(std::memory_order_acquire);
}

}  // namespace dirudu
