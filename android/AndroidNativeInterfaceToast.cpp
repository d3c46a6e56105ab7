// The facade's phone toasts.
#include <memory>

#include "android/AndroidNativeInterface.h"
#include "android/AndroidNativeState.h"
#include "phone/JavaProxy.h"

namespace dirudu {

using android_state::State;

namespace {

// Runs on the phone's UI thread: the toast before is cancelled, then the new one made and shown.
class ToastRunnable : public phone::JavaProxy {
public:
    ToastRunnable(phone::JavaObject activity, std::string message, bool shortDuration, int gravity, int offsetX, int offsetY)
        : JavaProxy("java.lang.Runnable") {
        On("run", [=](const phone::JavaArgs&) {
            phone::JavaObject previous = android_state::With([](State& state) { return state.currentToast; });
            if (previous) previous.Call("cancel");
            phone::JavaObject toast = phone::JavaClass("android.widget.Toast")
                                          .CallStatic<phone::JavaObject>("makeText", activity, message,
                                                                         static_cast<std::int32_t>(shortDuration ? 0 : 1));
            android_state::With([&toast](State& state) { state.currentToast = toast; });
            toast.Call("setGravity", static_cast<std::int32_t>(gravity), static_cast<std::int32_t>(offsetX),
                       static_cast<std::int32_t>(offsetY));
            toast.Call("show");
            return phone::JavaValue();
        });
    }
};

}  // namespace

void AndroidNativeInterface::ShowToast(const std::string& message) { ShowToast(message, true, ViewGravity::CENTER, 0, 0); }

void AndroidNativeInterface::ShowToast(const std::string& message, int viewGravity, int offsetX, int offsetY) {
    ShowToast(message, true, viewGravity, offsetX, offsetY);
}

void AndroidNativeInterface::ShowToast(const std::string& message, bool shortDuration, int viewGravity, int offsetX,
                                       int offsetY) {
    if (!IsAndroid()) return;
    phone::JavaObject activity = CurrentActivity();
    activity.Call("runOnUiThread",
                  std::make_shared<ToastRunnable>(activity, message, shortDuration, viewGravity, offsetX, offsetY));
}

}  // namespace dirudu
