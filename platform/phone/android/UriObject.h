#pragma once
// android.net.Uri
#include "phone/ClassRegistry.h"
#include "phone/content/ParsedUri.h"

namespace phone {

class UriObject : public PhoneObject {
 public:
  UriObject(const JavaClassInfo& cls, std::uint64_t phoneId, const std::string& text)
      : PhoneObject(cls, phoneId), m_Uri(ParsedUri::Parse(text)) {}
  const ParsedUri& Uri() const { return m_Uri; }
  const std::string& Text() const { return m_Uri.text; }

 private:
  const ParsedUri m_Uri;
};

}  // namespace phone
