/*
 * Measures how large UI appears on screen and bends flat UI triangles onto a curved canvas.
 * BendStep turns the canvas's angle into the longest edge allowed, and BendCanvasGeometry takes
 * that step, first splitting the triangles while they are flat and then moving the vertices onto
 * the surface. It edits the draw list in place from the given offsets to the end, so the batch
 * must be the last one in the list and be bent only once.
 */
#include "engine/render/CanvasGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/curved/CurvedUIRaycaster.h"
#include "engine/ui/curved/CurvedUISettings.h"

namespace engine {

namespace {

// Degrees of the bend one edge of a bent triangle may span.
constexpr float kDegreesPerEdge = 4.0f;
// A batch never grows past this many vertices by bending (a runaway guard, far above any view).
constexpr size_t kMaxAddedVertices = 1u << 16;

// The normal is averaged without normalising: for bent canvases it carries the flat position,
// whose midpoint is exactly this average.
DrawVertex Midpoint(const DrawVertex& a, const DrawVertex& b) {
    DrawVertex m;
    m.x = (a.x + b.x) * 0.5f;
    m.y = (a.y + b.y) * 0.5f;
    m.z = (a.z + b.z) * 0.5f;
    m.nx = (a.nx + b.nx) * 0.5f;
    m.ny = (a.ny + b.ny) * 0.5f;
    m.nz = (a.nz + b.nz) * 0.5f;
    m.u = (a.u + b.u) * 0.5f;
    m.v = (a.v + b.v) * 0.5f;
    // Summed as int because two bytes can exceed 255; halves round up, so 0 and 255 give 128.
    const auto mix = [](uint8_t p, uint8_t q) { return static_cast<uint8_t>((static_cast<int>(p) + q + 1) / 2); };
    m.color = Color32(mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b),
                      mix(a.color.a, b.color.a));
    return m;
}

}  // namespace

// Divides the pixel height by the height of the view at that depth: 1000 pixels, 90 degrees and
// depth 2 show 4 metres, so 250 pixels each. An orthographic view ignores the depth, even a
// negative one.
float ScreenPixelsPerMetre(const Camera* camera, float depth) {
    if (camera == nullptr) return 0.0f;
    const float height = static_cast<float>(camera->pixelHeight());
    if (height <= 0.0f) return 0.0f;
    if (camera->orthographic())
        return camera->orthographicSize() > 0.0f ? height / (2.0f * camera->orthographicSize()) : 0.0f;
    if (depth <= 0.0f) return 0.0f;
    // Depths short of the near plane count as the near plane, which keeps the result from growing
    // without bound near the camera.
    const float nearest = std::max(depth, camera->nearClipPlane());
    const float halfTan = std::tan(camera->fieldOfView() * 0.5f * Mathf::Deg2Rad);
    return halfTan > 0.0f ? height / (2.0f * nearest * halfTan) : 0.0f;
}

float PixelsPerUnitStep(float pixelsPerUnit) {
    if (!(pixelsPerUnit > 1.0f)) return 1.0f;
    // Steps of √2: 2^(k/2) for the smallest k that reaches the value.
    const float k = std::ceil(std::log2(pixelsPerUnit) * 2.0f - 1e-4f);
    return std::exp2(k * 0.5f);
}

float BendStep(const CurvedUIRaycaster& bend) {
    const Ref<CurvedUISettings> settings = bend.GetComponentInParent<CurvedUISettings>();
    const Ref<RectTransform> rect = bend.GetComponent<RectTransform>();
    if (!settings || !rect || settings->Angle() == 0) return 0.0f;
    const float span = settings->Shape() == CurvedUIShape::CYLINDER_VERTICAL ? rect->rect().height : rect->rect().width;
    if (span <= 0.0f) return 0.0f;
    // A canvas 1800 units wide bent by 90 degrees may keep edges of 80 units. The sign of the
    // angle does not matter.
    return span * kDegreesPerEdge / std::fabs(static_cast<float>(settings->Angle()));
}

void BendCanvasGeometry(DrawList& list, uint32_t firstIndex, uint32_t firstVertex, const CurvedUIRaycaster& bend,
                        float step) {
    // A step of 0 is BendStep's answer for a flat canvas; the list is then left as it was.
    if (step <= 0.0f || firstIndex >= list.indices.size()) return;
    const Ref<CurvedUISettings> settings = bend.GetComponentInParent<CurvedUISettings>();
    if (!settings) return;
    const CurvedUIShape shape = settings->Shape();
    const bool alongX = shape != CurvedUIShape::CYLINDER_VERTICAL;
    const bool alongY = shape == CurvedUIShape::CYLINDER_VERTICAL || shape == CurvedUIShape::SPHERE;
    std::vector<DrawVertex>& vertices = list.vertices;
    // Only extent along the bent directions counts, so a tall, narrow triangle on a horizontal
    // bend is not split for its height.
    const auto span = [&](uint32_t a, uint32_t b) {
        const DrawVertex& p = vertices[a];
        const DrawVertex& q = vertices[b];
        return std::max(alongX ? std::fabs(p.x - q.x) : 0.0f, alongY ? std::fabs(p.y - q.y) : 0.0f);
    };
    const size_t vertexLimit = vertices.size() + kMaxAddedVertices;
    // Keyed by the ordered pair of indices, so triangles sharing an edge share its midpoint: edges
    // 3-7 and 7-3 find the same vertex.
    std::map<std::pair<uint32_t, uint32_t>, uint32_t> midpoints;
    const auto midpoint = [&](uint32_t a, uint32_t b) {
        const std::pair<uint32_t, uint32_t> key = std::minmax(a, b);
        if (const auto it = midpoints.find(key); it != midpoints.end()) return it->second;
        const DrawVertex m = Midpoint(vertices[a], vertices[b]);
        vertices.push_back(m);
        const uint32_t index = static_cast<uint32_t>(vertices.size() - 1);
        midpoints.emplace(key, index);
        return index;
    };

    std::vector<uint32_t> split;
    split.reserve(list.indices.size() - firstIndex);
    std::vector<std::array<uint32_t, 3>> pending;
    for (size_t i = firstIndex; i + 2 < list.indices.size(); i += 3) {
        pending.push_back({list.indices[i], list.indices[i + 1], list.indices[i + 2]});
        while (!pending.empty()) {
            const std::array<uint32_t, 3> t = pending.back();
            pending.pop_back();
            // The longest edge along the bend is halved while it spans more than a step; the two
            // halves keep the triangle's winding.
            int longest = 0;
            float length = 0.0f;
            for (int e = 0; e < 3; ++e) {
                const float l = span(t[static_cast<size_t>(e)], t[static_cast<size_t>((e + 1) % 3)]);
                if (l > length) {
                    length = l;
                    longest = e;
                }
            }
            // Once the vertex limit is reached, the remaining triangles pass through at their
            // present size instead of being lost.
            if (length <= step || vertices.size() >= vertexLimit) {
                split.insert(split.end(), t.begin(), t.end());
                continue;
            }
            // Starting from the longest edge only rotates the corners: (4, 5, 6) split on 5-6
            // gives (5, m, 4) and (m, 6, 4), wound as before.
            const uint32_t a = t[static_cast<size_t>(longest)];
            const uint32_t b = t[static_cast<size_t>((longest + 1) % 3)];
            const uint32_t c = t[static_cast<size_t>((longest + 2) % 3)];
            const uint32_t m = midpoint(a, b);
            pending.push_back({a, m, c});
            pending.push_back({m, b, c});
        }
    }
    // Replaced only now because the loop above still reads the old indices. The count may have
    // grown, so a draw's index count has to be taken after this call.
    list.indices.resize(firstIndex);
    list.indices.insert(list.indices.end(), split.begin(), split.end());

    // Runs after all splitting, since spans and midpoints are measured on the flat canvas; a
    // midpoint of bent vertices would lie on the chord, off the surface. The added midpoints sit
    // at the end of the list and are moved here too.
    for (size_t i = firstVertex; i < vertices.size(); ++i) {
        DrawVertex& v = vertices[i];
        Vector3 normal;
        const Vector3 onSurface = bend.CurvedLocalPoint(Vector2(v.x, v.y), &normal);
        // A vertex off the canvas plane (z away from the viewer) keeps its distance along the normal.
        const Vector3 p = onSurface - normal * v.z;
        v.x = p.x;
        v.y = p.y;
        v.z = p.z;
    }
}

}  // namespace engine
