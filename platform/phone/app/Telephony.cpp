/*
 * Follows the phone's one line and turns its state changes into named calls on a listener.
 * OnStateChanged picks the event under m_Mutex, and Emit then logs it and posts it to the main
 * looper after the lock is released. AcceptRingingCall and EndCall go through OnStateChanged too,
 * with the stored number. Text messages take the same kind of path to a listener of their own.
 */
#include "phone/app/Telephony.h"

#include "phone/Phone.h"
#include "phone/os/Looper.h"

namespace phone {

Telephony::Telephony(Phone& phone) : m_Phone(phone) {}

void Telephony::SetListener(JavaObject listener) {
  std::lock_guard lock(m_Mutex);
  m_Listener = std::move(listener);
}

bool Telephony::HasListener() const {
  std::lock_guard lock(m_Mutex);
  return !m_Listener.IsNull();
}

CallState Telephony::State() const {
  std::lock_guard lock(m_Mutex);
  return m_State;
}

void Telephony::Clear() {
  std::lock_guard lock(m_Mutex);
  m_Listener = JavaObject();
  m_SmsListener = JavaObject();
}

void Telephony::SetSmsListener(JavaObject listener) {
  std::lock_guard lock(m_Mutex);
  m_SmsListener = std::move(listener);
}

void Telephony::ReceiveSms(const std::string& from, const std::string& body) {
  JavaObject listener;
  {
    std::lock_guard lock(m_Mutex);
    listener = m_SmsListener;
  }
  m_Phone.Log().I("SmsMessageReceiver", "message from " + from);
  if (listener.IsNull()) return;
  m_Phone.MainLooper().Post([this, listener, from, body] {
    m_Phone.CallBack(listener, "onSmsReceive", {from, body}, "SmsMessageReceiver");
  });
}

// Broadcast receivers run on the phone's main thread, so the listener hears of calls there.
void Telephony::Emit(const char* method, JavaArgs args) {
  JavaObject listener;
  {
    std::lock_guard lock(m_Mutex);
    listener = m_Listener;
  }
  // Reads the first argument, so args must not be empty; each event of OnStateChanged puts the
  // number there.
  m_Phone.Log().I("PhoneCallReceiver", std::string(method) + " " + args[0].ToString());
  if (listener.IsNull()) return;
  // The method name is captured as a bare pointer, which holds because callers pass string
  // literals.
  m_Phone.MainLooper().Post([this, listener, method, args = std::move(args)] {
    m_Phone.CallBack(listener, method, args, "PhoneCallReceiver");
  });
}

void Telephony::OnStateChanged(const std::string& number, CallState state, std::int64_t timeMs) {
  const char* method = nullptr;
  JavaArgs args;
  {
    std::lock_guard lock(m_Mutex);
    // A repeated state makes no event, so a second Idle cannot end a call twice.
    if (state == m_State) return;
    CallState previous = m_State;
    m_State = state;
    // An empty number keeps the known one, so a hang-up reported without a number can still name
    // the call.
    if (!number.empty()) m_Number = number;
    switch (state) {
      case CallState::Ringing:
        if (previous != CallState::Idle) {  // a second call waiting is not reported
          m_State = previous;
          return;
        }
        m_Incoming = true;
        m_Answered = false;
        m_Start = timeMs;
        method = "onIncomingCallStart";
        args = {m_Number, m_Start};
        break;
      case CallState::Offhook:
        if (previous == CallState::Ringing) {
          m_Answered = true;  // the ringing call was answered; its start was reported when it rang
          return;
        }
        m_Incoming = false;
        m_Answered = true;
        m_Start = timeMs;
        method = "onOutgoingCallStart";
        args = {m_Number, m_Start};
        break;
      case CallState::Idle:
        // Ringing straight to Idle means nobody answered. EndCall on a ringing call takes this
        // path too and is reported as missed.
        if (previous == CallState::Ringing) {
          method = "onMissCall";
          args = {m_Number, m_Start};
        } else if (m_Incoming) {
          // The start is the time of ringing, as answering leaves m_Start alone: ringing at 1000,
          // answered at 4000 and ended at 9000 reports 1000 and 9000.
          method = "onIncomingCallEnd";
          args = {m_Number, m_Start, timeMs};
        } else {
          method = "onOutgoingCallEnd";
          args = {m_Number, m_Start, timeMs};
        }
        break;
    }
  }
  Emit(method, std::move(args));
}

bool Telephony::AcceptRingingCall(std::int64_t timeMs) {
  std::string number;
  {
    std::lock_guard lock(m_Mutex);
    if (m_State != CallState::Ringing) return false;
    number = m_Number;
  }
  // Called after the lock is released, because OnStateChanged takes the same mutex.
  OnStateChanged(number, CallState::Offhook, timeMs);
  return true;
}

bool Telephony::EndCall(std::int64_t timeMs) {
  std::string number;
  {
    std::lock_guard lock(m_Mutex);
    if (m_State == CallState::Idle) return false;
    number = m_Number;
  }
  OnStateChanged(number, CallState::Idle, timeMs);
  return true;
}

}  // namespace phone
