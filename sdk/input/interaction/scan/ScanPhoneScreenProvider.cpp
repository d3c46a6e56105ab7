/*
 * Passes the activity and the answer proxy to the scanner fragment through a static Java call, and
 * builds that proxy around the scene's scan manager.
 */
#include "sdk/input/interaction/scan/ScanPhoneScreenProvider.h"

#include <exception>
#include <memory>
#include <string>

#include "phone/JavaClass.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/input/interaction/scan/AndroidScanProxy.h"
#include "sdk/input/interaction/scan/ScanManager.h"

namespace dirudu {

void ScanPhoneScreenProvider::RegistFragment(const phone::JavaObject& activity, const phone::JavaObject& proxy) {
    try {
        phone::JavaClass(FragmentClass).CallStatic<phone::JavaObject>("RegisterFragment", activity, proxy);
    } catch (const std::exception& error) {
        // An exception ends here in the log, so the caller goes on without a registered scanner.
        ZVDebugger::Error(std::string("[ScanPhoneScreenProvider] RegisterFragment: ") + error.what());
    }
}

phone::JavaObject ScanPhoneScreenProvider::CreateAndroidDataProxy() {
    return phone::JavaObject(std::make_shared<AndroidScanProxy>(ScanManager::Instance()));
}

}  // namespace dirudu
