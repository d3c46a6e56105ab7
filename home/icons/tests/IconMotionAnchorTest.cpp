/*
 * Drives one icon and its motion anchor frame by frame and checks where the anchor ends up. The
 * fixture initialises an icon, asks it for its anchor and makes a cell that stays unconnected
 * until a test passes it to SetTargetGrid. From then on the anchor's place depends on the target
 * cell, on edit mode and on whether the icon is being carried. SetTargetGrid only changes the
 * parent, so a test has to step a frame or call MoveImmediately before it looks for the new
 * position.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "framework/applist/AppInfo.h"
#include "framework/tests/settings/SettingsTestSupport.h"
#include "home/icons/AppIcon.h"
#include "home/icons/AppIconFactory.h"
#include "home/icons/IconGroupMediator.h"
#include "home/icons/IconMotionAnchor.h"
#include "home/icons/groups/IconGrid.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::Vector3;

// An initialised icon hung under its motion anchor and a grid cell of its own.
class IconMotionAnchorTest : public testing::SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        Start(false);
        AppIconFactory::RegisterTemplates();
        auto entry = std::make_shared<AppInfo>("Chess", "com.example.chess");
        entry->SetAppType(APPType::Native);
        Icon = AppIconFactory::CreateAppIcon(*entry);
        ASSERT_TRUE(Icon);
        Icon->Init(entry);
        // The position has to be set before the anchor is asked for, because the anchor takes over
        // the icon's place when it is made: the first test reads (1, 2, 3) from the anchor and
        // zero from the icon's local position.
        Icon->transform()->SetPosition(Vector3(1.0f, 2.0f, 3.0f));
        Anchor = Icon->GetOrCreateMotionAnchor();
        ASSERT_TRUE(Anchor);
        Grid = engine::SceneObject::Create("Cell")->AddComponent<IconGrid>();
    }
    // Edit mode is switched through a static call and does not belong to the fixture, so a test
    // that stops early with it on would pass it to the next one.
    void TearDown() override {
        IconGroupMediator::SetIconEditorMode(false);
        SettingsFixture::TearDown();
    }
    void Frames(int count, float seconds) {
        for (int i = 0; i < count; ++i) Host().Step(seconds);
    }

    Ref<AppIcon> Icon;
    Ref<IconMotionAnchor> Anchor;
    Ref<IconGrid> Grid;
};

TEST_F(IconMotionAnchorTest, TheIconHangsUnderItsOneAnchorWhichGoesWithIt) {
    EXPECT_EQ(Anchor->sceneObject()->name(), "motionAnchor");
    EXPECT_EQ(Icon->GetOrCreateMotionAnchor(), Anchor) << "made once";
    EXPECT_EQ(Icon->motionAnchor, Anchor);
    EXPECT_EQ(Anchor->relatedAppIcon, Icon);
    EXPECT_EQ(Icon->transform()->parent(), Anchor->transform());
    EXPECT_EQ(Anchor->transform()->position(), Vector3(1.0f, 2.0f, 3.0f)) << "the anchor takes the icon's place";
    EXPECT_EQ(Icon->transform()->localPosition(), Vector3::zero);

    // A missing icon changes nothing.
    Ref<IconMotionAnchor> spare = engine::SceneObject::Create("spare")->AddComponent<IconMotionAnchor>();
    spare->SetRelatedAppIcon(nullptr);
    EXPECT_FALSE(spare->relatedAppIcon);

    engine::Object::Destroy(Icon->sceneObject());
    // The frame is stepped first, so the check does not demand that the anchor disappears within
    // the Destroy call itself.
    Frames(1, 0.01f);
    EXPECT_FALSE(Anchor) << "the icon destroys its anchor";
}

TEST_F(IconMotionAnchorTest, InEditModeTheAnchorGlidesToANewCellAndOtherwiseTakesItAtOnce) {
    Anchor->SetTargetGrid(Grid);
    EXPECT_EQ(Anchor->transform()->parent(), Grid->transform());
    EXPECT_EQ(Anchor->transform()->position(), Vector3(1.0f, 2.0f, 3.0f)) << "parented keeping its place";
    Frames(1, 0.01f);
    EXPECT_EQ(Anchor->transform()->position(), Grid->transform()->position()) << "locked outside edit mode";

    // Handed to a cell 1 m away while edit mode is on: each frame of 0.01 s closes 15 % of the gap.
    IconGroupMediator::SetIconEditorMode(true);
    const engine::Quaternion turned = engine::Quaternion::Euler(0.0f, 30.0f, 0.0f);
    Ref<IconGrid> next = engine::SceneObject::Create("NextCell")->AddComponent<IconGrid>();
    next->transform()->SetPositionAndRotation(Grid->transform()->position() + Vector3(1.0f, 0.0f, 0.0f), turned);
    Anchor->SetTargetGrid(next);
    // The measured gap runs 1, 0.85, 0.7225, 0.614, 0.522, 0.444 over the five frames. Each
    // expectation starts from the last measured gap and not from a power of 0.85, so small
    // rounding errors do not add up.
    float gap = 1.0f;
    for (int frame = 0; frame < 5; ++frame) {
        Frames(1, 0.01f);
        const float now = Vector3::Distance(Anchor->transform()->position(), next->transform()->position());
        EXPECT_NEAR(now, gap * 0.85f, 1e-4f) << "frame " << frame;
        gap = now;
        EXPECT_EQ(Anchor->transform()->rotation(), turned) << "the turn is taken at once";
    }

    // Outside edit mode a new cell is taken in the next frame.
    IconGroupMediator::SetIconEditorMode(false);
    Grid->transform()->SetPosition(Vector3(-2.0f, 0.0f, 0.0f));
    Anchor->SetTargetGrid(Grid);
    Frames(1, 0.01f);
    EXPECT_EQ(Anchor->transform()->position(), Vector3(-2.0f, 0.0f, 0.0f));
    EXPECT_EQ(Anchor->transform()->rotation(), engine::Quaternion::identity);
}

TEST_F(IconMotionAnchorTest, APickedUpAnchorIsLeftToTheCarrierAndADropWithoutCellLeavesItWhereItIs) {
    Anchor->SetTargetGrid(Grid);
    Icon->OnPickedUp();
    EXPECT_TRUE(Anchor->isPickedUp);
    EXPECT_EQ(Anchor->transform()->localScale(), Vector3::one * 1000.0f) << "under a parent it takes the canvas scale";
    Anchor->transform()->SetPosition(Vector3(0.0f, 5.0f, 0.0f));
    Frames(2, 0.01f);
    EXPECT_EQ(Anchor->transform()->position(), Vector3(0.0f, 5.0f, 0.0f)) << "not drawn back while carried";
    // MoveImmediately respects the carried state as well: the same call after the drop below does
    // bring the anchor to its cell.
    Anchor->MoveImmediately();
    EXPECT_EQ(Anchor->transform()->position(), Vector3(0.0f, 5.0f, 0.0f));

    Icon->OnDrop();
    EXPECT_FALSE(Anchor->isPickedUp);
    EXPECT_EQ(Anchor->transform()->parent(), Grid->transform());
    Anchor->MoveImmediately();
    EXPECT_EQ(Anchor->transform()->position(), Grid->transform()->position());

    // Without a cell: unparented, no scale change, and the drop leaves it in place.
    Anchor->SetTargetGrid(nullptr);
    EXPECT_FALSE(Anchor->transform()->parent());
    // The scale is set to one by hand, so that the check after the pick-up recognises an untouched
    // scale whatever the earlier carry left behind.
    Anchor->transform()->SetLocalScale(Vector3::one);
    Icon->OnPickedUp();
    EXPECT_EQ(Anchor->transform()->localScale(), Vector3::one);
    Anchor->transform()->SetPosition(Vector3(4.0f, 4.0f, 4.0f));
    Icon->OnDrop();
    Frames(2, 0.01f);
    EXPECT_EQ(Anchor->transform()->position(), Vector3(4.0f, 4.0f, 4.0f));
    EXPECT_FALSE(Anchor->transform()->parent());
}

}  // namespace
}  // namespace dirudu
