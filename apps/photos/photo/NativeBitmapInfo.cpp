/*
 * Reaches the phone class's static factory through one class handle, built on first use and kept;
 * a null bitmap returns before that.
 */
#include "apps/photos/photo/NativeBitmapInfo.h"

namespace dirudu::photo {

const phone::JavaClass& NativeBitmapInfo::NativeClass() {
    static const phone::JavaClass s_NativeClass(NATIVE_CLASS);
    return s_NativeClass;
}

phone::JavaObject NativeBitmapInfo::CreateFromBitmap(const phone::JavaObject& bitmap) {
    if (!bitmap) return {};
    return NativeClass().CallStatic<phone::JavaObject>("createFromBitmap", bitmap);
}

}  // namespace dirudu::photo
