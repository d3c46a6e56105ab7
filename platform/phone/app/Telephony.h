#pragma once
// The phone's calls: the call state as the telephony manager reports it (ringing, off-hook, idle) and the
// receiver that turns its changes into call start, end and missed-call events for its one listener.
#include <cstdint>
#include <mutex>
#include <string>

#include "phone/JavaObject.h"

namespace phone {

class Phone;

enum class CallState { Idle, Ringing, Offhook };

class Telephony {
 public:
  explicit Telephony(Phone& phone);

  // The PhoneCallReceiver's listener (a null handle removes it).
  void SetListener(JavaObject listener);
  bool HasListener() const;

  // A state change of the line; timeMs is the event's wall-clock time in milliseconds.
  void OnStateChanged(const std::string& number, CallState state, std::int64_t timeMs);
  // The user's answer to a ringing call, through PhoneCallHelper. False when no call rings or is active.
  bool AcceptRingingCall(std::int64_t timeMs);
  bool EndCall(std::int64_t timeMs);

  // The SmsMessageReceiver's listener and an arriving text message (reported on the main thread).
  void SetSmsListener(JavaObject listener);
  void ReceiveSms(const std::string& from, const std::string& body);

  CallState State() const;
  void Clear();

 private:
  void Emit(const char* method, JavaArgs args);

  Phone& m_Phone;
  mutable std::mutex m_Mutex;
  JavaObject m_Listener;
  JavaObject m_SmsListener;
  CallState m_State = CallState::Idle;
  bool m_Incoming = false;
  bool m_Answered = false;
  std::string m_Number;
  std::int64_t m_Start = 0;
};

}  // namespace phone
