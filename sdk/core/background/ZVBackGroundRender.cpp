/*
 * Keeps a camera-filling quad behind the scene. Enabling looks up the camera, takes the corners of
 * its view near the far plane, and rebuilds the quad's mesh on a child object from them; disabling
 * only hides that child. The child, its renderer and the mesh are made by the first draw and
 * reused by later ones, so everything that touches the child first checks that the renderer
 * exists.
 */
#include "sdk/core/background/ZVBackGroundRender.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace dirudu {

// One texture coordinate per corner, in the same order as the vertices and the indices in
// Triangles; reordering one of them alone would twist or mirror the picture.
const std::array<engine::Vector2, 4> ZVBackGroundRender::UV{
    engine::Vector2(0, 0), engine::Vector2(0, 1), engine::Vector2(1, 1), engine::Vector2(1, 0)};

void ZVBackGroundRender::OnEnable() {
    // The camera must be fetched first: UpdateBackGroundMesh returns without drawing when there is
    // none.
    m_Camera = GetComponent<engine::Camera>();
    EnableARBackgroundRendering(true);
}

void ZVBackGroundRender::OnDisable() { DisableARBackgroundRendering(); }

void ZVBackGroundRender::OnDestroy() {
    // The mesh was made with New in DrawBackGroundMesh and belongs to this component, so it is
    // destroyed here explicitly.
    if (m_PlaneMesh) engine::Object::Destroy(m_PlaneMesh);
}

void ZVBackGroundRender::EnableARBackgroundRendering(bool updatemesh) {
    if (updatemesh) UpdateBackGroundMesh();
    if (engine::Ref<engine::SceneObject> background = BackgroundObject()) background->SetActive(true);
}

void ZVBackGroundRender::DisableARBackgroundRendering() {
    if (engine::Ref<engine::SceneObject> background = BackgroundObject()) background->SetActive(false);
}

engine::Ref<engine::SceneObject> ZVBackGroundRender::BackgroundObject() const {
    return m_Renderer ? m_Renderer->sceneObject() : engine::Ref<engine::SceneObject>();
}

void ZVBackGroundRender::UpdateBackGroundMesh() {
    if (!m_Camera) return;
    std::array<engine::Vector3, 4> local{};
    // A far plane at 1000 puts the quad at depth 900, which keeps it from being clipped. The
    // corners come out in the camera's own space, hence the TransformPoint below.
    m_Camera->CalculateFrustumCorners(engine::Rect(0, 0, 1, 1), m_Camera->farClipPlane() - 100.0f,
                                      engine::MonoOrStereoscopicEye::Mono, local);
    const engine::Ref<engine::Transform> cameraTransform = m_Camera->transform();
    m_Corners.resize(4);
    for (std::size_t i = 0; i < 4; ++i) m_Corners[i] = cameraTransform->TransformPoint(local[i]);
    // Corners 0 and 2 are diagonal opposites, so their midpoint is the quad's centre: (-8, -4) and
    // (8, 4) give (0, 0).
    const engine::Pose center((m_Corners[0] + m_Corners[2]) * 0.5f, cameraTransform->rotation());
    DrawBackGroundMesh(center, &m_Corners);
}

void ZVBackGroundRender::DrawBackGroundMesh(const engine::Pose& centerPose, const std::vector<engine::Vector3>* vectors) {
    if (!vectors || vectors->size() <= 2) return;
    if (!m_PlaneMesh) {
        m_PlaneMesh = engine::Object::New<engine::Mesh>();
        m_PlaneMesh->SetName("BackgroundPlane");
    }
    // Renderer and filter are added together, so testing the renderer covers both.
    if (!m_Renderer) {
        engine::Ref<engine::SceneObject> background = engine::SceneObject::Create(BackgroundObjectName);
        background->transform()->SetParent(transform(), false);
        m_Renderer = background->AddComponent<engine::MeshRenderer>();
        m_MeshFilter = background->AddComponent<engine::MeshFilter>();
    }
    const engine::Ref<engine::Transform> background = m_Renderer->transform();
    // The child must stand at its final pose before the world points are turned into its local
    // space; moving it afterwards would carry the quad away from the corners.
    background->SetPositionAndRotation(centerPose.position, centerPose.rotation);
    std::vector<engine::Vector3> vertices;
    vertices.reserve(vectors->size());
    for (const engine::Vector3& point : *vectors) vertices.push_back(background->InverseTransformPoint(point));
    m_PlaneMesh->Clear();
    m_PlaneMesh->SetVertices(std::move(vertices));
    m_PlaneMesh->SetTriangles(std::vector<int>(Triangles.begin(), Triangles.end()));
    m_PlaneMesh->SetUV(std::vector<engine::Vector2>(UV.begin(), UV.end()));
    m_MeshFilter->SetMesh(m_PlaneMesh);
    m_Renderer->SetMaterial(m_Material);
}

void ZVBackGroundRender::SetMaterial(const engine::Ref<engine::Material>& material) {
    m_Material = material;
    if (m_Renderer) m_Renderer->SetMaterial(material);
}

}  // namespace dirudu
