#pragma once

#include "foundation/android/natives/NativeGalleryWriter.h"
#include "phone/JavaObject.h"

namespace dirudu::samples {

// The capture samples' way into the phone's gallery: the phone side's gallery object, made with the
// current activity and kept for the provider's life. Each call goes to the phone synchronously;
// the phone's failures reach the caller as they come.
class NativeGalleryDataProvider : public NativeGalleryWriter {
public:
    NativeGalleryDataProvider();

    static phone::JavaObject CurrentActivity();
};

}  // namespace dirudu::samples
