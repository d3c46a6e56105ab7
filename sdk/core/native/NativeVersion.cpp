#include "sdk/core/native/NativeVersion.h"

#include "sdk/core/native/ZVVersion.h"
#include "zvapi/zv_api.h"

namespace dirudu {

std::string NativeVersion::GetVersion() {
    // The result code is not looked at: a library that wrote nothing reads "0.0.0".
    ::ZVVersion native{0, 0, 0};
    ::ZVGetVersion(&native);
    return ZVVersion{native.major, native.minor, native.revision}.ToString();
}

std::string ZVVersionInfo::GetVersion() { return NativeVersion::GetVersion(); }

}  // namespace dirudu
