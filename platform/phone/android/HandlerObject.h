#pragma once
// android.os.Handler: posts runnables to the looper of one phone thread.
#include "phone/ClassRegistry.h"

namespace phone {

namespace os {
class Looper;
}

class HandlerObject : public PhoneObject {
 public:
  HandlerObject(const JavaClassInfo& cls, std::uint64_t id, os::Looper& looper) : PhoneObject(cls, id), m_Looper(looper) {}
  os::Looper& Looper() const { return m_Looper; }

 private:
  os::Looper& m_Looper;
};

}  // namespace phone
