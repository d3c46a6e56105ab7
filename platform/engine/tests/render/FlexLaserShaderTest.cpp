#include <vector>

#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"

#include "GlTestSupport.h"

using namespace engine;

namespace {

class FlexLaserShaderTest : public GlRenderTest {};

// A ribbon of 101 joints: uv.x carries the joint, uv.y the side.
Ref<Mesh> Ribbon()
{
    std::vector<Vector3> vertices(202);
    std::vector<Vector2> uv;
    std::vector<int> triangles;
    for (int i = 0; i < 101; ++i) {
        uv.emplace_back(static_cast<float>(i), -1.0f);
        uv.emplace_back(static_cast<float>(i), 1.0f);
        if (i < 100)
            triangles.insert(triangles.end(), {2 * i, 2 * i + 1, 2 * i + 2, 2 * i + 1, 2 * i + 3, 2 * i + 2});
    }
    Ref<Mesh> mesh = Object::New<Mesh>();
    mesh->SetVertices(std::move(vertices));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

} // namespace

TEST_F(FlexLaserShaderTest, TheRibbonRunsThroughItsJointsAcrossTheBendPlanesNormal)
{
    // A view 2 cm across: the ribbon, 3 mm wide at its start, covers several rows of pixels.
    Ref<Camera> camera = MakeCamera(64);
    camera->SetOrthographicSize(0.01f);
    Ref<Material> material = Object::New<Material>(Shader::Find("Zelvo/FlexLaser"));
    material->SetColor(Color(1, 1, 1, 1));
    Ref<SceneObject> laser = SceneObject::Create("Laser");
    laser->AddComponent<MeshFilter>()->SetSharedMesh(Ribbon());
    Ref<MeshRenderer> renderer = laser->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(material);
    // Joints along x at 1 m, bending in the view plane: the ribbon spreads along y.
    std::vector<Vector4> joints;
    for (int i = 0; i < 101; ++i) joints.emplace_back(-0.01f + 0.02f * static_cast<float>(i) / 100.0f, 0.0f, 1.0f, 0.0f);
    MaterialPropertyBlock block;
    block.SetVectorArray("_LineJoint", joints);
    block.SetVector("_LineNormalAxis", Vector4(0, 0, 1, 0));
    block.SetFloat("_Alpha", 1.0f);
    renderer->SetPropertyBlock(block);
    m_Host.RunFrames(1);
    const Ref<RenderTexture> target = camera->targetTexture();
    EXPECT_GT(PixelOf(target, 8, 32).r, 150) << "bright near its start";
    EXPECT_GT(PixelOf(target, 32, 32).r, 60) << "fading along its length";
    EXPECT_LT(PixelOf(target, 32, 32).r, PixelOf(target, 8, 32).r);
    EXPECT_EQ(PixelOf(target, 8, 50).r, 0) << "narrow: nothing far off the line";
    // Alpha 0 hides it.
    block.SetFloat("_Alpha", 0.0f);
    renderer->SetPropertyBlock(block);
    m_Host.RunFrames(1);
    EXPECT_EQ(PixelOf(target, 8, 32).r, 0);
    EXPECT_TRUE(TakeErrors().empty());
}
