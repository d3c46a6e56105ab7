#pragma once

#include <string>

namespace dirudu {

// Prepares the tutorial engine once per run. For now it only records that it was prepared and
// with which configuration path of the application settings; the tutorial's triggers come with
// the dialogs subsystem.
class TutorialTriggerManager {
public:
    // Once per run; later calls return at once.
    static void Init();
    static bool IsInited();
    // The configuration path the tutorial was prepared with (empty before Init).
    static const std::string& ConfigPath();
    // Forgets the preparation (a new run).
    static void Reset();
};

}  // namespace dirudu
