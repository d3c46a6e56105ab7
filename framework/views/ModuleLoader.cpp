#include "framework/views/ModuleLoader.h"

#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "framework/applist/AppInfo.h"
#include "home/shell/WidgetManager.h"

namespace dirudu {

void ModuleLoader::Start() {
    const AppInfo info(appType, label, packageName, std::vector<std::uint8_t>(), "@Unknown", 0, 0, "");
    const engine::Vector3 position = transform()->position() + engine::Vector3(0.0f, 0.0f, 0.25f);
    WidgetManager::Instance().OpenWidget(info, position, transform()->rotation(), true, nullptr, nullptr);
}

}  // namespace dirudu
