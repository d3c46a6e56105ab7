#pragma once

#include <functional>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2Int.h"

namespace dirudu {

class FrameViewSystem;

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
    // The panel of a block with the view that addView puts on its root (a FrameViewSystem when
    // none), its background and title set.
    using AddView = std::function<engine::Ref<FrameViewSystem>(const engine::Ref<engine::SceneObject>& root)>;
    static engine::Ref<engine::SceneObject> BuildPanel(const std::string& name, const engine::Vector2Int& size,
                                                       const AddView& addView = {});

private:
    static void RegisterPanel(const char* path, const engine::Vector2Int& size);
};

}  // namespace dirudu
