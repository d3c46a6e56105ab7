#pragma once

#include <cstdint>
#include <string>

namespace dirudu {

// Phone-call events, delivered on the phone's thread: a listener that touches scene objects
// posts that work to the main thread itself.
class IPhoneCallListener {
public:
    virtual ~IPhoneCallListener() = default;
    virtual void OnIncomingCallStart(const std::string& number, int64_t startDate) = 0;
    virtual void OnOutgoingCallStart(const std::string& number, int64_t startDate) = 0;
    virtual void OnIncomingCallEnd(const std::string& number, int64_t startDate, int64_t endDate) = 0;
    virtual void OnOutgoingCallEnd(const std::string& number, int64_t startDate, int64_t endDate) = 0;
    virtual void OnMissCall(const std::string& number, int64_t startDate) = 0;
};

} // namespace dirudu
