#include "android/LaunchManager.h"

#include <cstdint>
#include <exception>
#include <memory>

#include "android/AndroidNativeInterface.h"
#include "engine/app/Debug.h"
#include "foundation/android/natives/NativeActivity.h"
#include "foundation/android/natives/PhoneBound.h"
#include "foundation/logging/ZVLogger.h"
#include "foundation/singleton/SingletonSupport.h"

namespace dirudu {
namespace {

struct LaunchState {
    std::unique_ptr<LaunchManager> Instance;
    std::uint64_t Run = 0;
};

LaunchState& State() {
    static LaunchState s_State;
    const std::uint64_t run = singleton_detail::CurrentRun();
    if (run != 0 && run != s_State.Run) {
        s_State.Run = run;
        s_State.Instance.reset();
    }
    return s_State;
}

}  // namespace

LaunchManager& LaunchManager::Instance() {
    LaunchState& state = State();
    if (!state.Instance) {
        state.Instance = std::make_unique<LaunchManager>();
        ZVLogger::Info("[LaunchManager] isServiceInstalled = {0}", state.Instance->isServiceInstalled());
    }
    return *state.Instance;
}

bool LaunchManager::HasInstance() { return State().Instance != nullptr; }

LaunchManager::LaunchManager() {
    if (!AndroidNativeInterface::IsAndroid()) return;
    try {
        m_NativeObject = phone::JavaObject::New(NATIVE_CLASS_NAME, NativeActivity::CurrentActivity());
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("[LaunchManager] The launch service is not reachable: ") + error.what());
    }
}

bool LaunchManager::isServiceInstalled() {
    if (m_NativeObject.IsNull() || !IsFromRunningPhone(m_NativeObject)) return false;
    try {
        return m_NativeObject.Call<bool>("isServiceInstalled");
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("[LaunchManager] isServiceInstalled: ") + error.what());
        return false;
    }
}

}  // namespace dirudu
