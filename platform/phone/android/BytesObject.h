#pragma once
// An object that carries a fixed byte record read with getRawData (the controller's button data).
#include "phone/ClassRegistry.h"

namespace phone {

class BytesObject : public PhoneObject {
 public:
  BytesObject(const JavaClassInfo& cls, std::uint64_t id, JavaBytes bytes) : PhoneObject(cls, id), m_Bytes(std::move(bytes)) {}
  const JavaBytes& Bytes() const { return m_Bytes; }

 private:
  const JavaBytes m_Bytes;
};

}  // namespace phone
