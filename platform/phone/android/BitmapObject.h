#pragma once
// android.graphics.Bitmap: RGBA pixels, rows from the top. The one object behind the class, whether
// the bitmap factory decoded it or the web service made it of a page icon.
#include "imaging/ImageCodec.h"
#include "phone/ClassRegistry.h"

namespace phone {

inline constexpr const char* kBitmapClassName = "android.graphics.Bitmap";

class AndroidBitmapObject : public PhoneObject {
 public:
  AndroidBitmapObject(const JavaClassInfo& cls, std::uint64_t id, imaging::Image image)
      : PhoneObject(cls, id), m_Image(std::move(image)) {}
  const imaging::Image& Image() const { return m_Image; }

 private:
  const imaging::Image m_Image;
};

}  // namespace phone
