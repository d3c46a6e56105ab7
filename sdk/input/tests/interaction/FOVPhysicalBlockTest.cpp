/*
 * Checks the four walls at the edges of the glasses' field of view: their angles, their colliders,
 * the effect shown when they are hit, and how a carried object reacts to them. The walls belong to
 * a single shared block, which is fetched through Instance, so it is reset before and after each
 * test. Collisions are built by hand and passed straight to OnCollisionEnter, so no test depends
 * on the physics step to bring about a contact.
 */
#include "sdk/input/interaction/FOVPhysicalBlock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/ui/Image.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/MoveablePhysicsObject.h"
#include "sdk/input/interaction/FOVBlockHitEffectHandler.h"
#include "sdk/input/interaction/FOVBlockHitEffect_Fade.h"
#include "sdk/input/tests/pointer/PointerFixture.h"

namespace dirudu {
namespace {

using engine::Quaternion;
using engine::Ref;

class FOVPhysicalBlockTest : public testing::PointerFixture {
protected:
    void SetUp() override {
        PointerFixture::SetUp();
        // The reset comes first so that no block of an earlier test is left when the templates are
        // registered. A later Reset inside a test does not need them registered again.
        FOVPhysicalBlock::Reset();
        FOVPhysicalBlock::RegisterTemplates();
    }
    void TearDown() override {
        FOVPhysicalBlock::Reset();
        // The ignored layer and the picked-up flag are static members of MoveablePhysicsObject, so
        // they are cleared here in addition to the block's own reset.
        MoveablePhysicsObject::RemoveCollisionDistanceIgnoreLayer(FOVPhysicalBlock::BlockLayer);
        MoveablePhysicsObject::IsAnyObjectPickedUp = false;
        PointerFixture::TearDown();
    }
    // A collision with the first collider below a wall.
    static engine::Collision HitOn(const Ref<engine::Transform>& wall) {
        // The collider is set on the collision and again on its contact point, so a handler can
        // read it from either place.
        engine::Collision collision;
        collision.collider = wall->GetComponentInChildren<engine::BoxCollider>();
        engine::ContactPoint contact;
        contact.otherCollider = collision.collider;
        collision.contacts.push_back(contact);
        return collision;
    }
};

TEST_F(FOVPhysicalBlockTest, TheWallsFollowTheGlassesFieldOfView) {
    struct Case {
        const char* profile;
        // Angles from the centre to one edge, in degrees. For 21.75 the left wall is turned by
        // -21.75 and the right one by +21.75, which puts them 43.5 degrees apart.
        float vertical, horizontal;
    };
    for (const Case& c : std::vector<Case>{{"Kestrel", 12.5f, 21.75f}, {"Plover", 11.25f, 19.5f}}) {
        // Block and device are both dropped before the glasses change, so that neither keeps
        // values of the previous profile.
        FOVPhysicalBlock::Reset();
        ZVDevice::Reset();
        ASSERT_TRUE(ResetGlasses(c.profile));
        ZVDevice::Init();
        Ref<FOVPhysicalBlock> block = FOVPhysicalBlock::Instance();
        ASSERT_TRUE(block) << c.profile;
        // The side walls are also rolled by 90 degrees about z; the upper and lower walls are only
        // tilted about x, upwards being negative.
        EXPECT_TRUE(block->m_BlockLeftTransform->localRotation() == Quaternion::Euler(0, -c.horizontal, 90)) << c.profile;
        EXPECT_TRUE(block->m_BlockRightTransform->localRotation() == Quaternion::Euler(0, c.horizontal, 90)) << c.profile;
        EXPECT_TRUE(block->m_BlockUpTransform->localRotation() == Quaternion::Euler(-c.vertical, 0, 0)) << c.profile;
        EXPECT_TRUE(block->m_BlockDownTransform->localRotation() == Quaternion::Euler(c.vertical, 0, 0)) << c.profile;
        engine::Object::DestroyImmediate(block->sceneObject());
    }
}

TEST_F(FOVPhysicalBlockTest, SwitchingOnBeforeTheWallsExistMakesThemWithCollidersOn) {
    // No block exists at this point, so the call has to make it and not merely remember the wish.
    FOVPhysicalBlock::SetBlockEnabled(true);
    Ref<FOVPhysicalBlock> block = FOVPhysicalBlock::Instance();
    ASSERT_TRUE(block);
    const auto boxes = block->GetComponentsInChildren<engine::BoxCollider>(true);
    ASSERT_EQ(boxes.size(), 4u);
    for (const auto& box : boxes) EXPECT_TRUE(box->enabled());
    // The boxes fetched earlier are checked again, which shows that existing colliders are
    // switched off rather than replaced.
    FOVPhysicalBlock::SetBlockEnabled(false);
    for (const auto& box : boxes) EXPECT_FALSE(box->enabled());
    EXPECT_FALSE(FOVPhysicalBlock::IsBlockEnabled());
}

TEST_F(FOVPhysicalBlockTest, ASecondHitRestartsTheWallsEffect) {
    Ref<FOVPhysicalBlock> block = FOVPhysicalBlock::Instance();
    Frames(1);
    Ref<engine::SceneObject> window = Box("Window", {0, 0, 2});
    // The handler sits on the window and not on the wall, and it finds the effect to play from the
    // collider in the collision.
    Ref<FOVBlockHitEffectHandler> handler = window->AddComponent<FOVBlockHitEffectHandler>();
    // The true also searches inactive objects, as the image stays inactive until a hit.
    Ref<FOVBlockHitEffect_Fade> effect = block->m_BlockLeftTransform->GetComponentInChildren<FOVBlockHitEffect_Fade>(true);
    ASSERT_TRUE(effect && effect->effectImg);
    const float full = effect->effectImg->color().a;
    EXPECT_FALSE(effect->effectImg->sceneObject()->activeSelf());
    handler->OnCollisionEnter(HitOn(block->m_BlockLeftTransform));
    Frames(60);  // 1 s: kept 0.6 s, then fading
    EXPECT_TRUE(effect->effectImg->sceneObject()->activeSelf());
    EXPECT_LT(effect->effectImg->color().a, full);
    // The second hit starts the timing over. Thirty frames later, at 0.5 s, the colour is still
    // within its 0.6 s of full strength; 72 frames more make 1.7 s, by which time the fade is over
    // and the image is off.
    handler->OnCollisionEnter(HitOn(block->m_BlockLeftTransform));
    EXPECT_FLOAT_EQ(effect->effectImg->color().a, full) << "back to full colour";
    Frames(30);
    EXPECT_FLOAT_EQ(effect->effectImg->color().a, full) << "kept again";
    Frames(72);
    EXPECT_FALSE(effect->effectImg->sceneObject()->activeSelf());
}

TEST_F(FOVPhysicalBlockTest, ACarriedBoxPushedIntoAWallKeepsItsDistance) {
    Ref<FOVPhysicalBlock> block = FOVPhysicalBlock::Instance();
    // With the gaze and the left raycaster off, only the right one can carry the box.
    Rig.gaze->SetEnabled(false);
    Rig.left->SetEnabled(false);
    Ref<engine::SceneObject> box = Box("Window", {0, 0, 2});
    Ref<MoveablePhysicsObject> movable = box->AddComponent<MoveablePhysicsObject>();
    Frames(1);
    box->GetComponent<ARInteractiveItem>()->Selected(Rig.right);
    const float carried = movable->ControlZDistance();
    // The box is moved by hand to 3 m while its control point stays where it was, as if something
    // had pushed it off course. Hitting a wall must leave that distance alone.
    box->transform()->SetPosition({0, 0, 3});
    movable->OnCollisionEnter(HitOn(block->m_BlockRightTransform));
    EXPECT_FLOAT_EQ(movable->ControlZDistance(), carried);
    Ref<engine::SceneObject> other = Box("Table", {0, 0, 4});
    engine::Collision bump;
    bump.collider = other->GetComponent<engine::BoxCollider>();
    movable->OnCollisionEnter(bump);
    EXPECT_NEAR(movable->ControlZDistance(), 3.0f, 1e-4f) << "anything else pulls the control point back";
}

}  // namespace
}  // namespace dirudu
