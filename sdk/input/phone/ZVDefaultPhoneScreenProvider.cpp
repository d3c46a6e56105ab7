#include "sdk/input/phone/ZVDefaultPhoneScreenProvider.h"

#include <exception>
#include <string>

#include "phone/JavaClass.h"
#include "sdk/core/ZVDebugger.h"

namespace dirudu {

void ZVDefaultPhoneScreenProvider::RegistDebugInfoProxy(const phone::JavaObject& proxy) {
    if (m_VirtualDisplayFragment.IsNull()) return;
    try {
        m_VirtualDisplayFragment.Call("setDebugInfoProvider", proxy);
    } catch (const std::exception& error) {
        ZVDebugger::Error(std::string("[VirtualController] setDebugInfoProvider: ") + error.what());
    }
}

void ZVDefaultPhoneScreenProvider::RegistFragment(const phone::JavaObject& activity, const phone::JavaObject& proxy) {
    ZVDebugger::Info("[VirtualController] RegistFragment...");
    try {
        m_VirtualDisplayFragment =
            phone::JavaClass(FragmentClass).CallStatic<phone::JavaObject>("RegistFragment", activity, proxy);
        m_PollFailed = false;
    } catch (const std::exception& error) {
        ZVDebugger::Error(std::string("[VirtualController] RegistFragment: ") + error.what());
    }
}

void ZVDefaultPhoneScreenProvider::OnPreUpdate() {
    m_buttonState.Reset();
    if (m_VirtualDisplayFragment.IsNull() || m_PollFailed) return;
    try {
        const phone::JavaObject state = m_VirtualDisplayFragment.Call<phone::JavaObject>("GetSystemButtonState");
        if (state.IsNull()) return;
        m_buttonState.Set(state.Call<bool>("GetButtonApp"), state.Call<bool>("GetButtonTouch"),
                          state.Call<bool>("GetButtonHome"), state.Call<float>("GetTouchX"),
                          state.Call<float>("GetTouchY"));
    } catch (const std::exception& error) {
        ZVDebugger::Error(std::string("[VirtualController] GetSystemButtonState: ") + error.what());
        m_PollFailed = true;
        return;
    }
    OnSystemButtonDataChanged(m_buttonState);
}

}  // namespace dirudu
