#pragma once

#include "engine/math/Color32.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <cstdint>
#include <vector>

namespace engine {

class Material;
class Mesh;
class ShaderProperties;

// One vertex of the renderer's geometry: position, normal, uv and colour (36 bytes).
struct DrawVertex {
    float x, y, z;
    float nx, ny, nz;
    float u, v;
    Color32 color;
};

enum class StencilMode : uint8_t {
    None,
    // Draw only where the stencil equals the ref; the draw itself increments it (a mask shape).
    WriteIncrement,
    // Draw only where the stencil equals the ref, decrementing (taking a mask shape away again).
    WriteDecrement,
    // Draw only where the stencil equals the ref.
    Test,
};

// One draw: a material and either a mesh's sub-mesh or a range of the pass's dynamic geometry.
struct DrawItem {
    const Material* material = nullptr;
    const ShaderProperties* block = nullptr;
    const Mesh* mesh = nullptr;
    int subMesh = 0;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    Matrix4x4 model = Matrix4x4::identity;
    int queue = 2000;
    float distance = 0.0f;
    int sortingLayer = 0;
    int sortingOrder = 0;
    uint64_t sequence = 0;
    // Canvas-plane clip rectangle (xMin, yMin, xMax, yMax) of UI draws.
    bool useClip = false;
    Vector4 clipRect;
    StencilMode stencil = StencilMode::None;
    uint8_t stencilRef = 0;
    // Drawn after every depth-sorted draw of the pass, in sequence (UI of a canvas).
    bool keepOrder = false;
};

// The draws of one camera pass and the vertices and indices its dynamic draws index into.
struct DrawList {
    std::vector<DrawItem> items;
    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;

    void Clear()
    {
        items.clear();
        vertices.clear();
        indices.clear();
    }
};

} // namespace engine
