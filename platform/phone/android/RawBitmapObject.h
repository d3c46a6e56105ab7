#pragma once
// A proxy's bitmap: raw pixel bytes and their size, read back through getRawData, getWidth and
// getHeight.
#include <cstdint>
#include <utility>

#include "phone/ClassRegistry.h"
#include "phone/JavaValue.h"

namespace phone {

class RawBitmapObject : public PhoneObject {
 public:
  RawBitmapObject(const JavaClassInfo& cls, std::uint64_t id, int width, int height, JavaBytes raw)
      : PhoneObject(cls, id), m_Width(width), m_Height(height), m_Raw(std::move(raw)) {}
  int Width() const { return m_Width; }
  int Height() const { return m_Height; }
  const JavaBytes& Raw() const { return m_Raw; }

  // The class's methods that read it.
  static JavaClassInfo& DefineReads(JavaClassInfo& cls) {
    return cls.Method("getRawData", "()[B", [](JavaCall& c) { return JavaValue(c.Self<RawBitmapObject>().Raw()); })
        .Method("getWidth", "()I", [](JavaCall& c) { return JavaValue(c.Self<RawBitmapObject>().Width()); })
        .Method("getHeight", "()I", [](JavaCall& c) { return JavaValue(c.Self<RawBitmapObject>().Height()); });
  }

 private:
  const int m_Width;
  const int m_Height;
  const JavaBytes m_Raw;
};

}  // namespace phone
