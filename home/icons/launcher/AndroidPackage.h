#pragma once

#include "engine/core/Ref.h"
#include "framework/android/PackageInfo.h"

namespace dirudu {

class AppInfoItem;

// One listed phone package of the package launcher and its tile while it has one. Main thread.
class AndroidPackage {
public:
    explicit AndroidPackage(PackageInfo info);

    const PackageInfo& packageInfo() const { return m_PackageInfo; }
    const engine::Ref<AppInfoItem>& Icon() const { return m_Icon; }

    // Builds the tile from the "AppInfoItem" template, named after the application, with the
    // package set; none (logged by the templates) when the template is missing.
    engine::Ref<AppInfoItem> LoadIcon();
    // Destroys the tile's object when there is one.
    void RemoveIcon();

private:
    PackageInfo m_PackageInfo;
    engine::Ref<AppInfoItem> m_Icon;
};

}  // namespace dirudu
