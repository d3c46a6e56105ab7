#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dirudu {

// One camera capture copied out of the native image: its bytes and what the camera told of it.
// Records are recycled through a camera proxy's pool and keep their byte storage.
struct FrameRawData {
    // Nanoseconds of the glasses' clock.
    std::uint64_t timeStamp = 0;
    std::uint32_t gain = 0;
    std::uint32_t exposureTime = 0;
    std::vector<std::uint8_t> data;
    // Where the bytes were copied from; gone once the native image is destroyed.
    const void* nativeTexturePtr = nullptr;

    // Fills the record with `size` bytes from `pointer`: false for a null pointer or a size below 1.
    // The record's array is reused when its length is already `size`; gain and exposure become 0.
    static bool MakeSafe(const void* pointer, int size, std::uint64_t timeStamp, FrameRawData& frame);

    // "timestamp :{0} data size:{1}".
    std::string ToString() const;
};

}  // namespace dirudu
