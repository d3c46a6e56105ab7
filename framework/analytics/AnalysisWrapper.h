#pragma once

#include "phone/JavaObject.h"

namespace dirudu {

class Bundle;

class AnalysisWrapper {
public:
    // A new "android.os.Bundle" filled entry by entry with the put call of each value's type;
    // a null object for a missing or empty bundle. A failure is logged and passed on.
    static phone::JavaObject ToAndroidBundle(const Bundle* bundle);
};

}  // namespace dirudu
