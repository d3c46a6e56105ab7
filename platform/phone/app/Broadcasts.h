#pragma once
// The phone's broadcasts. A receiver registered with an intent filter hears, on the phone's main thread
// (onReceive(context, intent)), every broadcast whose action the filter names and whose data matches it: a
// filter with data schemes takes only data of those schemes, one without takes only broadcasts without
// data, as Android's IntentFilter matches.
#include <mutex>
#include <string>
#include <vector>

#include "phone/JavaObject.h"

namespace phone {

class Phone;

struct BroadcastFilter {
  std::vector<std::string> actions;
  std::vector<std::string> schemes;

  bool Matches(const std::string& action, const std::string& data) const;
};

class Broadcasts {
 public:
  explicit Broadcasts(Phone& phone);

  // Registering a registered receiver again replaces its filter.
  void Register(JavaObject receiver, BroadcastFilter filter);
  // False when the receiver is not registered.
  bool Unregister(const JavaObject& receiver);
  bool IsRegistered(const JavaObject& receiver) const;

  // Delivers an intent with the action and the data (empty: none) to every matching receiver.
  void Send(const std::string& action, const std::string& data = {});
  // Every action sent so far, in order.
  std::vector<std::string> Sent() const;

  // The callbacks of the home application's intent receiver class (its static SetIntentCallback): every
  // distinct callback handed over is kept; a null one clears them.
  void SetIntentCallback(JavaObject callback);
  std::vector<JavaObject> IntentCallbacks() const;

  void Clear();

 private:
  struct Registration {
    JavaObject receiver;
    BroadcastFilter filter;
  };

  Phone& m_Phone;
  mutable std::mutex m_Mutex;
  std::vector<Registration> m_Receivers;
  std::vector<std::string> m_Sent;
  std::vector<JavaObject> m_IntentCallbacks;
};

}  // namespace phone
