#pragma once

#include "engine/core/Ref.h"

namespace engine {

class SceneObject;

// A small scene that exercises the renderer: a camera, a textured quad, a lit cube turning
// slowly, and a world-space canvas with an image and a text in Latin and CJK.
class RenderTestScene {
public:
    // Builds the scene in the active scene and returns its root.
    static Ref<SceneObject> Build();
};

} // namespace engine
