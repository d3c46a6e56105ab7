/*
 * Wraps the reference to a Java record and forwards its questions by id through the method table.
 * The methods make their calls without first testing for a live object, unlike those of
 * LaunchManager, so an error the wrapper raises goes on to the caller.
 */
#include "android/NativeAppInfo.h"

#include "android/DisplayProxy.h"

namespace dirudu {

const AndroidNativeClass& NativeAppInfo::NativeClass() {
    static const AndroidNativeClass s_Class{
        "NativeAppInfo",
        NATIVE_CLASS_NAME,
        {
            AndroidNativeMethod::Of<std::string()>(MethodGetName, "getName"),
            AndroidNativeMethod::Of<void()>(MethodUpdateAll, "updateAll"),
            AndroidNativeMethod::Of<DisplayProxy(std::int32_t)>(MethodGetDisplay, "getDisplay"),
            AndroidNativeMethod::Of<DisplayProxy()>(MethodGetMainDisplay, "getMainDisplay"),
            AndroidNativeMethod::Of<std::int32_t()>(MethodGetMainDisplayId, "getMainDisplayId"),
            AndroidNativeMethod::Of<std::int32_t()>(MethodGetDisplayCount, "getDisplayCount"),
        }};
    return s_Class;
}

// Takes the reference over by move; getApp and findApp test it for empty before they come here.
NativeAppInfo::NativeAppInfo(phone::JavaRef rawObject) : AndroidNativeWrapper(NativeClass(), std::move(rawObject)) {}

std::string NativeAppInfo::GetName() { return Call<std::string>(MethodGetName, {}); }

void NativeAppInfo::UpdateAll() { Call(MethodUpdateAll); }

std::shared_ptr<DisplayProxy> NativeAppInfo::GetDisplay(int displayId) {
    phone::JavaRef display = CallObject(MethodGetDisplay, {displayId});
    // A new proxy is made on each call, so asking twice for one display gives two separate
    // objects.
    return display ? std::make_shared<DisplayProxy>(std::move(display)) : nullptr;
}

std::shared_ptr<DisplayProxy> NativeAppInfo::GetMainDisplay() {
    phone::JavaRef display = CallObject(MethodGetMainDisplay, {});
    // The reference is tested first, so a DisplayProxy is not built around an empty one.
    return display ? std::make_shared<DisplayProxy>(std::move(display)) : nullptr;
}

int NativeAppInfo::GetMainDisplayId() { return Call<std::int32_t>(MethodGetMainDisplayId, {}); }

int NativeAppInfo::GetDisplayCount() { return Call<std::int32_t>(MethodGetDisplayCount, {}); }

}  // namespace dirudu
