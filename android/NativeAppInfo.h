#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "android/AndroidNativeWrapper.h"

namespace dirudu {

class DisplayProxy;

// The launch service's record of one launched application, made from the reference getApp or findApp
// returns. Whoever asks for one owns it and releases it with the record. Main thread.
class NativeAppInfo : public AndroidNativeWrapper {
public:
    static constexpr const char* NATIVE_CLASS_NAME = "ai.zelvo.dirudu.service.AppProxy";
    static constexpr std::int32_t MethodGetName = 10;
    static constexpr std::int32_t MethodUpdateAll = 20;
    static constexpr std::int32_t MethodGetDisplay = 30;
    static constexpr std::int32_t MethodGetMainDisplay = 50;
    static constexpr std::int32_t MethodGetMainDisplayId = 60;
    static constexpr std::int32_t MethodGetDisplayCount = 70;

    static const AndroidNativeClass& NativeClass();

    explicit NativeAppInfo(phone::JavaRef rawObject);

    std::string GetName();
    void UpdateAll();
    // nullptr when the application has no such display.
    std::shared_ptr<DisplayProxy> GetDisplay(int displayId);
    std::shared_ptr<DisplayProxy> GetMainDisplay();
    int GetMainDisplayId();
    int GetDisplayCount();
};

}  // namespace dirudu
