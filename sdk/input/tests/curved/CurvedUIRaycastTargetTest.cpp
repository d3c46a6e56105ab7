/*
 * Builds a world-space canvas in front of a laser, bends it by an angle and checks which raycast
 * results come back and where their points lie. Panel makes the canvas and runs a frame, then Aim
 * turns the right laser, raycasts at once and returns the sorted results. The tests rely on one
 * mapped event record staying inside the target between raycasts. The last test needs no laser and
 * calls the static helpers directly.
 */
#include "sdk/input/curved/CurvedUIRaycastTarget.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/tests/ui/UITestSupport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/curved/CurvedUISettings.h"
#include "sdk/input/tests/pointer/PointerFixture.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::Vector3;

// A 2 m × 1 m canvas 2 m ahead of the right laser with one image over all of it; bent into a
// half-cylinder when the test gives it curve settings.
class CurvedUIRaycastTargetTest : public testing::PointerFixture {
protected:
    void SetUp() override {
        PointerFixture::SetUp();
        // With the gaze and left casters off, the right laser is the one of the three left to put
        // events on the canvas.
        Rig.gaze->SetEnabled(false);
        Rig.left->SetEnabled(false);
    }

    // Each call adds another canvas and leaves earlier ones in the scene. Target then refers to
    // the newest canvas, while Settings changes only for a curved one.
    void Panel(bool curved, int angle = 180) {
        Ref<engine::RectTransform> root = engine::uitest::MakeRect("Canvas", nullptr, {200, 100});
        // Inactive until the components and the image are in place, so activation finds a complete
        // canvas.
        root->sceneObject()->SetActive(false);
        root->sceneObject()->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
        // 200 × 100 units at a scale of 0.01 give the 2 m × 1 m panel.
        root->SetLocalScale(Vector3::one * 0.01f);
        root->SetPosition({0, 0, 2});
        if (curved) {
            Settings = root->sceneObject()->AddComponent<engine::CurvedUISettings>();
            Settings->SetAngle(angle);
            root->sceneObject()->AddComponent<engine::CurvedUIRaycaster>();
        }
        Target = root->sceneObject()->AddComponent<CurvedUIRaycastTarget>();
        Ref<engine::RectTransform> image = engine::uitest::MakeRect("Image", root);
        // Anchors at opposite corners with no extra size stretch the image over the whole canvas.
        image->SetAnchorMin({0, 0});
        image->SetAnchorMax({1, 1});
        image->SetSizeDelta({0, 0});
        image->sceneObject()->AddComponent<engine::Image>();
        root->sceneObject()->SetActive(true);
        Frames(1);
    }
    // The laser turned to look at a point.
    std::vector<engine::RaycastResult> Aim(const Vector3& at) {
        // The point is used as a direction, which is the same thing only because the laser sits at
        // the origin.
        Rig.right->transform()->SetRotation(engine::Quaternion::LookRotation(at));
        Rig.right->Raycast();
        return Rig.right->SortedRaycastResults();
    }

    Ref<engine::CurvedUISettings> Settings;
    Ref<CurvedUIRaycastTarget> Target;
};

// The aim meets the bent surface at about z = 1.97, in front of the flat plane at z = 2.
TEST_F(CurvedUIRaycastTargetTest, ACurvedHitCarriesThePointOnTheBentSurface) {
    Panel(true);
    EXPECT_FALSE(Target->ignoreReversedGraphics());
    const std::vector<engine::RaycastResult> hits = Aim({0.2f, 0.1f, 2});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject->name(), "Image");
    // A 180 degree bend keeps the 2 m width as arc length, so pi times the radius is 2 and the
    // radius is about 0.637 m.
    const float radius = 2.0f / 3.14159265f;
    // The cylinder's axis is vertical and lies one radius before the canvas, at z of about 1.363.
    // Dropping y leaves the distance from that axis.
    const Vector3 onAxis(hits[0].worldPosition.x, 0, hits[0].worldPosition.z - (2 - radius));
    EXPECT_NEAR(onAxis.Magnitude(), radius, 1e-3f) << "on the cylinder, not the flat plane";
    EXPECT_LT(hits[0].worldPosition.z, 1.99f);
    EXPECT_LT(hits[0].worldNormal.z, 0.0f);
    // The mapped point is kept for the next raycasts.
    ASSERT_NE(Target->CurrentEventData(), nullptr);
    EXPECT_EQ(Target->CurrentEventData()->position, hits[0].screenPosition);
}

// At the depth of the cylinder's edges, z = 1.363, this ray is already at x = 0.648, just outside
// the edge at 0.637. The flat canvas reaches x = 1, so there the same ray hits.
TEST_F(CurvedUIRaycastTargetTest, ARayThatMissesTheCylinderHitsNothingThoughItMeetsTheFlatRectangle) {
    Panel(true);
    EXPECT_TRUE(Aim({0.95f, 0, 2}).empty());
    Panel(false);
    // Only the flat canvas answers now, where the ray meets its plane.
    const std::vector<engine::RaycastResult> flat = Aim({0.95f, 0, 2});
    ASSERT_EQ(flat.size(), 1u);
    EXPECT_NEAR(flat[0].worldPosition.z, 2.0f, 1e-4f);
    EXPECT_NEAR(flat[0].worldPosition.x, 0.95f, 1e-4f);
}

TEST_F(CurvedUIRaycastTargetTest, ABendOfZeroTestsTheLastPositionWithAnEmptyHit) {
    Panel(true, 0);
    // The record still lies at the screen's origin, off the canvas.
    EXPECT_TRUE(Aim({0, 0, 2}).empty());
    EXPECT_FALSE(Target->ignoreReversedGraphics());
    // Bent, then flat again: the point mapped while bent is used, with no 3D hit.
    Settings->SetAngle(90);
    ASSERT_EQ(Aim({0, 0, 2}).size(), 1u);
    // The aim now moves off the centre but stays within the flat canvas, so the zero world
    // position is what tells the kept point from a fresh hit.
    Settings->SetAngle(0);
    const std::vector<engine::RaycastResult> kept = Aim({0.9f, 0.4f, 2});
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].worldPosition, Vector3::zero);
}

TEST_F(CurvedUIRaycastTargetTest, ANonInteractableCanvasOrOneWithoutItsRaycasterIsNeverHit) {
    Panel(true);
    Settings->SetInteractable(false);
    EXPECT_TRUE(Aim({0, 0, 2}).empty());
    // Made interactable again first, so the second miss is owed to the absent raycaster alone.
    Settings->SetInteractable(true);
    engine::Object::DestroyImmediate(Target->GetComponent<engine::CurvedUIRaycaster>());
    EXPECT_TRUE(Aim({0, 0, 2}).empty());
}

// No fixture runs here, so the test holds its own Host, declared first so that it outlives the
// references below.
TEST(CurvedUIRaycastTargetHelpersTest, CommonRootAndSignedAngle) {
    engine::Host host;
    Ref<engine::SceneObject> root = engine::SceneObject::Create("Root");
    Ref<engine::SceneObject> a = engine::SceneObject::Create("A", root->transform());
    Ref<engine::SceneObject> b = engine::SceneObject::Create("B", a->transform());
    Ref<engine::SceneObject> c = engine::SceneObject::Create("C", root->transform());
    EXPECT_EQ(CurvedUIRaycastTarget::FindCommonRoot(b, c), root);
    // An object counts as its own ancestor, so a parent and its child share the parent; a null
    // object or a separate tree gives null.
    EXPECT_EQ(CurvedUIRaycastTarget::FindCommonRoot(b, a), a);
    EXPECT_FALSE(CurvedUIRaycastTarget::FindCommonRoot(b, {}));
    EXPECT_FALSE(CurvedUIRaycastTarget::FindCommonRoot(b, engine::SceneObject::Create("Other")));
    // The cross product of +x and +z is -y, against the given axis, hence the negative sign.
    EXPECT_NEAR(CurvedUIRaycastTarget::AngleSigned({1, 0, 0}, {0, 0, 1}, {0, 1, 0}), -90.0f, 1e-4f);
    // The threshold is inclusive: (3, 4) is exactly 5 away and starts a drag, (3, 3.9) is about
    // 4.92 away and does not. With the last argument false, no movement is needed.
    EXPECT_TRUE(CurvedUIRaycastTarget::ShouldStartDrag({0, 0}, {3, 4}, 5, true));
    EXPECT_FALSE(CurvedUIRaycastTarget::ShouldStartDrag({0, 0}, {3, 3.9f}, 5, true));
    EXPECT_TRUE(CurvedUIRaycastTarget::ShouldStartDrag({0, 0}, {0, 0}, 5, false));
}

}  // namespace
}  // namespace dirudu
