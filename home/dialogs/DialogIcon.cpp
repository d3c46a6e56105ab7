/*
 * Swaps the icon under a dialog's anchor by template path, and leaves both icon and path empty
 * when the new one can't be made.
 */
#include "home/dialogs/DialogIcon.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/templates/Templates.h"
#include "foundation/logging/ZVLogger.h"

namespace dirudu {

void DialogIcon::Load(const engine::Ref<engine::Transform>& anchor, engine::Ref<engine::SceneObject>& icon,
                      std::string& iconPath, const std::string& path) {
    if (icon && iconPath == path) return;
    if (icon) engine::Object::Destroy(icon);
    icon = nullptr;
    // Cleared before the new template is tried, so a failed load leaves no path behind and the
    // next call tries again.
    iconPath.clear();
    if (!engine::Templates::Exists(path)) {
        ZVLogger::Error("[DialogIcon] missing icon template " + path);
        return;
    }
    icon = engine::Templates::Instantiate(path, anchor, false);
    if (!icon) return;
    const std::size_t slash = path.find_last_of('/');
    icon->SetName(slash == std::string::npos ? path : path.substr(slash + 1));
    iconPath = path;
}

}  // namespace dirudu
