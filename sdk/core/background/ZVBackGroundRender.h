#pragma once

#include <array>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Pose.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace dirudu {

// Draws a quad that fills its camera's view 100 m in front of the far clip plane, so that its
// material (a camera image, say) is the backdrop of what the camera renders. The quad lives on the
// child "background", made on the first draw and reused; it is rebuilt from the camera's pose each
// time the component is enabled. Main thread.
class ZVBackGroundRender : public engine::Behaviour {
public:
    static constexpr const char* BackgroundObjectName = "background";
    // Corners in the order bottom-left, top-left, top-right, bottom-right; the texture's origin
    // at the bottom-left.
    static constexpr std::array<int, 6> Triangles{0, 1, 2, 0, 2, 3};
    static const std::array<engine::Vector2, 4> UV;

    engine::Ref<engine::Material> m_Material;

    void EnableARBackgroundRendering(bool updatemesh);
    void DisableARBackgroundRendering();
    // The camera's far corners (far − 100) in world space, centred on their middle.
    void UpdateBackGroundMesh();
    // Nothing for fewer than three points.
    void DrawBackGroundMesh(const engine::Pose& centerPose, const std::vector<engine::Vector3>* vectors);
    // Stores the material; it reaches the renderer at once when there is one, else on the first draw.
    void SetMaterial(const engine::Ref<engine::Material>& material);

    engine::Ref<engine::SceneObject> BackgroundObject() const;
    engine::Ref<engine::Mesh> PlaneMesh() const { return m_PlaneMesh; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Camera> m_Camera;
    engine::Ref<engine::MeshRenderer> m_Renderer;
    engine::Ref<engine::MeshFilter> m_MeshFilter;
    engine::Ref<engine::Mesh> m_PlaneMesh;
    std::vector<engine::Vector3> m_Corners;
};

}  // namespace dirudu
