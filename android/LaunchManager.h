#pragma once

#include "framework/android/ILaunchServiceCheck.h"
#include "phone/JavaObject.h"

namespace dirudu {

// The wrapper of the Android launch service that runs phone applications in virtual displays.
// One per run, created on the first read of Instance. Main thread.
class LaunchManager {
public:
    static constexpr const char* NATIVE_CLASS_NAME = "ai.zelvo.dirudu.service.LocalLaunchManager";

    // Creates the wrapper on the first read, which also logs whether the service is installed.
    static LaunchManager& Instance();
    // Whether the wrapper of this run has been created.
    static bool HasInstance();

    // Whether the Android launch service is installed on the phone; false off Android, when the
    // service cannot be reached, or when asking fails (logged).
    bool isServiceInstalled();

    LaunchManager();

private:
    phone::JavaObject m_NativeObject;
};

// The launch manager as the framework's settings and filters ask it.
class LaunchServiceCheck : public ILaunchServiceCheck {
public:
    bool HasInstance() override { return LaunchManager::HasInstance(); }
    bool isServiceInstalled() override { return LaunchManager::Instance().isServiceInstalled(); }
};

}  // namespace dirudu
