#pragma once

#include "engine/core/Ref.h"

namespace dirudu {

class AndroidPackageManager;
class HomeController;
class IconLayoutManager;

// The stand-alone package launcher scene: the listed phone packages in rows of five ahead of the
// wearer, the clean tile under them, and the head-following menu.
class PackageLauncherScene {
public:
    static constexpr const char* SCENE_NAME = "PackageLauncher";
    // Where the rows stand: tiles keep their world size under the layout, 2.7 m apart.
    static constexpr float LAYOUT_DISTANCE = 18.0f;
    static constexpr float LAYOUT_HEIGHT = -1.5f;

    struct Objects {
        engine::Ref<AndroidPackageManager> packages;
        engine::Ref<IconLayoutManager> layout;
        engine::Ref<HomeController> menu;
    };

    // Registers the templates and builds the scene's objects.
    static Objects BuildScene();
};

}  // namespace dirudu
