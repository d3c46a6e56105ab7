/*
 * Breaks a cube primitive with Fracture and checks the pieces against the mesh they came from,
 * then checks that an object without a mesh is left as it was. The first test depends on its
 * order: the split is examined before a frame runs, then frames run to let a piece fall, and then
 * a second break must remove the first pieces. A frame and a fixed step have the same length here,
 * so a frame count is also a step count.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/math/Bounds.h"
#include "engine/physics/Fracture.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace engine {
namespace {

struct FractureTest : ::testing::Test {
    Host host{Options()};
    static HostOptions Options() {
        HostOptions o;
        o.fixedDeltaTime = 0.02f;
        o.manualStep = 0.02f;
        return o;
    }
};

// Each triangle goes to the cell of its centre: every fragment is one cell's, and together they
// hold every triangle once.
TEST_F(FractureTest, TheMeshSplitsIntoTheCellsOfItsBoundsAndTheFragmentsFall) {
    Ref<SceneObject> parent = SceneObject::Create("Parent");
    parent->transform()->SetPosition(Vector3(0, 2, 0));
    Ref<SceneObject> cube = Primitives::CreatePrimitive(PrimitiveType::Cube);
    cube->transform()->SetParent(parent->transform(), false);
    cube->transform()->SetLocalScale(Vector3::one * 3.0f);
    const Ref<Material> material = cube->GetComponent<MeshRenderer>()->sharedMaterial();
    Ref<Fracture> fracture = cube->AddComponent<Fracture>();

    const int triangles = static_cast<int>(cube->GetComponent<MeshFilter>()->sharedMesh()->triangles().size()) / 3;
    const auto& fragments = fracture->FractureObject();
    ASSERT_GE(fragments.size(), 2u);
    // Two cells along each axis give 2 x 2 x 2 = 8 at most, and a cell without a triangle gives no
    // fragment.
    EXPECT_LE(fragments.size(), 8u);
    EXPECT_FALSE(cube->activeSelf());
    int kept = 0;
    std::set<int> octants;
    for (const Ref<SceneObject>& fragment : fragments) {
        EXPECT_FALSE(fragment->transform()->parent()) << "in the room";
        EXPECT_EQ(fragment->transform()->position(), Vector3(0, 2, 0));
        EXPECT_EQ(fragment->transform()->lossyScale(), Vector3::one * 3.0f);
        EXPECT_EQ(fragment->GetComponent<MeshRenderer>()->sharedMaterial(), material);
        ASSERT_TRUE(fragment->GetComponent<Rigidbody>());
        EXPECT_TRUE(fragment->GetComponent<Rigidbody>()->useGravity());
        const Ref<Mesh> mesh = fragment->GetComponent<MeshFilter>()->sharedMesh();
        kept += static_cast<int>(mesh->triangles().size()) / 3;
        // The centres of a fragment's triangles lie in one octant of the cube, its own.
        std::set<int> own;
        const std::vector<int> indices = mesh->triangles();
        for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
            const Vector3 centre =
                (mesh->vertices()[indices[t]] + mesh->vertices()[indices[t + 1]] + mesh->vertices()[indices[t + 2]]) / 3.0f;
            // Packs the three signs into a number from 0 to 7: x adds 1, y adds 2 and z adds 4, so
            // a centre at (0.5, 0.2, -0.2) gives 1 + 2 + 0 = 3. A coordinate of exactly 0 counts
            // as the lower side. The vertices are in mesh space, so the cube's scale and height
            // play no part.
            own.insert((centre.x > 0) + 2 * (centre.y > 0) + 4 * (centre.z > 0));
        }
        EXPECT_EQ(own.size(), 1u);
        octants.insert(own.begin(), own.end());
    }
    EXPECT_EQ(kept, triangles);
    // With one octant per fragment, equal counts mean that no two fragments share a cell.
    EXPECT_EQ(octants.size(), fragments.size());

    const float before = fragments.front()->transform()->position().y;
    host.RunFrames(10);
    EXPECT_LT(fragments.front()->transform()->position().y, before) << "gravity";

    // Breaking again replaces the earlier fragments.
    const Ref<SceneObject> first = fragments.front();
    // The handle was copied out before this call, so it still names the old fragment whatever
    // happens to the list. It tests false once that object is destroyed.
    fracture->FractureObject();
    host.RunFrames(1);
    EXPECT_FALSE(first);
}

TEST_F(FractureTest, NothingBreaksWithoutAMesh) {
    Ref<SceneObject> empty = SceneObject::Create("Empty");
    Ref<Fracture> fracture = empty->AddComponent<Fracture>();
    EXPECT_TRUE(fracture->FractureObject().empty());
    EXPECT_TRUE(empty->activeSelf());
}

}  // namespace
}  // namespace engine
