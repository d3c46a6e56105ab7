/*
 * Offers static helpers that keep no state: the caller holds the array as a plain JavaObject from
 * NewFloatArray and passes it back to Get and Set.
 */
#pragma once

#include "phone/JavaClass.h"
#include "phone/JavaObject.h"

namespace dirudu::photo {

// A float array the phone side fills.
class NativeFloatArray {
public:
    static constexpr const char* NATIVE_CLASS = "ai.zelvo.android.diruduspaceproxy.gallery.FloatArray";

    static phone::JavaObject NewFloatArray(int size);
    static float Get(const phone::JavaObject& array, int i);
    static void Set(const phone::JavaObject& array, int i, float value);

private:
    static const phone::JavaClass& NativeClass();
};

}  // namespace dirudu::photo
