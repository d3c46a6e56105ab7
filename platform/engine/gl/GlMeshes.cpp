// The OpenGL ES renderer's meshes: vertex arrays and their buffers, built again when a mesh changes.
#include "engine/gl/GlBackend.h"

namespace engine::gl {

// Positions, normals, uvs and colours of DrawVertex at locations 0 to 3.
void SetupVertexLayout()
{
    // The stride is the whole DrawVertex, as the attributes are interleaved. glVertexAttribPointer
    // records the buffer bound to GL_ARRAY_BUFFER at the call, so the vertex array and its vertex
    // buffer must both be bound first.
    const GLsizei stride = sizeof(DrawVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(DrawVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(DrawVertex, nx)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(DrawVertex, u)));
    glEnableVertexAttribArray(3);
    // GL_TRUE normalises the bytes: a stored 255 reaches the shader as 1.0, a 0 as 0.0.
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(DrawVertex, color)));
}

void DeleteMesh(const GpuMesh& mesh)
{
    glDeleteVertexArrays(1, &mesh.vao);
    glDeleteBuffers(1, &mesh.vbo);
    glDeleteBuffers(1, &mesh.ibo);
}

// Returns the mesh's buffers, filling them only when the mesh is new here or its version has moved
// on. A refill keeps the GL names and replaces the contents.
GpuMesh* GlBackend::PrepareMesh(const Mesh& mesh)
{
    GpuMesh& gpu = m_Meshes[mesh.GetInstanceID()];
    if (gpu.owner && gpu.version == mesh.version()) return &gpu;
    if (!gpu.vao) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vbo);
        glGenBuffers(1, &gpu.ibo);
        glBindVertexArray(gpu.vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
        SetupVertexLayout();
    } else {
        // The index buffer needs no bind here: its binding is part of the vertex array's state,
        // set when the array was made. GL_ARRAY_BUFFER is not part of it and is bound by hand.
        glBindVertexArray(gpu.vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    }
    m_BoundVao = gpu.vao;
    gpu.owner = Ref<Mesh>(const_cast<Mesh*>(&mesh));
    gpu.version = mesh.version();
    const auto& positions = mesh.vertices();
    const auto& normals = mesh.normals();
    const auto& uv = mesh.uv();
    const auto& colors = mesh.colors();
    std::vector<DrawVertex> vertices(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        DrawVertex& v = vertices[i];
        v.x = positions[i].x;
        v.y = positions[i].y;
        v.z = positions[i].z;
        Vector3 n = i < normals.size() ? normals[i] : Vector3::zero;
        v.nx = n.x;
        v.ny = n.y;
        v.nz = n.z;
        Vector2 t = i < uv.size() ? uv[i] : Vector2::zero;
        v.u = t.x;
        v.v = t.y;
        // Positions set the vertex count. Shorter normals or uvs are filled with zero and missing
        // colours with opaque white.
        v.color = i < colors.size() ? Color32(colors[i]) : Color32(255, 255, 255, 255);
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(DrawVertex)), vertices.data(),
                 mesh.isDynamic() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
    std::vector<uint32_t> indices;
    gpu.subMeshes.clear();
    gpu.modes.clear();
    for (int sub = 0; sub < mesh.subMeshCount(); ++sub) {
        const auto& tris = mesh.GetTriangles(sub);
        const MeshTopology topology = mesh.GetTopology(sub);
        gpu.modes.push_back(topology == MeshTopology::Points  ? GL_POINTS
                            : topology == MeshTopology::Lines ? GL_LINES
                                                              : GL_TRIANGLES);
        // Each entry is the first index and the index count, in indices and not bytes. Submeshes
        // of 6 and 3 indices give (0, 6) and (6, 3) in the one shared buffer.
        gpu.subMeshes.emplace_back(static_cast<uint32_t>(indices.size()), static_cast<uint32_t>(tris.size()));
        indices.insert(indices.end(), tris.begin(), tris.end());
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    return &gpu;
}

} // namespace engine::gl
