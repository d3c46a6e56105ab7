#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"

#include "RenderTestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace engine;

namespace {

// A cube that notes which cameras collected its draws.
class NotedCube : public MeshRenderer {
public:
    void CollectDraws(RenderContext& context) override
    {
        drawnBy.insert(context.camera());
        MeshRenderer::CollectDraws(context);
    }
    std::set<const Camera*> drawnBy;
};

class FrustumCullingTest : public RenderTest {
protected:
    // The glasses' two eyes: 64 mm apart, looking ahead along +z.
    FrustumCullingTest()
    {
        for (int i = 0; i < 2; ++i) {
            eye[i] = SceneObject::Create(i == 0 ? "Left" : "Right")->AddComponent<Camera>();
            eye[i]->SetTargetTexture(Object::New<RenderTexture>(200, 100, 24));
            eye[i]->SetFieldOfView(40.0f);
            eye[i]->transform()->SetPosition(Vector3(i == 0 ? -0.032f : 0.032f, 0, 0));
        }
    }
    Ref<NotedCube> Cube(const Vector3& position, float size, const char* shader = "Unlit/Color")
    {
        Ref<SceneObject> object = SceneObject::Create("Cube");
        object->transform()->SetPosition(position);
        object->transform()->SetLocalScale(Vector3(size, size, size));
        object->AddComponent<MeshFilter>()->SetSharedMesh(Primitives::GetMesh(PrimitiveType::Cube));
        Ref<NotedCube> cube = object->AddComponent<NotedCube>();
        cube->SetSharedMaterial(Object::New<Material>(Shader::Find(shader)));
        return cube;
    }
    void RenderEyes()
    {
        eye[0]->Render();
        eye[1]->Render();
    }
    Ref<Camera> eye[2];
};

} // namespace

TEST_F(FrustumCullingTest, EachEyeDrawsWhatItsViewMightShowAndNothingElse)
{
    // The left eye's left edge two metres ahead; the right eye's lies 64 mm to its right.
    const Vector3 leftEdge = eye[0]->ViewportToWorldPoint(Vector3(0, 0.5f, 2));
    struct Case {
        const char* name;
        Vector3 position;
        float size;
        bool left, right;
        const char* shader = "Unlit/Color";
    };
    const Case cases[] = {
        {"ahead of both eyes", {0, 0, 2}, 0.1f, true, true},
        {"behind both eyes", {0, 0, -2}, 0.1f, false, false},
        {"far to the left of both", {-5, 0, 2}, 0.1f, false, false},
        {"beyond the far plane", {0, 0, eye[0]->farClipPlane() + 10}, 1, false, false},
        {"across the left eye's edge, outside the right eye's view", leftEdge + Vector3(0.01f, 0, 0), 0.04f, true, false},
        // Its far face reaches 15 mm further out along the widening view, so 40 mm clear of it.
        {"just outside the left eye's edge", leftEdge - Vector3(0.04f, 0, 0), 0.04f, false, false},
        {"around both eyes", {0, 0, 0}, 4, true, true},
        // The flexible laser's vertices come from its joints, not the mesh: its bounds say nothing.
        {"a shader placing its own vertices", {-5, 0, 2}, 0.1f, true, true, "Zelvo/FlexLaser"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ref<NotedCube> cube = Cube(c.position, c.size, c.shader);
        RenderEyes();
        EXPECT_EQ(cube->drawnBy.count(eye[0].Get()) == 1, c.left);
        EXPECT_EQ(cube->drawnBy.count(eye[1].Get()) == 1, c.right);
        Object::DestroyImmediate(cube->sceneObject());
    }
}
