#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"

namespace dirudu {

// A region of an atlas texture, in texture coordinates.
class Texture2DPart {
public:
    Texture2DPart(engine::Ref<engine::Texture2D> texture, const engine::Rect& rect)
        : texture(std::move(texture)), rect(rect) {}

    // Maps every texture coordinate (u, v) of the filter's mesh into the region:
    // (u * width + x, v * height + y). The mesh is changed in place, so give the filter a mesh of
    // its own rather than a shared primitive.
    void ApplyUVRectTo(const engine::Ref<engine::MeshFilter>& meshFilter) const;

    engine::Ref<engine::Texture2D> texture;
    engine::Rect rect;
};

}  // namespace dirudu
