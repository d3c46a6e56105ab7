/*
 * Builds a random grey point cloud once at start and shows it through the object's own mesh filter
 * and renderer. Start prepares the mesh, filter and material, then calls CreateMesh, which fills
 * the shared mesh; calling CreateMesh again replaces the points with a new random set.
 */
#include "sdk/extensions/anchors/PointCloudMeshScript.h"

#include <random>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/resources/Resources.h"

namespace dirudu {

void PointCloudMeshScript::Start() {
    mesh = engine::Object::New<engine::Mesh>();
    // Set before any indices are written: numPoints is public, and 16-bit indices could not number
    // more than 65,536 points.
    mesh->SetIndexFormat(engine::IndexFormat::UInt32);
    engine::Ref<engine::MeshFilter> filter = GetComponent<engine::MeshFilter>();
    if (!filter) filter = sceneObject()->AddComponent<engine::MeshFilter>();
    filter->SetSharedMesh(mesh);
    engine::Ref<engine::MeshRenderer> renderer = GetComponent<engine::MeshRenderer>();
    if (!renderer) renderer = sceneObject()->AddComponent<engine::MeshRenderer>();
    engine::Ref<engine::Shader> shader = engine::Shader::Find(PointShader);
    // The shipped shader asset registers itself under its name once loaded.
    if (!shader) shader = engine::Resources::Load<engine::Shader>(PointShader);
    renderer->SetSharedMaterial(engine::Object::New<engine::Material>(shader));
    CreateMesh();
}

void PointCloudMeshScript::CreateMesh() {
    // A negative count would turn into a huge size_t below. Zero passes and leaves an empty mesh.
    if (!mesh || numPoints < 0) return;
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> coordinate(-10, 9);
    const std::size_t n = static_cast<std::size_t>(numPoints);
    std::vector<engine::Vector3> points(n);
    std::vector<int> indices(n);
    std::vector<engine::Color> colors(n);
    for (std::size_t i = 0; i < n; ++i) {
        points[i] = engine::Vector3(static_cast<float>(coordinate(random)), static_cast<float>(coordinate(random)),
                                    static_cast<float>(coordinate(random)));
        indices[i] = static_cast<int>(i);
        // Maps y from -10..9 onto 0..0.95: -10 gives black, 0 gives 0.5.
        const float grey = (points[i].y + 10.0f) / 20.0f;
        colors[i] = engine::Color(grey, grey, grey, 1.0f);
    }
    mesh->SetVertices(std::move(points));
    mesh->SetColors(std::move(colors));
    mesh->SetIndices(std::move(indices), engine::MeshTopology::Points, 0);
}

}  // namespace dirudu
