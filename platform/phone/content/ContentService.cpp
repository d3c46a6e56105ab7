/*
 * Keeps the phone's providers and observers under one mutex and passes each change to the
 * observers whose URI it concerns. NotifyChange picks its targets under the lock but calls them
 * after releasing it, so a target can call back into the service without deadlocking on the
 * non-recursive mutex.
 */
#include "phone/content/ContentService.h"

#include "phone/JavaException.h"
#include "phone/JavaInstance.h"
#include "phone/Phone.h"

namespace phone {

ContentService::ContentService(Phone& phone) : m_Phone(phone) {}
ContentService::~ContentService() = default;

void ContentService::AddProvider(const std::string& authority, std::shared_ptr<ContentProvider> provider) {
  std::lock_guard lock(m_Mutex);
  m_Providers[authority] = std::move(provider);
}

std::shared_ptr<ContentProvider> ContentService::Find(const std::string& authority) const {
  std::lock_guard lock(m_Mutex);
  auto it = m_Providers.find(authority);
  return it == m_Providers.end() ? nullptr : it->second;
}

void ContentService::RegisterObserver(const std::string& uri, bool notifyForDescendants, const JavaRef& observer) {
  // A null observer also gives a null target, so the same exception refuses it.
  auto* target = dynamic_cast<ContentObserverTarget*>(observer.get());
  if (target == nullptr)
    throw JavaException::IllegalArgument("observer must be an android.database.ContentObserver, not " +
                                         (observer ? observer->ClassName() : std::string("null")));
  std::lock_guard lock(m_Mutex);
  m_Observers.push_back({ParsedUri::Parse(uri), notifyForDescendants, observer, target});
}

void ContentService::UnregisterObserver(const JavaRef& observer) {
  if (!observer) throw JavaException::NullPointer("observer == null");
  std::lock_guard lock(m_Mutex);
  // Drops each registration of this observer, whatever its URI; an unknown observer changes
  // nothing.
  std::erase_if(m_Observers, [&](const Registration& r) { return r.observer == observer; });
}

std::size_t ContentService::ObserverCount() const {
  std::lock_guard lock(m_Mutex);
  return m_Observers.size();
}

void ContentService::Clear() {
  // Declared outside the locked block, so the swapped-out objects are released only once the mutex
  // is free.
  std::vector<Registration> observers;
  std::map<std::string, std::shared_ptr<ContentProvider>> providers;
  {
    std::lock_guard lock(m_Mutex);
    observers.swap(m_Observers);
    providers.swap(m_Providers);
  }
}

void ContentService::NotifyChange(const std::string& uri, const JavaInstance* originator) {
  ParsedUri changed = ParsedUri::Parse(uri);
  // The copied JavaRef keeps the observer, and with it the raw target pointer, alive if it is
  // unregistered before delivery.
  std::vector<std::pair<JavaRef, ContentObserverTarget*>> targets;
  {
    std::lock_guard lock(m_Mutex);
    for (const auto& r : m_Observers) {
      bool atOrBelow = changed.IsAtOrBelow(r.uri);
      bool exact = atOrBelow && changed.segments.size() == r.uri.segments.size();
      // A change to notes/5 reaches an observer at notes only if it asked for descendants, but a
      // change to notes reaches one at notes/5 either way.
      bool match = exact || (atOrBelow && r.descendants) || r.uri.IsAtOrBelow(changed);
      if (match) targets.emplace_back(r.observer, r.target);
    }
  }
  m_Phone.Log().Write(PhoneLog::Level::Debug, "ContentResolver",
                      "notifyChange " + uri + " to " + std::to_string(targets.size()) + " observer(s)");
  for (auto& [observer, target] : targets) target->DeliverChange(observer.get() == originator, changed.text);
}

}  // namespace phone
