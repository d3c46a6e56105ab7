#pragma once

#include "phone/JavaClass.h"
#include "phone/JavaObject.h"

namespace dirudu::photo {

// The phone side's raw pixels of a bitmap: getRawData() (RGBA, 4 bytes a pixel, rows from the bottom
// up as textures load raw data), getWidth(), getHeight().
class NativeBitmapInfo {
public:
    static constexpr const char* NATIVE_CLASS = "ai.zelvo.android.diruduspaceproxy.gallery.BitmapInfo";

    // Null for a null bitmap.
    static phone::JavaObject CreateFromBitmap(const phone::JavaObject& bitmap);

private:
    static const phone::JavaClass& NativeClass();
};

}  // namespace dirudu::photo
