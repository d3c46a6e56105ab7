/*
 * Judges a package record on its own data first, so the Android side is asked for a launcher entry
 * only after the flags and the name have passed.
 */
#include "framework/android/PackageInfo.h"

#include "framework/android/AndroidServices.h"
#include "framework/android/IAndroidNativeInterface.h"

namespace dirudu {

bool PackageInfo::IsNormal3rdNativeApp() const {
    // Without application info there are no flags to judge by, so the answer is no.
    if (!appInfo) return false;
    constexpr std::int32_t kNotOrdinary = ApplicationInfo::FLAG_SYSTEM | ApplicationInfo::FLAG_PERSISTENT |
                                          ApplicationInfo::FLAG_FACTORY_TEST | ApplicationInfo::FLAG_UPDATED_SYSTEM_APP |
                                          ApplicationInfo::FLAG_TEST_ONLY;
    if (appInfo->HasFlag(kNotOrdinary)) return false;
    if (!appInfo->HasFlag(ApplicationInfo::FLAG_INSTALLED)) return false;
    if (packageName.empty()) return false;
    return AndroidServices::NativeInterface()->hasLaunchIntent(packageName);
}

}  // namespace dirudu
