#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"
#include "sdk/input/phone/DebugInfoProxyBase.h"

namespace dirudu {

// Gives the SDK's controller view its debug information: once the phone's display runs, a
// DebugInfoProxy is registered with the default phone screen provider, once.
class ZVDebugDialog : public engine::Behaviour {
public:
    static constexpr const char* SdkVersion = "1.5.12";

    // What the view's debug dialog asks, on the Android side's thread.
    class DebugInfoProxy : public DebugInfoProxyBase<DebugInfoProxy> {
    public:
        static constexpr const char* Interface = "ai.zelvo.virtualcontroller.debug.IDebugInfoProvider";

        DebugInfoProxy();
        static std::string getVersion() { return SdkVersion; }
        // The glasses' status text.
        static std::string getExtraInfo();
        // Every SDK log line on, and the glasses write out their log.
        static void open();
    };

    void Start() override;

private:
    engine::Routine RegistDebugInfo();
};

}  // namespace dirudu
