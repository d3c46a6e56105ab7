#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "sdk/capture/CaptureTypes.h"

namespace dirudu {

// One photo request: the size and file format of the picture, and who receives the encoded
// bytes (none when the photo could not be taken).
struct CaptureTask {
    using CaptureTaskCallback =
        std::function<void(const CaptureTask& task, std::optional<std::vector<std::uint8_t>> data)>;

    int Width = 0;
    int Height = 0;
    PhotoCaptureFileOutputFormat CaptureFormat = PhotoCaptureFileOutputFormat::PNG;
    CaptureTaskCallback OnReceive;
};

}  // namespace dirudu
