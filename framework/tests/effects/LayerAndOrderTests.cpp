/*
 * Checks two small components: MatchLayer, which gives a subtree one layer, and
 * ChangeSiblingIndex, which reverses the order of an object's children. Both act when their object
 * is enabled, so the tests often add them to an inactive object, set the fields and then activate
 * it. MatchLayer can also be run again by hand through SetLayer after a field has changed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "framework/effects/ChangeSiblingIndex.h"
#include "framework/effects/MatchLayer.h"

namespace {

using engine::Ref;
using engine::SceneObject;

class LayerAndOrder : public ::testing::Test {
protected:
    engine::Host m_Host;
};

// Lists the direct children in sibling order, without grandchildren.
std::vector<std::string> ChildNames(const Ref<SceneObject>& parent) {
    std::vector<std::string> names;
    for (engine::Transform* child : parent->transform()->children()) names.push_back(child->name());
    return names;
}

TEST_F(LayerAndOrder, ConstLayerIsTheIndexOfTheMaskBitForTheWholeSubtree) {
    Ref<SceneObject> root = SceneObject::Create("Root");
    Ref<SceneObject> child = SceneObject::Create("Child", root->transform());
    Ref<SceneObject> hidden = SceneObject::Create("Hidden", child->transform());
    // An inactive grandchild shows that the layer reaches the whole subtree and not only active
    // objects.
    hidden->SetActive(false);
    child->SetLayer(7);
    // Keeps the component from being enabled before its fields are set; activating the root below
    // then applies them.
    root->SetActive(false);
    Ref<dirudu::MatchLayer> match = root->AddComponent<dirudu::MatchLayer>();
    match->UseConstLayer = true;
    // The field is a mask: 1 << 5 is 32, and its only set bit has index 5, which becomes the
    // layer.
    match->ConstLayer = 1 << 5;
    root->SetActive(true);
    EXPECT_EQ(root->layer(), 5);
    EXPECT_EQ(child->layer(), 5);
    EXPECT_EQ(hidden->layer(), 5);

    // The default mask value 1 is layer 0, not layer 1.
    match->ConstLayer = 1;
    match->SetLayer();
    EXPECT_EQ(hidden->layer(), 0);
    // An empty mask changes nothing.
    match->ConstLayer = 0;
    match->SetLayer();
    // The root still has layer 0 from the step before.
    EXPECT_EQ(root->layer(), 0);
    // 1 << 31 is the sign bit of a 32-bit int, so the mask is negative and must still give index
    // 31.
    EXPECT_EQ(dirudu::MatchLayer::LayerOfMask(1 << 31), 31);
}

TEST_F(LayerAndOrder, ChildrenFollowTheParentLayerAlsoWhenAdded) {
    Ref<SceneObject> root = SceneObject::Create("Root");
    root->SetLayer(3);
    Ref<SceneObject> child = SceneObject::Create("Child", root->transform());
    Ref<dirudu::MatchLayer> match = root->AddComponent<dirudu::MatchLayer>();
    match->KeepChildrenWithParentLayer = true;
    // The root was already active when the component was added, before the switch was set, so the
    // layer is applied by hand.
    match->SetLayer();
    EXPECT_EQ(child->layer(), 3);
    Ref<SceneObject> late = SceneObject::Create("Late");
    // Parenting alone is enough: the new child takes layer 3 without another call to SetLayer.
    late->transform()->SetParent(root->transform());
    EXPECT_EQ(late->layer(), 3);
    EXPECT_EQ(root->layer(), 3);

    // Neither switch: nothing changes.
    Ref<SceneObject> other = SceneObject::Create("Other");
    Ref<SceneObject> otherChild = SceneObject::Create("OtherChild", other->transform());
    otherChild->SetLayer(9);
    // With both switches off, the child keeps layer 9 although its parent has a different one.
    other->AddComponent<dirudu::MatchLayer>();
    EXPECT_EQ(otherChild->layer(), 9);
}

TEST_F(LayerAndOrder, ChildrenAreReversedOnceWhenFirstEnabled) {
    Ref<SceneObject> root = SceneObject::Create("Root");
    for (const char* name : {"A", "B", "C", "D"}) SceneObject::Create(name, root->transform());
    root->SetActive(false);
    root->AddComponent<dirudu::ChangeSiblingIndex>();
    // Adding the component to an inactive object does not reorder anything yet.
    EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"A", "B", "C", "D"}));
    root->SetActive(true);
    EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"D", "C", "B", "A"}));
    root->SetActive(false);
    // Enabling a second time must not reverse again, or the order would be back to A, B, C, D.
    root->SetActive(true);
    EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"D", "C", "B", "A"}));

    Ref<SceneObject> single = SceneObject::Create("Single");
    SceneObject::Create("Only", single->transform());
    single->AddComponent<dirudu::ChangeSiblingIndex>();
    EXPECT_EQ(ChildNames(single), std::vector<std::string>{"Only"});
    // An object without children must get through the reversal too; there is no order to compare,
    // only that the call completes.
    SceneObject::Create("Empty")->AddComponent<dirudu::ChangeSiblingIndex>();
}

}  // namespace
