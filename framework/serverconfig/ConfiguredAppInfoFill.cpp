/*
 * Completes an AppInfo whose kind is already known, and lets that kind decide what the link means.
 * Distance and pictures are written before the link is looked at, so a false result leaves the
 * entry partly filled.
 */
#include "framework/serverconfig/ConfiguredAppInfoFill.h"

#include "foundation/logging/ZVLogger.h"
#include "framework/applist/AppInfo.h"
#include "framework/applist/AppInfoProxy.h"
#include "framework/net/EncryptionUtility.h"
#include "framework/serverconfig/JsonData_ConfiguredAppInfo.h"

namespace dirudu {

bool FillConfiguredAppInfo(AppInfo& info, const std::string& distance, const std::string& iconUrl,
                           const std::string& frontViewUrl, const std::string& backViewUrl, const std::string& unionLink) {
    info.screenDistance = JsonData_ConfiguredAppInfo::ParseDistance(distance);
    info.iconTexturePath = iconUrl;
    info.iconFrontTexturePath = frontViewUrl;
    info.iconBackTexturePath = backViewUrl;
    switch (info.appType()) {
        case APPType::MRWidget:
            info.packageName = AppInfoProxy::ConvertHttpParamToMRWidgetPackageName(unionLink);
            if (info.packageName.empty()) {
                ZVLogger::Error("To AppInfo failed! MRWidget PackageName is null. UnionLink = " + unionLink);
                return false;
            }
            return true;
        case APPType::WebView:
            // Refused before hashing: the MD5 of an empty text is an ordinary-looking digest, and
            // all bookmarks without an address would share it as their package name.
            if (unionLink.empty()) return false;
            info.url = unionLink;
            // A bookmark's identity comes from its address.
            info.packageName = EncryptionUtility::GetMd5(unionLink);
            return true;
        // Other kinds take nothing from the link, so whatever it holds is ignored and the fill
        // succeeds.
        default: return true;
    }
}

}  // namespace dirudu
