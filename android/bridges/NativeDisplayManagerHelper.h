#pragma once

#include "phone/JavaObject.h"

namespace dirudu {

class ILGESwivelStateListener;

// LG's display manager of swivel-screen phones, made with the current activity on first use and
// kept while the phone runs. The swivel constants belong to LG's library and are read from it on every
// access. Only phones with LG's multi-screen feature have it: elsewhere its calls raise the
// bridge's class-not-found error.
class NativeDisplayManagerHelper {
public:
    static constexpr const char* NATIVE_CLASS_NAME = "com.lge.display.DisplayManagerHelper";

    static NativeDisplayManagerHelper& Instance();

    static int GetSwivelState();
    static int NON_SWIVEL_START();
    static int NON_SWIVEL_END();
    static int SWIVEL_START();
    static int SWIVEL_END();
    static int SWIVEL_SWIVELED();
    static int SWIVEL_SWIVELLING();

    static void RegisterLGESwivelStateListener(ILGESwivelStateListener* listener);
    static void UnregisterLGESwivelStateListener(ILGESwivelStateListener* listener);

    phone::JavaObject NativeObject() const;

private:
    NativeDisplayManagerHelper() = default;
    static int Constant(const char* name);
};

}  // namespace dirudu
