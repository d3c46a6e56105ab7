#include "foundation/android/media/NativeMedia.h"

namespace dirudu {

const phone::JavaClass& NativeMedia::NativeClass()
{
    static const phone::JavaClass s_NativeClass(NATIVE_CLASS);
    return s_NativeClass;
}

phone::JavaObject NativeMedia::EXTERNAL_CONTENT_URI()
{
    return NativeClass().GetStatic<phone::JavaObject>("EXTERNAL_CONTENT_URI");
}

} // namespace dirudu
