#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Pose.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "sdk/core/trackables/ZVTrackableBehaviour.h"

namespace dirudu {

class ZVTrackablePlane;

// A soft-edged mesh on one detected plane: the boundary polygon as a transparent outer ring and,
// pulled in towards the centre, a white inner ring filled as a fan. Each plane shown takes the
// next colour of the palette for its grid. Hidden while its plane is not tracked; rebuilt only
// when the boundary changed.
class DetectedPlaneVisualizer : public engine::Behaviour {
public:
    static constexpr int kPaletteSize = 15;
    static const engine::Color k_PlaneColors[kPaletteSize];

    void Awake() override;
    void Update() override;
    void Initialize(std::shared_ptr<ZVTrackablePlane> plane);

    // Planes shown so far in the process.
    static int PlaneCount() { return s_PlaneCount; }
    static void ResetPlaneCount() { s_PlaneCount = 0; }
    const engine::Ref<engine::Mesh>& mesh() const { return m_Mesh; }
    int meshBuilds() const { return m_MeshBuilds; }

private:
    void UpdateMeshIfNeeded();

    static int s_PlaneCount;
    std::shared_ptr<ZVTrackablePlane> m_DetectedPlane;
    std::vector<engine::Vector3> m_PreviousFrameMeshVertices;
    std::vector<engine::Vector3> m_MeshVertices;
    engine::Vector3 m_PlaneCenter;
    std::vector<engine::Color> m_MeshColors;
    std::vector<int> m_MeshIndices;
    engine::Ref<engine::Mesh> m_Mesh;
    engine::Ref<engine::MeshRenderer> m_MeshRenderer;
    int m_MeshBuilds = 0;
};

// Gives each plane new in a frame a copy of the plane template at the origin under itself, while
// the session runs.
class DetectedPlaneGenerator : public engine::Behaviour {
public:
    // A view template holding a DetectedPlaneVisualizer.
    std::string planeTemplate;

    void Update() override;

private:
    std::vector<std::shared_ptr<ZVTrackablePlane>> m_NewPlanes;
};

// Gives each plane new in a frame a copy of the plane template at the origin under itself and
// binds the copy's trackable behaviour to the plane.
class PlaneDetector : public engine::Behaviour {
public:
    // A view template holding a ZVTrackableBehaviour (a PolygonPlaneVisualizer, say).
    std::string planeTemplate;

    void Update() override;

private:
    std::vector<std::shared_ptr<ZVTrackablePlane>> m_NewPlanes;
};

// The boundary of its plane as a closed fan around the centre, with a mesh collider so that rays
// hit it, redrawn five times a second; the object goes when its plane stops.
class PolygonPlaneVisualizer : public ZVTrackableBehaviour {
public:
    static constexpr float kUpdateSeconds = 0.2f;

    engine::Ref<engine::Material> Material;

    void Start() override;
    void DrawFromCenter(const engine::Pose& centerPose, const std::vector<engine::Vector3>& vectors);
    // For points 1 … n around vertex 0: (0, i−1, i) for i = 2 … n+1, where n+1 stands for 1.
    static std::vector<int> GenerateTriangles(const std::vector<engine::Vector3>& posList);

    const engine::Ref<engine::Mesh>& mesh() const { return m_PlaneMesh; }

private:
    engine::Routine UpdateMesh();

    engine::Ref<engine::MeshRenderer> m_Renderer;
    engine::Ref<engine::MeshFilter> m_Filter;
    engine::Ref<engine::MeshCollider> m_Collider;
    std::vector<engine::Vector3> m_PosList;
    engine::Ref<engine::Mesh> m_PlaneMesh;
};

// A flat box on its plane while the plane is tracked: the plane's pose and extents.
class TrackablePlaneBehaviour : public ZVTrackableBehaviour {
public:
    void Update() override;
    std::shared_ptr<ZVTrackablePlane> TrackablePlane() const;
};

// Small cubes at given points, from a pool that grows as needed and hides what it does not use.
class PointsVisualizer {
public:
    void Show(const std::vector<engine::Vector3>& points);
    const std::vector<engine::Ref<engine::SceneObject>>& pool() const { return pointEntity; }

private:
    std::vector<engine::Ref<engine::SceneObject>> pointEntity;
};

}  // namespace dirudu
