/*
 * Gives Java code start and stop calls on numbered session objects and answers whether the phone
 * has a started one. Each Java object takes its number when constructed, and its calls carry that
 * number to the ProtectSessions of its phone. There one lock guards both the call log and the list
 * of started numbers, and protection holds while the list has an entry.
 */
#include "phone/app/ProtectSessions.h"

#include <algorithm>
#include <atomic>

#include "phone/JavaException.h"
#include "phone/Phone.h"
#include "phone/Registrations.h"

namespace phone {

void ProtectSessions::Start(int session) {
    std::lock_guard lock(m_Lock);
    m_Calls.emplace_back("start");
    // A number is listed once, so start, start, stop on one object leaves it stopped, while the
    // log still shows three calls.
    if (std::find(m_Started.begin(), m_Started.end(), session) == m_Started.end()) m_Started.push_back(session);
}

void ProtectSessions::Stop(int session) {
    std::lock_guard lock(m_Lock);
    m_Calls.emplace_back("stop");
    std::erase(m_Started, session);
}

std::vector<std::string> ProtectSessions::Calls() const {
    std::lock_guard lock(m_Lock);
    return m_Calls;
}

bool ProtectSessions::Protected() const {
    std::lock_guard lock(m_Lock);
    return !m_Started.empty();
}

namespace {

// One object of the class, with the number its calls are recorded under.
class ProtectSessionObject : public PhoneObject {
public:
    ProtectSessionObject(const JavaClassInfo& cls, std::uint64_t phoneId) : PhoneObject(cls, phoneId), Session(NextSession()) {}
    const int Session;

private:
    static int NextSession() {
        // Shared by all phones in the process and atomic, so objects constructed on different
        // threads get different numbers.
        static std::atomic<int> s_Next{1};
        return s_Next++;
    }
};

}  // namespace

void RegisterProtectSessionClasses(ClassRegistry& r) {
    r.Define("ai.zelvo.protect.session.ProtectSession")
        .Constructor("()V",
                     [](JavaCall& c) {
                         return JavaValue(c.phone().Make<ProtectSessionObject>("ai.zelvo.protect.session.ProtectSession"));
                     })
        .Method("start", "(Landroid/app/Activity;)V",
                [](JavaCall& c) {
                    // Thrown before the call reaches the record, so a null activity leaves no
                    // entry in Calls().
                    if (c.IsNull(0)) throw JavaException::NullPointer("activity == null");
                    c.phone().ProtectedContent().Start(c.Self<ProtectSessionObject>().Session);
                    return JavaValue();
                })
        .Method("stop", "(Landroid/app/Activity;)V", [](JavaCall& c) {
            if (c.IsNull(0)) throw JavaException::NullPointer("activity == null");
            c.phone().ProtectedContent().Stop(c.Self<ProtectSessionObject>().Session);
            return JavaValue();
        });
}

}  // namespace phone
