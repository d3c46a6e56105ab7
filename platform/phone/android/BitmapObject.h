#pragma once
// android.graphics.Bitmap: decoded RGBA pixels, rows from the top. Page icons and pictures decoded from
// bytes are this one class, so any call that takes a Bitmap takes either.
#include <span>

#include "imaging/ImageCodec.h"
#include "phone/ClassRegistry.h"
#include "phone/JavaValue.h"

namespace phone {

class Phone;

inline constexpr const char* kBitmapClassName = "android.graphics.Bitmap";

class AndroidBitmapObject : public PhoneObject {
 public:
  AndroidBitmapObject(const JavaClassInfo& cls, std::uint64_t id, imaging::Image image)
      : PhoneObject(cls, id), m_Image(std::move(image)) {}
  const imaging::Image& Image() const { return m_Image; }

 private:
  const imaging::Image m_Image;
};

// A bitmap of the encoded bytes (PNG or JPEG); null when they do not decode, as on Android.
JavaValue MakeAndroidBitmap(Phone& phone, std::span<const std::uint8_t> encoded);

}  // namespace phone
