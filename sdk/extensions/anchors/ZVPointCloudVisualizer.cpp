/*
 * Collects feature points by id and rebuilds one coloured point mesh from them. Update stores or
 * replaces a single point without touching the mesh; Draw then uploads the whole collection, so a
 * batch of updates needs one Draw at its end. m_IndexOf maps an id to its slot in m_Points, and
 * the two must change together.
 */
#include "sdk/extensions/anchors/ZVPointCloudVisualizer.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/resources/Resources.h"
#include "sdk/core/ZVDebugger.h"

namespace dirudu {

// Runs from red for Nice to blue for VeryBad. Draw looks colours up with at(), which throws on a
// missing key, so each level that confidenceLevel can return needs an entry here.
const std::map<ConfidenceLevel, engine::Color>& ZVPointCloudVisualizer::ConfidenceColorMap() {
    static const std::map<ConfidenceLevel, engine::Color> colors = {
        {ConfidenceLevel::Nice, engine::Color(1, 0, 0, 1)},      {ConfidenceLevel::Good, engine::Color(1, 0, 0.4f, 1)},
        {ConfidenceLevel::Normal, engine::Color(1, 0, 0.8f, 1)}, {ConfidenceLevel::Poor, engine::Color(0.8f, 0, 1, 1)},
        {ConfidenceLevel::Bad, engine::Color(0.4f, 0, 1, 1)},    {ConfidenceLevel::VeryBad, engine::Color(0, 0, 1, 1)},
    };
    return colors;
}

ZVPointCloudVisualizer::ZVPointCloudVisualizer() {
    m_Mesh = engine::Object::New<engine::Mesh>();
    m_Mesh->SetIndexFormat(engine::IndexFormat::UInt32);
    m_Mesh->MarkDynamic();
    m_Visualizer = engine::SceneObject::Create("PointCloudVisualizer");
    m_Visualizer->AddComponent<engine::MeshFilter>()->SetSharedMesh(m_Mesh);
    engine::Ref<engine::MeshRenderer> renderer = m_Visualizer->AddComponent<engine::MeshRenderer>();
    engine::Ref<engine::Shader> shader = engine::Resources::Load<engine::Shader>(PointShader);
    // Without the point shader the material is built on "Unlit/Color", and the error is logged
    // once here.
    if (!shader) {
        ZVDebugger::Error(std::string("[ZVPointCloudVisualizer] No point shader ") + PointShader);
        shader = engine::Shader::Find("Unlit/Color");
    }
    m_Material = engine::Object::New<engine::Material>(shader);
    renderer->SetSharedMaterial(m_Material);
}

ZVPointCloudVisualizer::~ZVPointCloudVisualizer() {
    if (m_Visualizer) engine::Object::Destroy(m_Visualizer);
}

void ZVPointCloudVisualizer::Update(const PointCloudPoint& point) {
    // The size before push_back is the slot a new point will take. Ids 7, 9, 7 give slots 0 and 1,
    // and the third point overwrites slot 0. Slots stay valid because no point is removed.
    auto [found, added] = m_IndexOf.try_emplace(point.Id, m_Points.size());
    if (added)
        m_Points.push_back(point);
    else
        m_Points[found->second] = point;
}

void ZVPointCloudVisualizer::Draw() {
    if (!m_Mesh) return;
    const std::size_t n = m_Points.size();
    std::vector<engine::Vector3> vertices(n);
    std::vector<engine::Color> colors(n);
    std::vector<int> indices(n);
    for (std::size_t i = 0; i < n; ++i) {
        const PointCloudPoint& point = m_Points[i];
        vertices[i] = engine::Vector3(point.Position.X, point.Position.Y, point.Position.Z);
        indices[i] = static_cast<int>(i);
        // Each vertex has its own colour and index at the same position i, so the three arrays
        // must stay equally long.
        colors[i] = ConfidenceColorMap().at(point.confidenceLevel());
    }
    m_Mesh->SetVertices(std::move(vertices));
    m_Mesh->SetColors(std::move(colors));
    m_Mesh->SetIndices(std::move(indices), engine::MeshTopology::Points, 0);
}

void ZVPointCloudVisualizer::AdjustPointSize(float size) {
    if (m_Material) m_Material->SetFloat("_PointSize", size);
}

}  // namespace dirudu
