/*
 * Builds the mask mesh for an overlay and gives it a material. Update compares the shape and world
 * pose with those of the last build and calls Build on a difference; Build refills the reused
 * vertex, UV and index lists through GenerateMesh and hands the mesh to the filter and the
 * collider. The shape builders append to the lists they are given, so each offsets its indices by
 * the number of vertices already there.
 */
#include "sdk/extensions/compositor/ZVOverlayMeshGenerator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/resources/Resources.h"

namespace dirudu {

using engine::Vector2;
using engine::Vector3;

// The three tables are read with the same face index and have to keep the same order. A point on a
// face is its corner plus right * sideX plus up * sideY: entry 2 starts at (0.5, 0.5, -0.5) and at
// sideX = sideY = 1 reaches (-0.5, 0.5, 0.5), the opposite corner of the plane y = 0.5.
const Vector3 ZVOverlayMeshGenerator::BottomLeft[6] = {{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, 0.5f},
                                                       {0.5f, 0.5f, -0.5f},   {0.5f, -0.5f, 0.5f},
                                                       {0.5f, -0.5f, -0.5f},  {-0.5f, -0.5f, 0.5f}};
const Vector3 ZVOverlayMeshGenerator::RightVector[6] = {{0, 0, 1},  {0, 0, -1}, {-1, 0, 0},
                                                        {-1, 0, 0}, {-1, 0, 0}, {1, 0, 0}};
const Vector3 ZVOverlayMeshGenerator::UpVector[6] = {{0, 1, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, -1}, {0, 1, 0}, {0, 1, 0}};

namespace {

// Works per component, so no component of b may be zero; the sphere and cube builders pass the
// object's scale here.
Vector3 Divide(const Vector3& a, const Vector3& b) { return {a.x / b.x, a.y / b.y, a.z / b.z}; }
Vector3 Multiply(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

}  // namespace

void ZVOverlayMeshGenerator::Update() {
    // The components are looked up once, on the first call; one that is added later isn't noticed.
    if (!m_Awake) {
        m_MeshFilter = sceneObject()->GetComponent<engine::MeshFilter>();
        m_MeshCollider = sceneObject()->GetComponent<engine::MeshCollider>();
        m_MeshRenderer = sceneObject()->GetComponent<engine::MeshRenderer>();
        m_Transform = transform();
        m_Awake = true;
    }
    if (!m_Overlay) return;
    const OverlayShape shape = m_Overlay->overlayShape;
    const Vector3 position = m_Transform->position();
    const engine::Quaternion rotation = m_Transform->rotation();
    const Vector3 scale = m_Transform->lossyScale();
    // The missing mesh forces the first build, before the remembered values mean anything. If
    // Build returns early for want of a mesh filter, m_Mesh stays empty and the next call tries
    // again.
    if (!m_Mesh || shape != m_LastShape || position != m_LastPosition || !(rotation == m_LastRotation) ||
        scale != m_LastScale) {
        const engine::Rect full(0, 0, 1, 1);
        // Both rectangles are the full one, so their bounding rectangle is again (0, 0, 1, 1).
        Build(shape, position, rotation, scale, GetBoundingRect(full, full));
        m_LastShape = shape;
        m_LastPosition = position;
        m_LastRotation = rotation;
        m_LastScale = scale;
    }
    // A failed shader load leaves previewMat empty, so loading is tried again on the next call;
    // once made, the material isn't created again.
    if (!previewMat) {
        engine::Ref<engine::Shader> shader = engine::Resources::Load<engine::Shader>(kMaskShader);
        if (shader) previewMat = engine::Object::New<engine::Material>(shader);
        if (previewMat && m_MeshRenderer) m_MeshRenderer->SetSharedMaterial(previewMat);
    }
}

void ZVOverlayMeshGenerator::OnDestroy() {
    // The mesh and the material are objects created here with Object::New, so they are destroyed
    // with the component.
    if (m_Mesh) engine::Object::Destroy(m_Mesh);
    if (previewMat) engine::Object::Destroy(previewMat);
}

void ZVOverlayMeshGenerator::Build(OverlayShape shape, const Vector3& position, const engine::Quaternion& rotation,
                                   const Vector3& scale, const engine::Rect& rect) {
    if (!m_MeshFilter) return;
    if (!m_Mesh) {
        m_Mesh = engine::Object::New<engine::Mesh>();
        m_Mesh->SetName("Overlay");
    }
    // The old data goes before the new vertices are set, since old indices could point past a
    // shorter vertex list. For the same reason the triangles are set after the vertices they refer
    // to.
    m_Mesh->Clear();
    m_Verts.clear();
    m_UV.clear();
    m_Tris.clear();
    GenerateMesh(m_Verts, m_UV, m_Tris, shape, position, rotation, scale, rect);
    m_Mesh->SetVertices(m_Verts);
    m_Mesh->SetUV(m_UV);
    m_Mesh->SetTriangles(m_Tris, 0);
    m_MeshFilter->SetSharedMesh(m_Mesh);
    if (m_MeshCollider) m_MeshCollider->SetSharedMesh(m_Mesh);
    ++m_BuildCount;
}

// The pose parameters are unnamed because a quad is laid out in local space and the object's
// transform places it. A shape other than Quad adds nothing to the lists.
void ZVOverlayMeshGenerator::GenerateMesh(std::vector<Vector3>& verts, std::vector<Vector2>& uvs, std::vector<int>& tris,
                                          OverlayShape shape, const Vector3&, const engine::Quaternion&, const Vector3&,
                                          const engine::Rect& rect) {
    if (shape == OverlayShape::Quad) BuildQuad(verts, uvs, tris, rect);
}

void ZVOverlayMeshGenerator::BuildQuad(std::vector<Vector3>& verts, std::vector<Vector2>& uvs, std::vector<int>& tris,
                                       const engine::Rect& rect) {
    const int base = static_cast<int>(verts.size());
    const float x = rect.x, y = rect.y, w = rect.width, h = rect.height;
    // The rectangle's y counts down from the top edge of a unit square centred on the origin. The
    // rectangle (0.25, 0, 0.5, 0.5) spans x from -0.25 to 0.25 and y from 0 to 0.5. The corners
    // run bottom left, top left, top right, bottom right; the UVs and indices below follow that
    // order.
    verts.push_back({x - 0.5f, 0.5f - y - h, 0});
    verts.push_back({x - 0.5f, 0.5f - y, 0});
    verts.push_back({x + w - 0.5f, 0.5f - y, 0});
    verts.push_back({x + w - 0.5f, 0.5f - y - h, 0});
    uvs.push_back({0, 0});
    uvs.push_back({0, 1});
    uvs.push_back({1, 1});
    uvs.push_back({1, 0});
    for (int index : {0, 1, 2, 2, 3, 0}) tris.push_back(base + index);
}

void ZVOverlayMeshGenerator::BuildSphere(std::vector<Vector3>& verts, std::vector<Vector2>& uvs, std::vector<int>& tris,
                                         const Vector3& position, const engine::Quaternion& rotation, const Vector3& scale,
                                         const engine::Rect& rect, const Vector3& worldScale, int latitudes,
                                         int longitudes, float expand_coef) {
    constexpr float pi = std::numbers::pi_v<float>;
    // Undoes in advance what the transform will do. Each vertex is stored as (p * worldScale -
    // offset) / scale, so scaling, rotating and moving it leaves the rotated p * worldScale: the
    // sphere is centred on the world origin, not on the object.
    const Vector3 offset = engine::Quaternion::Inverse(rotation) * position;
    // Rounded up, so a small part of the sphere still gets one cell: a height of 0.5 with 81
    // latitudes gives 41 rows. Width and height must be above zero, because the steps divide by
    // these counts and the UVs by the sizes.
    const int rows = static_cast<int>(std::ceil(rect.height * static_cast<float>(latitudes)));
    const int columns = static_cast<int>(std::ceil(rect.width * static_cast<float>(longitudes)));
    const float theta0 = rect.x * 2 * pi, phi0 = (0.5f - rect.y - rect.height) * pi;
    const float deltaTheta = rect.width * 2 * pi / static_cast<float>(columns);
    const float deltaPhi = rect.height * pi / static_cast<float>(rows);
    const int base = static_cast<int>(verts.size());
    // One more line of vertices than cells each way: 2 rows by 4 columns make 15 vertices. On a
    // full circle the last column lies on the first but needs its own UVs.
    for (int i = 0; i <= rows; ++i) {
        for (int j = 0; j <= columns; ++j) {
            const float theta = theta0 + static_cast<float>(j) * deltaTheta;
            const float phi = phi0 + static_cast<float>(i) * deltaPhi;
            // Scales the UV about its centre. Over the full rectangle an expand_coef of 1 runs
            // from 0 to 1, and 1.25 runs from 0.1 to 0.9.
            const float u = (theta / (2 * pi) - 0.5f) / expand_coef + 0.5f;
            const float v = phi / pi / expand_coef + 0.5f;
            uvs.push_back({(u - rect.x) / rect.width, (v - rect.y) / rect.height});
            // Theta 0 points to -z and theta pi to +z, so the middle of a full circle lies
            // straight ahead along +z.
            const Vector3 p(-std::sin(theta) * std::cos(phi), std::sin(phi), -std::cos(theta) * std::cos(phi));
            verts.push_back(Divide(Multiply(p, worldScale) - offset, scale));
        }
    }
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            const int a = base + (columns + 1) * i + j, b = a + columns + 1;
            for (int index : {a, b, b + 1, b + 1, a + 1, a}) tris.push_back(index);
        }
    }
}

void ZVOverlayMeshGenerator::BuildCube(std::vector<Vector3>& verts, std::vector<Vector2>& uvs, std::vector<int>& tris,
                                       const Vector3& position, const engine::Quaternion& rotation, const Vector3& scale,
                                       const Vector3& worldScale, int subQuads, float expand_coef) {
    const Vector3 offset = engine::Quaternion::Inverse(rotation) * position;
    // Each face has its own k * k vertices, since neighbouring faces need different UVs along a
    // shared edge. subQuads must be at least 1, as the side fractions divide by it.
    const int n = subQuads, k = n + 1;
    const int start = static_cast<int>(verts.size());
    for (int face = 0; face < static_cast<int>(CubeFace::COUNT); ++face) {
        for (int i = 0; i <= n; ++i) {
            for (int j = 0; j <= n; ++j) {
                const float sideX = static_cast<float>(i) / static_cast<float>(n);
                const float sideY = static_cast<float>(j) / static_cast<float>(n);
                // With expand_coef above 1 the UVs stay inside the face's cell, which keeps
                // texture filtering away from the neighbouring face: 1.25 turns 0 to 1 into 0.1 to
                // 0.9.
                const float u = 0.5f + (sideX - 0.5f) / expand_coef, v = 0.5f + (sideY - 0.5f) / expand_coef;
                // The texture holds the faces in three columns and two rows, the first three cases
                // in the upper half. The centre of Left, u = v = 0.5, lands at (0.5, 0.75).
                switch (static_cast<CubeFace>(face)) {
                    case CubeFace::Right: uvs.push_back({u / 3, (v + 1) / 2}); break;
                    case CubeFace::Left: uvs.push_back({(u + 1) / 3, (v + 1) / 2}); break;
                    case CubeFace::Top: uvs.push_back({(u + 2) / 3, (v + 1) / 2}); break;
                    case CubeFace::Bottom: uvs.push_back({u / 3, v / 2}); break;
                    case CubeFace::Front: uvs.push_back({(u + 1) / 3, v / 2}); break;
                    default: uvs.push_back({(u + 2) / 3, v / 2}); break;
                }
                const Vector3 c = BottomLeft[face] + RightVector[face] * sideX + UpVector[face] * sideY;
                verts.push_back(Divide(Multiply(c, worldScale) - offset, scale));
            }
        }
        const int base = start + face * k * k;
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                // The j loop is the inner one, so v + 1 is the next vertex along UpVector and v +
                // k the next along RightVector. With n = 2 a face has 9 vertices and face 1 starts
                // at start + 9.
                const int v = base + i * k + j;
                for (int index : {v + k, v, v + k + 1, v + k + 1, v, v + 1}) tris.push_back(index);
            }
        }
    }
}

void ZVOverlayMeshGenerator::BuildHemicylinder(std::vector<Vector3>& verts, std::vector<Vector2>& uvs,
                                               std::vector<int>& tris, const Vector3& scale, const engine::Rect& rect,
                                               int longitudes) {
    constexpr float pi = std::numbers::pi_v<float>;
    // scale.z acts as the radius and scale.x as the length along the curve, so their quotient is
    // an angle in radians. A scale of (2, 1, 1) with the full rectangle and 128 longitudes gives
    // an arc of 2, 41 columns and 11 rows. The factor 0.5 makes cells about twice as tall as wide.
    // All three scales and both rectangle sizes must be nonzero, and scale.x and scale.z positive.
    const float arc = scale.x * rect.width / scale.z;
    const int columns = static_cast<int>(std::ceil(arc * static_cast<float>(longitudes) / (2 * pi)));
    const int rows = static_cast<int>(
        std::ceil(std::fabs(scale.y) * rect.height / (scale.x * rect.width / static_cast<float>(columns)) * 0.5f));
    // Centres the full rectangle on angle 0, which is +z: in the same example the arc runs from -1
    // to 1.
    const float start = scale.x * (rect.x - 0.5f) / scale.z;
    const int base = static_cast<int>(verts.size());
    for (int i = 0; i <= rows; ++i) {
        for (int j = 0; j <= columns; ++j) {
            const float v = 1 - static_cast<float>(i) / static_cast<float>(rows);
            uvs.push_back({static_cast<float>(j) / static_cast<float>(columns), v});
            const float angle = start + arc * static_cast<float>(j) / static_cast<float>(columns);
            // Divides by the object's scale, so the transform brings back the true radius; y stays
            // in the unit range and is stretched by scale.y.
            verts.push_back({scale.z * std::sin(angle) / scale.x, 0.5f - rect.y - rect.height + v * rect.height,
                             scale.z * std::cos(angle) / scale.z});
        }
    }
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            const int a = base + (columns + 1) * i + j, b = a + columns + 1;
            // Rows run from top to bottom here but upwards in BuildSphere, so the index order is
            // swapped to keep the triangles facing the same way.
            for (int index : {a, b + 1, b, b + 1, a, a + 1}) tris.push_back(index);
        }
    }
}

// The smallest rectangle that holds both: (0, 0, 0.5, 0.5) and (0.5, 0.5, 0.5, 0.5) give (0, 0, 1,
// 1), including the corners neither covers.
engine::Rect ZVOverlayMeshGenerator::GetBoundingRect(const engine::Rect& a, const engine::Rect& b) {
    const float xMin = std::min(a.XMin(), b.XMin()), yMin = std::min(a.YMin(), b.YMin());
    const float xMax = std::max(a.XMax(), b.XMax()), yMax = std::max(a.YMax(), b.YMax());
    return engine::Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

}  // namespace dirudu
