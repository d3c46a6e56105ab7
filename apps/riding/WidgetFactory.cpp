/*
 * Checks a template path before instantiating it, for both GetObject overloads; an empty path is
 * passed over without a log entry.
 */
#include "apps/riding/WidgetFactory.h"

namespace dirudu {

engine::Ref<engine::SceneObject> WidgetFactory::Make(const std::string& path, const engine::Ref<engine::Transform>& parent) {
    if (path.empty()) return {};
    if (!engine::Templates::Exists(path)) {
        ZVLogger::Error("[bicycle] WidgetFactory no template at " + path);
        return {};
    }
    return engine::Templates::Instantiate(path, parent);
}

}  // namespace dirudu
