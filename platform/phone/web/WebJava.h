#pragma once
// What the web service's Java classes share: the service a call reaches, the object that stands for
// a display or page by its id there, and methods that hand that id to one of the service's calls.
#include <concepts>
#include <cstdint>

#include "phone/ClassRegistry.h"
#include "phone/Phone.h"
#include "phone/web/WebService.h"

namespace phone::web {

// A display, its page control, a container or a web view: its id at the web service.
class WebIdObject : public PhoneObject {
 public:
  WebIdObject(const JavaClassInfo& cls, std::uint64_t id, int serviceId) : PhoneObject(cls, id), m_ServiceId(serviceId) {}
  int ServiceId() const { return m_ServiceId; }

 private:
  const int m_ServiceId;
};

inline WebService& Service(JavaCall& c) { return c.phone().Web(); }
inline int IdOf(JavaCall& c) { return c.Self<WebIdObject>().ServiceId(); }
inline JavaValue Void() { return JavaValue(); }

// A method that runs a call of the service on the object's id and answers nothing.
template <auto Call>
JavaValue OnId(JavaCall& c) {
  (Service(c).*Call)(IdOf(c));
  return Void();
}

// A method that answers what a query of the service says of the object's id (numbers as Java ints).
template <auto Query>
JavaValue AskId(JavaCall& c) {
  auto answer = (Service(c).*Query)(IdOf(c));
  if constexpr (std::integral<decltype(answer)> && !std::same_as<decltype(answer), bool>)
    return JavaValue(static_cast<std::int32_t>(answer));
  else
    return JavaValue(std::move(answer));
}

}  // namespace phone::web
