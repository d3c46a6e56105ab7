// The facade's phone alerts and progress spinner.
#include <memory>
#include <utility>

#include "android/AndroidNativeInterface.h"
#include "android/AndroidNativeState.h"
#include "android/phoneui/ShowAlertInputListener.h"
#include "android/phoneui/ShowAlertListListener.h"
#include "android/phoneui/ShowAlertListener.h"
#include "foundation/logging/ZVLogger.h"
#include "phone/JavaProxy.h"

namespace dirudu {

using android_state::State;

namespace {

// Java's binary name of a nested class has a $ where source code writes a dot; looking the class
// up by name needs this form.
constexpr const char* kBuilderClass = "android.app.AlertDialog$Builder";

// Work for the phone's UI thread.
class UiRunnable : public phone::JavaProxy {
public:
    // The handler owns the work, since run can be called after the code that asked for it has
    // returned.
    explicit UiRunnable(std::function<void()> work) : JavaProxy("java.lang.Runnable") {
        On("run", [work = std::move(work)](const phone::JavaArgs&) {
            work();
            return phone::JavaValue();
        });
    }
};

// Android runs the work at once when the caller is already on the UI thread and queues it
// otherwise. Work must therefore own what it uses and must not refer to the caller's locals.
void RunOnUiThread(std::function<void()> work) {
    AndroidNativeInterface::CurrentActivity().Call("runOnUiThread", std::make_shared<UiRunnable>(std::move(work)));
}

// Answers true, after logging, when the request has to be dropped, so a caller can return on it
// directly. For "ShowAlert" the line reads "[AndroidNativeInterface] ShowAlert needs an action".
bool Refused(const char* operation, bool hasAction) {
    if (hasAction) return false;
    ZVLogger::Error(std::string("[AndroidNativeInterface] ") + operation + " needs an action");
    return true;
}

// Ends the current spinner, if any; on the UI thread.
void DismissCurrentProgressDialog() {
    // The handle is taken out of the shared state and cleared in one go, and the Java calls follow
    // outside With. A second dismissal then finds a null handle and does nothing.
    phone::JavaObject current = android_state::With([](State& state) {
        phone::JavaObject dialog = state.currentProgressDialog;
        state.currentProgressDialog = phone::JavaObject();
        return dialog;
    });
    if (current.IsNull()) return;
    current.Call("hide");
    current.Call("dismiss");
}

}  // namespace

// Shows a dialog of one to three buttons: the positive one is always set, the other two only when
// their text is not empty. Each button gets its own listener with a copy of the action, and the
// action learns from its argument which one was pressed. The dialog is not cancelable, so the back
// key does not close it without an answer.
void AndroidNativeInterface::ShowAlert(const std::string& message, const std::string& title,
                                       const std::string& positiveButton, const std::string& negativeButton,
                                       const std::string& neutralButton, AlertAction action) {
    // The platform is tested first, so off Android a missing action is not even logged. On Android
    // it is refused here, because calling an empty std::function later, in the button press, would
    // throw on the UI thread.
    if (!IsAndroid() || Refused("ShowAlert", static_cast<bool>(action))) return;
    phone::JavaObject activity = CurrentActivity();
    // Capturing by value copies the strings and the action, although the parameters are
    // references; the caller's originals may be gone when the UI thread gets here.
    RunOnUiThread([=] {
        phone::JavaObject builder = phone::JavaObject::New(kBuilderClass, activity);
        builder.Call<phone::JavaObject>("setMessage", message);
        builder.Call<phone::JavaObject>("setCancelable", false);
        if (!title.empty()) builder.Call<phone::JavaObject>("setTitle", title);
        builder.Call<phone::JavaObject>("setPositiveButton", positiveButton, std::make_shared<ShowAlertListener>(action));
        if (!negativeButton.empty())
            builder.Call<phone::JavaObject>("setNegativeButton", negativeButton, std::make_shared<ShowAlertListener>(action));
        if (!neutralButton.empty())
            builder.Call<phone::JavaObject>("setNeutralButton", neutralButton, std::make_shared<ShowAlertListener>(action));
        builder.Call<phone::JavaObject>("create").Call("show");
    });
}

// Works like ShowAlert with an EditText as the dialog's view, but has no neutral button. Both
// listeners hold the same field and read it when pressed, so the negative button reports the typed
// text too, and the action has to look at which button it was.
void AndroidNativeInterface::ShowAlertInput(const std::string& text, const std::string& message,
                                            const std::string& title, const std::string& positiveButton,
                                            const std::string& negativeButton, AlertInputAction action) {
    if (!IsAndroid() || Refused("ShowAlertInput", static_cast<bool>(action))) return;
    phone::JavaObject activity = CurrentActivity();
    RunOnUiThread([=] {
        phone::JavaObject builder = phone::JavaObject::New(kBuilderClass, activity);
        phone::JavaObject field = phone::JavaObject::New("android.widget.EditText", activity);
        if (!text.empty()) field.Call("setText", text);
        builder.Call<phone::JavaObject>("setView", field);
        if (!message.empty()) builder.Call<phone::JavaObject>("setMessage", message);
        builder.Call<phone::JavaObject>("setCancelable", false);
        if (!title.empty()) builder.Call<phone::JavaObject>("setTitle", title);
        builder.Call<phone::JavaObject>("setPositiveButton", positiveButton,
                                        std::make_shared<ShowAlertInputListener>(action, field));
        if (!negativeButton.empty())
            builder.Call<phone::JavaObject>("setNegativeButton", negativeButton,
                                            std::make_shared<ShowAlertInputListener>(action, field));
        builder.Call<phone::JavaObject>("create").Call("show");
    });
}

// The same list supplies the labels and the listener's items, in the same order, so the position
// Android reports picks the right text: for {"a", "b"}, position 1 passes "b" to the action. There
// is no message parameter because an AlertDialog shows either a message or a list in its content
// area.
void AndroidNativeInterface::ShowAlertList(const std::string& title, const std::vector<std::string>& list,
                                           AlertListAction action) {
    if (!IsAndroid() || Refused("ShowAlertList", static_cast<bool>(action))) return;
    phone::JavaObject activity = CurrentActivity();
    RunOnUiThread([=] {
        phone::JavaObject builder = phone::JavaObject::New(kBuilderClass, activity);
        builder.Call<phone::JavaObject>("setCancelable", false);
        if (!title.empty()) builder.Call<phone::JavaObject>("setTitle", title);
        builder.Call<phone::JavaObject>("setItems", list, std::make_shared<ShowAlertListListener>(action, list));
        builder.Call<phone::JavaObject>("create").Call("show");
    });
}

void AndroidNativeInterface::ShowProgressDialog(const std::string& message) { ShowProgressDialog(message, ""); }

// The current spinner is checked, replaced and stored in one step on the UI thread, so a second request
// made before the first one's dialog exists still ends the first.
void AndroidNativeInterface::ShowProgressDialog(const std::string& message, const std::string& title) {
    if (!IsAndroid()) return;
    phone::JavaObject activity = CurrentActivity();
    RunOnUiThread([=] {
        // The old spinner has to end before the new one is stored, since storing overwrites the
        // handle needed to dismiss it.
        DismissCurrentProgressDialog();
        phone::JavaObject dialog = phone::JavaObject::New("android.app.ProgressDialog", activity);
        android_state::With([&dialog](State& state) { state.currentProgressDialog = dialog; });
        dialog.Call("setProgressStyle", static_cast<std::int32_t>(0));
        dialog.Call("setIndeterminate", true);
        // The user cannot dismiss the spinner; it stays until HideProgressDialog or the next
        // ShowProgressDialog ends it.
        dialog.Call("setCancelable", false);
        dialog.Call("setMessage", message);
        if (!title.empty()) dialog.Call("setTitle", title);
        dialog.Call("show");
    });
}

// Checked on the UI thread: a spinner asked for just before is made by then and is hidden too.
void AndroidNativeInterface::HideProgressDialog() {
    if (!IsAndroid()) return;
    RunOnUiThread([] { DismissCurrentProgressDialog(); });
}

}  // namespace dirudu
