/*
 * The items are set once and const from then on, which lets Items return a reference without a
 * lock.
 */
#pragma once
// java.util.List of objects, fixed when made.
#include "phone/ClassRegistry.h"

namespace phone {

class ListObject : public PhoneObject {
 public:
  ListObject(const JavaClassInfo& cls, std::uint64_t phoneId, std::vector<JavaValue> items)
      : PhoneObject(cls, phoneId), m_Items(std::move(items)) {}
  const std::vector<JavaValue>& Items() const { return m_Items; }

 private:
  const std::vector<JavaValue> m_Items;
};

}  // namespace phone
