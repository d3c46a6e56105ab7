/*
 * Passes each content change to the current listener as an onChange call posted to a looper, not
 * made directly by the notifying thread.
 */
#include "phone/content/ObserverAdapterObject.h"

#include "phone/Phone.h"
#include "phone/android/UriObject.h"
#include "phone/os/Looper.h"

namespace phone {

void ObserverAdapterObject::SetListener(JavaObject listener) {
  std::lock_guard lock(m_Mutex);
  m_Listener = std::move(listener);
}

void ObserverAdapterObject::DeliverChange(bool selfChange, const std::string& uri) {
  JavaObject listener;
  {
    std::lock_guard lock(m_Mutex);
    listener = m_Listener;
  }
  if (listener.IsNull()) return;
  Phone& phone = Phone::For(*this);
  JavaObject uriObject(phone.Make<UriObject>("android.net.Uri", uri));
  // Posted through the handler's looper, as ContentObserver.dispatchChange does.
  os::Looper& looper = m_Handler ? m_Handler->Looper() : phone.MainLooper();
  // The listener is captured by value, so a change already posted still goes to it after
  // SetListener puts another in its place.
  looper.Post([&phone, listener, selfChange, uriObject, tag = m_Tag] {
    phone.CallBack(listener, "onChange", {selfChange, uriObject}, tag);
  });
}

}  // namespace phone
