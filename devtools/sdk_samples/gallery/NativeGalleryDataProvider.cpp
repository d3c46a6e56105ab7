/*
 * Creates the Java gallery object with the current activity as its constructor argument and passes
 * it to the base writer.
 */
#include "devtools/sdk_samples/gallery/NativeGalleryDataProvider.h"

#include "foundation/android/natives/NativeActivity.h"

namespace dirudu::samples {

NativeGalleryDataProvider::NativeGalleryDataProvider()
    : NativeGalleryWriter(phone::JavaObject::New(NATIVE_CLASS, CurrentActivity())) {}

phone::JavaObject NativeGalleryDataProvider::CurrentActivity() { return NativeActivity::CurrentActivity(); }

}  // namespace dirudu::samples
