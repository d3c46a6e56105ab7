#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "android/AndroidNativeWrapper.h"
#include "android/IDisplayProxy.h"

namespace dirudu {

// One Android virtual display of the launch service, made from the reference its application record
// returns. Nothing is cached: every read is an Android call. Main thread.
class DisplayProxy : public AndroidNativeWrapper, public IDisplayProxy {
public:
    static constexpr const char* NATIVE_CLASS_NAME = "ai.zelvo.dirudu.display.DisplayProxy";
    static constexpr std::int32_t MethodGetDisplayId = 10;
    static constexpr std::int32_t MethodGetWidth = 11;
    static constexpr std::int32_t MethodGetHeight = 12;
    static constexpr std::int32_t MethodGetRotation = 13;
    static constexpr std::int32_t MethodGetTexture = 14;
    static constexpr std::int32_t MethodCreateTexture = 16;
    static constexpr std::int32_t MethodGetTranslation = 17;

    static const AndroidNativeClass& NativeClass();

    explicit DisplayProxy(phone::JavaRef rawObject);

    int GetDisplayId() override;
    int GetWidth() override;
    int GetHeight() override;
    int GetRotation() override;
    int GetTexture();
    int CreateTexture() override;
    // "x,y,z,ex,ey,ez".
    std::string GetTranslation();
    // The six numbers of the translation; a text that does not hold six numbers gives zeros (logged).
    std::vector<float> GetTranslationArray();
    engine::Vector3 GetPosition() override;
    engine::Vector3 GetOrientation() override;
};

}  // namespace dirudu
