#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace phone {

// The protected-content sessions of "ai.zelvo.protect.session.ProtectSession": the phone keeps
// protected layers (a licensed video's surface) off screenshots and recordings while one is started.
// Every "start" and "stop" is recorded for the control API. Thread-safe.
class ProtectSessions {
public:
    // A call on a session; a stop of a session that is not started, or a second start, is recorded
    // and changes nothing.
    void Start(int session);
    void Stop(int session);
    // "start" and "stop", in call order.
    std::vector<std::string> Calls() const;
    // Some session is started.
    bool Protected() const;

private:
    mutable std::mutex m_Lock;
    std::vector<std::string> m_Calls;
    std::vector<int> m_Started;
};

}  // namespace phone
