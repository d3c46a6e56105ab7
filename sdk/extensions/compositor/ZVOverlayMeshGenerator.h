#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "sdk/extensions/compositor/ZVOverlay.h"

namespace dirudu {

// The mesh standing where an overlay's layer is shown: drawn with a mask material into the eye
// images (transparent black, depth-tested, so the layer below shows through while nearer scene
// objects still cover it) and, with a mesh collider, the layer's collider for pointers. Rebuilt when
// the overlay's shape or the object's pose or scale changes. Also the builders of a quad, sphere,
// cube and half cylinder with texture coordinates for a source rectangle.
class ZVOverlayMeshGenerator : public engine::Behaviour {
public:
    enum class CubeFace { Right = 0, Left = 1, Top = 2, Bottom = 3, Front = 4, Back = 5, COUNT = 6 };
    static const engine::Vector3 BottomLeft[6];
    static const engine::Vector3 RightVector[6];
    static const engine::Vector3 UpVector[6];

    static constexpr const char* kMaskShader = "Overlay/Materials/OverlayMask";

    void SetOverlay(const engine::Ref<ZVOverlay>& overlay) { m_Overlay = overlay; }
    engine::Ref<engine::Mesh> GeneratedMesh() const { return m_Mesh; }
    // How many times the mesh was built.
    int BuildCount() const { return m_BuildCount; }

    void Update() override;
    void OnDestroy() override;

    // The builders append to the lists.
    static void GenerateMesh(std::vector<engine::Vector3>& verts, std::vector<engine::Vector2>& uvs,
                             std::vector<int>& tris, OverlayShape shape, const engine::Vector3& position,
                             const engine::Quaternion& rotation, const engine::Vector3& scale, const engine::Rect& rect);
    static void BuildQuad(std::vector<engine::Vector3>& verts, std::vector<engine::Vector2>& uvs, std::vector<int>& tris,
                          const engine::Rect& rect);
    static void BuildSphere(std::vector<engine::Vector3>& verts, std::vector<engine::Vector2>& uvs, std::vector<int>& tris,
                            const engine::Vector3& position, const engine::Quaternion& rotation,
                            const engine::Vector3& scale, const engine::Rect& rect, const engine::Vector3& worldScale,
                            int latitudes, int longitudes, float expand_coef);
    static void BuildCube(std::vector<engine::Vector3>& verts, std::vector<engine::Vector2>& uvs, std::vector<int>& tris,
                          const engine::Vector3& position, const engine::Quaternion& rotation,
                          const engine::Vector3& scale, const engine::Vector3& worldScale, int subQuads,
                          float expand_coef);
    static void BuildHemicylinder(std::vector<engine::Vector3>& verts, std::vector<engine::Vector2>& uvs,
                                  std::vector<int>& tris, const engine::Vector3& scale, const engine::Rect& rect,
                                  int longitudes);
    static engine::Rect GetBoundingRect(const engine::Rect& a, const engine::Rect& b);

private:
    void Build(OverlayShape shape, const engine::Vector3& position, const engine::Quaternion& rotation,
               const engine::Vector3& scale, const engine::Rect& rect);

    engine::Ref<engine::Mesh> m_Mesh;
    std::vector<engine::Vector3> m_Verts;
    std::vector<engine::Vector2> m_UV;
    std::vector<int> m_Tris;
    engine::Ref<ZVOverlay> m_Overlay;
    engine::Ref<engine::MeshFilter> m_MeshFilter;
    engine::Ref<engine::MeshCollider> m_MeshCollider;
    engine::Ref<engine::MeshRenderer> m_MeshRenderer;
    engine::Ref<engine::Transform> m_Transform;
    OverlayShape m_LastShape = OverlayShape::Quad;
    engine::Vector3 m_LastPosition;
    engine::Quaternion m_LastRotation;
    engine::Vector3 m_LastScale;
    bool m_Awake = false;
    engine::Ref<engine::Material> previewMat;
    int m_BuildCount = 0;
};

}  // namespace dirudu
