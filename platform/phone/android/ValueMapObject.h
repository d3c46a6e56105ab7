#pragma once
// A map of names to values: android.content.ContentValues, android.os.Bundle and intent extras.
#include <map>
#include <mutex>
#include <optional>

#include "phone/ClassRegistry.h"

namespace phone {

class ValueMap {
 public:
  using Map = std::map<std::string, JavaValue>;

  void Put(const std::string& key, JavaValue value) {
    std::lock_guard lock(m_Mutex);
    m_Values[key] = std::move(value);
  }
  std::optional<JavaValue> Get(const std::string& key) const {
    std::lock_guard lock(m_Mutex);
    auto it = m_Values.find(key);
    if (it == m_Values.end()) return std::nullopt;
    return it->second;
  }
  bool Remove(const std::string& key) {
    std::lock_guard lock(m_Mutex);
    return m_Values.erase(key) > 0;
  }
  Map Values() const {
    std::lock_guard lock(m_Mutex);
    return m_Values;
  }
  int Size() const {
    std::lock_guard lock(m_Mutex);
    return static_cast<int>(m_Values.size());
  }

 private:
  mutable std::mutex m_Mutex;
  Map m_Values;
};

class ValueMapObject : public PhoneObject {
 public:
  using PhoneObject::PhoneObject;
  using Map = ValueMap::Map;

  ValueMap& Values() { return m_Map; }
  const ValueMap& Values() const { return m_Map; }

 private:
  ValueMap m_Map;
};

}  // namespace phone
