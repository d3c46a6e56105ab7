#pragma once
// java.io.InputStream over a file's bytes, read when the stream is opened.
#include "phone/ClassRegistry.h"

namespace phone {

class StreamObject : public PhoneObject {
 public:
  StreamObject(const JavaClassInfo& cls, std::uint64_t phoneId, JavaBytes bytes, std::string source)
      : PhoneObject(cls, phoneId), m_Bytes(std::move(bytes)), m_Source(std::move(source)) {}
  const JavaBytes& Bytes() const { return m_Bytes; }
  const std::string& Source() const { return m_Source; }

 private:
  const JavaBytes m_Bytes;
  const std::string m_Source;
};

}  // namespace phone
