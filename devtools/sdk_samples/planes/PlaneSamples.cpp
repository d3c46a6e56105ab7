/*
 * Draws detected planes in several styles and marks points with cubes. Two pollers ask ZVFrame for
 * new planes and give each a template copy, bound through Initialize or through the Trackable
 * field. From then on the copy follows its plane alone: one style compares the boundary on every
 * update and rebuilds its mesh on a change, another redraws from a timed coroutine, and a third
 * only stretches a box over the extents. The first writes boundary points into its mesh as they
 * are, while the coroutine style converts them to local space.
 */
#include "devtools/sdk_samples/planes/PlaneSamples.h"

#include <algorithm>
#include <random>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector4.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/templates/Templates.h"
#include "sdk/core/SessionState.h"
#include "sdk/core/ZVFrame.h"
#include "sdk/core/trackables/ZVTrackablePlane.h"

namespace dirudu {
namespace {

// One generator serves the whole process and is seeded on the first call. Results lie from 0 up
// to, but not including, 360.
float RandomDegrees() {
    static std::mt19937 random{std::random_device{}()};
    return std::uniform_real_distribution<float>(0.0f, 360.0f)(random);
}

// With w = 0 a matrix rotates the vector but does not translate it, as fits a direction.
engine::Vector4 Direction(const engine::Vector3& v) { return engine::Vector4(v.x, v.y, v.z, 0.0f); }

}  // namespace

// ------------------------------------------------------------------ soft-edged planes

int DetectedPlaneVisualizer::s_PlaneCount = 0;

const engine::Color DetectedPlaneVisualizer::k_PlaneColors[kPaletteSize] = {
    {1.0f, 1.0f, 1.0f},       {0.956f, 0.262f, 0.211f}, {0.913f, 0.117f, 0.388f}, {0.611f, 0.152f, 0.654f},
    {0.403f, 0.227f, 0.717f}, {0.247f, 0.317f, 0.709f}, {0.129f, 0.588f, 0.952f}, {0.011f, 0.662f, 0.956f},
    {0.0f, 0.737f, 0.831f},   {0.0f, 0.588f, 0.533f},   {0.298f, 0.686f, 0.313f}, {0.545f, 0.764f, 0.29f},
    {0.803f, 0.862f, 0.223f}, {1.0f, 0.921f, 0.231f},   {1.0f, 0.756f, 0.027f},
};

// Makes sure that a filter and a mesh exist, since the rebuild writes to m_Mesh without testing
// it. The renderer is only looked up and may stay null, so its uses are guarded. Must run before
// Initialize.
void DetectedPlaneVisualizer::Awake() {
    engine::Ref<engine::MeshFilter> filter = GetComponent<engine::MeshFilter>();
    if (!filter) filter = sceneObject()->AddComponent<engine::MeshFilter>();
    if (!filter->mesh()) filter->SetMesh(engine::Object::New<engine::Mesh>());
    m_Mesh = filter->mesh();
    m_MeshRenderer = GetComponent<engine::MeshRenderer>();
}

void DetectedPlaneVisualizer::Initialize(std::shared_ptr<ZVTrackablePlane> plane) {
    m_DetectedPlane = std::move(plane);
    if (m_MeshRenderer && m_MeshRenderer->material()) {
        // The palette repeats: count 0 takes white, count 14 the last entry, and count 15 white
        // again.
        const engine::Color& colour = k_PlaneColors[s_PlaneCount % kPaletteSize];
        m_MeshRenderer->material()->SetColor("_GridColor", colour);
        // The engine's plane material has no grid: it shows the grid colour as its tint.
        m_MeshRenderer->material()->SetColor(colour);
        m_MeshRenderer->material()->SetFloat("_UvRotation", RandomDegrees());
    }
    // Counted even when there was no material to colour, so the next plane still moves one colour
    // on.
    ++s_PlaneCount;
    // Builds the mesh and sets visibility at once instead of waiting for the next update.
    Update();
}

void DetectedPlaneVisualizer::Update() {
    if (!m_DetectedPlane) return;
    const bool tracking = m_DetectedPlane->GetTrackingState() == TrackingState::Tracking;
    // Only the renderer is switched off; the mesh is kept, so a plane tracked again with the same
    // boundary shows without a rebuild.
    if (m_MeshRenderer) m_MeshRenderer->SetEnabled(tracking);
    if (tracking) UpdateMeshIfNeeded();
}

// Vertices 0 to n-1 are the boundary and n to 2n-1 the inner ring, each inner vertex n places
// after its outer one. The index arithmetic below depends on this layout.
void DetectedPlaneVisualizer::UpdateMeshIfNeeded() {
    m_DetectedPlane->GetBoundaryPolygon(m_MeshVertices);
    if (m_MeshVertices == m_PreviousFrameMeshVertices) return;
    // Saved before the inner ring is appended, so that boundary is compared with boundary. A copy
    // taken after it would hold 2n points, differ each time and force a rebuild on every update.
    m_PreviousFrameMeshVertices = m_MeshVertices;
    ++m_MeshBuilds;

    const engine::Pose centre = m_DetectedPlane->GetCenterPose();
    m_PlaneCenter = centre.position;
    if (m_MeshRenderer && m_MeshRenderer->material())
        m_MeshRenderer->material()->SetVector("_PlaneNormal", Direction(centre.rotation * engine::Vector3::up));

    const int n = static_cast<int>(m_MeshVertices.size());
    // Alpha 0 on the outer ring and 1 on the inner one lets the colour fade across the border
    // strip.
    m_MeshColors.assign(static_cast<std::size_t>(n), engine::Color(0, 0, 0, 0));
    // The inner ring: each vertex 0.2 m nearer the centre, but never more than a fifth of the way.
    for (int i = 0; i < n; ++i) {
        const engine::Vector3 d = m_MeshVertices[static_cast<std::size_t>(i)] - m_PlaneCenter;
        const float length = d.Magnitude();
        // At 2 m from the centre, 0.2 / 2 = 0.1 gives scale 0.9, a shift of 0.2 m. At 0.5 m, 0.4
        // is capped to 0.2, giving 0.8 and a shift of 0.1 m. The two rules meet at 1 m. A vertex
        // on the centre keeps scale 1, which avoids dividing by zero.
        const float scale = length > 0.0f ? 1.0f - std::min(0.2f / length, 0.2f) : 1.0f;
        m_MeshVertices.push_back(m_PlaneCenter + d * scale);
        m_MeshColors.push_back(engine::Color(1, 1, 1, 1));
    }
    m_MeshIndices.clear();
    // Fills the inside from inner vertex n. For n = 4 this gives (4, 5, 6) and (4, 6, 7); below
    // three points it adds nothing.
    for (int i = 0; i < n - 2; ++i) m_MeshIndices.insert(m_MeshIndices.end(), {n, n + i + 1, n + i + 2});
    for (int i = 1; i <= n; ++i) {
        // The last edge wraps to vertex 0 to close the strip. With n = 4, i = 1 gives (0, 1, 4)
        // and (4, 1, 5), while i = 4 gives (3, 0, 7) and (7, 0, 4).
        const int j = i == n ? 0 : i;
        m_MeshIndices.insert(m_MeshIndices.end(), {i - 1, j, n + i - 1, n + i - 1, j, n + j});
    }
    // Clearing first drops the old triangles, which could point past the end of a shorter vertex
    // list.
    m_Mesh->Clear();
    m_Mesh->SetVertices(m_MeshVertices);
    m_Mesh->SetTriangles(m_MeshIndices, 0);
    m_Mesh->SetColors(m_MeshColors);
}

void DetectedPlaneGenerator::Update() {
    if (ZVFrame::SessionStatus() != SessionState::Running) return;
    ZVFrame::GetTrackables(m_NewPlanes, ZVTrackableQueryFilter::New);
    for (const std::shared_ptr<ZVTrackablePlane>& plane : m_NewPlanes) {
        // The copy sits at the origin because its visualiser uses boundary points as mesh vertices
        // unconverted; an offset here would shift the mesh off its plane.
        engine::Ref<engine::SceneObject> copy =
            engine::Templates::Instantiate(planeTemplate, engine::Vector3::zero, engine::Quaternion::identity, transform());
        if (!copy) continue;
        if (engine::Ref<DetectedPlaneVisualizer> visualizer = copy->GetComponent<DetectedPlaneVisualizer>())
            visualizer->Initialize(plane);
    }
}

// ------------------------------------------------------------------ polygon planes

void PlaneDetector::Update() {
    ZVFrame::GetTrackables(m_NewPlanes, ZVTrackableQueryFilter::New);
    for (const std::shared_ptr<ZVTrackablePlane>& plane : m_NewPlanes) {
        engine::Ref<engine::SceneObject> copy =
            engine::Templates::Instantiate(planeTemplate, engine::Vector3::zero, engine::Quaternion::identity, transform());
        if (!copy) continue;
        if (engine::Ref<ZVTrackableBehaviour> behaviour = copy->GetComponent<ZVTrackableBehaviour>())
            behaviour->Trackable = plane;
    }
}

void PolygonPlaneVisualizer::Start() { StartCoroutine(UpdateMesh()); }

engine::Routine PolygonPlaneVisualizer::UpdateMesh() {
    // Waiting first gives PlaneDetector time to set Trackable after the copy is made. A round that
    // finds no plane there draws nothing and tries again after the next wait.
    co_await engine::WaitForSeconds{kUpdateSeconds};
    while (true) {
        if (auto plane = std::dynamic_pointer_cast<ZVTrackablePlane>(Trackable)) {
            const engine::Pose centre = plane->GetCenterPose();
            plane->GetBoundaryPolygon(m_PosList);
            DrawFromCenter(centre, m_PosList);
            if (plane->GetTrackingState() == TrackingState::Stopped) {
                engine::Object::Destroy(sceneObject());
                // The coroutine has to end here, or the loop would go on drawing on an object that
                // is being destroyed.
                co_return;
            }
        }
        co_await engine::WaitForSeconds{kUpdateSeconds};
    }
}

// Takes the centre and the boundary in world space and stores both in local space, so the object
// may stand anywhere. Fewer than three points leave the previous mesh as it was.
void PolygonPlaneVisualizer::DrawFromCenter(const engine::Pose& centerPose, const std::vector<engine::Vector3>& vectors) {
    if (vectors.size() < 3) return;
    std::vector<engine::Vector3> vertices;
    vertices.reserve(vectors.size() + 1);
    // The centre must come first: the triangles use vertex 0 as the hub, and boundary point i
    // becomes vertex i + 1.
    vertices.push_back(transform()->InverseTransformPoint(centerPose.position));
    for (const engine::Vector3& point : vectors) vertices.push_back(transform()->InverseTransformPoint(point));
    std::vector<int> triangles = GenerateTriangles(vectors);
    if (!m_PlaneMesh) m_PlaneMesh = engine::Object::New<engine::Mesh>();
    m_PlaneMesh->Clear();
    m_PlaneMesh->SetVertices(vertices);
    m_PlaneMesh->SetTriangles(std::move(triangles));
    // Runs on the first successful draw only, so the material's two direction vectors come from
    // the first boundary and do not follow later changes.
    if (!m_Renderer) {
        m_Renderer = GetComponent<engine::MeshRenderer>();
        if (!m_Renderer) m_Renderer = sceneObject()->AddComponent<engine::MeshRenderer>();
        if (Material) m_Renderer->SetSharedMaterial(Material);
        if (engine::Ref<engine::Material> material = m_Renderer->sharedMaterial()) {
            // Points from the first boundary point to the centre. With the centre at (0, 0, 0) and
            // points (1, 0, 0) and (0, 0, -1), the cross product below is (0, 1, 0); the opposite
            // winding would flip its sign. Neither vector is normalised.
            const engine::Vector3 in = vertices[0] - vertices[1];
            material->SetVector("_PlaneIn", Direction(in));
            material->SetVector("_PlaneNormal", Direction(engine::Vector3::Cross(in, vertices[1] - vertices[2])));
        }
    }
    if (!m_Filter) {
        m_Filter = GetComponent<engine::MeshFilter>();
        if (!m_Filter) m_Filter = sceneObject()->AddComponent<engine::MeshFilter>();
    }
    if (!m_Collider) {
        m_Collider = GetComponent<engine::MeshCollider>();
        if (!m_Collider) m_Collider = sceneObject()->AddComponent<engine::MeshCollider>();
    }
    // Handed over once the mesh is filled, so that rays meet the same shape that is drawn.
    m_Filter->SetMesh(m_PlaneMesh);
    m_Collider->SetSharedMesh(m_PlaneMesh);
}

std::vector<int> PolygonPlaneVisualizer::GenerateTriangles(const std::vector<engine::Vector3>& posList) {
    const int n = static_cast<int>(posList.size());
    std::vector<int> triangles;
    triangles.reserve(static_cast<std::size_t>(n) * 3);
    // Four points give (0, 1, 2), (0, 2, 3), (0, 3, 4) and (0, 4, 1), the last one closing the
    // fan. Only the number of points matters, not their positions; an empty list gives no
    // triangles.
    for (int i = 2; i <= n + 1; ++i) triangles.insert(triangles.end(), {0, i - 1, i == n + 1 ? 1 : i});
    return triangles;
}

// ------------------------------------------------------------------ plane box and points

std::shared_ptr<ZVTrackablePlane> TrackablePlaneBehaviour::TrackablePlane() const {
    return std::dynamic_pointer_cast<ZVTrackablePlane>(Trackable);
}

void TrackablePlaneBehaviour::Update() {
    std::shared_ptr<ZVTrackablePlane> plane = TrackablePlane();
    // A plane that is missing, of another kind or not tracked leaves the box at its last pose and
    // size.
    if (!plane || plane->GetTrackingState() != TrackingState::Tracking) return;
    const engine::Pose centre = plane->GetCenterPose();
    transform()->SetPositionAndRotation(centre.position, centre.rotation);
    // The extents serve as whole side lengths, which fits a model one unit wide: a plane of 1.5 by
    // 0.8 gives (1.5, 0.001, 0.8).
    transform()->SetLocalScale(engine::Vector3(plane->ExtentX(), 0.001f, plane->ExtentZ()));
}

// Point i belongs to cube i, and the pool never shrinks. With five cubes and three points, cubes 3
// and 4 are hidden; seven points would add two cubes.
void PointsVisualizer::Show(const std::vector<engine::Vector3>& points) {
    while (pointEntity.size() < points.size()) {
        engine::Ref<engine::SceneObject> cube = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Cube);
        // Without a collider the markers cannot block rays or take part in collisions.
        if (engine::Ref<engine::BoxCollider> collider = cube->GetComponent<engine::BoxCollider>())
            engine::Object::DestroyImmediate(collider);
        cube->transform()->SetLocalScale(engine::Vector3::one * 0.1f);
        pointEntity.push_back(cube);
    }
    for (std::size_t i = points.size(); i < pointEntity.size(); ++i)
        if (pointEntity[i]) pointEntity[i]->SetActive(false);
    for (std::size_t i = 0; i < points.size(); ++i) {
        // A cube destroyed elsewhere keeps its empty slot, so the point at that index is not
        // drawn.
        if (!pointEntity[i]) continue;
        pointEntity[i]->transform()->SetPosition(points[i]);
        pointEntity[i]->SetActive(true);
    }
}

}  // namespace dirudu
