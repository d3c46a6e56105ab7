#include "sdk/core/native/NativeVersion.h"

#include <cstdint>

#include "sdk/core/native/ZVVersion.h"

// The one native function of the library this file binds: it writes the library's version into
// a record of three 32-bit integers (major, minor, revision) and returns a result code.
extern "C" std::int32_t ZVGetVersion(dirudu::ZVVersion* version);

namespace dirudu {

std::string NativeVersion::GetVersion() {
    ZVVersion version;
    ZVGetVersion(&version);
    return version.ToString();
}

std::string ZVVersionInfo::GetVersion() { return NativeVersion::GetVersion(); }

}  // namespace dirudu
