#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/render/DrawList.h"

#include <cstdint>

namespace engine {

class Camera;
class Material;
class Mesh;
class ShaderProperties;

// What a renderer sees while a camera collects its draws.
class RenderContext {
public:
    RenderContext(const Camera* camera, DrawList& list, const Vector3& cameraPosition, const Vector3& cameraForward)
        : m_Camera(camera), m_List(list), m_CameraPosition(cameraPosition), m_CameraForward(cameraForward)
    {
    }

    const Camera* camera() const { return m_Camera; }
    DrawList& list() { return m_List; }
    const Vector3& cameraPosition() const { return m_CameraPosition; }

    // Depth along the camera's view, for sorting.
    float DepthOf(const Vector3& worldPoint) const { return Vector3::Dot(worldPoint - m_CameraPosition, m_CameraForward); }

    void AddMesh(const Mesh* mesh, int subMesh, const Material* material, const Matrix4x4& model,
                 const ShaderProperties* block, int sortingLayer, int sortingOrder);
    // Starts a dynamic draw: vertices appended after this call index from the returned base.
    uint32_t BeginDynamic() const { return static_cast<uint32_t>(m_List.vertices.size()); }
    DrawItem& AddDynamic(uint32_t firstIndex, const Material* material, const Matrix4x4& model,
                         const ShaderProperties* block, float distance, int sortingLayer, int sortingOrder);

private:
    const Camera* m_Camera;
    DrawList& m_List;
    Vector3 m_CameraPosition;
    Vector3 m_CameraForward;
    uint64_t m_Sequence = 0;
};

} // namespace engine
