/*
 * Creates a phone-side float array, which a phone call can then fill, and reads or writes it one
 * element at a time. Each access is a separate phone call, and indexes are passed on unchecked.
 */
#include "apps/photos/photo/NativeFloatArray.h"

namespace dirudu::photo {

const phone::JavaClass& NativeFloatArray::NativeClass() {
    static const phone::JavaClass s_NativeClass(NATIVE_CLASS);
    return s_NativeClass;
}

phone::JavaObject NativeFloatArray::NewFloatArray(int size) {
    return NativeClass().CallStatic<phone::JavaObject>("newFloatArray", static_cast<std::int32_t>(size));
}

float NativeFloatArray::Get(const phone::JavaObject& array, int i) {
    return array.Call<float>("get", static_cast<std::int32_t>(i));
}

void NativeFloatArray::Set(const phone::JavaObject& array, int i, float value) {
    array.Call("set", static_cast<std::int32_t>(i), value);
}

}  // namespace dirudu::photo
