#pragma once
// The page icons the web service hands out, as android.graphics.Bitmap; the bitmap helper encodes
// them back to PNG for the home.
#include <cstdint>
#include <span>

#include "phone/JavaValue.h"
#include "phone/android/BitmapObject.h"

namespace phone {

class Phone;

// A bitmap of the decoded bytes (PNG or JPEG); null when they do not decode.
JavaValue MakeWebBitmap(Phone& phone, std::span<const std::uint8_t> encoded);

}  // namespace phone
