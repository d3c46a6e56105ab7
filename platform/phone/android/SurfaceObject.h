#pragma once
// android.view.Surface: where a producer on the phone (an immersive web view) puts its pictures for
// a consumer (the glasses' compositor layer the surface belongs to). Any thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "phone/ClassRegistry.h"
#include "phone/display/DisplayFrame.h"

namespace phone {

class SurfaceObject : public PhoneObject {
 public:
  using Consumer = std::function<void(const std::shared_ptr<const DisplayFrame>&)>;

  SurfaceObject(const JavaClassInfo& cls, std::uint64_t id, Consumer consumer = {})
      : PhoneObject(cls, id), m_Consumer(std::move(consumer)) {}

  // The newest picture; the consumer hears of it on the producer's thread.
  void Post(std::shared_ptr<const DisplayFrame> picture) {
    Consumer consumer;
    {
      std::lock_guard lock(m_Mutex);
      m_Picture = picture;
      ++m_Frames;
      consumer = m_Consumer;
    }
    if (consumer) consumer(picture);
  }
  std::shared_ptr<const DisplayFrame> Picture() const {
    std::lock_guard lock(m_Mutex);
    return m_Picture;
  }
  std::uint64_t Frames() const {
    std::lock_guard lock(m_Mutex);
    return m_Frames;
  }

 private:
  mutable std::mutex m_Mutex;
  Consumer m_Consumer;
  std::shared_ptr<const DisplayFrame> m_Picture;
  std::uint64_t m_Frames = 0;
};

}  // namespace phone
