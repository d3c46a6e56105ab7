/*
 * Each call looks up the Java helper class by name and runs one static method on it; texture ids
 * cross as 32-bit integers and nothing is kept here between calls.
 */
#include "apps/browser/native/NativeGLHelper.h"

#include "phone/JavaClass.h"

namespace dirudu {

namespace {

constexpr const char* kClass = "ai.zelvo.zvwebview.DisplayProxyHelper";

}  // namespace

std::int32_t NativeGLHelper::CreateTexture() { return phone::JavaClass(kClass).CallStatic<std::int32_t>("createTexture"); }

std::int32_t NativeGLHelper::CreateOESTexture() {
    return phone::JavaClass(kClass).CallStatic<std::int32_t>("createOESTexture");
}

void NativeGLHelper::DestroyOESTexture(std::int32_t textureId) {
    phone::JavaClass(kClass).CallStatic("deleteTexture", textureId);
}

}  // namespace dirudu
