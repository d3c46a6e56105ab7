/*
 * Checks the data a renderer draws with: material values, their copies and overrides, and the
 * vertex and index lists of meshes. The material tests follow a value from the shader's default
 * through a shared material to a renderer's own copy or property block, and check that changes do
 * not leak back. The mesh tests feed in good and bad lists and expect bad ones to be refused whole
 * with a logged error. TakeErrors empties the log when read, so its counts cover what happened
 * since the previous call.
 */
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

#include "RenderTestSupport.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
class MaterialTest : public RenderTest {};
class MeshTest : public RenderTest {};
} // namespace

TEST_F(MaterialTest, ValuesFallBackToTheShadersDefaults)
{
    EXPECT_EQ(Shader::Find("No/Such Shader"), nullptr);
    Ref<Shader> shader = Shader::Find("Zelvo/Instanced-Colored");
    ASSERT_TRUE(shader);
    // Finding a name twice gives the same shader object, which lets materials be compared by their
    // shader.
    EXPECT_EQ(Shader::Find("Zelvo/Instanced-Colored"), shader);
    EXPECT_EQ(Shader::PropertyToID("_Color"), Shader::PropertyToID("_Color"));
    EXPECT_NE(Shader::PropertyToID("_Color"), Shader::PropertyToID("_MainTex"));

    Ref<Material> material = Object::New<Material>(shader);
    // No colour has been set yet, so this white comes from the shader's default.
    EXPECT_EQ(material->color(), Color(1, 1, 1, 1));
    EXPECT_TRUE(material->HasProperty("_ZWrite"));
    EXPECT_FALSE(material->HasProperty("_Nothing"));
    EXPECT_EQ(material->renderQueue(), shader->renderQueue());
    material->SetFloat("_ZWrite", 0);
    material->SetRenderQueue(5000);
    material->SetColor(Color(0.5f, 0.25f, 0, 1));
    EXPECT_EQ(material->renderQueue(), 5000);
    // A negative queue is refused with one logged error and the previous 5000 stays. Taking that
    // error here leaves the log empty for the check on 5001.
    material->SetRenderQueue(-2);
    EXPECT_EQ(material->renderQueue(), 5000);
    EXPECT_EQ(TakeErrors().size(), 1u);
    material->SetRenderQueue(5001);
    EXPECT_EQ(material->renderQueue(), 5001) << "a queue above the shaders' range still sorts last";
    EXPECT_TRUE(TakeErrors().empty());
    // Back to 5000, the value the copy is expected to inherit below.
    material->SetRenderQueue(5000);

    // A copy starts equal and then lives on its own.
    Ref<Material> copy = Object::New<Material>(material);
    EXPECT_EQ(copy->shader(), shader);
    EXPECT_EQ(copy->renderQueue(), 5000);
    EXPECT_FLOAT_EQ(copy->GetFloat("_ZWrite"), 0.0f);
    copy->SetColor(Color(0, 0, 1, 1));
    EXPECT_EQ(material->color(), Color(0.5f, 0.25f, 0, 1));

    Ref<Texture2D> texture = Object::New<Texture2D>(2, 2);
    material->SetMainTexture(texture);
    material->SetMainTextureScale(Vector2(2, 3));
    material->SetMainTextureOffset(Vector2(0.5f, 0));
    EXPECT_EQ(material->mainTexture(), texture);
    // Scale and offset share one vector, with scale in x and y and offset in z and w: (2, 3) and
    // (0.5, 0) become (2, 3, 0.5, 0).
    EXPECT_EQ(material->GetVector("_MainTex_ST"), Vector4(2, 3, 0.5f, 0));
}

TEST_F(MaterialTest, RendererMaterialIsAnOwnCopyAndBlocksLeaveMaterialsAlone)
{
    Ref<Material> shared = Object::New<Material>(Shader::Find("Unlit/Color"));
    shared->SetName("Panel");
    Ref<SceneObject> a = SceneObject::Create("A");
    Ref<SceneObject> b = SceneObject::Create("B");
    Ref<MeshRenderer> ra = a->AddComponent<MeshRenderer>();
    Ref<MeshRenderer> rb = b->AddComponent<MeshRenderer>();
    ra->SetSharedMaterial(shared);
    rb->SetSharedMaterial(shared);

    // The first material() call gives this renderer its own copy and later calls return that same
    // copy. The other renderer keeps the shared material, so the red set below must not reach it.
    Ref<Material> own = ra->material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(ra->material(), own);
    EXPECT_EQ(own->name(), "Panel (Instance)");
    own->SetColor(Color(1, 0, 0, 1));
    EXPECT_EQ(shared->color(), Color(1, 1, 1, 1));
    EXPECT_EQ(rb->sharedMaterial(), shared);

    MaterialPropertyBlock block;
    block.SetColor("_Color", Color(0, 1, 0, 1));
    block.SetVectorArray("_LineJoint", std::vector<Vector4>(101, Vector4(1, 2, 3, 0)));
    // The block's values are held by the renderer, so reading them back gives green while the
    // shared material stays white.
    rb->SetPropertyBlock(block);
    MaterialPropertyBlock read;
    rb->GetPropertyBlock(read);
    EXPECT_EQ(read.GetColor("_Color"), Color(0, 1, 0, 1));
    EXPECT_EQ(read.GetVectorArray("_LineJoint").size(), 101u);
    EXPECT_EQ(shared->color(), Color(1, 1, 1, 1));

    // A renderer still holding its copy when the host ends takes it along.
    Ref<SceneObject> c = SceneObject::Create("C");
    c->AddComponent<MeshRenderer>()->SetSharedMaterial(shared);
    c->GetComponent<MeshRenderer>()->material()->SetColor(Color(0, 0, 1, 1));

    // The copy goes with its renderer, at the end of the frame.
    Object::DestroyImmediate(a);
    m_Host.RunFrames(1);
    // A Ref tests false once its object is destroyed, even while the handle is still held. The
    // frame has to run first because the copy's destruction is deferred. The shared material was
    // not made by the renderer and survives.
    EXPECT_FALSE(own);
    EXPECT_TRUE(shared);
}

TEST_F(MeshTest, BadTrianglesAndChannelLengthsAreRefused)
{
    Ref<Mesh> mesh = Object::New<Mesh>();
    mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    // Four vertices allow indices 0 to 3, so the 4 is out of range. The whole list is refused,
    // including the valid first triangle.
    mesh->SetTriangles({0, 1, 2, 0, 2, 4});
    EXPECT_TRUE(mesh->triangles().empty());
    // Two indices make no triangle, and one UV does not match four vertices. With the bad index
    // above, that makes three errors.
    mesh->SetTriangles({0, 1});
    mesh->SetUV({{0, 0}});
    EXPECT_EQ(TakeErrors().size(), 3u);

    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    EXPECT_EQ(mesh->triangles().size(), 6u);
    EXPECT_EQ(mesh->bounds().center, Vector3(0.5f, 0.5f, 0));
    EXPECT_EQ(mesh->bounds().Size(), Vector3(1, 1, 0));
    mesh->RecalculateNormals();
    // For the first triangle the edges from vertex 0 are (0, 1, 0) and (1, 1, 0), and their cross
    // product is (0, 0, -1). Clockwise winding seen from -z therefore gives a normal towards -z.
    for (const Vector3& n : mesh->normals()) EXPECT_EQ(n, Vector3(0, 0, -1));

    // Fewer vertices drop the channels and triangles that no longer fit.
    mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    // Four normals no longer match three vertices, and the old triangles still use index 3, so
    // both lists are emptied.
    EXPECT_TRUE(mesh->normals().empty());
    EXPECT_TRUE(mesh->triangles().empty());
}

// Points and lines keep their topology per sub-mesh; a 16-bit mesh refuses an index past 65535.
TEST_F(MeshTest, IndicesOfAnyTopologyHonourTheIndexFormat)
{
    Ref<Mesh> mesh = Object::New<Mesh>();
    // More vertices than 16 bits can address: indices 65536 to 69999 do not fit in UInt16.
    std::vector<Vector3> vertices(70000);
    for (size_t i = 0; i < vertices.size(); ++i) vertices[i] = Vector3(static_cast<float>(i % 100), 0, 0);
    mesh->SetVertices(vertices);
    std::vector<int> all(vertices.size());
    for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i);
    EXPECT_EQ(mesh->indexFormat(), IndexFormat::UInt16);
    mesh->SetIndices(all, MeshTopology::Points, 0);
    EXPECT_TRUE(mesh->GetIndices(0).empty());
    EXPECT_EQ(TakeErrors().size(), 1u);
    // The format has to be raised before the indices are set again, as the refused call stored
    // nothing.
    mesh->SetIndexFormat(IndexFormat::UInt32);
    mesh->SetIndices(all, MeshTopology::Points, 0);
    EXPECT_EQ(mesh->GetIndices(0).size(), 70000u);
    EXPECT_EQ(mesh->GetTopology(0), MeshTopology::Points);

    // Sub-mesh 1 has to exist before indices are given to it.
    mesh->SetSubMeshCount(2);
    mesh->SetIndices({0, 1, 2}, MeshTopology::Lines, 1);
    EXPECT_EQ(TakeErrors().size(), 1u) << "lines come in pairs";
    mesh->SetIndices({0, 1}, MeshTopology::Lines, 1);
    EXPECT_EQ(mesh->GetTopology(1), MeshTopology::Lines);
    // SetTriangles also switches the sub-mesh it writes to triangle topology and leaves sub-mesh 0
    // as points.
    mesh->SetTriangles({0, 1, 2}, 1);
    EXPECT_EQ(mesh->GetTopology(1), MeshTopology::Triangles);
    EXPECT_EQ(mesh->GetTopology(0), MeshTopology::Points);
}

TEST_F(MeshTest, PrimitivesHaveTheEnginesSizesAndFaceOutwards)
{
    struct Case {
        PrimitiveType type;
        Vector3 size;
    };
    // Expected extents at scale one. The cylinder and capsule are two units tall, and the plane
    // lies flat in y and spans ten units in x and z.
    const Case cases[] = {
        {PrimitiveType::Quad, {1, 1, 0}},     {PrimitiveType::Cube, {1, 1, 1}},
        {PrimitiveType::Sphere, {1, 1, 1}},   {PrimitiveType::Cylinder, {1, 2, 1}},
        {PrimitiveType::Capsule, {1, 2, 1}},  {PrimitiveType::Plane, {10, 0, 10}},
    };
    for (const Case& c : cases) {
        Ref<Mesh> mesh = Primitives::GetMesh(c.type);
        ASSERT_TRUE(mesh) << Primitives::Name(c.type);
        Vector3 size = mesh->bounds().Size();
        EXPECT_NEAR(size.x, c.size.x, 1e-3f) << Primitives::Name(c.type);
        EXPECT_NEAR(size.y, c.size.y, 1e-3f) << Primitives::Name(c.type);
        EXPECT_NEAR(size.z, c.size.z, 1e-3f) << Primitives::Name(c.type);
        EXPECT_EQ(mesh->tangents().size(), mesh->vertices().size());
        // Every triangle winds clockwise around its outward normal.
        const auto tris = mesh->triangles();
        const auto& v = mesh->vertices();
        const auto& n = mesh->normals();
        for (size_t i = 0; i < tris.size(); i += 3) {
            Vector3 a = v[static_cast<size_t>(tris[i])], b = v[static_cast<size_t>(tris[i + 1])],
                    d = v[static_cast<size_t>(tris[i + 2])];
            Vector3 face = Vector3::Cross(b - a, d - a);
            // A triangle with no area has no direction to compare, so it is skipped. Such
            // triangles can arise where corners coincide.
            if (face.SqrMagnitude() < 1e-12f) continue;
            // With clockwise winding the cross product points outwards, so its dot product with
            // the first corner's normal is positive. Testing the sign alone also suits curved
            // shapes, whose vertex normals tilt away from the flat face.
            ASSERT_GT(Vector3::Dot(face, n[static_cast<size_t>(tris[i])]), 0.0f) << Primitives::Name(c.type) << " " << i;
        }
    }
    // Callers share one mesh per type, so an edit made through one handle is seen through the
    // others.
    EXPECT_EQ(Primitives::GetMesh(PrimitiveType::Cube), Primitives::GetMesh(PrimitiveType::Cube));
}
