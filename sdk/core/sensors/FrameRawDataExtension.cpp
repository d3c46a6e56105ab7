/*
 * Packs two images of equal size and their capture values into one record.
 */
#include "sdk/core/sensors/FrameRawDataExtension.h"

#include <cstring>

#include "sdk/core/ZVDebugger.h"

namespace dirudu {

bool FrameRawDataExtension::MakeSafe(const void* lefttextureptr, const void* righttextureptr, int size,
                                     std::uint64_t timestamp, std::uint32_t gain, std::uint32_t exposureTime,
                                     FrameRawData& frame) {
    // An odd size could not be halved evenly. The check precedes every write, so a refused call
    // leaves frame as it was.
    if (lefttextureptr == nullptr || righttextureptr == nullptr || size <= 0 || size % 2 != 0) {
        ZVDebugger::Error("lefttextureptr:{0} righttextureptr:{1} size:{2} timestamp:{3}",
                          {static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(lefttextureptr)),
                           static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(righttextureptr)), size,
                           timestamp});
        return false;
    }
    const auto length = static_cast<std::size_t>(size);
    if (frame.data.size() != length) frame.data.assign(length, 0);
    frame.timeStamp = timestamp;
    frame.gain = gain;
    frame.exposureTime = exposureTime;
    // size covers both images, so each pointer must offer half of it: for 614400 the left fills 0
    // to 307199 and the right starts at 307200.
    std::memcpy(frame.data.data(), lefttextureptr, length / 2);
    std::memcpy(frame.data.data() + length / 2, righttextureptr, length / 2);
    return true;
}

}  // namespace dirudu
