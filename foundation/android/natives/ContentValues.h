#pragma once

#include "foundation/android/natives/NativeContentValues.h"

namespace dirudu {

// Plain content values: a new empty object.
class ContentValues : public NativeContentValues {
public:
    ContentValues() : NativeContentValues() {}
};

} // namespace dirudu
