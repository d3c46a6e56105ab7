/*
 * Drives the launcher's head-following menu anchor and a hover tile frame by frame, and compares
 * counters, scales and positions with values worked out by hand. A bare camera transform stands
 * for the head, and a controller subclass lets the test decide when the trigger is released. A
 * test sets its input, steps the host and then reads the result. The frame count and the menu's
 * state carry over inside a test, so the order of its steps matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/resources/Resources.h"
#include "engine/ui/events/PointerEventData.h"
#include "framework/tests/settings/SettingsTestSupport.h"
#include "home/icons/launcher/HomeController.h"
#include "home/icons/launcher/Hovertemplate.h"
#include "home/icons/launcher/LauncherTemplates.h"

namespace dirudu {
namespace {

using engine::Quaternion;
using engine::Ref;
using engine::Vector3;

// A controller whose trigger release the test gives.
class TestHomeController : public HomeController {
public:
    bool released = false;

protected:
    bool TriggerReleased() const override { return released; }
};

class HeadMenuTest : public testing::SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        Start(false);
        Camera = engine::SceneObject::Create("Camera")->transform();
        Ref<engine::SceneObject> anchor = engine::SceneObject::Create("Anchor");
        // The anchor stays inactive while its components are added and filled in, so the
        // controller is not switched on before it has its camera, offsets, menu and sound.
        anchor->SetActive(false);
        Controller = anchor->AddComponent<TestHomeController>();
        Controller->ZVCamera = Camera;
        Controller->diffY = 0.5f;
        Controller->diffZ = 1.5f;
        Controller->menu = engine::SceneObject::Create("Menu");
        Sound = anchor->AddComponent<engine::AudioSource>();
        // The isPlaying checks take a playing source as proof that the menu came down, so it must
        // not start by itself when the anchor is activated.
        Sound->SetPlayOnAwake(false);
        Sound->SetClip(engine::Resources::Load<engine::AudioClip>(LauncherTemplates::MENU_SOUND));
        Controller->sound = Sound;
        anchor->SetActive(true);
        Frames(1);
    }
    void Look(float pitch, float yaw) { Camera->SetRotation(Quaternion::Euler(pitch, yaw, 0.0f)); }
    void Frames(int count) {
        // Each step is a sixtieth of a second, so Frames(90) gives a tween one and a half seconds
        // to finish.
        for (int i = 0; i < count; ++i) Host().Step(1.0f / 60.0f);
    }
    float AnchorYaw() const { return Controller->transform()->eulerAngles().y; }

    Ref<engine::Transform> Camera;
    Ref<TestHomeController> Controller;
    Ref<engine::AudioSource> Sound;
};

TEST_F(HeadMenuTest, TheMenuComesDownOnTheFiftyFirstFrameOfLookingUpCountedSinceTheLastTriggerRelease) {
    // A missing clip ends the test here instead of showing up later as a sound that does not play.
    ASSERT_TRUE(Sound->clip());
    Look(300.0f, 0.0f);
    // 30 frames up, 20 down and 20 up again leave the count at 50, one short of bringing the menu
    // down.
    Frames(30);
    Look(10.0f, 0.0f);  // looking down again keeps the count
    Frames(20);
    Look(300.0f, 0.0f);
    Frames(20);
    EXPECT_FALSE(Controller->menuDown);
    EXPECT_FALSE(Sound->isPlaying());
    Frames(1);
    EXPECT_TRUE(Controller->menuDown) << "the 51st frame";
    EXPECT_TRUE(Sound->isPlaying());
    Frames(60);
    const Ref<engine::Transform> menu = Controller->menu->transform();
    EXPECT_NEAR(menu->localScale().x, 1.0f, 1e-3f);
    // The menu hangs level with the heading, not along the raised gaze: the horizontal direction
    // is used although the camera is pitched to 300, and the drop is then taken off the camera's
    // height.
    const Vector3 ahead = Camera->position() + Controller->HorizontalDirection() * HomeController::MENU_DISTANCE +
                          Vector3(0.0f, -HomeController::MENU_DROP, 0.0f);
    EXPECT_LT(Vector3::Distance(menu->position(), ahead), 1e-3f);

    // One frame of release sends the menu up and zeroes the counter although the camera still
    // looks up. The flag must go back to false before the count can climb to 51 again.
    Controller->released = true;
    Frames(1);
    Controller->released = false;
    EXPECT_FALSE(Controller->menuDown);
    EXPECT_EQ(Controller->counter, 0);
    Frames(50);
    EXPECT_FALSE(Controller->menuDown) << "counted again from the release";
    Frames(1);
    EXPECT_TRUE(Controller->menuDown);
    Controller->released = true;
    Frames(30);
    EXPECT_NEAR(menu->localScale().x, HomeController::MENU_UP_SCALE, 1e-3f) << "up again, small on the anchor";
    EXPECT_LT(Vector3::Distance(menu->position(), Controller->transform()->position()), 1e-3f);
}

TEST_F(HeadMenuTest, OnlyAPitchStrictlyBetweenLookingUpByTwentyFiveAndNinetyDegreesCounts) {
    // Pitch reads back in [0, 90] looking down and in [270, 360) looking up.
    const std::pair<float, bool> cases[] = {{271.0f, true},  {300.0f, true}, {334.0f, true}, {336.0f, false},
                                            {359.0f, false}, {0.0f, false},  {10.0f, false}, {89.0f, false}};
    // 334 is 26 degrees up and counts, 336 is 24 degrees up and does not; 271, at 89 degrees up,
    // still counts.
    for (const auto& [pitch, counts] : cases) {
        // Counted frames add up, so without this reset the second case would read 2 instead of 1.
        Controller->counter = 0;
        Look(pitch, 0.0f);
        Frames(1);
        EXPECT_EQ(Controller->counter, counts ? 1 : 0) << "pitch " << pitch;
    }
}

TEST_F(HeadMenuTest, TheAnchorTrailsTheHeadsYawByAtMostSixteenDegreesTheShortWayRound) {
    struct Case {
        float anchorYaw, cameraYaw, expectedYaw;
    };
    // Up to 16 degrees apart the anchor stays put; beyond that it is pulled to 16 degrees behind
    // the head: 30 - 16 = 14, and -30 + 16 = -14, which reads back as 346. From 359 to 1 is only 2
    // degrees across zero, so 359 stays.
    const Case cases[] = {{0, 10, 0}, {0, 30, 14}, {0, -30, 346}, {359, 1, 359}, {350, 30, 14}, {20, 200, 184}};
    for (const Case& c : cases) {
        Controller->transform()->SetRotation(Quaternion::Euler(0.0f, c.anchorYaw, 0.0f));
        Look(0.0f, c.cameraYaw);
        Frames(1);
        // The remainder lies within -180 to 180, so a yaw of 359.995 against an expected 0 differs
        // by 0.005, not by almost a full turn.
        const float difference = std::fabs(std::remainder(AnchorYaw() - c.expectedYaw, 360.0f));
        EXPECT_LT(difference, 0.01f) << c.anchorYaw << " against " << c.cameraYaw << ": " << AnchorYaw();
    }
}

TEST_F(HeadMenuTest, TheAnchorStaysAheadOfTheHeadAndKeepsItsDirectionWhenFacingStraightDown) {
    Camera->SetPosition(Vector3(1.0f, 1.6f, -2.0f));
    Look(0.0f, 0.0f);
    Frames(60);
    // The camera's position plus diffY and diffZ: 1.6 + 0.5 = 2.1 and -2.0 + 1.5 = -0.5.
    const Vector3 expected = Vector3(1.0f, 2.1f, -0.5f);
    EXPECT_LT(Vector3::Distance(Controller->transform()->position(), expected), 1e-3f);
    // Pitched straight down, the anchor's forward vector has no horizontal part to take a heading
    // from, so the z of 1 expected below must come from the heading it had before.
    Controller->transform()->SetRotation(Quaternion::Euler(90.0f, 0.0f, 0.0f));
    Frames(5);
    const Vector3 direction = Controller->HorizontalDirection();
    EXPECT_NEAR(direction.z, 1.0f, 1e-5f);
    EXPECT_LT(Vector3::Distance(Controller->transform()->position(), expected), 1e-3f);
}

TEST_F(HeadMenuTest, AHoverTemplatePressedAndLeftWithoutAClickStaysPressedUntilTheNextClick) {
    Ref<engine::SceneObject> object = engine::SceneObject::Create("Sample");
    Ref<engine::SceneObject> mask = engine::SceneObject::Create("Mask");
    object->SetActive(false);
    Ref<Hovertemplate> hover = object->AddComponent<Hovertemplate>();
    hover->Second_move = mask;
    hover->reticle_trans = engine::SceneObject::Create("Reticle")->transform();
    object->SetActive(true);
    Frames(1);
    engine::PointerEventData pointer{Ref<engine::EventSystem>()};
    const float lifted = 1.3f;
    // Pressing shrinks the lifted size by five percent, 1.3 * 0.95 = 1.235, far enough from 1.3
    // for the 0.001 tolerance to tell them apart.
    const float pressed = 1.3f * 0.95f;

    hover->OnPointerEnter(pointer);
    Frames(90);
    EXPECT_NEAR(object->transform()->localScale().x, lifted, 1e-3f);
    hover->OnPointerDown(pointer);
    Frames(40);
    EXPECT_NEAR(object->transform()->localScale().x, pressed, 1e-3f);
    hover->OnPointerExit(pointer);
    Frames(90);
    EXPECT_NEAR(object->transform()->localScale().x, 1.0f, 1e-3f) << "left: back to its start";
    EXPECT_TRUE(hover->Clickdown);
    // Leaving restored the scale but not the pressed flag, so entering again goes to 1.235 instead
    // of 1.3.
    hover->OnPointerEnter(pointer);
    Frames(40);
    EXPECT_NEAR(object->transform()->localScale().x, pressed, 1e-3f) << "still pressed";
    EXPECT_NEAR(mask->transform()->localScale().x, 1.4f * 0.95f, 1e-3f);
    // The click clears the flag while the pointer is still over the tile, so it grows back to the
    // lifted size, not to 1.
    hover->OnPointerClick(pointer);
    Frames(90);
    EXPECT_FALSE(hover->Clickdown);
    EXPECT_NEAR(object->transform()->localScale().x, lifted, 1e-3f);
}

}  // namespace
}  // namespace dirudu
