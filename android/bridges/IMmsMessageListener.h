#pragma once

#include <string>

namespace dirudu {

// Hears an arriving multimedia message on the Android thread that reports it.
class IMmsMessageListener {
public:
    virtual ~IMmsMessageListener() = default;
    virtual void OnMmsReceive(const std::string& phoneNumber) = 0;
};

}  // namespace dirudu
