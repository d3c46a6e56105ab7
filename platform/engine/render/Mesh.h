#pragma once

#include "engine/core/Object.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// How a sub-mesh's indices join its vertices.
enum class MeshTopology { Triangles = 0, Lines = 3, Points = 5 };
// The width of the mesh's indices: 16-bit meshes address at most 65536 vertices.
enum class IndexFormat { UInt16 = 0, UInt32 = 1 };

// Triangle geometry: per-vertex positions, normals, tangents, uv and colours, and one index list
// per sub-mesh. Setting vertices keeps the other channels only while their length still matches;
// triangles that point past the vertices are refused, as the engine does.
class Mesh : public Object {
public:
    Mesh();

    int vertexCount() const { return static_cast<int>(m_Vertices.size()); }
    const std::vector<Vector3>& vertices() const { return m_Vertices; }
    void SetVertices(std::vector<Vector3> vertices);
    const std::vector<Vector3>& normals() const { return m_Normals; }
    void SetNormals(std::vector<Vector3> normals);
    const std::vector<Vector4>& tangents() const { return m_Tangents; }
    void SetTangents(std::vector<Vector4> tangents);
    const std::vector<Vector2>& uv() const { return m_UV; }
    void SetUV(std::vector<Vector2> uv);
    const std::vector<Vector2>& uv2() const { return m_UV2; }
    void SetUV2(std::vector<Vector2> uv);
    const std::vector<Color>& colors() const { return m_Colors; }
    void SetColors(std::vector<Color> colors);
    std::vector<Color32> colors32() const;
    void SetColors32(std::span<const Color32> colors);

    int subMeshCount() const { return static_cast<int>(m_SubMeshes.size()); }
    void SetSubMeshCount(int count);
    // Every sub-mesh's triangles in order.
    std::vector<int> triangles() const;
    // Replaces all sub-meshes with one.
    void SetTriangles(std::vector<int> triangles);
    const std::vector<int>& GetTriangles(int subMesh) const;
    void SetTriangles(std::vector<int> triangles, int subMesh, bool calculateBounds = true);
    // Indices of any topology (triangles in threes, lines in pairs, points one by one); refused,
    // with an error, when one points past the vertices or past what the index format holds.
    void SetIndices(std::vector<int> indices, MeshTopology topology, int subMesh, bool calculateBounds = true);
    const std::vector<int>& GetIndices(int subMesh) const { return GetTriangles(subMesh); }
    MeshTopology GetTopology(int subMesh) const;
    IndexFormat indexFormat() const { return m_IndexFormat; }
    void SetIndexFormat(IndexFormat format);

    const Bounds& bounds() const { return m_Bounds; }
    void SetBounds(const Bounds& bounds) { m_Bounds = bounds; }
    void RecalculateBounds();
    // Smooth normals from the triangles' area-weighted face normals.
    void RecalculateNormals();
    // Tangents along the uv's u direction; needs normals and uv.
    void RecalculateTangents();
    void Clear(bool keepVertexLayout = true);
    void MarkDynamic() { m_Dynamic = true; }
    bool isDynamic() const { return m_Dynamic; }
    bool isReadable() const { return true; }

    // Grows with every change; the renderer re-uploads when it differs from its copy.
    uint64_t version() const { return m_Version; }

private:
    bool ValidIndices(const std::vector<int>& triangles) const;
    bool ValidIndices(const std::vector<int>& indices, MeshTopology topology) const;

    std::vector<Vector3> m_Vertices;
    std::vector<Vector3> m_Normals;
    std::vector<Vector4> m_Tangents;
    std::vector<Vector2> m_UV;
    std::vector<Vector2> m_UV2;
    std::vector<Color> m_Colors;
    std::vector<std::vector<int>> m_SubMeshes;
    std::vector<MeshTopology> m_Topologies;
    IndexFormat m_IndexFormat = IndexFormat::UInt16;
    Bounds m_Bounds;
    bool m_Dynamic = false;
    uint64_t m_Version = 1;
};

} // namespace engine
