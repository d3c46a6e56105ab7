#pragma once

namespace dirudu {

// The media centre's view templates: "Prefab/MediaPlayRoot" (the media root with its window
// root) and "Prefab/LiveProgramMainView" (the main view with its panels).
class MediaTemplates {
public:
    // Registers the templates the running host does not know yet.
    static void Register();
};

}  // namespace dirudu
