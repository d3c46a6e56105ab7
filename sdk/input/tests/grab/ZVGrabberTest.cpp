/*
 * Moves small boxes in and out of a grabber's trigger sphere and presses GRIP to see what is
 * taken, carried and let go. Touches fill the grabber's ready list, and a fresh press moves
 * objects from it to the grabbing list. Start activates the grabber and lets physics report the
 * first touches, while Grip changes the button and waits for the result. Settings and extra
 * colliders are put on the grabber before Start, as it stays inactive until then.
 */
#include "sdk/input/grab/ZVGrabber.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "sdk/input/grab/ZVGrabbableObject.h"
#include "sdk/input/tests/pointer/PointerFixture.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

// A grabber at the origin with a 0.2 m trigger sphere; grabbables are 2 cm boxes on rigid bodies
// without gravity, the GRIP held on the scripted controller.
class ZVGrabberTest : public testing::PointerFixture {
protected:
    void SetUp() override {
        PointerFixture::SetUp();
        Ref<SceneObject> object = SceneObject::Create("Grabber");
        // Left inactive so that each test can finish its setup before the grabber begins to
        // collect touches.
        object->SetActive(false);
        object->AddComponent<engine::Rigidbody>();
        Ref<engine::SphereCollider> sphere = object->AddComponent<engine::SphereCollider>();
        sphere->SetRadius(0.2f);
        sphere->SetIsTrigger(true);
        Grabber = object->AddComponent<ZVGrabber>();
    }

    // The collider goes on before the grabbable, because a grabbable added to an object without
    // colliders logs an error.
    Ref<ZVGrabbableObject> Grabbable(const char* name, const Vector3& position, bool kinematic = false) {
        Ref<SceneObject> object = SceneObject::Create(name);
        object->transform()->SetPosition(position);
        Ref<engine::Rigidbody> body = object->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        body->SetIsKinematic(kinematic);
        object->AddComponent<engine::BoxCollider>()->SetSize({0.02f, 0.02f, 0.02f});
        return object->AddComponent<ZVGrabbableObject>();
    }

    // The frames let the physics report boxes that already lie inside the sphere.
    void Start() {
        Grabber->sceneObject()->SetActive(true);
        Frames(2);
    }
    // Long enough for a physics step after the input has seen the change.
    void Grip(bool held) {
        Scripted->Held[0] = held ? ControllerButton::GRIP : NoButton;
        Frames(4);
    }

    Ref<ZVGrabber> Grabber;
};

// Both boxes lie within the 0.2 m sphere, at 0.10 m and 0.05 m. Nearest mode must take the one at
// 0.05 m although the other was created first, so creation order cannot pass for distance.
TEST_F(ZVGrabberTest, TheNearerReadyObjectIsGrabbedOrBothInMultiMode) {
    for (bool multi : {false, true}) {
        SCOPED_TRACE(multi ? "multi" : "nearest");
        Ref<ZVGrabbableObject> far = Grabbable("Far", {0, 0, 0.10f});
        Ref<ZVGrabbableObject> near = Grabbable("Near", {0, 0, 0.05f});
        Grabber->grabMultiEnabled = multi;
        Start();
        ASSERT_EQ(Grabber->GrabReady().size(), 2u);
        Grip(true);
        EXPECT_TRUE(near->IsBeingGrabbed());
        EXPECT_EQ(far->IsBeingGrabbed(), multi);
        ASSERT_EQ(Grabber->GrabbingList().size(), multi ? 2u : 1u);
        // The far box was created first and heads the ready list, and multi mode copies that order
        // without sorting by distance.
        EXPECT_EQ(Grabber->GrabbingList().front(), multi ? far : near) << "multi mode keeps the ready order";
        Grip(false);
        EXPECT_FALSE(Grabber->IsGrabbingObjects());
        EXPECT_FALSE(near->IsBeingGrabbed());
        // The grabber goes inactive before the boxes are destroyed, so the next pass starts with
        // nothing ready; its check for exactly two ready objects would catch leftovers.
        Grabber->sceneObject()->SetActive(false);
        engine::Object::DestroyImmediate(far->sceneObject());
        engine::Object::DestroyImmediate(near->sceneObject());
        Frames(1);
    }
}

// Being ready is not enough: the grab needs the press itself to come while the box is touched. The
// box therefore appears in the ready list with GRIP down and is still not taken.
TEST_F(ZVGrabberTest, AButtonHeldBeforeTheTouchGrabsNothingUntilPressedAgain) {
    Start();
    Grip(true);
    Ref<ZVGrabbableObject> box = Grabbable("Box", {0, 0, 0.05f});
    Frames(2);
    ASSERT_EQ(Grabber->GrabReady().size(), 1u);
    EXPECT_FALSE(box->IsBeingGrabbed());
    Grip(false);
    Grip(true);
    EXPECT_TRUE(box->IsBeingGrabbed());
}

// One box starts as a free body and the other as kinematic, because the flag must return to each
// one's own earlier value and not simply to false.
TEST_F(ZVGrabberTest, AHeldObjectKeepsItsOffsetAndGetsItsKinematicFlagBack) {
    Ref<ZVGrabbableObject> loose = Grabbable("Loose", {0, 0, 0.05f}, false);
    Ref<ZVGrabbableObject> fixed = Grabbable("Fixed", {0, 0.05f, 0}, true);
    Grabber->grabMultiEnabled = true;
    Start();
    Grip(true);
    ASSERT_TRUE(loose->IsBeingGrabbed());
    // While held, the body is kinematic so that the physics does not move it against the grabber.
    EXPECT_TRUE(loose->GetComponent<engine::Rigidbody>()->isKinematic());
    Grabber->transform()->SetPosition({1, 0, 0});
    Frames(3);
    // The grabber went from x = 0 to x = 1, so the box at (0, 0, 0.05) must end at (1, 0, 0.05).
    EXPECT_NEAR(loose->transform()->position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(loose->transform()->position().z, 0.05f, 1e-4f);
    EXPECT_NEAR(fixed->transform()->position().y, 0.05f, 1e-4f);
    Grip(false);
    EXPECT_FALSE(loose->GetComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_TRUE(fixed->GetComponent<engine::Rigidbody>()->isKinematic());
}

// The ready list holds one entry per object with a count of touching colliders, and the entry goes
// when the count reaches zero.
TEST_F(ZVGrabberTest, AnObjectTouchedByTwoCollidersStaysReadyUntilBothLeft) {
    Ref<engine::SphereCollider> second = Grabber->sceneObject()->AddComponent<engine::SphereCollider>();
    second->SetRadius(0.1f);
    second->SetIsTrigger(true);
    Ref<ZVGrabbableObject> box = Grabbable("Box", {0, 0, 0.05f});
    Start();
    ASSERT_EQ(Grabber->GrabReady().size(), 1u);
    EXPECT_EQ(Grabber->GrabReady().front().second, 2);
    // The 2 cm box now spans z from 0.14 to 0.16, outside the 0.1 m sphere but inside the 0.2 m
    // one, so the count falls from 2 to 1.
    box->transform()->SetPosition({0, 0, 0.15f});
    Frames(2);
    ASSERT_EQ(Grabber->GrabReady().size(), 1u) << "the wide sphere still touches it";
    EXPECT_EQ(Grabber->GrabReady().front().second, 1);
    box->transform()->SetPosition({0, 0, 1});
    Frames(2);
    EXPECT_TRUE(Grabber->GrabReady().empty());
}

TEST_F(ZVGrabberTest, DisablingTheGrabberReleasesAndAGrabbableWithoutCollidersIsReported) {
    Ref<ZVGrabbableObject> box = Grabbable("Box", {0, 0, 0.05f});
    Start();
    Grip(true);
    ASSERT_TRUE(box->IsBeingGrabbed());
    // The release is checked with no frame in between, so disabling must let go at once and not at
    // the next update.
    Grabber->SetEnabled(false);
    EXPECT_FALSE(box->IsBeingGrabbed());
    Ref<SceneObject> bare = SceneObject::Create("Bare");
    bare->AddComponent<engine::Rigidbody>();
    bare->AddComponent<ZVGrabbableObject>();
    // A count of exactly one also shows that the box with a collider logged nothing.
    EXPECT_EQ(Logs->CountContaining(engine::LogType::Error, ZVGrabbableObject::MissingCollidersError), 1);
}

}  // namespace
}  // namespace dirudu
