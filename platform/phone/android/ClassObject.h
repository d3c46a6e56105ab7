#pragma once
// java.lang.Class: a class named by the application, as explicit intents take it.
#include <string>
#include <utility>

#include "phone/ClassRegistry.h"

namespace phone {

class ClassObject : public PhoneObject {
 public:
  ClassObject(const JavaClassInfo& cls, std::uint64_t phoneId, std::string name)
      : PhoneObject(cls, phoneId), m_Name(std::move(name)) {}

  const std::string& Name() const { return m_Name; }

 private:
  const std::string m_Name;
};

}  // namespace phone
