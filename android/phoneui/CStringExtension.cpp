/*
 * Shows a text as a toast by posting a Runnable to the activity's UI thread, which makes and shows
 * it there.
 */
#include "android/phoneui/CStringExtension.h"

#include <memory>
#include <utility>

#include "foundation/android/natives/NativeActivity.h"
#include "phone/JavaClass.h"
#include "phone/JavaProxy.h"

namespace dirudu {

namespace {

class ToastTextRunnable : public phone::JavaProxy {
public:
    // The handler keeps its own context and text, as run may come after ShowAsToast has returned.
    ToastTextRunnable(phone::JavaObject context, std::string text) : JavaProxy("java.lang.Runnable") {
        On("run", [context = std::move(context), text = std::move(text)](const phone::JavaArgs&) {
            phone::JavaClass("android.widget.Toast")
                .CallStatic<phone::JavaObject>("makeText", context, text, static_cast<std::int32_t>(0))
                .Call("show");
            return phone::JavaValue();
        });
    }
};

}  // namespace

void CStringExtension::ShowAsToast(const std::string& text, phone::JavaObject activity) {
    if (activity.IsNull()) activity = NativeActivity::CurrentActivity();
    // The application context outlives the activity, so a queued toast does not depend on that
    // activity staying open.
    phone::JavaObject context = activity.Call<phone::JavaObject>("getApplicationContext");
    activity.Call("runOnUiThread", std::make_shared<ToastTextRunnable>(context, text));
}

}  // namespace dirudu
