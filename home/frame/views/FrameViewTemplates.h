#pragma once

#include "engine/math/Vector2Int.h"

namespace dirudu {

// The frame views' templates: "HomeFrame/HomeFrame_" + every frame type's name (a recommendation
// by size, "HomeFrame/HomeFrame_Recommend_{w}x{h}") and the generic "HomeFrame/UIFrame_{w}_{h}" of
// the layouts' sizes. Each is a box-collider root, the size of its block of slots, with a tinted
// background quad and a title facing the wearer, carrying a FrameViewSystem; the application
// frame's is its own (AppIconFrameTemplates).
class FrameViewTemplates {
public:
    static constexpr float CELL_SIZE = 0.172f;
    static constexpr float SPACING = 0.07938f;
    static constexpr float COLLIDER_DEPTH = 0.02f;

    // Width and height in metres of a block of slots.
    static float BlockExtent(int cells);
    static void Register();

private:
    static void RegisterPanel(const char* path, const engine::Vector2Int& size);
};

}  // namespace dirudu
