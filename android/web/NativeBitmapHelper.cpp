/*
 * Gets a bitmap's bytes through a static Java call; the local static makes the class on the first
 * call.
 */
#include "android/web/NativeBitmapHelper.h"

#include "phone/JavaClass.h"

namespace dirudu {

std::vector<std::uint8_t> NativeBitmapHelper::getBitmapRawData(const phone::JavaObject& bitmap) {
    static const phone::JavaClass s_NativeClass(NATIVE_CLASS_NAME);
    return s_NativeClass.CallStatic<phone::JavaBytes>("getBitmapRawData", bitmap);
}

}  // namespace dirudu
