#pragma once
// android.graphics.Bitmap as the web service hands page icons out: decoded pixels that the bitmap
// helper encodes back to PNG for the home.
#include "imaging/ImageCodec.h"
#include "phone/ClassRegistry.h"
#include "phone/JavaValue.h"

namespace phone {

class Phone;

inline constexpr const char* kBitmapClassName = "android.graphics.Bitmap";

class WebBitmapObject : public PhoneObject {
 public:
  WebBitmapObject(const JavaClassInfo& cls, std::uint64_t id, imaging::Image image)
      : PhoneObject(cls, id), m_Image(std::move(image)) {}
  const imaging::Image& Image() const { return m_Image; }

 private:
  const imaging::Image m_Image;
};

// A bitmap of the decoded bytes (PNG or JPEG); null when they do not decode.
JavaValue MakeWebBitmap(Phone& phone, std::span<const std::uint8_t> encoded);

}  // namespace phone
