#include "android/DisplayProxy.h"

#include <charconv>

#include "engine/app/Debug.h"

namespace dirudu {

const AndroidNativeClass& DisplayProxy::NativeClass() {
    static const AndroidNativeClass s_Class{
        "DisplayProxy",
        NATIVE_CLASS_NAME,
        {
            AndroidNativeMethod::Of<std::int32_t()>(MethodGetDisplayId, "getDisplayId"),
            AndroidNativeMethod::Of<std::int32_t()>(MethodGetWidth, "getWidth"),
            AndroidNativeMethod::Of<std::int32_t()>(MethodGetHeight, "getHeight"),
            AndroidNativeMethod::Of<std::int32_t()>(MethodGetRotation, "getRotation"),
            AndroidNativeMethod::Of<std::int32_t()>(MethodGetTexture, "getTexture"),
            AndroidNativeMethod::Of<std::int32_t()>(MethodCreateTexture, "createTexture"),
            AndroidNativeMethod::Of<std::string()>(MethodGetTranslation, "getTranslation"),
        }};
    return s_Class;
}

DisplayProxy::DisplayProxy(phone::JavaRef rawObject) : AndroidNativeWrapper(NativeClass(), std::move(rawObject)) {}

int DisplayProxy::GetDisplayId() { return Call<std::int32_t>(MethodGetDisplayId, {}); }
int DisplayProxy::GetWidth() { return Call<std::int32_t>(MethodGetWidth, {}); }
int DisplayProxy::GetHeight() { return Call<std::int32_t>(MethodGetHeight, {}); }
int DisplayProxy::GetRotation() { return Call<std::int32_t>(MethodGetRotation, {}); }
int DisplayProxy::GetTexture() { return Call<std::int32_t>(MethodGetTexture, {}); }
int DisplayProxy::CreateTexture() { return Call<std::int32_t>(MethodCreateTexture, {}); }
std::string DisplayProxy::GetTranslation() { return Call<std::string>(MethodGetTranslation, {}); }

std::vector<float> DisplayProxy::GetTranslationArray() {
    const std::string text = GetTranslation();
    std::vector<float> values;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(',', start), text.size());
        float value = 0.0f;
        const char* first = text.data() + start;
        const char* last = text.data() + end;
        while (first < last && *first == ' ') ++first;
        auto [stop, error] = std::from_chars(first, last, value);
        if (error != std::errc() || stop != last) break;
        values.push_back(value);
        start = end + 1;
    }
    if (values.size() != 6) {
        engine::Debug::LogWarning("[DisplayProxy] The translation \"" + text + "\" does not hold six numbers.");
        return std::vector<float>(6, 0.0f);
    }
    return values;
}

engine::Vector3 DisplayProxy::GetPosition() {
    const std::vector<float> values = GetTranslationArray();
    return {values[0], values[1], values[2]};
}

engine::Vector3 DisplayProxy::GetOrientation() {
    const std::vector<float> values = GetTranslationArray();
    return {values[3], values[4], values[5]};
}

}  // namespace dirudu
