#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Canvas;
class Graphic;

// The graphics of each canvas in drawing order (re-sorted whenever the canvas draw order is
// brought up to date; graphics registered since then follow at the end). Raycastable graphics
// are those with the raycast-target flag.
class GraphicRegistry {
public:
    static void RegisterGraphicForCanvas(const Ref<Canvas>& canvas, const Ref<Graphic>& graphic);
    static void UnregisterGraphicForCanvas(const Ref<Canvas>& canvas, const Ref<Graphic>& graphic);
    static void RegisterRaycastGraphicForCanvas(const Ref<Canvas>& canvas, const Ref<Graphic>& graphic);
    static void UnregisterRaycastGraphicForCanvas(const Ref<Canvas>& canvas, const Ref<Graphic>& graphic);
    static const std::vector<Ref<Graphic>>& GetGraphicsForCanvas(const Ref<Canvas>& canvas);
    static const std::vector<Ref<Graphic>>& GetRaycastableGraphicsForCanvas(const Ref<Canvas>& canvas);
};

} // namespace engine
