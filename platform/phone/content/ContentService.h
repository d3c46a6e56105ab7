#pragma once
// The phone's content providers by authority and the content observers registered with the resolver.
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "phone/JavaValue.h"
#include "phone/content/ContentProvider.h"

namespace phone {

class Phone;

// A phone-side observer object (android.database.ContentObserver) that hears of changes.
class ContentObserverTarget {
 public:
  virtual ~ContentObserverTarget() = default;
  virtual void DeliverChange(bool selfChange, const std::string& uri) = 0;
};

class ContentService {
 public:
  explicit ContentService(Phone& phone);
  ~ContentService();

  void AddProvider(const std::string& authority, std::shared_ptr<ContentProvider> provider);
  // The provider of an authority, or nullptr.
  std::shared_ptr<ContentProvider> Find(const std::string& authority) const;

  // observer must be an android.database.ContentObserver of the phone (IllegalArgumentException otherwise).
  void RegisterObserver(const std::string& uri, bool notifyForDescendants, const JavaRef& observer);
  void UnregisterObserver(const JavaRef& observer);
  std::size_t ObserverCount() const;
  void Clear();

  // Tells every matching observer: those at the URI, those at an ancestor that asked for descendants, and
  // those below it. originator (may be null) hears of its own change with selfChange true.
  void NotifyChange(const std::string& uri, const JavaInstance* originator = nullptr);

 private:
  struct Registration {
    ParsedUri uri;
    bool descendants;
    JavaRef observer;
    ContentObserverTarget* target;
  };
  Phone& m_Phone;
  mutable std::mutex m_Mutex;
  std::map<std::string, std::shared_ptr<ContentProvider>> m_Providers;
  std::vector<Registration> m_Observers;
};

}  // namespace phone
