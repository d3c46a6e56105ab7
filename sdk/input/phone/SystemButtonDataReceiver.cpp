/*
 * Receives button records pushed from Java, decodes them and passes them to the phone screen
 * provider. The proxy holds the provider weakly, so it does not keep it alive between calls.
 */
#include "sdk/input/phone/SystemButtonDataReceiver.h"

#include <exception>

#include "sdk/core/ZVDebugger.h"
#include "sdk/core/display/SystemButtonState.h"
#include "sdk/input/phone/ZVPhoneScreenProviderBase.h"

namespace dirudu {

SystemButtonDataReceiver::SystemButtonDataReceiver(std::string interfaceName,
                                                   std::weak_ptr<ZVPhoneScreenProviderBase> provider)
    : phone::JavaProxy(std::move(interfaceName)), m_Provider(std::move(provider)) {
    On("OnUpdate", [this](const phone::JavaArgs& args) {
        // A missing or non-object argument becomes a null object, which OnUpdate logs, so a bad
        // call does not reach AsRef.
        const bool object = !args.empty() && args[0].Kind() == phone::JavaKind::Object;
        OnUpdate(object ? phone::JavaObject(args[0].AsRef()) : phone::JavaObject());
        return phone::JavaValue();
    });
}

void SystemButtonDataReceiver::OnUpdate(const phone::JavaObject& data) {
    // The shared pointer keeps the provider alive until this call ends, even if its owner lets go
    // meanwhile on another thread.
    std::shared_ptr<ZVPhoneScreenProviderBase> provider = m_Provider.lock();
    if (!provider) return;
    if (data.IsNull()) {
        ZVDebugger::Error("[SystemButtonDataReceiver] OnUpdate: no data.");
        return;
    }
    phone::JavaBytes raw;
    try {
        // The Java call can throw; catching it here keeps the exception from leaving the callback.
        raw = data.Call<phone::JavaBytes>("getRawData");
    } catch (const std::exception& error) {
        ZVDebugger::Error(std::string("[SystemButtonDataReceiver] OnUpdate: ") + error.what());
        return;
    }
    SystemButtonState state;
    if (!state.DeSerialize(raw)) return;
    provider->OnSystemButtonDataChanged(state);
}

}  // namespace dirudu
