#pragma once

#include <memory>

#include "engine/core/Ref.h"

namespace dirudu {

class AppInfo;
class RawAppIcon;

// Gives and takes back the drawer's raw icons (the storage views keep one per package).
class IRawAppIconPool {
public:
    virtual ~IRawAppIconPool() = default;
    virtual engine::Ref<RawAppIcon> SpawnRawAppIcon(const std::shared_ptr<AppInfo>& appInfo) = 0;
    virtual void UnSpawnRawAppIcon(const engine::Ref<RawAppIcon>& icon) = 0;
};

}  // namespace dirudu
