#pragma once

#include <cstdint>
#include <vector>

#include "phone/JavaObject.h"

namespace dirudu {

// The web service's bitmap helper "ai.zelvo.zvwebview.BitmapHelper", the class fetched once.
class NativeBitmapHelper {
public:
    static constexpr const char* NATIVE_CLASS_NAME = "ai.zelvo.zvwebview.BitmapHelper";
    // The bitmap's pixels as an encoded image (PNG), which the engine's image decoder loads.
    static std::vector<std::uint8_t> getBitmapRawData(const phone::JavaObject& bitmap);
};

}  // namespace dirudu
