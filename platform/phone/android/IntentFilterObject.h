/*
 * Actions and schemes gather under one lock, and readers get a copy of the whole filter, so later
 * additions don't alter a filter already taken.
 */
#pragma once
// android.content.IntentFilter: the actions and data schemes a receiver takes.
#include <mutex>

#include "phone/ClassRegistry.h"
#include "phone/app/Broadcasts.h"

namespace phone {

class IntentFilterObject : public PhoneObject {
 public:
  using PhoneObject::PhoneObject;

  void AddAction(std::string action) {
    std::lock_guard lock(m_Mutex);
    // Appended as given, so an action added twice is listed twice.
    m_Filter.actions.push_back(std::move(action));
  }
  void AddDataScheme(std::string scheme) {
    std::lock_guard lock(m_Mutex);
    m_Filter.schemes.push_back(std::move(scheme));
  }
  BroadcastFilter Filter() const {
    std::lock_guard lock(m_Mutex);
    return m_Filter;
  }

 private:
  mutable std::mutex m_Mutex;
  BroadcastFilter m_Filter;
};

}  // namespace phone
