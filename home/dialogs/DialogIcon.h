#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace dirudu {

// The icon template a dialog holds under its icon anchor, and the path it came from.
struct DialogIcon {
    // Replaces an icon of another path by the template at the path, named as the template and
    // keeping its local placement; a missing template is logged with its path and leaves no icon.
    static void Load(const engine::Ref<engine::Transform>& anchor, engine::Ref<engine::SceneObject>& icon,
                     std::string& iconPath, const std::string& path);
};

}  // namespace dirudu
