#pragma once

#include <string>

namespace dirudu {

// Contact names of phone numbers. No lookup is made: every number answers an empty name.
class NativeContactHelper {
public:
    static constexpr const char* NATIVE_CLASS_NAME = "ai.zelvo.android.diruduspaceproxy.ContactHelper";
    static std::string GetContactName(const std::string& /*phoneNumber*/) { return {}; }
};

}  // namespace dirudu
