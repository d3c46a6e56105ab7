#pragma once

#include <cstdint>

#include "sdk/core/camera/FrameRawData.h"

namespace dirudu {

// Frame records of cameras whose capture holds two images of one size (the gray cameras' left and
// right): the left image, then the right, in one record.
class FrameRawDataExtension {
public:
    // Accepts only two non-null pointers and a size (both images together) above 0 and even; the
    // record's array is reused when it has that size. Refused (logged at Error): false.
    static bool MakeSafe(const void* lefttextureptr, const void* righttextureptr, int size, std::uint64_t timestamp,
                         std::uint32_t gain, std::uint32_t exposureTime, FrameRawData& frame);
};

}  // namespace dirudu
