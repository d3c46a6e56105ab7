#pragma once
// The toolkits' content observer adapters: an android.database.ContentObserver that hands each change
// to the listener set on it, on its handler's thread.
#include <memory>
#include <mutex>
#include <string>

#include "phone/JavaValue.h"
#include "phone/android/HandlerObject.h"
#include "phone/content/ContentService.h"

namespace phone {

class ObserverAdapterObject : public PhoneObject, public ContentObserverTarget {
 public:
  // tag names the listener's interface in the call-back log.
  ObserverAdapterObject(const JavaClassInfo& cls, std::uint64_t id, std::shared_ptr<HandlerObject> handler,
                        std::string tag)
      : PhoneObject(cls, id), m_Handler(std::move(handler)), m_Tag(std::move(tag)) {}

  void SetListener(JavaObject listener);
  void DeliverChange(bool selfChange, const std::string& uri) override;

 private:
  const std::shared_ptr<HandlerObject> m_Handler;
  const std::string m_Tag;
  std::mutex m_Mutex;
  JavaObject m_Listener;
};

}  // namespace phone
