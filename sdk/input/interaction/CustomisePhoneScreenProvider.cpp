/*
 * Links the phone's Java controller view to the SDK's button handling. The registered view is kept
 * in a static member, so all providers share the latest one, while the button state, the failure
 * flag and the extend handler belong to each provider. Once a frame the view is polled and a
 * successful poll is passed on as button data.
 */
#include "sdk/input/interaction/CustomisePhoneScreenProvider.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <string>

#include "framework/settings/AppSettings.h"
#include "intake/AsciiCase.h"
#include "phone/JavaClass.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/input/interaction/CustomiseAndroidSystemButtonDataProxy.h"
#include "sdk/input/interaction/CustomiseControllerExtendHandler.h"
#include "sdk/input/phone/ZVDefaultPhoneScreenProvider.h"

namespace dirudu {

CustomisePhoneScreenProvider::~CustomisePhoneScreenProvider() {
    if (m_ExtendHandler) m_ExtendHandler->Dispose();
}

void CustomisePhoneScreenProvider::RegistDebugInfoProxy(const phone::JavaObject& proxy) {
    if (m_VirtualDisplayFragment.IsNull()) return;
    try {
        m_VirtualDisplayFragment.Call("setDebugInfoProvider", proxy);
    } catch (const std::exception& error) {
        ZVDebugger::Error(std::string("[CustomiseVirtualController] setDebugInfoProvider: ") + error.what());
    }
}

void CustomisePhoneScreenProvider::RegistFragment(const phone::JavaObject& activity, const phone::JavaObject& proxy) {
    const std::string theme = intake::ToLowerAscii(AppSettings::DefaultThemeName());
    try {
        // Both members are assigned only after the Java call returns, so a throw leaves the
        // earlier view and the failure flag unchanged.
        m_VirtualDisplayFragment =
            phone::JavaClass(FragmentClass).CallStatic<phone::JavaObject>("RegistFragment", activity, proxy, theme);
        m_PollFailed = false;
    } catch (const std::exception& error) {
        ZVDebugger::Error(std::string("[CustomiseVirtualController] RegistFragment: ") + error.what());
    }
}

phone::JavaObject CustomisePhoneScreenProvider::CreateAndroidDataProxy() {
    m_ExtendHandler = CustomiseControllerExtendHandler::Create();
    return phone::JavaObject(std::make_shared<CustomiseAndroidSystemButtonDataProxy>(weak_from_this(), m_ExtendHandler));
}

void CustomisePhoneScreenProvider::OnPreUpdate() {
    ZVPhoneScreenProviderBase::OnPreUpdate();
    // Cleared before the early returns, so buttons of the last frame do not linger when there is
    // no view or polling has stopped.
    m_buttonState.Reset();
    if (m_VirtualDisplayFragment.IsNull() || m_PollFailed) return;
    try {
        if (!ZVDefaultPhoneScreenProvider::PollView(m_VirtualDisplayFragment, m_buttonState)) return;
    } catch (const std::exception& error) {
        ZVDebugger::Error(std::string("[CustomiseVirtualController] GetSystemButtonState: ") + error.what());
        // One failed poll stops polling until RegistFragment succeeds again, which keeps a broken
        // view from logging an error every frame.
        m_PollFailed = true;
        return;
    }
    OnSystemButtonDataChanged(m_buttonState);
}

void CustomisePhoneScreenProvider::Release() {
    ZVPhoneScreenProviderBase::Release();
    // The pointer is kept, so the destructor calls Dispose once more; Dispose has to bear repeated
    // calls.
    if (m_ExtendHandler) m_ExtendHandler->Dispose();
}

}  // namespace dirudu
