/*
 * Places colliders in an empty scene and checks what rays and overlap boxes report about them:
 * which colliders, in what order, and at what distance, point and normal. The fixture's helpers
 * build a box collider, a one-sided quad and a list of hit names, so that most expectations
 * compare names. No test runs a frame, so a move, a layer change, a disable or a destroy has to
 * show in the very next query. Query settings such as trigger and back-face handling are global,
 * and the tests that change them set the value just before the query that depends on it.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/tests/support/EngineTestSupport.h"

namespace engine {
namespace {

// Tolerance in metres. The longest distance compared is 187.5, where neighbouring floats lie about
// 0.000015 apart, so this still leaves room for a few rounding steps.
constexpr float kTol = 1e-4f;

struct PhysicsQueryTest : ::testing::Test {
    Host host;

    // Hands back the collider rather than the object. Callers reach the object through
    // sceneObject() or transform(), and the collider's name() is the name given here.
    Ref<BoxCollider> Box(const std::string& name, const Vector3& position, const Vector3& size = Vector3::one,
                         int layer = 0) {
        auto obj = SceneObject::Create(name);
        obj->transform()->SetPosition(position);
        obj->SetLayer(layer);
        auto box = obj->AddComponent<BoxCollider>();
        box->SetSize(size);
        return box;
    }

    static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> names;
        for (const auto& h : hits) names.push_back(h.collider->name());
        return names;
    }

    static Ref<Mesh> Quad() {
        // A unit quad in the xy plane whose front faces -z (towards a viewer looking along +z).
        auto mesh = Object::New<Mesh>();
        mesh->SetVertices({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}});
        // The diagonal from the lower left to the upper right corner divides the quad: triangle 0
        // is the half above it and triangle 1 the half below. The vertex order sets which side is
        // the front, so swapping two indices would turn a triangle round.
        mesh->SetTriangles({0, 1, 2, 0, 2, 3});
        return mesh;
    }
};

TEST_F(PhysicsQueryTest, RaycastAllIsSortedByDistanceAndFilteredByLayerMask) {
    // The boxes are made out of distance order, so a result in creation order would fail. Unit
    // boxes put their near faces half a metre before their centres: 2.5, 5.5 and 8.5 for near,
    // middle and far.
    Box("far", {0, 0, 9});
    Box("near", {0, 0, 3});
    Box("middle", {0, 0, 6}, Vector3::one, 5);
    Box("ignored", {0, 0, 4}, Vector3::one, 2);  // the Ignore Raycast layer
    Box("aside", {3, 0, 5});

    const Ray ray({0, 0, 0}, Vector3::forward);
    auto hits = Physics::RaycastAll(ray);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"near", "middle", "far"}))
        << "the default mask leaves out the Ignore Raycast layer";
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_NEAR(hits[0].distance, 2.5f, kTol);
    EXPECT_NEAR(hits[0].point.z, 2.5f, kTol);
    EXPECT_EQ(hits[0].normal, Vector3::back);

    EXPECT_EQ(Names(Physics::RaycastAll(ray, Physics::kInfinity, 1 << 5)), (std::vector<std::string>{"middle"}));
    // A mask given by the caller is used as it stands. This one leaves out just layer 5, so the
    // box on layer 2 is now reported, at 3.5 between the other two.
    EXPECT_EQ(Names(Physics::RaycastAll(ray, Physics::kInfinity, ~(1 << 5))),
              (std::vector<std::string>{"near", "ignored", "far"}));
    EXPECT_TRUE(Physics::RaycastAll(ray, Physics::kInfinity, 0).empty()) << "an empty mask hits nothing";
    EXPECT_EQ(Names(Physics::RaycastAll(ray, 6.0f)), (std::vector<std::string>{"near", "middle"}))
        << "the middle box's face at 5.5 is within 6 m";

    RaycastHit nearest;
    // Without layer 0 two boxes remain on the ray, ignored at 3.5 and middle at 5.5.
    ASSERT_TRUE(Physics::Raycast(ray, nearest, Physics::kInfinity, ~(1 << 0)));
    EXPECT_EQ(nearest.collider->name(), "ignored");
}

TEST_F(PhysicsQueryTest, NonAllocKeepsTheNearestHitsThatFit) {
    // Made from the farthest, b0 at z = 200, to the nearest, b69 at z = 62. Filling the buffer
    // with the first 64 boxes found in creation order would lose the nearest ones and fail the
    // checks below.
    for (int i = 0; i < 70; ++i) Box("b" + std::to_string(i), {0, 0, 200.0f - 2.0f * static_cast<float>(i)});
    std::array<RaycastHit, 64> buffer;
    const int count = Physics::RaycastNonAlloc(Ray({0, 0, 0}, Vector3::forward), buffer);
    ASSERT_EQ(count, 64);
    for (int i = 1; i < count; ++i) EXPECT_LT(buffer[i - 1].distance, buffer[i].distance);
    EXPECT_EQ(buffer[0].collider->name(), "b69");
    // The 64 nearest run from b69 to b6. The last, b6, has its centre at 200 - 12 = 188 and its
    // face at 187.5.
    EXPECT_NEAR(buffer[63].distance, 200.0f - 2.0f * 6 - 0.5f, kTol) << "the six farthest boxes are left out";
}

TEST_F(PhysicsQueryTest, RotatedAndScaledBoxesAreHitOnTheirTurnedFaces) {
    auto box = Box("turned", {0, 0, 5});
    box->transform()->SetRotation(Quaternion::Euler(0, 45, 0));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, Vector3::forward), hit));
    // Half the diagonal of a unit square is the square root of 0.5, about 0.707, so the edge is
    // met at about 4.293.
    EXPECT_NEAR(hit.distance, 5.0f - std::sqrt(0.5f), kTol) << "the ray meets the box's front edge";

    // Off-centre, the ray meets one face; its normal is the face's turned normal.
    ASSERT_TRUE(Physics::Raycast(Ray({0.2f, 0, 0}, Vector3::forward), hit));
    // At x = 0.2 the ray is clear of the edge, where either of two normals would do. The dot
    // product of two unit vectors is 1 only if they point the same way, so this checks the whole
    // direction at once.
    const Vector3 faceNormal = Quaternion::Euler(0, 45, 0) * Vector3::right;
    EXPECT_NEAR(Vector3::Dot(hit.normal, faceNormal), 1.0f, kTol);

    // The scale works along the box's own z axis before the turn. The world half sizes become 2
    // along x, 0.5 along y and 0.5 along z, which is why x = 1.9 hits, x = 2.1 misses and the face
    // lies at 5 - 0.5 = 4.5.
    box->transform()->SetLocalScale({1, 1, 4});
    box->transform()->SetRotation(Quaternion::Euler(0, 90, 0));  // its long axis now runs along x
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0.6f, 0}, Vector3::forward), hit)) << "above the box";
    ASSERT_TRUE(Physics::Raycast(Ray({1.9f, 0, 0}, Vector3::forward), hit));
    EXPECT_NEAR(hit.distance, 4.5f, kTol);
    EXPECT_FALSE(Physics::Raycast(Ray({2.1f, 0, 0}, Vector3::forward), hit));

    const Bounds b = box->bounds();
    EXPECT_NEAR(b.extents.x, 2.0f, kTol);
    EXPECT_NEAR(b.extents.z, 0.5f, kTol);
}

TEST_F(PhysicsQueryTest, TriggersBlockRaysOnlyWhenTheQueryReportsThem) {
    auto trigger = Box("trigger", {0, 0, 2});
    trigger->SetIsTrigger(true);
    Box("wall", {0, 0, 5});
    const Ray ray({0, 0, 0}, Vector3::forward);
    RaycastHit hit;

    // One row of the table: the query's own setting, the global setting, and the collider expected
    // first. The Ignore and Collide rows are paired with the opposite global value, so they pass
    // only if the query's setting wins.
    struct Case {
        QueryTriggerInteraction query;
        bool globalHitsTriggers;
        const char* first;
    };
    for (const Case& c : {Case{QueryTriggerInteraction::UseGlobal, true, "trigger"},
                          Case{QueryTriggerInteraction::UseGlobal, false, "wall"},
                          Case{QueryTriggerInteraction::Ignore, true, "wall"},
                          Case{QueryTriggerInteraction::Collide, false, "trigger"}}) {
        Physics::SetQueriesHitTriggers(c.globalHitsTriggers);
        ASSERT_TRUE(Physics::Raycast(ray, hit, 100.0f, Physics::kDefaultRaycastLayers, c.query));
        EXPECT_EQ(hit.collider->name(), c.first) << static_cast<int>(c.query) << " " << c.globalHitsTriggers;
        // A reported trigger does not end the ray for RaycastAll: the wall behind it is listed
        // too, hence two hits. Otherwise the wall is the only one.
        EXPECT_EQ(Physics::RaycastAll(ray, 100.0f, Physics::kDefaultRaycastLayers, c.query).size(),
                  std::string(c.first) == "trigger" ? 2u : 1u);
    }
}

TEST_F(PhysicsQueryTest, RaysStartingInsideAShapeDoNotHitIt) {
    Box("around", {0, 0, 0}, {2, 2, 2});
    auto sphere = SceneObject::Create("sphere")->AddComponent<SphereCollider>();
    sphere->transform()->SetPosition({0, 0, 5});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, Vector3::forward), hit));
    EXPECT_EQ(hit.collider->name(), "sphere");
    EXPECT_NEAR(hit.distance, 4.5f, kTol);
    // The ray starts beyond the surrounding box and inside the sphere, so leaving the sphere
    // through its far side must not count as a hit.
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 5}, Vector3::forward), hit)) << "from the sphere's centre";
}

TEST_F(PhysicsQueryTest, SpheresScaleWithTheLargestAxisAndReportRadialNormals) {
    auto sphere = SceneObject::Create("sphere")->AddComponent<SphereCollider>();
    // The centre is in local space and is scaled axis by axis, (0, 1 x 3, 0), while the radius
    // takes the largest scale, 3, and becomes 1.5. The near point is then at 10 - 1.5 = 8.5.
    sphere->SetCenter({0, 1, 0});
    sphere->transform()->SetPosition({0, 0, 10});
    sphere->transform()->SetLocalScale({1, 3, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 3, 0}, Vector3::forward), hit)) << "centre moved to y = 3 by the scale";
    EXPECT_NEAR(hit.distance, 8.5f, kTol) << "radius 0.5 x 3";
    ASSERT_TRUE(Physics::Raycast(Ray({0, 4, 0}, Vector3::forward), hit));
    // The ray passes 1 above the centre of a sphere of radius 1.5. A radial normal is the offset
    // from the centre divided by the radius, so its y is 1 / 1.5, about 0.667.
    EXPECT_NEAR(hit.normal.y, 1.0f / 1.5f, 1e-3f);
    EXPECT_NEAR(hit.point.y, 4.0f, kTol);
}

TEST_F(PhysicsQueryTest, MeshCollidersAreOneSidedUnlessConvexOrAskedForBackFaces) {
    auto obj = SceneObject::Create("screen");
    obj->transform()->SetPosition({0, 0, 3});
    obj->AddComponent<MeshFilter>()->SetSharedMesh(Quad());
    auto collider = obj->AddComponent<MeshCollider>();
    ASSERT_TRUE(collider->sharedMesh()) << "takes the filter's mesh until one is assigned";

    RaycastHit hit;
    // The point (0.25, -0.25) lies below the quad's diagonal, so the second triangle is the one
    // expected. The quad's centre would lie on the shared edge, where the index is ambiguous.
    ASSERT_TRUE(Physics::Raycast(Ray({0.25f, -0.25f, 0}, Vector3::forward), hit));
    EXPECT_NEAR(hit.distance, 3.0f, kTol);
    EXPECT_EQ(hit.normal, Vector3::back);
    EXPECT_EQ(hit.triangleIndex, 1);
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 6}, Vector3::back), hit)) << "from behind";
    EXPECT_FALSE(Physics::Raycast(Ray({0.6f, 0, 0}, Vector3::forward), hit)) << "beside the quad";

    Physics::SetQueriesHitBackfaces(true);
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 6}, Vector3::back), hit));
    EXPECT_EQ(hit.normal, Vector3::forward) << "the normal faces the ray";
    // Switched off again before the collider is made convex, so that the next hit from behind can
    // come only from the convex flag.
    Physics::SetQueriesHitBackfaces(false);
    collider->SetConvex(true);
    EXPECT_TRUE(Physics::Raycast(Ray({0, 0, 6}, Vector3::back), hit));

    // Clearing and re-assigning the mesh, as a curved screen refreshes its collider.
    collider->SetSharedMesh(nullptr);
    // The object's MeshFilter still holds a quad, so a mesh cleared on purpose must not fall back
    // to the filter's.
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, Vector3::forward), hit));
    auto wide = Quad();
    wide->SetVertices({{-2, -0.5f, 0}, {-2, 0.5f, 0}, {2, 0.5f, 0}, {2, -0.5f, 0}});
    collider->SetSharedMesh(wide);
    // x = 1.5 lies outside the first quad, which ended at 0.5, so a hit shows that the new mesh is
    // in use.
    EXPECT_TRUE(Physics::Raycast(Ray({1.5f, 0, 0}, Vector3::forward), hit));
    EXPECT_NEAR(collider->bounds().extents.x, 2.0f, kTol);
}

TEST_F(PhysicsQueryTest, AColliderCastsAgainstItselfWhateverItsLayerAndTriggerFlag) {
    auto box = Box("focus", {0, 0, 4}, Vector3::one, 2);
    box->SetIsTrigger(true);
    Box("blocker", {0, 0, 2});
    RaycastHit hit;
    // The blocker's face at 1.5 is nearer than this box's at 3.5, yet the cast tests this one
    // collider and nothing else in the scene.
    ASSERT_TRUE(box->Raycast(Ray({0, 0, 0}, Vector3::forward), hit, 100.0f));
    EXPECT_EQ(hit.collider, box);
    EXPECT_NEAR(hit.distance, 3.5f, kTol);
    EXPECT_FALSE(box->Raycast(Ray({0, 0, 0}, Vector3::forward), hit, 3.0f)) << "too short";

    box->SetEnabled(false);
    EXPECT_FALSE(box->Raycast(Ray({0, 0, 0}, Vector3::forward), hit, 100.0f));
    EXPECT_EQ(box->bounds().extents, Vector3::zero) << "a disabled collider has no bounds";
    // Enabled again first, so that the miss below is due to the inactive object alone.
    box->SetEnabled(true);
    box->sceneObject()->SetActive(false);
    EXPECT_FALSE(box->Raycast(Ray({0, 0, 0}, Vector3::forward), hit, 100.0f));
}

TEST_F(PhysicsQueryTest, DisabledAndInactiveCollidersAreNotHit) {
    auto a = Box("a", {0, 0, 2});
    Box("b", {0, 0, 4});
    const Ray ray({0, 0, 0}, Vector3::forward);
    a->SetEnabled(false);
    EXPECT_EQ(Names(Physics::RaycastAll(ray)), (std::vector<std::string>{"b"}));
    // Each way of taking the collider out is tried on its own: it is enabled again before its
    // object is made inactive.
    a->SetEnabled(true);
    a->sceneObject()->SetActive(false);
    EXPECT_EQ(Names(Physics::RaycastAll(ray)), (std::vector<std::string>{"b"}));
    Object::DestroyImmediate(a->sceneObject());
    EXPECT_EQ(Names(Physics::RaycastAll(ray)), (std::vector<std::string>{"b"}));
}

TEST_F(PhysicsQueryTest, BadRaysHitNothing) {
    Box("a", {0, 0, 2});
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::zero, hit));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::forward, hit, -1.0f));
    // A NaN fails every ordered comparison, so range checks alone could let such a direction
    // through.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, NAN}, hit));
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 10}, hit)) << "directions need not be unit length";
    // The distance is in metres, not in lengths of the direction given, which would make it 0.15.
    EXPECT_NEAR(hit.distance, 1.5f, kTol);
}

TEST_F(PhysicsQueryTest, OverlapBoxCountsWhatTheTurnedBoxTouches) {
    Box("centre", {0, 0, 0});
    // Spans x from 1.7 to 2.7. The straight box ends at 1.5, but once turned its corner reaches
    // 1.5 x 1.414, about 2.12.
    Box("right", {2.2f, 0, 0});
    // Its nearest corner in the plane is (1.4, 1.4), inside the straight box. Along the diagonal
    // that corner is about 1.98 out, beyond the turned box's face at 1.5.
    Box("corner", {1.6f, 1.6f, 0}, {0.4f, 0.4f, 0.4f});
    auto sphere = SceneObject::Create("ball")->AddComponent<SphereCollider>();
    // The sphere begins at z = 1.4, inside the half depth of 1.5, and a turn about z does not
    // change that.
    sphere->transform()->SetPosition({0, 0, 1.9f});
    auto trigger = Box("trigger", {0, -1.9f, 0});
    trigger->SetIsTrigger(true);
    // Keeps the order of the result, so the comparisons below also fix the order in which
    // colliders are reported: the order they were made, not by distance.
    auto names = [](const std::vector<Ref<Collider>>& cs) {
        std::vector<std::string> n;
        for (const auto& c : cs) n.push_back(c->name());
        return n;
    };

    // An axis-aligned 3 x 3 x 3 box stops short of the box on the right but reaches the diagonal one...
    EXPECT_EQ(names(Physics::OverlapBox({0, 0, 0}, {1.5f, 1.5f, 1.5f})),
              (std::vector<std::string>{"centre", "corner", "ball", "trigger"}));
    // ...turned by 45 degrees about z its corners point along the axes: the other way round.
    const Quaternion turned = Quaternion::Euler(0, 0, 45);
    EXPECT_EQ(names(Physics::OverlapBox({0, 0, 0}, {1.5f, 1.5f, 1.5f}, turned)),
              (std::vector<std::string>{"centre", "right", "ball", "trigger"}));
    EXPECT_EQ(names(Physics::OverlapBox({0, 0, 0}, {1.5f, 1.5f, 1.5f}, turned, Physics::kAllLayers,
                                        QueryTriggerInteraction::Ignore)),
              (std::vector<std::string>{"centre", "right", "ball"}));
    trigger->sceneObject()->SetLayer(8);
    EXPECT_EQ(names(Physics::OverlapBox({0, 0, 0}, {1.5f, 1.5f, 1.5f}, turned, 1 << 8)),
              (std::vector<std::string>{"trigger"}));
    EXPECT_TRUE(Physics::OverlapBox({10, 0, 0}, {1, 1, 1}).empty());
}

TEST_F(PhysicsQueryTest, OverlapBoxNonAllocStopsAtTheBufferSize) {
    for (int i = 0; i < 40; ++i) Box("b" + std::to_string(i), {static_cast<float>(i) * 0.1f, 0, 0});
    std::array<Ref<Collider>, 32> found;
    EXPECT_EQ(Physics::OverlapBoxNonAlloc({2, 0, 0}, {5, 1, 1}, found), 32);
    // Unlike the ray query, a full buffer holds the first colliders made, not the nearest to the
    // query's centre, which is at x = 2.
    EXPECT_EQ(found[0]->name(), "b0");
    // Box i begins at x = 0.1 i - 0.5. For b5 that is 0, within the query's reach of 0.01; for b6
    // it is 0.1, out of reach.
    EXPECT_EQ(Physics::OverlapBoxNonAlloc({0, 0, 0}, {0.01f, 0.01f, 0.01f}, found), 6)
        << "the boxes within half a metre of the origin";
}

TEST_F(PhysicsQueryTest, OverlapBoxReachesMeshTriangles) {
    auto obj = SceneObject::Create("screen");
    obj->AddComponent<MeshCollider>()->SetSharedMesh(Quad());
    // The query box spans z from -0.1 to 0.5 and so cuts the flat quad at z = 0; the next one
    // starts at 0.1 and misses it. Its centre is behind the quad's front face, which makes no
    // difference to an overlap.
    EXPECT_EQ(Physics::OverlapBox({0, 0, 0.2f}, {0.3f, 0.3f, 0.3f}).size(), 1u);
    EXPECT_TRUE(Physics::OverlapBox({0, 0, 0.4f}, {0.3f, 0.3f, 0.3f}).empty());
}

TEST_F(PhysicsQueryTest, LayerCollisionMatrixIsSymmetricAndChecksLayers) {
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 9));
    Physics::IgnoreLayerCollision(3, 9);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 3));
    Physics::IgnoreLayerCollision(9, 3, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 9));
    testing::LogCapture log;
    // Layer 40 is out of range, so the call must log an error and leave the pair unset; reading
    // the pair back gives false.
    Physics::IgnoreLayerCollision(3, 40);
    EXPECT_TRUE(log.Contains(LogType::Error, "between 0 and 31"));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 40));
}

}  // namespace
}  // namespace engine
