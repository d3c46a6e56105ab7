/*
 * Stores vertex channels and per-sub-mesh index lists, and derives bounds, normals and tangents
 * from them. Positions come first: their count is what the other channels and the indices are
 * checked against. Setters check before they store, so a refused call logs an error and leaves the
 * mesh as it was. Sub-mesh indices and topologies sit in two parallel lists that must keep equal
 * length. Changes to geometry raise m_Version, while bounds can change without it.
 */
#include "engine/render/Mesh.h"

#include "engine/app/Debug.h"

#include <cmath>
#include <string>

namespace engine {

namespace {
// An empty list passes whatever the vertex count, which is how a caller removes an optional
// channel. Any other length must match exactly, since channels are read with the vertex's own
// index.
template <class T>
bool CheckLength(const char* what, const std::vector<T>& values, size_t vertexCount)
{
    if (values.empty() || values.size() == vertexCount) return true;
    std::string message = "Mesh.";
    message += what;
    message += " is too small or too large: ";
    message += std::to_string(values.size());
    message += " values for ";
    message += std::to_string(vertexCount);
    message += " vertices";
    Debug::LogError(message);
    return false;
}
} // namespace

// A new mesh already has one empty triangle sub-mesh, so sub-mesh 0 can be filled without calling
// SetSubMeshCount first.
Mesh::Mesh() : m_SubMeshes(1), m_Topologies(1, MeshTopology::Triangles) {}

void Mesh::SetVertices(std::vector<Vector3> vertices)
{
    m_Vertices = std::move(vertices);
    // The new positions must already be in place, since ValidIndices below reads the count from
    // m_Vertices. A channel of matching length is kept with its old values, so normals and
    // tangents may need recalculating after the vertices move.
    const size_t n = m_Vertices.size();
    if (m_Normals.size() != n) m_Normals.clear();
    if (m_Tangents.size() != n) m_Tangents.clear();
    if (m_UV.size() != n) m_UV.clear();
    if (m_UV2.size() != n) m_UV2.clear();
    if (m_Colors.size() != n) m_Colors.clear();
    // A sub-mesh is emptied whole when one of its indices no longer fits. Going from 4 vertices to
    // 3, the list 0, 1, 2, 0, 2, 3 is dropped because of index 3, and ValidIndices logs the error.
    // Its slot and topology stay, so sub-mesh numbers do not shift.
    for (size_t i = 0; i < m_SubMeshes.size(); ++i)
        if (!ValidIndices(m_SubMeshes[i], m_Topologies[i])) m_SubMeshes[i].clear();
    RecalculateBounds();
    ++m_Version;
}

void Mesh::SetNormals(std::vector<Vector3> normals)
{
    if (!CheckLength("normals", normals, m_Vertices.size())) return;
    m_Normals = std::move(normals);
    ++m_Version;
}

void Mesh::SetTangents(std::vector<Vector4> tangents)
{
    if (!CheckLength("tangents", tangents, m_Vertices.size())) return;
    m_Tangents = std::move(tangents);
    ++m_Version;
}

void Mesh::SetUV(std::vector<Vector2> uv)
{
    if (!CheckLength("uv", uv, m_Vertices.size())) return;
    m_UV = std::move(uv);
    ++m_Version;
}

void Mesh::SetUV2(std::vector<Vector2> uv)
{
    if (!CheckLength("uv2", uv, m_Vertices.size())) return;
    m_UV2 = std::move(uv);
    ++m_Version;
}

void Mesh::SetColors(std::vector<Color> colors)
{
    if (!CheckLength("colors", colors, m_Vertices.size())) return;
    m_Colors = std::move(colors);
    ++m_Version;
}

std::vector<Color32> Mesh::colors32() const
{
    std::vector<Color32> out;
    out.reserve(m_Colors.size());
    for (const Color& c : m_Colors) out.emplace_back(c);
    return out;
}

void Mesh::SetColors32(std::span<const Color32> colors)
{
    std::vector<Color> converted(colors.begin(), colors.end());
    SetColors(std::move(converted));
}

void Mesh::SetSubMeshCount(int count)
{
    if (count < 1) {
        Debug::LogError("Mesh.subMeshCount must be at least 1");
        return;
    }
    // Growing adds empty triangle sub-meshes and shrinking drops those at the end. Both lists are
    // resized together because they are indexed by the same sub-mesh number.
    m_SubMeshes.resize(static_cast<size_t>(count));
    m_Topologies.resize(static_cast<size_t>(count), MeshTopology::Triangles);
    ++m_Version;
}

std::vector<int> Mesh::triangles() const
{
    std::vector<int> all;
    for (const auto& sub : m_SubMeshes) all.insert(all.end(), sub.begin(), sub.end());
    return all;
}

void Mesh::SetTriangles(std::vector<int> triangles)
{
    if (!ValidIndices(triangles)) return;
    m_SubMeshes.assign(1, std::move(triangles));
    m_Topologies.assign(1, MeshTopology::Triangles);
    RecalculateBounds();
    ++m_Version;
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const
{
    // Static, so the reference returned for a bad index stays valid after the call.
    static const std::vector<int> none;
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        Debug::LogError("Mesh.GetTriangles: sub-mesh " + std::to_string(subMesh) + " out of range");
        return none;
    }
    return m_SubMeshes[static_cast<size_t>(subMesh)];
}

void Mesh::SetTriangles(std::vector<int> triangles, int subMesh, bool calculateBounds)
{
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        Debug::LogError("Mesh.SetTriangles: sub-mesh " + std::to_string(subMesh) + " out of range");
        return;
    }
    if (!ValidIndices(triangles)) return;
    m_SubMeshes[static_cast<size_t>(subMesh)] = std::move(triangles);
    m_Topologies[static_cast<size_t>(subMesh)] = MeshTopology::Triangles;
    // Bounds come from the vertices alone, not from the indices. Passing true therefore replaces
    // bounds given through SetBounds; pass false to keep them.
    if (calculateBounds) RecalculateBounds();
    ++m_Version;
}

void Mesh::SetIndices(std::vector<int> indices, MeshTopology topology, int subMesh, bool calculateBounds)
{
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        Debug::LogError("Mesh.SetIndices: sub-mesh " + std::to_string(subMesh) + " out of range");
        return;
    }
    if (!ValidIndices(indices, topology)) return;
    // Being a real vertex is not enough in a 16-bit mesh. With 70000 vertices, index 65535 is
    // accepted and 65536 is refused until SetIndexFormat selects UInt32. The loop ends before
    // anything is stored, so a refusal keeps the old indices.
    if (m_IndexFormat == IndexFormat::UInt16) {
        for (int index : indices) {
            if (index > 0xFFFF) {
                Debug::LogError("Mesh.SetIndices: vertex " + std::to_string(index) +
                                " is past the 16-bit index format");
                return;
            }
        }
    }
    m_SubMeshes[static_cast<size_t>(subMesh)] = std::move(indices);
    m_Topologies[static_cast<size_t>(subMesh)] = topology;
    if (calculateBounds) RecalculateBounds();
    ++m_Version;
}

MeshTopology Mesh::GetTopology(int subMesh) const
{
    // An out-of-range sub-mesh reads as Triangles and logs nothing, unlike GetTriangles.
    if (subMesh < 0 || subMesh >= subMeshCount()) return MeshTopology::Triangles;
    return m_Topologies[static_cast<size_t>(subMesh)];
}

void Mesh::SetIndexFormat(IndexFormat format)
{
    m_IndexFormat = format;
    ++m_Version;
}

// Triangle lists go to the other overload for the multiple-of-3 rule. Lines need an even count,
// points any count, and both share the range check below.
bool Mesh::ValidIndices(const std::vector<int>& indices, MeshTopology topology) const
{
    if (topology == MeshTopology::Triangles) return ValidIndices(indices);
    if (topology == MeshTopology::Lines && indices.size() % 2 != 0) {
        Debug::LogError("Mesh: the number of line indices must be even");
        return false;
    }
    for (int index : indices) {
        if (index < 0 || index >= vertexCount()) {
            Debug::LogError("Mesh: indices refer to out-of-bounds vertex " + std::to_string(index));
            return false;
        }
    }
    return true;
}

// An empty list passes, since 0 is a multiple of 3, so a sub-mesh can be emptied by setting no
// triangles.
bool Mesh::ValidIndices(const std::vector<int>& triangles) const
{
    if (triangles.size() % 3 != 0) {
        Debug::LogError("Mesh: the number of triangle indices must be a multiple of 3");
        return false;
    }
    for (int index : triangles) {
        if (index < 0 || index >= vertexCount()) {
            Debug::LogError("Mesh: triangles refer to out-of-bounds vertex " + std::to_string(index));
            return false;
        }
    }
    return true;
}

// The box covers every vertex, including those that no index uses. With no vertices it goes back
// to a default Bounds, which also keeps the code below from reading a first element that is not
// there.
void Mesh::RecalculateBounds()
{
    if (m_Vertices.empty()) {
        m_Bounds = Bounds();
        return;
    }
    Vector3 min = m_Vertices[0], max = m_Vertices[0];
    for (const Vector3& v : m_Vertices) {
        min = Vector3::Min(min, v);
        max = Vector3::Max(max, v);
    }
    m_Bounds.SetMinMax(min, max);
}

void Mesh::RecalculateNormals()
{
    std::vector<Vector3> normals(m_Vertices.size(), Vector3::zero);
    for (const auto& sub : m_SubMeshes) {
        // Written as i + 2 < size because the size is unsigned: size - 2 would wrap round for an
        // empty list.
        for (size_t i = 0; i + 2 < sub.size(); i += 3) {
            const Vector3& a = m_Vertices[static_cast<size_t>(sub[i])];
            const Vector3& b = m_Vertices[static_cast<size_t>(sub[i + 1])];
            const Vector3& c = m_Vertices[static_cast<size_t>(sub[i + 2])];
            // Clockwise front faces in a left-handed frame.
            Vector3 face = Vector3::Cross(b - a, c - a);
            // The cross product's length is twice the triangle's area, so adding it unnormalized
            // gives larger faces more weight at shared vertices. For a (0,0,0), b (0,1,0), c
            // (1,0,0) the face vector is (0,0,-1).
            for (size_t k = 0; k < 3; ++k) normals[static_cast<size_t>(sub[i + k])] += face;
        }
    }
    for (Vector3& n : normals) n = n.Normalized();
    m_Normals = std::move(normals);
    ++m_Version;
}

void Mesh::RecalculateTangents()
{
    const size_t n = m_Vertices.size();
    // Both channels are read by vertex index below, so each must be full length. Call
    // RecalculateNormals first when the mesh has none.
    if (m_Normals.size() != n || m_UV.size() != n) {
        Debug::LogError("Mesh.RecalculateTangents needs normals and uv");
        return;
    }
    std::vector<Vector3> tan(n, Vector3::zero), bitan(n, Vector3::zero);
    for (const auto& sub : m_SubMeshes) {
        for (size_t i = 0; i + 2 < sub.size(); i += 3) {
            size_t i0 = static_cast<size_t>(sub[i]), i1 = static_cast<size_t>(sub[i + 1]),
                   i2 = static_cast<size_t>(sub[i + 2]);
            Vector3 e1 = m_Vertices[i1] - m_Vertices[i0], e2 = m_Vertices[i2] - m_Vertices[i0];
            Vector2 d1 = m_UV[i1] - m_UV[i0], d2 = m_UV[i2] - m_UV[i0];
            // Solves e1 = t * d1.x + b * d1.y and e2 = t * d2.x + b * d2.y for t and b. With d1
            // (1,0) and d2 (0,1) the determinant is 1, so t is e1 and b is e2.
            float det = d1.x * d2.y - d2.x * d1.y;
            // A triangle whose uv corners coincide or lie on a line has no u direction, and
            // dividing by its determinant would spread infinities or NaNs to the shared vertices.
            if (std::fabs(det) < 1e-12f) continue;
            float r = 1.0f / det;
            Vector3 t = (e1 * d2.y - e2 * d1.y) * r;
            Vector3 b = (e2 * d1.x - e1 * d2.x) * r;
            for (size_t k : {i0, i1, i2}) {
                tan[k] += t;
                bitan[k] += b;
            }
        }
    }
    std::vector<Vector4> tangents(n);
    for (size_t i = 0; i < n; ++i) {
        const Vector3& nn = m_Normals[i];
        // Takes out the part along the normal, so the tangent lies in the surface even after
        // averaging over several triangles.
        Vector3 t = (tan[i] - nn * Vector3::Dot(nn, tan[i])).Normalized();
        // Records the handedness: -1 where the uv is mirrored, so the bitangent can be rebuilt as
        // cross(normal, tangent) * w.
        float w = Vector3::Dot(Vector3::Cross(nn, t), bitan[i]) < 0.0f ? -1.0f : 1.0f;
        tangents[i] = Vector4(t.x, t.y, t.z, w);
    }
    m_Tangents = std::move(tangents);
    ++m_Version;
}

// Returns to the single empty sub-mesh of a new mesh. The index format and the dynamic flag
// survive, the argument has no effect, and the version still grows rather than starting again.
void Mesh::Clear(bool /*keepVertexLayout*/)
{
    m_Vertices.clear();
    m_Normals.clear();
    m_Tangents.clear();
    m_UV.clear();
    m_UV2.clear();
    m_Colors.clear();
    m_SubMeshes.assign(1, {});
    m_Topologies.assign(1, MeshTopology::Triangles);
    m_Bounds = Bounds();
    ++m_Version;
}

} // namespace engine
