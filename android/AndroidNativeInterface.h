#pragma once

#include "phone/JavaObject.h"

namespace dirudu {

// The application's Android facade. Off Android (or with no phone running) every operation
// answers its default.
class AndroidNativeInterface {
public:
    // Whether the application runs on Android with a phone to talk to.
    static bool IsAndroid();
    // The host activity's package manager, fetched once and kept while its phone runs; a null
    // handle off Android or when it cannot be had (logged).
    static phone::JavaObject CurrentPackageManager();
};

}  // namespace dirudu
