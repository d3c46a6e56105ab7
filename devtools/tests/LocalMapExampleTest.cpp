/*
 * Checks the local map sample against the simulated native layer of the anchors fixture. One test
 * presses the buttons before and after Load and compares the sample's running log with the native
 * calls and the table file. The other hands the sample an anchor directly and inspects the cube it
 * hangs on it. Load completes over later frames, so the store has to be awaited before the buttons
 * are used again.
 */
#include <gtest/gtest.h>

#include <string>

#include "devtools/sdk_samples/LocalMapExample.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "sdk/extensions/tests/support/AnchorsFixture.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::SceneObject;

class LocalMapExampleTest : public testing::AnchorsFixture {
protected:
    // Runs one frame after adding the component, so the sample has started before a test calls its
    // methods.
    Ref<LocalMapExample> MakeExample() {
        Ref<LocalMapExample> example = SceneObject::Create("LocalMapExample")->AddComponent<LocalMapExample>();
        Host.RunFrames(1);
        return example;
    }
};

// Before Load only Reset speaks, and it leaves the native map alone; after it every button
// reaches the store.
TEST_F(LocalMapExampleTest, TheButtonsWorkOnTheMapOnlyAfterLoad) {
    Ref<LocalMapExample> example = MakeExample();
    example->Save();
    example->Clear();
    example->AddAnchor();
    EXPECT_EQ(example->log(), "");
    // Drops the calls recorded so far, so the counts below begin at this point.
    Sim().ClearCalls();
    example->Reset();
    EXPECT_EQ(example->log(), "Reset map\n");
    EXPECT_EQ(Sim().CountCalls("ZVMappingReset"), 0u);
    EXPECT_FALSE(ZVWorldAnchorStore::Shared()) << "the store is not asked before Load";

    example->Load();
    ASSERT_TRUE(RunUntil([&] { return example->store() != nullptr; }));
    example->Save();
    example->Clear();
    example->Reset();
    // The log accumulates: its first line is still the Reset from before Load, and the last one
    // comes from the Reset after it.
    EXPECT_EQ(example->log(),
              "Reset map\nLoad map result: true\nGet a anchor from ZVWorldAnchorStore  key: root\n"
              "Save map result:True\nClear map anchor\nReset map\n");
    // The count runs on from ClearCalls and was zero after the first Reset, so this one call
    // belongs to the second.
    EXPECT_EQ(Sim().CountCalls("ZVMappingReset"), 1u);
    EXPECT_FALSE(std::filesystem::exists(TableFile())) << "Clear removed the table";
}

// Each image-aligned anchor gets one cube of 0.3 without collider, named after its key, on it.
TEST_F(LocalMapExampleTest, AnImageAnchorGetsOneCubeNamedAfterItsKey) {
    Ref<LocalMapExample> example = MakeExample();
    std::shared_ptr<ZVWorldAnchorStore> store = GetStore();
    ASSERT_TRUE(store);
    const engine::Pose pose({0.3f, 1.0f, 1.2f}, engine::Quaternion::Euler(0, 20, 0));
    Ref<ZVWorldAnchor> anchor = store->AddAnchor("ImageAnchor0", pose);
    ASSERT_TRUE(anchor);
    example->OnImageTrackingAnchorLoaded("ImageAnchor0", anchor);
    ASSERT_EQ(anchor->transform()->childCount(), 1);
    Ref<engine::Transform> cube = anchor->transform()->GetChild(0);
    EXPECT_EQ(cube->sceneObject()->name(), "ImageAnchor0");
    EXPECT_EQ(cube->localScale(), engine::Vector3::one * 0.3f);
    EXPECT_EQ(cube->localPosition(), engine::Vector3::zero);
    EXPECT_FALSE(cube->sceneObject()->GetComponent<engine::BoxCollider>());
    // Lets the store refresh the anchor's pose once, then checks that the cube still sits where
    // the anchor was placed.
    RunSeconds(ZVWorldAnchorStore::Update_Interval);
    ExpectNear(cube->position(), pose.position);
}

}  // namespace
}  // namespace dirudu
