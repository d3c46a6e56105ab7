#pragma once

#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "sdk/extensions/anchors/IPointCloudDrawer.h"

namespace dirudu {

// Draws the points of a mapping run as one point mesh on the scene object "PointCloudVisualizer",
// each point in the colour of its confidence, with 32-bit indices however many points come.
// Points are kept by id for the visualizer's life: a point that comes again replaces its copy.
class ZVPointCloudVisualizer : public IPointCloudDrawer {
public:
    // The point shader resource, whose "_PointSize" sets the points' size in pixels.
    static constexpr const char* PointShader = "VertexColor";
    static const std::map<ConfidenceLevel, engine::Color>& ConfidenceColorMap();

    ZVPointCloudVisualizer();
    ~ZVPointCloudVisualizer() override;
    ZVPointCloudVisualizer(const ZVPointCloudVisualizer&) = delete;
    ZVPointCloudVisualizer& operator=(const ZVPointCloudVisualizer&) = delete;

    void Update(const PointCloudPoint& point) override;
    void Draw() override;
    void AdjustPointSize(float size);

    // The points in the order they first came.
    const std::vector<PointCloudPoint>& Points() const { return m_Points; }
    const engine::Ref<engine::Mesh>& mesh() const { return m_Mesh; }
    const engine::Ref<engine::SceneObject>& visualizer() const { return m_Visualizer; }
    const engine::Ref<engine::Material>& material() const { return m_Material; }

private:
    std::vector<PointCloudPoint> m_Points;
    std::unordered_map<std::int64_t, std::size_t> m_IndexOf;
    engine::Ref<engine::Mesh> m_Mesh;
    engine::Ref<engine::SceneObject> m_Visualizer;
    engine::Ref<engine::Material> m_Material;
};

}  // namespace dirudu
