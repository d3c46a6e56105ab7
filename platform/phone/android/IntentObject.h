#pragma once
// android.content.Intent: an action, optional data, an optional target package or activity class,
// flags and extras.
#include <cstdint>

#include "phone/android/ValueMapObject.h"

namespace phone {

class IntentObject : public PhoneObject {
 public:
  IntentObject(const JavaClassInfo& cls, std::uint64_t phoneId, std::string action = {})
      : PhoneObject(cls, phoneId), m_Action(std::move(action)) {}

  std::string Action() const {
    std::lock_guard lock(m_Mutex);
    return m_Action;
  }
  void SetAction(std::string action) {
    std::lock_guard lock(m_Mutex);
    m_Action = std::move(action);
  }
  std::string Data() const {
    std::lock_guard lock(m_Mutex);
    return m_Data;
  }
  void SetData(std::string data) {
    std::lock_guard lock(m_Mutex);
    m_Data = std::move(data);
  }
  std::string Package() const {
    std::lock_guard lock(m_Mutex);
    return m_Package;
  }
  void SetPackage(std::string package) {
    std::lock_guard lock(m_Mutex);
    m_Package = std::move(package);
  }
  ValueMap& Extras() { return m_Extras; }

  // The activity class an explicit intent names (empty for an implicit one).
  std::string Component() const {
    std::lock_guard lock(m_Mutex);
    return m_Component;
  }
  void SetComponent(std::string component) {
    std::lock_guard lock(m_Mutex);
    m_Component = std::move(component);
  }
  std::int32_t Flags() const {
    std::lock_guard lock(m_Mutex);
    return m_Flags;
  }
  void AddFlags(std::int32_t flags) {
    std::lock_guard lock(m_Mutex);
    m_Flags |= flags;
  }

  // The MIME type of the data (setType).
  std::string Type() const {
    std::lock_guard lock(m_Mutex);
    return m_Type;
  }
  void SetType(std::string type) {
    std::lock_guard lock(m_Mutex);
    m_Type = std::move(type);
  }

 private:
  mutable std::mutex m_Mutex;
  std::string m_Action;
  std::string m_Data;
  std::string m_Package;
  ValueMap m_Extras;
  std::string m_Type;
  std::string m_Component;
  std::int32_t m_Flags = 0;
};

}  // namespace phone
