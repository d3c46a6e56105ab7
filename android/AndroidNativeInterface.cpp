#include "android/AndroidNativeInterface.h"

#include <exception>
#include <mutex>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "foundation/android/natives/NativeActivity.h"
#include "foundation/android/natives/PhoneBound.h"
#include "phone/Phone.h"

namespace dirudu {
namespace {

std::mutex s_Lock;
phone::JavaObject s_PackageManager;

}  // namespace

bool AndroidNativeInterface::IsAndroid() {
    return engine::Application::platform() == engine::RuntimePlatform::Android && phone::Phone::Current() != nullptr;
}

phone::JavaObject AndroidNativeInterface::CurrentPackageManager() {
    if (!IsAndroid()) return {};
    std::lock_guard lock(s_Lock);
    if (!s_PackageManager.IsNull() && IsFromRunningPhone(s_PackageManager)) return s_PackageManager;
    try {
        s_PackageManager = NativeActivity::CurrentActivity().Call<phone::JavaObject>("getPackageManager");
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("[AndroidNativeInterface] CurrentPackageManager: ") + error.what());
        s_PackageManager = {};
    }
    return s_PackageManager;
}

}  // namespace dirudu
