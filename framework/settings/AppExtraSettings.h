#pragma once

#include <memory>

#include "framework/settings/AppSettings.h"
#include "framework/settings/BaseSettingsOf.h"
#include "phone/JavaObject.h"
#include "phone/JavaProxy.h"

namespace dirudu {

// The one-time Android-side work at start-up: keep the virtual display running in the
// background, follow the host activity's lifecycle, keep the phone screen on, and clear the SDK's
// notifications a second later. It shares the typed base of AppSettings, so it is reached only
// through the settings manager's registry.
class AppExtraSettings : public BaseSettingsOf<AppSettings> {
public:
    // The host activity's lifecycle listener: logs each call; onDestroy closes the application
    // (on the main thread).
    class AndroidLifeCycleCallbackProxy : public phone::JavaProxy {
    public:
        static constexpr const char* INTERFACE_NAME = "ai.zelvo.dirudu.LifeCycleListener";
        AndroidLifeCycleCallbackProxy();
    };

    static constexpr const char* KEEP_SCREEN_CLASS_NAME = "ai.zelvo.extension.nevelsleep.NevelSleepTool";

    void Init() override;

private:
    const phone::JavaObject& HostActivity();

    phone::JavaObject m_HostActivity;
};

}  // namespace dirudu
