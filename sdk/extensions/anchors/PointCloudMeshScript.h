#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// A stand-alone check of the point shader: fills its own mesh filter with numPoints random points
// on the integer grid from -10 to 9, grey by height.
class PointCloudMeshScript : public engine::Behaviour {
public:
    static constexpr const char* PointShader = "Custom/VertexColor";

    engine::Ref<engine::Mesh> mesh;
    int numPoints = 60000;

    void Start() override;
    void CreateMesh();
};

}  // namespace dirudu
