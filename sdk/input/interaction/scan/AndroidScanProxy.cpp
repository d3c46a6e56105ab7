/*
 * Turns the Java scanner's calls, matched by method name, into tasks for the main thread. Each
 * task carries its own copy of the manager reference.
 */
#include "sdk/input/interaction/scan/AndroidScanProxy.h"

#include "foundation/dispatch/MainThreadDispatcher.h"
#include "sdk/input/interaction/scan/ScanManager.h"

namespace dirudu {

AndroidScanProxy::AndroidScanProxy(engine::Ref<ScanManager> proxy) : phone::JavaProxy(InterfaceName), _proxy(std::move(proxy)) {
    On("onBackButtonClick", [this](const phone::JavaArgs&) {
        onBackButtonClick();
        return phone::JavaValue();
    });
    On("onScanResult", [this](const phone::JavaArgs& args) {
        // A missing or non-string argument becomes empty text, which is then handled as a result
        // that is no web address.
        onScanResult(!args.empty() && args[0].Kind() == phone::JavaKind::String ? args[0].AsString() : std::string());
        return phone::JavaValue();
    });
    On("OnUpdate", [](const phone::JavaArgs&) { return phone::JavaValue(); });
}

void AndroidScanProxy::onBackButtonClick() {
    // The manager is tested when the task runs, not when it is queued, as it may be destroyed in
    // between.
    MainThreadDispatcher::ToMainThread([manager = _proxy] {
        if (manager) {
            manager->onBackButtonClick();
            return;
        }
        ScanManager::HandlePhoneBack();
    });
}

void AndroidScanProxy::onScanResult(const std::string& result) {
    // The text is captured by copy, since the caller's string may be gone by then.
    MainThreadDispatcher::ToMainThread([manager = _proxy, result] {
        if (manager) {
            manager->onScanResult(result);
            return;
        }
        ScanManager::HandlePhoneResult(result);
    });
}

}  // namespace dirudu
