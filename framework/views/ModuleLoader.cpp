/*
 * On start, opens a window for the configured type, label and package, 0.25 along world z from its
 * own position; its rotation does not turn that offset.
 */
#include "framework/views/ModuleLoader.h"

#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "framework/applist/AppInfo.h"
#include "framework/applist/AppWindows.h"

namespace dirudu {

void ModuleLoader::Start() {
    const AppInfo info(appType, label, packageName, std::vector<std::uint8_t>(), "@Unknown", 0, 0, "");
    const engine::Vector3 position = transform()->position() + engine::Vector3(0.0f, 0.0f, 0.25f);
    AppWindows::Open(info, position, transform()->rotation(), true);
}

}  // namespace dirudu
