/*
 * Copies the persistent fields of an AppInfo into a plain record and back, and turns that record
 * into JSON and out of it. A save goes from AppInfo through the constructor to to_json, and a load
 * goes from from_json through CopyTo.
 */
#include "framework/applist/AppInfoPersistent.h"

#include <nlohmann/json.hpp>

#include "framework/applist/AppInfo.h"

namespace dirudu {

AppInfoPersistent::AppInfoPersistent(const AppInfo& appInfo)
    : packageName(appInfo.packageName),
      type(appInfo.type),
      label(appInfo.label),
      appWidth(appInfo.appWidth),
      appHeight(appInfo.appHeight),
      category(appInfo.category),
      url(appInfo.url),
      iconTexturePath(appInfo.iconTexturePath) {}

void AppInfoPersistent::CopyTo(AppInfo& appInfo) const {
    appInfo.packageName = packageName;
    appInfo.type = type;
    appInfo.label = label;
    appInfo.appWidth = appWidth;
    appInfo.appHeight = appHeight;
    appInfo.category = category;
    appInfo.url = url;
    appInfo.iconTexturePath = iconTexturePath;
}

void to_json(nlohmann::json& j, const AppInfoPersistent& r) {
    j = nlohmann::json{{"packageName", r.packageName}, {"type", r.type},         {"label", r.label},
                       {"appWidth", r.appWidth},       {"appHeight", r.appHeight}, {"category", r.category},
                       {"url", r.url},                 {"iconTexturePath", r.iconTexturePath}};
}

// A missing key falls back to an empty string or 0, so records without some fields still load. A
// key that is present with the wrong type makes value() throw, as does a j that is not an object.
void from_json(const nlohmann::json& j, AppInfoPersistent& r) {
    r.packageName = j.value("packageName", std::string());
    r.type = j.value("type", 0);
    r.label = j.value("label", std::string());
    r.appWidth = j.value("appWidth", 0);
    r.appHeight = j.value("appHeight", 0);
    r.category = j.value("category", std::string());
    r.url = j.value("url", std::string());
    r.iconTexturePath = j.value("iconTexturePath", std::string());
}

}  // namespace dirudu
