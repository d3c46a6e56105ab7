/*
 * Checks the meshes built for overlays, first through the static builders alone and then through
 * the generator component in a scene. The builders fill three lists owned by the caller, for
 * vertices, texture coordinates and triangle indices, so they need no rig. The component takes its
 * shape from the overlay it is parented to, shares the mesh with the collider beside it and builds
 * again when the overlay's transform changes.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "sdk/extensions/compositor/ZVOverlayMeshGenerator.h"
#include "sdk/extensions/tests/support/CompositorFixture.h"

namespace dirudu {
namespace {

using engine::Vector2;
using engine::Vector3;

// A cube face of n x n cells has (n + 1) x (n + 1) vertices and six indices a cell, and faces
// share no vertices. The cube of 2 x 2 thus has 6 x 9 = 54 vertices and 6 x 4 x 6 = 144 indices.
TEST(OverlayMeshBuildersTest, VertexAndIndexCountsOfTheShapes) {
    const engine::Rect full(0, 0, 1, 1);
    const struct {
        const char* Shape;
        std::function<void(std::vector<Vector3>&, std::vector<Vector2>&, std::vector<int>&)> Build;
        std::size_t Vertices, Indices;
    } cases[] = {
        {"quad",
         [&](auto& v, auto& uv, auto& t) {
             ZVOverlayMeshGenerator::GenerateMesh(v, uv, t, OverlayShape::Quad, {}, engine::Quaternion::identity, {1, 1, 1}, full);
         },
         4, 6},
        {"cube",
         [&](auto& v, auto& uv, auto& t) {
             ZVOverlayMeshGenerator::BuildCube(v, uv, t, {}, engine::Quaternion::identity, {1, 1, 1}, {1, 1, 1}, 1, 1);
         },
         24, 36},
        {"cube of 2 x 2",
         [&](auto& v, auto& uv, auto& t) {
             ZVOverlayMeshGenerator::BuildCube(v, uv, t, {}, engine::Quaternion::identity, {1, 1, 1}, {1, 1, 1}, 2, 1);
         },
         54, 144},
        {"sphere",
         [&](auto& v, auto& uv, auto& t) {
             // A grid of 2 x 4 cells needs 3 x 5 = 15 vertices, because the closing column repeats
             // the first, and 8 x 6 = 48 indices.
             ZVOverlayMeshGenerator::BuildSphere(v, uv, t, {}, engine::Quaternion::identity, {1, 1, 1}, full, {1, 1, 1}, 2, 4, 1);
         },
         15, 48},
        {"half cylinder",
         [&](auto& v, auto& uv, auto& t) {
             // Ten vertices are five pairs and 24 indices are four quads, half of the 8 passed in.
             ZVOverlayMeshGenerator::BuildHemicylinder(v, uv, t, {3.14159265f, 1, 1}, full, 8);
         },
         10, 24},
    };
    for (const auto& c : cases) {
        std::vector<Vector3> vertices;
        std::vector<Vector2> uvs;
        std::vector<int> triangles;
        c.Build(vertices, uvs, triangles);
        EXPECT_EQ(vertices.size(), c.Vertices) << c.Shape;
        EXPECT_EQ(uvs.size(), c.Vertices) << c.Shape;
        EXPECT_EQ(triangles.size(), c.Indices) << c.Shape;
        // Right counts alone would still let a triangle point past the last vertex.
        for (int index : triangles) ASSERT_LT(static_cast<std::size_t>(index), vertices.size()) << c.Shape;
    }
}

TEST(OverlayMeshBuildersTest, TheQuadOfARectAndTheCubesAtlas) {
    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;
    std::vector<int> triangles;
    ZVOverlayMeshGenerator::BuildQuad(vertices, uvs, triangles, engine::Rect(0, 0, 1, 1));
    EXPECT_EQ(vertices, (std::vector<Vector3>{{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}}));
    EXPECT_EQ(triangles, (std::vector<int>{0, 1, 2, 2, 3, 0}));
    vertices.clear();
    // The rect's y runs down from the top edge. Here x goes from 0.5 - 0.5 = 0 to 0.5, and y from
    // 0.5 - 0.5 = 0 up to 0.5, which is the upper right quarter of the unit quad.
    ZVOverlayMeshGenerator::BuildQuad(vertices, uvs, triangles, engine::Rect(0.5f, 0, 0.5f, 0.5f));
    EXPECT_EQ(vertices[0], Vector3(0, 0, 0));
    EXPECT_EQ(vertices[2], Vector3(0.5f, 0.5f, 0));

    vertices.clear();
    uvs.clear();
    triangles.clear();
    // The two sizes cancel out, so the corners stay at 0.5 although both are 2. Vertices come four
    // to a face: index 8 opens the third face, and 4 * 4 + 3 is the last corner of the fifth.
    ZVOverlayMeshGenerator::BuildCube(vertices, uvs, triangles, {}, engine::Quaternion::identity, {2, 2, 2}, {2, 2, 2}, 1, 1);
    // Face Top's first corner, and its texture corner in the atlas's upper right third.
    EXPECT_EQ(vertices[8], Vector3(0.5f, 0.5f, -0.5f));
    EXPECT_EQ(uvs[8], Vector2(2.0f / 3, 0.5f));
    EXPECT_EQ(uvs[4 * 4 + 3], Vector2(2.0f / 3, 0.5f));  // Front's far corner

    // The result encloses both rects: the far x is max(0.5, 0.25 + 0.5) = 0.75 and the far y is
    // max(0.5, 0.5 + 0.5) = 1.
    EXPECT_EQ(ZVOverlayMeshGenerator::GetBoundingRect(engine::Rect(0, 0, 0.5f, 0.5f), engine::Rect(0.25f, 0.5f, 0.5f, 0.5f)),
              engine::Rect(0, 0, 0.75f, 1));
}

class OverlayMeshGeneratorTest : public testing::CompositorFixture {};

TEST_F(OverlayMeshGeneratorTest, TheMaskIsBuiltOnceUntilTheOverlayMovesAndBecomesTheCollider) {
    engine::Ref<ZVOverlay> overlay =
        AddOverlay("Poster", {0, 0, 2}, {1, 1, 1}, [](ZVOverlay& poster) { poster.ActiveOnStart = false; });
    // Parenting the mask to the overlay links the two: the overlay takes this generator instead of
    // making one of its own.
    engine::Ref<engine::SceneObject> mask = engine::SceneObject::Create("Mask", overlay->transform());
    mask->AddComponent<engine::MeshFilter>();
    mask->AddComponent<engine::MeshRenderer>();
    engine::Ref<engine::MeshCollider> collider = mask->AddComponent<engine::MeshCollider>();
    engine::Ref<ZVOverlayMeshGenerator> generator = mask->AddComponent<ZVOverlayMeshGenerator>();
    Host.RunFrames(3);
    EXPECT_EQ(overlay->MeshGenerator(), generator);
    // Three frames have run with one build, so a frame without a change keeps the mesh.
    EXPECT_EQ(generator->BuildCount(), 1);
    ASSERT_TRUE(generator->GeneratedMesh());
    EXPECT_EQ(generator->GeneratedMesh()->name(), "Overlay");
    EXPECT_EQ(generator->GeneratedMesh()->vertexCount(), 4);
    EXPECT_EQ(collider->sharedMesh(), generator->GeneratedMesh());
    engine::Ref<engine::Material> material = mask->GetComponent<engine::MeshRenderer>()->sharedMaterial();
    ASSERT_TRUE(material);
    EXPECT_EQ(material->shader()->name(), "Overlay/OverlayMask");

    overlay->transform()->SetPosition({0, 1, 2});
    Host.RunFrames(2);
    // Of the two frames since the move, only one has built.
    EXPECT_EQ(generator->BuildCount(), 2);
    overlay->transform()->SetLocalScale({2, 1, 1});
    Host.RunFrames(1);
    EXPECT_EQ(generator->BuildCount(), 3);
}

TEST_F(OverlayMeshGeneratorTest, WithoutAMeshFilterNothingIsBuiltAndAnOverlayMakesItsOwnGenerator) {
    engine::Ref<ZVOverlay> overlay =
        AddOverlay("Poster", {0, 0, 2}, {1, 1, 1}, [](ZVOverlay& poster) { poster.ActiveOnStart = false; });
    Host.RunFrames(2);
    engine::Ref<ZVOverlayMeshGenerator> generator = overlay->MeshGenerator();
    ASSERT_TRUE(generator);
    EXPECT_EQ(generator->sceneObject()->name(), "ZVOverlayMeshGenerator");
    EXPECT_EQ(generator->transform()->parent(), overlay->transform());
    // The child made by the overlay has no mesh filter, so its generator runs through the frames
    // without building.
    EXPECT_EQ(generator->BuildCount(), 0);
    EXPECT_FALSE(generator->GeneratedMesh());
}

}  // namespace
}  // namespace dirudu
