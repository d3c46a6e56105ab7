/*
 * Checks where a pointer's ray starts and ends and what it hits, by placing boxes and world-space
 * canvases in front of the fixture's right-hand raycaster and casting on demand. Raycast does the
 * work, and the break points and results then describe that cast, so a change to the scene or a
 * setting shows up after another Raycast. Colliders can be hit at once, while canvas graphics need
 * a frame to pass first. The phone pointer takes its screen point from the touch state shared
 * through ZVVirtualDisplayer.
 */
#include "sdk/input/pointer/ZVPointerRaycaster.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tests/ui/UITestSupport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "sdk/core/ZVVirtualDisplayer.h"
#include "sdk/input/pointer/CanvasRaycastTarget.h"
#include "sdk/input/pointer/ZVMultScrPointerRaycaster.h"
#include "sdk/input/tests/pointer/PointerFixture.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class ZVPointerRaycasterTest : public testing::PointerFixture {
protected:
    // A 1 m square world-space canvas at a position, facing +z (away from a laser at the origin),
    // with one image over all of it.
    Ref<engine::Image> Panel(const char* name, const Vector3& position) {
        Ref<engine::RectTransform> root = engine::uitest::MakeRect(name);
        root->sceneObject()->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
        root->SetSizeDelta({100, 100});
        root->SetLocalScale(Vector3::one * 0.01f);
        root->SetPosition(position);
        root->sceneObject()->AddComponent<CanvasRaycastTarget>();
        Ref<engine::RectTransform> image = engine::uitest::MakeRect(std::string(name) + "Image", root);
        image->SetAnchorMin({0, 0});
        image->SetAnchorMax({1, 1});
        image->SetSizeDelta({0, 0});
        return image->sceneObject()->AddComponent<engine::Image>();
    }
    // Casts first and then lists the hit names in the raycaster's sorted order, so the expected
    // lists check the order of the hits as well.
    std::vector<std::string> Hits(const Ref<ZVPointerRaycaster>& raycaster) {
        raycaster->Raycast();
        std::vector<std::string> names;
        for (const engine::RaycastResult& r : raycaster->SortedRaycastResults()) names.push_back(r.gameObject->name());
        return names;
    }
};

TEST_F(ZVPointerRaycasterTest, TheRayRunsFromTheNearDistanceForScaleTimesItsLengthWithTwoBreakPoints) {
    Ref<ZVPointerRaycaster> laser = Rig.right;
    // The z scale of 2 stretches both distances: the start is 0.5 * 2 = 1 and the end 10 * 2 = 20.
    laser->transform()->SetLocalScale({1, 1, 2});
    laser->SetNearDistance(0.5f);
    laser->SetFarDistance(10.0f);
    laser->Raycast();
    ASSERT_EQ(laser->BreakPoints().size(), 2u);
    ExpectNear(laser->BreakPoints()[0], {0, 0, 1});
    ExpectNear(laser->BreakPoints()[1], {0, 0, 20});  // 19 m from its start
    EXPECT_FALSE(laser->FirstRaycastResult().isValid());

    // The box reaches 0.5 m either side of its centre, so its front is at z = 3.5 and the last
    // break point moves back to it.
    Box("Box", {0, 0, 4});
    laser->Raycast();
    ASSERT_EQ(laser->BreakPoints().size(), 2u);
    ExpectNear(laser->BreakPoints()[1], {0, 0, 3.5f});
    EXPECT_EQ(laser->FirstRaycastResult().gameObject->name(), "Box");

    laser->SetFarDistance(0.2f);
    EXPECT_FLOAT_EQ(laser->FarDistance(), 0.5f) << "never below the near distance";
    laser->SetNearDistance(-1.0f);
    EXPECT_FLOAT_EQ(laser->NearDistance(), 0.0f);
}

TEST_F(ZVPointerRaycasterTest, TheMaskTypeDecidesWhichLayersAreHit) {
    Box("Box", {0, 0, 2}, 5);
    struct Case {
        MaskTypeEnum type;
        int mask;
        bool hit;
    };
    // An inclusive mask names the layers to hit, an exclusive one the layers to skip. The box is
    // on layer 5, so an empty mask misses it when inclusive and hits it when exclusive, and
    // setting bit 5 turns both results round.
    for (const Case& c : std::vector<Case>{{MaskTypeEnum::Inclusive, 0, false},
                                           {MaskTypeEnum::Exclusive, 0, true},
                                           {MaskTypeEnum::Inclusive, 1 << 5, true},
                                           {MaskTypeEnum::Exclusive, 1 << 5, false}}) {
        Rig.right->m_MaskType = c.type;
        Rig.right->m_Mask = c.mask;
        Rig.right->Raycast();
        EXPECT_EQ(Rig.right->FirstRaycastResult().isValid(), c.hit) << static_cast<int>(c.type) << " " << c.mask;
    }
}

TEST_F(ZVPointerRaycasterTest, TriggerCollidersLetTheRayThroughToWhatLiesInside) {
    // An open window: its body is a trigger box around the application's screen.
    Ref<SceneObject> window = Box("Window", {0, 0, 2});
    window->GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    Ref<SceneObject> screen = Box("Screen", {0, 0, 2});
    // Flattened to 0.01 m deep, the screen has its front at z = 1.995, behind the window's front
    // at 1.5, so the ray must pass the window to reach it.
    screen->transform()->SetLocalScale({0.5f, 0.5f, 0.01f});
    // The trigger is passed over whatever the global physics setting says.
    for (bool globalHitsTriggers : {true, false}) {
        engine::Physics::SetQueriesHitTriggers(globalHitsTriggers);
        EXPECT_EQ(Hits(Rig.right), std::vector<std::string>{"Screen"}) << globalHitsTriggers;
    }
    engine::Physics::SetQueriesHitTriggers(true);
    window->GetComponent<engine::BoxCollider>()->SetIsTrigger(false);  // a held window is solid
    EXPECT_EQ(Hits(Rig.right), (std::vector<std::string>{"Window", "Screen"}));
}

TEST_F(ZVPointerRaycasterTest, CanvasGraphicsAreHitFromTheFrontOnceDrawn) {
    Ref<engine::Image> image = Panel("Front", {0, 0, 2});
    EXPECT_TRUE(Hits(Rig.right).empty()) << "not drawn yet: depth -1";
    // A frame gives the image its depth; until then the raycast passes it over.
    Frames(1);
    ASSERT_EQ(Hits(Rig.right), (std::vector<std::string>{"FrontImage"}));
    const engine::RaycastResult hit = Rig.right->FirstRaycastResult();
    EXPECT_NEAR(hit.distance, 2.0f, 1e-4f);
    ExpectNear(hit.worldPosition, {0, 0, 2});
    ExpectNear(hit.worldNormal, {0, 0, -1});
    EXPECT_EQ(hit.depth, image->depth());

    // Turned round, the graphic faces the laser's back.
    image->transform()->parent()->SetRotation(engine::Quaternion::Euler(0, 180, 0));
    EXPECT_TRUE(Hits(Rig.right).empty());
    // The target on the canvas root decides whether back faces count, so it is reached through the
    // image's parent.
    image->transform()->parent()->GetComponent<CanvasRaycastTarget>()->SetIgnoreReversedGraphics(false);
    EXPECT_EQ(Hits(Rig.right), (std::vector<std::string>{"FrontImage"}));

    // Beyond the far distance nothing is hit.
    Rig.right->SetFarDistance(1.5f);
    EXPECT_TRUE(Hits(Rig.right).empty());
}

TEST_F(ZVPointerRaycasterTest, CanvasesRegisteredLaterAreRaycastFirstForEqualKeys) {
    Panel("A", {0, 0, 2});
    Panel("B", {0, 0, 2});
    Frames(1);
    EXPECT_EQ(Hits(Rig.right), (std::vector<std::string>{"BImage", "AImage"}));
}

TEST_F(ZVPointerRaycasterTest, ThePhonePointerKeepsTheLastTouchOneFrameThenPointsFarAway) {
    Ref<SceneObject> phone = SceneObject::Create("PhonePointer");
    phone->SetActive(false);
    phone->AddComponent<engine::Camera>()->SetOrthographic(true);
    Ref<ZVMultScrPointerRaycaster> pointer = phone->AddComponent<ZVMultScrPointerRaycaster>();
    phone->SetActive(true);
    pointer->SetEnabled(false);  // raycast here only
    pointer->UpdateScreenSize(1080, 2400);
    {
        // The inner block ends the handle on the shared state before Raycast needs that state.
        auto state = ZVVirtualDisplayer::SystemButtonState();
        state->pressing = true;
        // A touch at the origin maps to the middle of the screen: 1080 / 2 = 540 and 2400 / 2 =
        // 1200.
        state->originTouch = {0, 0};
    }
    pointer->Raycast();
    ExpectNear(pointer->LastRayScreenPoint(), {540, 1200, 0});
    ZVVirtualDisplayer::SystemButtonState()->pressing = false;
    // The first raycast after the release repeats the last touch point; the one after it moves to
    // m_FarAwayPos.
    pointer->Raycast();
    ExpectNear(pointer->LastRayScreenPoint(), {540, 1200, 0});
    pointer->Raycast();
    ExpectNear(pointer->LastRayScreenPoint(), ZVMultScrPointerRaycaster::m_FarAwayPos);
    EXPECT_EQ(pointer->BreakPoints().size(), 2u);

    // Under the virtual displayer it follows the phone display's size.
    engine::Ref<ZVVirtualDisplayer> displayer = SceneObject::Create("VirtualDisplayer")->AddComponent<ZVVirtualDisplayer>();
    phone->transform()->SetParent(displayer->transform(), false);
    // The displayer passes its new size to the pointer parented under it, replacing the 1080 x
    // 2400 set by hand.
    displayer->UpdateResolution(2400, 1080);
    EXPECT_EQ(pointer->ScreenSize(), engine::Vector2(2400, 1080));
}

}  // namespace
}  // namespace dirudu
