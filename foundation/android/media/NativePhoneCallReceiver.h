#pragma once

#include "phone/JavaClass.h"

namespace dirudu {

class IPhoneCallListener;

// Receives the phone's call events through the app's Android-side receiver.
class NativePhoneCallReceiver {
public:
    static constexpr const char* NativeClassName = "ai.zelvo.android.toolkitsproxy.PhoneCallReceiver";
    static constexpr const char* LISTENER_INTERFACE = "ai.zelvo.android.toolkitsproxy.PhoneCallListener";

    static const phone::JavaClass& NativeClass();
    // Sets the receiver's one listener; nullptr clears it. The previous listener hears nothing
    // more once this returns, even from an event already arriving on the phone's thread.
    static void SetPhoneCallListener(IPhoneCallListener* listener);
};

} // namespace dirudu
