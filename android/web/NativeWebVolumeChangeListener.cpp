/*
 * Carries a volume key from Java to the listener. The constructor ties the two Java methods to
 * their handlers, which log and then queue a step for the main thread.
 */
#include "android/web/NativeWebVolumeChangeListener.h"

#include "foundation/logging/ZVLogger.h"
#include "framework/android/IVolumeKeyListener.h"
#include "framework/events/CallbackUtil.h"

namespace dirudu {

NativeWebVolumeChangeListener::NativeWebVolumeChangeListener(std::weak_ptr<IVolumeKeyListener> listener)
    : JavaProxy(INTERFACE_NAME), m_Listener(std::move(listener)) {
    On("onVolumeUp", [this](const phone::JavaArgs&) {
        onVolumeUp();
        return phone::JavaValue();
    });
    On("onVolumeDown", [this](const phone::JavaArgs&) {
        onVolumeDown();
        return phone::JavaValue();
    });
}

void NativeWebVolumeChangeListener::onVolumeUp() {
    ZVLogger::Info("[VODodIvor] volume up");
    // Copies the weak pointer instead of capturing this, so the step can run after the proxy is
    // gone; lock keeps the listener alive during the call.
    CallbackUtil::MainThreadCall(Action([listener = m_Listener] {
        if (auto alive = listener.lock()) alive->OnVolumeUp();
    }));
}

void NativeWebVolumeChangeListener::onVolumeDown() {
    ZVLogger::Info("[VODodIvor] volume down");
    CallbackUtil::MainThreadCall(Action([listener = m_Listener] {
        if (auto alive = listener.lock()) alive->OnVolumeDown();
    }));
}

}  // namespace dirudu
