#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/applist/BundleInfo.h"
#include "mvc/Proxy.h"

namespace dirudu {

class AppInfoProxy;

// The bundles of the home icons. It works on the app list's stored bundle list itself, so that
// the layout saved with the groups carries new bundles and a bundle the app list removes leaves
// here too; without a stored layout it keeps a list of its own. References it returns hold until
// the next change of the list. Main thread.
class BundleInfoProxy : public mvc::Proxy {
public:
    static constexpr const char* NAME = "BundleInfoProxy";
    static constexpr const char* DEFAULT_NAME_KEY = "icon_bundle_default_name";
    static constexpr const char* NAME_PREFIX = "bundle.";

    BundleInfoProxy();

    // Takes the frame's app list, whose bundle list it then works on.
    void OnRegister() override;
    void SetAppInfoProxy(const std::shared_ptr<AppInfoProxy>& appInfoProxy) { m_AppInfoProxy = appInfoProxy; }

    std::vector<BundleInfo>& GetAllBundleInfos();
    // The first bundle of the name, or of the same members in any order; null when none.
    BundleInfo* GetBundleInfo(const std::string& name);
    BundleInfo* GetBundleInfo(const std::vector<std::string>& packageNames);
    // The bundle of these members, a new one with the next default label when none has them.
    BundleInfo& AddBundleInfo(const std::vector<std::string>& packageNames);
    // The default name, a space and one more than the largest number any such label ends in.
    std::string CalculateBundleLabel();
    void RemoveBundleInfo(const std::string& name);
    // Bundles are stored with the icon groups.
    void Save() {}

    // "bundle." and a new identifier in its 36-character lower-case form.
    static std::string NewBundleName();

private:
    std::weak_ptr<AppInfoProxy> m_AppInfoProxy;
    std::vector<BundleInfo> m_BundleInfos;
};

}  // namespace dirudu
