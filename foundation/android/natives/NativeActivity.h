#pragma once

#include <string>

#include "phone/JavaObject.h"

namespace dirudu {

class NativeContentResolver;
class NativeIntent;
class NativeResources;

// The running Android activity.
class NativeActivity {
public:
    // The player class whose static field holds the running activity.
    static constexpr const char* MAIN_ACTIVITY_CLASS = "engine.android.EnginePlayer";
    static constexpr const char* CURRENT_ACTIVITY_FIELD = "currentActivity";

    // Fetched on first use and kept while the phone that gave it runs.
    static phone::JavaObject CurrentActivity();
    static NativeContentResolver GetContentResolver();
    static NativeIntent GetIntent();
    static NativeResources GetResources();
    static std::string GetPackageName();
    // The activity's main looper (android.os.Looper).
    static phone::JavaObject GetMainLooper();
};

} // namespace dirudu
