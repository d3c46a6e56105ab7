#pragma once

#include <string>

namespace dirudu {

// Hears an arriving text message on the Android thread that reports it.
class ISmsMessageListener {
public:
    virtual ~ISmsMessageListener() = default;
    virtual void OnSmsReceive(const std::string& phoneNumber, const std::string& message) = 0;
};

}  // namespace dirudu
