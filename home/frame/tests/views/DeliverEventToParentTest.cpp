/*
 * Checks how presses and releases travel up the object tree from a DeliverEventToParent component.
 * Items that count their calls stand on the component's own object and on an ancestor, so the
 * counts show which one was reached. The handlers' return values tell whether an item took the
 * event.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/tests/settings/SettingsTestSupport.h"
#include "home/frame/views/DeliverEventToParent.h"
#include "sdk/input/ARInteractiveItem.h"

namespace dirudu {
namespace {

// Counts the presses and releases it is handed.
class CountingItem : public ARInteractiveItem {
public:
    // Returning true lets the test tell a delivered press from one that found no item.
    bool Down() override {
        ++downs;
        return true;
    }
    bool Up() override {
        ++ups;
        return true;
    }
    int downs = 0;
    int ups = 0;
};

class DeliverEventToParentTest : public testing::SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        Start(false);
    }
};

// The chain is Frame (item), Plain (nothing), Part (own item and the deliverer), so a delivery has
// to pass over Plain and leave Part's own item alone.
TEST_F(DeliverEventToParentTest, PressesGoToTheNearestPointableItemAboveUnlessThatDeliveryIsOff) {
    engine::Ref<engine::SceneObject> frame = engine::SceneObject::Create("Frame");
    engine::Ref<CountingItem> item = frame->AddComponent<CountingItem>();
    engine::Ref<engine::SceneObject> plain = engine::SceneObject::Create("Plain", frame->transform());
    engine::Ref<engine::SceneObject> part = engine::SceneObject::Create("Part", plain->transform());
    engine::Ref<CountingItem> own = part->AddComponent<CountingItem>();
    engine::Ref<DeliverEventToParent> deliver = part->AddComponent<DeliverEventToParent>();

    EXPECT_TRUE(deliver->PointerDownHandler()) << "past an object without one";
    EXPECT_TRUE(deliver->PointerUpHandler());
    EXPECT_EQ(item->downs, 1);
    EXPECT_EQ(item->ups, 1);
    EXPECT_EQ(own->downs, 0) << "the search starts at the parent";

    // The switch affects presses only: downs stays at 1 while the next release brings ups to 2.
    deliver->DeliverDownEvent = false;
    EXPECT_FALSE(deliver->PointerDownHandler());
    EXPECT_TRUE(deliver->PointerUpHandler());
    EXPECT_EQ(item->downs, 1);
    EXPECT_EQ(item->ups, 2);

    // Its parent, Root, carries no item, so the search runs out and both handlers return false.
    engine::Ref<DeliverEventToParent> orphan =
        engine::SceneObject::Create("Orphan", engine::SceneObject::Create("Root")->transform())
            ->AddComponent<DeliverEventToParent>();
    EXPECT_FALSE(orphan->PointerDownHandler()) << "no pointable object above";
    EXPECT_FALSE(orphan->PointerUpHandler());
}

}  // namespace
}  // namespace dirudu
