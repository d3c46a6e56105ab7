/*
 * Copies a native image into a reusable record, so the bytes outlive the image.
 */
#include "sdk/core/camera/FrameRawData.h"

#include <cstring>

namespace dirudu {

bool FrameRawData::MakeSafe(const void* pointer, int size, std::uint64_t timeStamp, FrameRawData& frame) {
    if (size < 1 || pointer == nullptr) return false;
    const auto length = static_cast<std::size_t>(size);
    // Storage changes only with the length: a second capture of 2764800 bytes reuses the first
    // one's array. Rejected input leaves the record untouched.
    if (frame.data.size() != length) frame.data.assign(length, 0);
    frame.timeStamp = timeStamp;
    frame.gain = 0;
    frame.exposureTime = 0;
    frame.nativeTexturePtr = pointer;
    std::memcpy(frame.data.data(), pointer, length);
    return true;
}

std::string FrameRawData::ToString() const {
    return "timestamp :" + std::to_string(timeStamp) + " data size:" + std::to_string(data.size());
}

}  // namespace dirudu
