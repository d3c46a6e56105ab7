/*
 * Takes the Native and Bundle entries out of the list when a launch manager instance exists and
 * reports its service as not installed. The callback then gets the list, shortened or not, and the
 * routine ends one frame later.
 */
#include "framework/applist/filters/AppInfoNativeSupportFilter.h"

#include "framework/android/AndroidServices.h"
#include "framework/android/ILaunchServiceCheck.h"
#include "framework/applist/AppInfo.h"

namespace dirudu {

engine::Routine AppInfoNativeSupportFilter::Execute(AppInfoList packages, Callback callback) {
    // Without a launch manager nothing says the service is missing.
    std::shared_ptr<ILaunchServiceCheck> launch = AndroidServices::LaunchService();
    const bool installed = !launch->HasInstance() || launch->isServiceInstalled();
    if (!installed) {
        // Going from the back keeps the indexes still to be visited valid after an erase.
        for (std::size_t i = packages.size(); i-- > 0;) {
            const AppInfo* entry = packages[i].get();
            if (entry && (entry->appType() == APPType::Native || entry->appType() == APPType::Bundle)) {
                packages.erase(packages.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }
    if (callback) callback(packages);
    co_await engine::NextFrame{};
}

}  // namespace dirudu
