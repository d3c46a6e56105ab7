#include "phone/app/Broadcasts.h"

#include <algorithm>

#include "phone/Phone.h"
#include "phone/android/IntentObject.h"
#include "phone/app/ActivityState.h"
#include "phone/os/Looper.h"

namespace phone {

bool BroadcastFilter::Matches(const std::string& action, const std::string& data) const {
  if (std::find(actions.begin(), actions.end(), action) == actions.end()) return false;
  if (data.empty()) return schemes.empty();
  const std::string scheme = data.substr(0, data.find(':'));
  return std::find(schemes.begin(), schemes.end(), scheme) != schemes.end();
}

Broadcasts::Broadcasts(Phone& phone) : m_Phone(phone) {}

void Broadcasts::Register(JavaObject receiver, BroadcastFilter filter) {
  std::lock_guard lock(m_Mutex);
  for (Registration& r : m_Receivers) {
    if (r.receiver == receiver) {
      r.filter = std::move(filter);
      return;
    }
  }
  m_Receivers.push_back({std::move(receiver), std::move(filter)});
}

bool Broadcasts::Unregister(const JavaObject& receiver) {
  std::lock_guard lock(m_Mutex);
  return std::erase_if(m_Receivers, [&](const Registration& r) { return r.receiver == receiver; }) > 0;
}

bool Broadcasts::IsRegistered(const JavaObject& receiver) const {
  std::lock_guard lock(m_Mutex);
  return std::any_of(m_Receivers.begin(), m_Receivers.end(), [&](const Registration& r) { return r.receiver == receiver; });
}

void Broadcasts::Send(const std::string& action, const std::string& data) {
  std::vector<JavaObject> receivers;
  {
    std::lock_guard lock(m_Mutex);
    m_Sent.push_back(action);
    for (const Registration& r : m_Receivers)
      if (r.filter.Matches(action, data)) receivers.push_back(r.receiver);
  }
  m_Phone.Log().I("BroadcastQueue", "broadcast " + action + (data.empty() ? "" : " dat=" + data) + " to " +
                                        std::to_string(receivers.size()) + " receiver(s)");
  if (receivers.empty()) return;
  auto intent = m_Phone.Make<IntentObject>("android.content.Intent", action);
  intent->SetData(data);
  JavaObject intentObject(intent);
  m_Phone.MainLooper().Post([this, receivers, intentObject] {
    JavaObject context = m_Phone.Activity().Activity();
    for (const JavaObject& receiver : receivers)
      m_Phone.CallBack(receiver, "onReceive", {context, intentObject}, "BroadcastQueue");
  });
}

std::vector<std::string> Broadcasts::Sent() const {
  std::lock_guard lock(m_Mutex);
  return m_Sent;
}

void Broadcasts::SetIntentCallback(JavaObject callback) {
  std::lock_guard lock(m_Mutex);
  if (callback.IsNull()) {
    m_IntentCallbacks.clear();
    return;
  }
  if (std::find(m_IntentCallbacks.begin(), m_IntentCallbacks.end(), callback) == m_IntentCallbacks.end())
    m_IntentCallbacks.push_back(std::move(callback));
}

std::vector<JavaObject> Broadcasts::IntentCallbacks() const {
  std::lock_guard lock(m_Mutex);
  return m_IntentCallbacks;
}

void Broadcasts::Clear() {
  std::lock_guard lock(m_Mutex);
  m_Receivers.clear();
  m_IntentCallbacks.clear();
}

}  // namespace phone
