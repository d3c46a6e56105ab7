#pragma once

#include "phone/JavaClass.h"
#include "phone/JavaObject.h"

namespace dirudu {

// The media store's image collection.
class NativeMedia {
public:
    static constexpr const char* NATIVE_CLASS = "android.provider.MediaStore$Images$Media";

    // The class handle, made on first read.
    static const phone::JavaClass& NativeClass();
    // The collection's content Uri, read from the class's static field on every read.
    static phone::JavaObject EXTERNAL_CONTENT_URI();
};

} // namespace dirudu
