#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"
#include "sdk/input/phone/DebugInfoProxyBase.h"

namespace dirudu {

// Gives the extended controller view its debug information once the phone's display runs: a
// CustomiseDebugInfoProxy registered with CustomisePhoneScreenProvider. Without an extended view
// at that moment (the SDK's own view shows) nothing is registered.
class CustomiseDebugDialogView : public engine::Behaviour {
public:
    static constexpr const char* SdkVersion = "1.5.12";

    // What the view's debug dialog asks, on the Android side's thread: the versions, the glasses'
    // status text, and open (every log level on, the glasses write out their log).
    class CustomiseDebugInfoProxy : public DebugInfoProxyBase<CustomiseDebugInfoProxy> {
    public:
        static constexpr const char* Interface = "ai.zelvo.extension.virtualcontroller.debug.IDebugInfoProvider";

        CustomiseDebugInfoProxy();
        // "ZVSDK version:1.5.12\nAPP version:{app}\nuse XR?False".
        static std::string getVersion();
        static std::string getExtraInfo();
        static void open();
    };

    void Start() override;

private:
    engine::Routine RegistDebugInfo();
};

}  // namespace dirudu
