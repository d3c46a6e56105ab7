#pragma once

#include "phone/JavaObject.h"

namespace dirudu {

// Accepts or ends the ringing call through the app's Android-side helper.
class NativePhoneCallHelper {
public:
    static constexpr const char* NativeClassName = "ai.zelvo.android.toolkitsproxy.PhoneCallHelper";

    NativePhoneCallHelper();

    void AcceptRingingCall();
    void EndCall();

private:
    phone::JavaObject m_NativeObject;
};

} // namespace dirudu
