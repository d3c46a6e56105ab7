/*
 * Forwards two static calls to the Java address helper by method name, both through one shared
 * class object.
 */
#include "android/web/NativeWebPreferredUrls.h"

#include "phone/JavaClass.h"

namespace dirudu {

namespace {
// Made on first use, so static initialisation does not touch Java.
const phone::JavaClass& NativeClass() {
    static const phone::JavaClass s_NativeClass(NativeWebPreferredUrls::NATIVE_CLASS_NAME);
    return s_NativeClass;
}
}  // namespace

std::string NativeWebPreferredUrls::WrapUrl(const std::string& text) {
    return NativeClass().CallStatic<std::string>("wrapUrl", text);
}

void NativeWebPreferredUrls::ChangeSearchEngine(const std::string& searchEngineUrl) {
    NativeClass().CallStatic("changeSearchEngine", searchEngineUrl);
}

}  // namespace dirudu
