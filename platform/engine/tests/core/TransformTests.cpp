/*
 * Exercises the scene hierarchy through small trees: poses and scales flowing from parent to
 * child, reparenting, sibling order, lookups by path or type, and handles to destroyed objects.
 * The fixture owns a Host, and the test framework builds a new fixture for each test, so a test
 * starts with its own Host. A typical case changes one node and reads the effect on another, with
 * numbers that can be worked out by hand. Refused calls are checked both by the error count in a
 * LogCapture and by the state they leave unchanged.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/tests/support/EngineTestSupport.h"

namespace engine {
namespace {

using testing::LogCapture;

// Compares axis by axis with an absolute tolerance, because poses built from quaternions carry
// rounding errors that exact equality would reject.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct TransformTest : ::testing::Test {
    Host host;
    // A null parent makes a root object. The returned handle is to the transform, from which
    // sceneObject() leads back to the owner.
    Ref<Transform> Make(const char* name, const Ref<Transform>& parent = nullptr) {
        return SceneObject::Create(name, parent)->transform();
    }
};

TEST_F(TransformTest, WorldPoseComposesLeftHanded) {
    auto parent = Make("P");
    parent->SetLocalPosition({1, 2, 3});
    parent->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    parent->SetLocalScale({2, 2, 2});
    auto child = Make("C", parent);
    // Scale applies first, then rotation, then translation: (0, 0, 1) doubles to (0, 0, 2), the
    // yaw of 90 turns it to (2, 0, 0), and adding (1, 2, 3) gives (3, 2, 3).
    child->SetLocalPosition({0, 0, 1});
    // A positive yaw turns forward (+z) toward the right (+x).
    ExpectNear(child->position(), {3, 2, 3});
    ExpectNear(child->forward(), {1, 0, 0});
    ExpectNear(parent->right(), {0, 0, -1});

    auto grandchild = Make("G", child);
    grandchild->SetLocalPosition({0, 1, 0});
    ExpectNear(grandchild->position(), {3, 4, 3});
    // The grandchild was already read at its old place, so a cached pose that missed this move
    // would still answer (3, 4, 3).
    parent->SetPosition({0, 0, 0});
    // A change at the root reaches the cached descendants.
    ExpectNear(grandchild->position(), {2, 2, 0});
}

TEST_F(TransformTest, SetParentKeepsOrResetsTheWorldPose) {
    auto parent = Make("P");
    parent->SetPositionAndRotation({10, 0, 0}, Quaternion::Euler(0, 0, 90));
    parent->SetLocalScale({2, 1, 1});

    auto kept = Make("Kept");
    kept->SetPositionAndRotation({1, 2, 3}, Quaternion::Euler(30, 0, 0));
    // With true the world pose stays and the local one is recomputed, so the local position must
    // equal the world point taken into the parent's space.
    kept->SetParent(parent, true);
    ExpectNear(kept->position(), {1, 2, 3});
    EXPECT_TRUE(kept->rotation() == Quaternion::Euler(30, 0, 0));
    ExpectNear(kept->localPosition(), parent->InverseTransformPoint({1, 2, 3}));

    auto reset = Make("Reset");
    reset->SetLocalPosition({1, 0, 0});
    // With false the local values stay and the world pose moves: (1, 0, 0) is scaled to (2, 0, 0),
    // rolled 90 degrees to (0, 2, 0), then shifted by 10 along x.
    reset->SetParent(parent, false);
    ExpectNear(reset->localPosition(), {1, 0, 0});
    ExpectNear(reset->position(), {10, 2, 0});

    // Without a parent, local and world space coincide, so both positions must read the same after
    // detaching.
    kept->SetParent(nullptr, true);
    ExpectNear(kept->position(), {1, 2, 3});
    ExpectNear(kept->localPosition(), {1, 2, 3});
}

TEST_F(TransformTest, LossyScaleMultipliesDownTheHierarchy) {
    auto parent = Make("P");
    parent->SetLocalScale({2, 2, 2});
    auto child = Make("C", parent);
    child->SetLocalScale({1, 3, 0.5f});
    child->SetLocalRotation(Quaternion::Euler(0, 0, 90));
    // The factors multiply per axis, 2×1, 2×3 and 2×0.5. The child's own rotation doesn't mix
    // them.
    ExpectNear(child->lossyScale(), {2, 6, 1});
    auto kept = Make("K");
    kept->SetLocalScale({4, 4, 4});
    // The new parent has unequal world scales of 2, 6 and 1, so keeping 4 on each axis forces the
    // local scale to change.
    kept->SetParent(child, true);
    ExpectNear(kept->lossyScale(), {4, 4, 4});
}

TEST_F(TransformTest, PointDirectionAndVectorConversionsRoundTrip) {
    auto parent = Make("P");
    parent->SetPositionAndRotation({1, -2, 5}, Quaternion::Euler(10, 70, -20));
    // Unequal scale above a rotated child skews the child's space. A single position, rotation and
    // scale can't express that, so the inverse conversions have to undo the hierarchy's steps in
    // reverse order to round-trip.
    parent->SetLocalScale({2, 3, 4});
    auto t = Make("T", parent);
    t->SetLocalPosition({0.5f, 1, -1});
    t->SetLocalRotation(Quaternion::Euler(0, 45, 0));

    const Vector3 p{0.3f, -0.7f, 2.0f};
    ExpectNear(t->InverseTransformPoint(t->TransformPoint(p)), p);
    ExpectNear(t->TransformPoint(p), t->localToWorldMatrix().MultiplyPoint3x4(p));
    ExpectNear(t->TransformDirection(Vector3::forward), t->forward());
    EXPECT_NEAR(t->TransformDirection(p).Magnitude(), p.Magnitude(), 1e-4f) << "directions ignore scale";
    ExpectNear(t->InverseTransformDirection(t->TransformDirection(p)), p);
    ExpectNear(t->InverseTransformVector(t->TransformVector(p)), p);
    // A vector takes rotation and scale but no translation. Subtracting the transformed origin
    // from the transformed point cancels the translation, which leaves the same value.
    ExpectNear(t->TransformVector(Vector3::right), t->TransformPoint(Vector3::right) - t->TransformPoint(Vector3::zero));
}

TEST_F(TransformTest, LookAtRotateAndTranslate) {
    auto t = Make("T");
    t->SetPosition({0, 0, 0});
    t->LookAt(Vector3{5, 0, 0});
    ExpectNear(t->forward(), {1, 0, 0});
    t->Translate({0, 0, 2});
    ExpectNear(t->position(), {2, 0, 0});  // Self space moves along the forward axis
    t->Translate({0, 0, 2}, Space::World);
    ExpectNear(t->position(), {2, 0, 2});
    t->Rotate({0, -90, 0});
    ExpectNear(t->forward(), {0, 0, 1});
    // The object orbits the pivot: a quarter turn about up takes +z to +x and +x to -z, so (2, 0,
    // 2) lands on (2, 0, -2).
    t->RotateAround({0, 0, 0}, Vector3::up, 90);
    ExpectNear(t->position(), {2, 0, -2});
}

TEST_F(TransformTest, HierarchyOrderSiblingsAndPaths) {
    auto root = Make("Root");
    auto a = Make("A", root);
    auto b = Make("B", root);
    auto c = Make("C", root);
    auto deep = Make("Deep", b);
    EXPECT_EQ(root->childCount(), 3);
    EXPECT_EQ(b->GetSiblingIndex(), 1);
    // The order becomes C, A, B, which moves A to index 1. Sending A to the end then gives C, B,
    // A.
    c->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), c);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    a->SetAsLastSibling();
    EXPECT_EQ(root->GetChild(2), a);
    EXPECT_EQ(root->Find("B/Deep"), deep);
    EXPECT_FALSE(root->Find("B/Missing"));
    EXPECT_TRUE(deep->IsChildOf(root));
    EXPECT_FALSE(root->IsChildOf(deep));
    EXPECT_EQ(deep->root(), root);

    LogCapture capture;
    // Accepting this would close a loop in the tree. The refused call leaves root without a
    // parent, and the out-of-range child index below yields null.
    root->SetParent(deep);
    EXPECT_EQ(capture.Count(LogType::Error), 1u) << "a parent inside its own subtree is refused";
    EXPECT_FALSE(root->parent());
    EXPECT_FALSE(root->GetChild(7));

    EXPECT_EQ(SceneObject::Find("Deep"), deep->sceneObject());
    EXPECT_EQ(SceneObject::Find("/Root/B/Deep"), deep->sceneObject());
    // Only B is switched off, yet Deep disappears from Find because an object counts as active
    // only while its ancestors are too.
    b->sceneObject()->SetActive(false);
    EXPECT_FALSE(SceneObject::Find("Deep")) << "Find sees only objects active in the hierarchy";
}

struct Tag : Behaviour {};
struct Other : Behaviour {};

TEST_F(TransformTest, ComponentsInChildrenAreInHierarchyOrder) {
    auto root = SceneObject::Create("Root");
    auto a = SceneObject::Create("A", root->transform());
    auto a1 = SceneObject::Create("A1", a->transform());
    auto b = SceneObject::Create("B", root->transform());
    // The tags are added in the order Root, B, A1, A, so a result sorted by creation would differ
    // from the expected depth-first order.
    auto tRoot = root->AddComponent<Tag>();
    auto tB = b->AddComponent<Tag>();
    auto tA1 = a1->AddComponent<Tag>();
    auto tA = a->AddComponent<Tag>();
    b->AddComponent<Other>();

    EXPECT_EQ(root->GetComponentsInChildren<Tag>(), (std::vector<Ref<Tag>>{tRoot, tA, tA1, tB}));
    a->SetActive(false);
    EXPECT_EQ(root->GetComponentsInChildren<Tag>(), (std::vector<Ref<Tag>>{tRoot, tB}));
    EXPECT_EQ(root->GetComponentsInChildren<Tag>(true), (std::vector<Ref<Tag>>{tRoot, tA, tA1, tB}));
    // Switching A off also makes A1 inactive in the hierarchy, so the search upward passes both
    // and reaches Root. Passing true stops at A1 itself, since the search starts with the object
    // it is called on.
    EXPECT_EQ(a1->GetComponentInParent<Tag>(), tRoot) << "inactive objects are skipped";
    EXPECT_EQ(a1->GetComponentInParent<Tag>(true), tA1);
    EXPECT_EQ(b->GetComponentInChildren<Behaviour>(), tB);
    EXPECT_EQ(b->GetComponents<Behaviour>().size(), 2u);
    EXPECT_EQ(root->GetComponentInChildren<Other>()->sceneObject(), b);

    EXPECT_EQ(Object::FindObjectsOfType<Tag>(), (std::vector<Ref<Tag>>{tRoot, tB}));
    EXPECT_EQ(Object::FindObjectsOfType<Tag>(true).size(), 4u);
    EXPECT_EQ(Object::FindObjectOfType<Other>()->sceneObject(), b);
}

// Counts live instances, so the test can tell a real destruction from a handle that merely reads
// null.
struct Texture : Object {
    static inline int s_Live = 0;
    Texture() { ++s_Live; }
    ~Texture() override { --s_Live; }
};

TEST_F(TransformTest, RefsReadNullForAnyDestroyedObject) {
    Ref<Texture> texture = Object::New<Texture>();
    Ref<Object> asBase = texture;
    EXPECT_TRUE(texture);
    EXPECT_EQ(asBase.As<Texture>(), texture);
    EXPECT_EQ(Object::FindObjectOfType<Texture>(), texture);
    Object::DestroyImmediate(texture);
    EXPECT_FALSE(texture);
    EXPECT_FALSE(asBase);
    EXPECT_EQ(Texture::s_Live, 0);
    // If storage is reused, the new object may take the old place. The instance IDs must still
    // differ, or the stale handle would come back to life pointing at another object.
    Ref<Texture> kept = Object::New<Texture>();
    EXPECT_FALSE(texture) << "a reused slot does not revive an old handle";
    EXPECT_NE(kept.instanceID(), texture.instanceID());
}

struct WideTransform : Transform {};

TEST_F(TransformTest, AddingATransformSubclassReplacesTheTransform) {
    auto parent = Make("P");
    auto obj = SceneObject::Create("O", parent);
    auto child = Make("C", obj->transform());
    obj->transform()->SetLocalPosition({1, 2, 3});
    Ref<Transform> old = obj->transform();
    // An object has one transform, so adding a subclass swaps it. The links to parent and child,
    // the sibling place and the local pose must carry over, while handles to the old transform go
    // null.
    auto wide = obj->AddComponent<WideTransform>();
    ASSERT_TRUE(wide);
    EXPECT_FALSE(old);
    EXPECT_EQ(obj->transform(), wide);
    EXPECT_EQ(wide->parent(), parent);
    EXPECT_EQ(child->parent(), wide);
    EXPECT_EQ(parent->GetChild(0), wide);
    ExpectNear(wide->localPosition(), {1, 2, 3});
    EXPECT_EQ(obj->componentCount(), 1u);
}

TEST_F(TransformTest, LayersAreBounded) {
    auto obj = SceneObject::Create("O");
    LogCapture capture;
    // Layers run from 0 to 31. The two values just outside log one error each and leave the layer
    // at 31.
    obj->SetLayer(31);
    obj->SetLayer(32);
    obj->SetLayer(-1);
    EXPECT_EQ(obj->layer(), 31);
    EXPECT_EQ(capture.Count(LogType::Error), 2u);
    EXPECT_TRUE(obj->CompareTag("Untagged"));
}

}  // namespace
}  // namespace engine
