/*
 * Stores a polyline and turns it into triangles facing the camera each time draws are collected.
 * CollectDraws moves the points to world space, measures the length along them, lays a pair of
 * vertices across the line at each point and joins the pairs into quads. Caps and corners are then
 * added as triangle fans that reuse the sides, half widths and colours worked out for the strip.
 * The result goes into the context's shared dynamic buffers as one draw.
 */
#include "engine/render/LineRenderer.h"

#include "engine/app/Debug.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/RenderContext.h"

#include <cmath>
#include <string>

namespace engine {

// Growing keeps the existing points and adds new ones at zero; shrinking cuts off the end. A
// negative count changes nothing.
void LineRenderer::SetPositionCount(int count)
{
    if (count < 0) {
        Debug::LogError("LineRenderer.positionCount cannot be negative");
        return;
    }
    m_Positions.resize(static_cast<size_t>(count), Vector3::zero);
}

void LineRenderer::SetPosition(int index, const Vector3& position)
{
    if (index < 0 || index >= positionCount()) {
        Debug::LogError("LineRenderer.SetPosition: index " + std::to_string(index) + " out of bounds");
        return;
    }
    m_Positions[static_cast<size_t>(index)] = position;
}

// An index out of range gives zero without a log entry, unlike SetPosition.
Vector3 LineRenderer::GetPosition(int index) const
{
    if (index < 0 || index >= positionCount()) return Vector3::zero;
    return m_Positions[static_cast<size_t>(index)];
}

// Replaces the whole line, so the position count changes with it.
void LineRenderer::SetPositions(std::span<const Vector3> positions)
{
    m_Positions.assign(positions.begin(), positions.end());
}

Bounds LineRenderer::bounds() const
{
    if (m_Positions.empty()) return Renderer::bounds();
    const Matrix4x4& m = transform()->localToWorldMatrix();
    Vector3 first = m_UseWorldSpace ? m_Positions[0] : m.MultiplyPoint3x4(m_Positions[0]);
    Bounds b(first, Vector3::zero);
    for (const Vector3& p : m_Positions) b.Encapsulate(m_UseWorldSpace ? p : m.MultiplyPoint3x4(p));
    // The wider end sets the margin for the whole line, since the strip reaches beyond its points.
    b.Expand(std::max(m_StartWidth, m_EndWidth) * m_WidthMultiplier);
    return b;
}

void LineRenderer::CollectDraws(RenderContext& context)
{
    const Material* material = sharedMaterial().Get();
    // A strip needs two points; the cap and direction code below relies on this when it reads
    // points[1] and points[n - 2].
    if (!material || m_Positions.size() < 2) return;
    DrawList& list = context.list();
    const Matrix4x4& toWorld = transform()->localToWorldMatrix();
    std::vector<Vector3> points;
    points.reserve(m_Positions.size() + 1);
    for (const Vector3& p : m_Positions) points.push_back(m_UseWorldSpace ? p : toWorld.MultiplyPoint3x4(p));
    // Closing the loop repeats the first point, so the last segment is built like the others.
    if (m_Loop) points.push_back(points.front());

    const uint32_t base = context.BeginDynamic();
    // Noted before any index is added, as the draw at the end is told only where its indices
    // begin.
    const uint32_t firstIndex = static_cast<uint32_t>(list.indices.size());
    const size_t n = points.size();
    float total = 0.0f;
    std::vector<float> along(n, 0.0f);
    // The running length makes width and colour follow distance, not point number. Points at 0, 1
    // and 4 along a line give t of 0, 0.25 and 1.
    for (size_t i = 1; i < n; ++i) along[i] = total += (points[i] - points[i - 1]).Magnitude();
    Vector3 centre = Vector3::zero;
    std::vector<Vector3> sides(n);
    std::vector<float> halves(n);
    std::vector<Color32> colors(n, Color32(m_StartColor));
    for (size_t i = 0; i < n; ++i) {
        // Inner points take the direction from the previous to the next point, which turns the
        // strip evenly at a joint. The ends use their one neighbour.
        const Vector3 dir = (points[std::min(i + 1, n - 1)] - points[i > 0 ? i - 1 : 0]).Normalized();
        const Vector3 toCamera = (context.cameraPosition() - points[i]).Normalized();
        // At right angles to both the line and the view, so the strip shows its flat face to the
        // camera.
        Vector3 side = Vector3::Cross(dir, toCamera).Normalized();
        // If all points coincide the length is 0, and t stays 0 instead of dividing by it.
        const float t = total > 0.0f ? along[i] / total : 0.0f;
        // Half, because the strip extends to both sides. Widths of 1 and 3 with multiplier 1 give
        // a width of 2 at t 0.5, hence a half of 1.
        const float half = 0.5f * m_WidthMultiplier * (m_StartWidth + (m_EndWidth - m_StartWidth) * t);
        const Color32 color(Color::Lerp(m_StartColor, m_EndColor, t));
        sides[i] = side;
        halves[i] = half;
        colors[i] = color;
        const Vector3 a = points[i] - side * half, b = points[i] + side * half;
        list.vertices.push_back({a.x, a.y, a.z, 0, 0, 0, t, 0, color});
        list.vertices.push_back({b.x, b.y, b.z, 0, 0, 0, t, 1, color});
        centre += points[i];
    }
    for (uint32_t i = 0; i + 1 < n; ++i) {
        // Point i owns vertices base + 2i and the one after. With base 100 and i 1, the triangles
        // are 102, 103, 105 and 102, 105, 104.
        const uint32_t v = base + i * 2;
        list.indices.insert(list.indices.end(), {v, v + 1, v + 3, v, v + 3, v + 2});
    }
    // A fan from `from` round the point to its opposite through `steps` more vertices, turning
    // towards `out`.
    auto fan = [&](const Vector3& point, const Vector3& from, const Vector3& out, float half, int steps, float turn,
                   const Color32& color, float t) {
        const uint32_t hub = static_cast<uint32_t>(list.vertices.size());
        list.vertices.push_back({point.x, point.y, point.z, 0, 0, 0, t, 0.5f, color});
        // Makes steps + 2 rim vertices and steps + 1 triangles. With 2 steps and a half turn the
        // rim lies at 0, 60, 120 and 180 degrees. Rim vertex k sits at hub + 1 + k, so each
        // triangle joins the hub to the previous and the current one.
        for (int k = 0; k <= steps + 1; ++k) {
            const float angle = turn * static_cast<float>(k) / static_cast<float>(steps + 1);
            const Vector3 p = point + (from * std::cos(angle) + out * std::sin(angle)) * half;
            list.vertices.push_back({p.x, p.y, p.z, 0, 0, 0, t, 0.5f, color});
            if (k > 0) list.indices.insert(list.indices.end(), {hub, hub + static_cast<uint32_t>(k), hub + static_cast<uint32_t>(k) + 1});
        }
    };
    constexpr float kPi = 3.14159265f;
    // A loop has no open ends to round.
    if (m_NumCapVertices > 0 && !m_Loop) {
        const Vector3 startOut = (points[0] - points[1]).Normalized();
        const Vector3 endOut = (points[n - 1] - points[n - 2]).Normalized();
        fan(points[0], sides[0], startOut, halves[0], m_NumCapVertices, kPi, colors[0], 0.0f);
        fan(points[n - 1], sides[n - 1], endOut, halves[n - 1], m_NumCapVertices, kPi, colors[n - 1], 1.0f);
    }
    if (m_NumCornerVertices > 0) {
        for (size_t i = 1; i + 1 < n; ++i) {
            // This up and the forward below span the disc in the plane of the strip, with forward
            // pointing along the line.
            const Vector3 up = Vector3::Cross(sides[i], (points[i + 1] - points[i - 1]).Normalized()).Normalized();
            const Vector3 forward = Vector3::Cross(up, sides[i]).Normalized();
            // 2c + 1 steps over a full turn give the same angle per triangle as a cap with c
            // vertices: for c of 1, four triangles of 90 degrees.
            fan(points[i], sides[i], forward, halves[i], 2 * m_NumCornerVertices + 1, 2.0f * kPi, colors[i],
                total > 0.0f ? along[i] / total : 0.0f);
        }
    }
    centre /= static_cast<float>(n);
    // The vertices are already in world space, hence the identity matrix. The depth is that of the
    // mean of the points, so the whole line sorts as one object.
    context.AddDynamic(firstIndex, material, Matrix4x4::identity, HasPropertyBlock() ? &propertyBlock()->properties() : nullptr,
                       context.DepthOf(centre), sortingLayerValue(), sortingOrder());
}

} // namespace engine
