/*
 * Shows the controller view through a static Java call and reads its buttons each frame. The view
 * is kept in a static field shared by all instances, so the debug proxy can be handed over without
 * a provider at hand. Each successful poll goes to the base class, which passes it to the bound
 * receiver.
 */
#include "sdk/input/phone/ZVDefaultPhoneScreenProvider.h"

#include <exception>
#include <string>

#include "phone/JavaClass.h"
#include "sdk/core/ZVDebugger.h"

namespace dirudu {

void ZVDefaultPhoneScreenProvider::RegistDebugInfoProxy(const phone::JavaObject& proxy) {
    // Without a view the proxy is dropped, not kept for later, so a view must be registered first.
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
        // A new view gets a fresh chance at polling. If the call throws, the previous view and the
        // failure flag both stay.
        m_PollFailed = false;
    } catch (const std::exception& error) {
        ZVDebugger::Error(std::string("[VirtualController] RegistFragment: ") + error.what());
    }
}

bool ZVDefaultPhoneScreenProvider::PollView(const phone::JavaObject& view, SystemButtonState& state) {
    const phone::JavaObject answer = view.Call<phone::JavaObject>("GetSystemButtonState");
    if (answer.IsNull()) return false;
    // All five answers are read before Set runs, so a call that throws leaves the state untouched.
    state.Set(answer.Call<bool>("GetButtonApp"), answer.Call<bool>("GetButtonTouch"), answer.Call<bool>("GetButtonHome"),
              answer.Call<float>("GetTouchX"), answer.Call<float>("GetTouchY"));
    return true;
}

void ZVDefaultPhoneScreenProvider::OnPreUpdate() {
    m_buttonState.Reset();
    if (m_VirtualDisplayFragment.IsNull() || m_PollFailed) return;
    try {
        // No answer ends the step before the reset state could be sent as a release of every
        // button.
        if (!PollView(m_VirtualDisplayFragment, m_buttonState)) return;
    } catch (const std::exception& error) {
        ZVDebugger::Error(std::string("[VirtualController] GetSystemButtonState: ") + error.what());
        // Stops further polling until RegistFragment succeeds again, which ResizeView also
        // triggers.
        m_PollFailed = true;
        return;
    }
    OnSystemButtonDataChanged(m_buttonState);
}

}  // namespace dirudu
