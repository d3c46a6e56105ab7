/*
 * Drives rigidbodies through fixed steps and checks how they move, collide and report contacts.
 * The fixture builds objects, and ContactLog components write every callback they get into one
 * shared list, so a single comparison covers which events came, in what order and on which object.
 * The fixture's host runs one step per frame, which lets the tests work out positions from frame
 * counts. Changes to a body are made between frames and take part in the next step. The
 * interpolation test has a host of its own, because it needs several frames within one step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/math/Mathf.h"
#include "engine/render/Mesh.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

using Log = std::vector<std::string>;

// Records physics callbacks as "<object>.<Callback>(<other>)".
class ContactLog : public Behaviour {
public:
    // Not owned: Listen points it at the fixture's list. While it is null, callbacks add no lines,
    // though enters is still filled.
    Log* log = nullptr;
    // Copies of the collisions, kept so that a test can look at contacts after the frames have
    // run.
    std::vector<Collision> enters;

    void OnCollisionEnter(const Collision& c) override {
        enters.push_back(c);
        Add("CollisionEnter", c.collider);
    }
    void OnCollisionStay(const Collision& c) override { Add("CollisionStay", c.collider); }
    void OnCollisionExit(const Collision& c) override { Add("CollisionExit", c.collider); }
    void OnTriggerEnter(const Ref<Collider>& other) override { Add("TriggerEnter", other); }
    void OnTriggerStay(const Ref<Collider>& other) override { Add("TriggerStay", other); }
    void OnTriggerExit(const Ref<Collider>& other) override { Add("TriggerExit", other); }

private:
    // Writes "-" for a missing collider instead of reading its name.
    void Add(const char* what, const Ref<Collider>& other) {
        if (log) log->push_back(name() + "." + what + "(" + (other ? other->name() : "-") + ")");
    }
};

struct RigidbodyTest : ::testing::Test {
    static constexpr float kDt = 0.02f;
    Host host{Options()};
    Log log;

    static HostOptions Options() {
        HostOptions o;
        o.fixedDeltaTime = kDt;
        o.manualStep = kDt;  // one fixed step per frame
        return o;
    }

    Ref<SceneObject> Make(const std::string& name, const Vector3& position) {
        auto obj = SceneObject::Create(name);
        obj->transform()->SetPosition(position);
        return obj;
    }
    // Every listener gets the same list, so lines from different objects keep the order in which
    // the callbacks ran.
    Ref<ContactLog> Listen(const Ref<SceneObject>& obj) {
        auto l = obj->AddComponent<ContactLog>();
        l->log = &log;
        return l;
    }
    // The box is 1 high and centred at y = -0.5, so its top is at y = 0 and a unit box rests with
    // its centre at 0.5. It has no Rigidbody and therefore stays put.
    Ref<BoxCollider> Ground() {
        auto ground = Make("ground", {0, -0.5f, 0});
        auto box = ground->AddComponent<BoxCollider>();
        box->SetSize({20, 1, 20});
        return box;
    }
};

TEST_F(RigidbodyTest, GravityIntegratesOnTheFixedStep) {
    auto ball = Make("ball", {0, 10, 0});
    auto body = ball->AddComponent<Rigidbody>();
    ball->AddComponent<SphereCollider>();
    host.RunFrames(10);
    const float g = -9.81f;
    // Ten steps of 0.02 s give -9.81 x 0.2 = -1.962 m/s. Adding up the positions step by step
    // gives a drop of about 0.216, not the 0.196 of the continuous formula.
    EXPECT_NEAR(body->velocity().y, g * kDt * 10, 1e-4f);
    // Semi-implicit Euler: each step adds the new velocity, so y = y0 + g dt^2 n(n + 1) / 2.
    EXPECT_NEAR(ball->transform()->position().y, 10.0f + g * kDt * kDt * 55.0f, 1e-4f);

    body->SetUseGravity(false);
    // Replaces the whole velocity, including the speed gained in the fall, so y can be compared
    // exactly below.
    body->SetVelocity({1, 0, 0});
    const Vector3 before = ball->transform()->position();
    host.RunFrames(5);
    EXPECT_NEAR(ball->transform()->position().x - before.x, 5 * kDt, 1e-5f) << "no gravity, no drag: velocity kept";
    EXPECT_EQ(ball->transform()->position().y, before.y);

    body->SetDrag(10.0f);
    host.RunFrames(1);
    // Drag removes the share drag x dt in a step: 10 x 0.02 = 0.2, which leaves 0.8 of the speed.
    EXPECT_NEAR(body->velocity().x, 1.0f * (1.0f - 10.0f * kDt), 1e-5f);
}

TEST_F(RigidbodyTest, FixedStepsFollowTheFrameClock) {
    auto body = Make("ball", {0, 0, 0})->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetVelocity({0, 0, 1});
    host.Step(0.05f);  // two steps (0.04), the rest carries over
    EXPECT_NEAR(body->position().z, 0.04f, 1e-5f);
    // The 0.01 left from the first call joins the new 0.05, which makes three more steps. Dropping
    // the remainder would give two, and z = 0.08.
    host.Step(0.05f);  // 0.10 in all: five steps
    EXPECT_NEAR(body->position().z, 0.10f, 1e-5f);
}

TEST_F(RigidbodyTest, AngularVelocityTurnsTheBodyAndIsCapped) {
    auto body = Make("spinner", {0, 0, 0})->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    // Drag would slow the spin and the quarter turn below would fall short: 25 steps are 0.5 s,
    // and at pi radians per second that is 90 degrees.
    body->SetAngularDrag(0.0f);
    body->SetAngularVelocity({0, Mathf::PI, 0});  // half a turn per second
    host.RunFrames(25);
    EXPECT_NEAR(Quaternion::Angle(body->rotation(), Quaternion::Euler(0, 90, 0)), 0.0f, 0.05f);
    body->SetAngularVelocity({0, 100, 0});
    host.RunFrames(1);
    // The limit is on the length of the vector, in radians per second; the 100 asked for comes out
    // as 7.
    EXPECT_NEAR(body->angularVelocity().Magnitude(), 7.0f, 1e-4f);
}

TEST_F(RigidbodyTest, KinematicBodiesMoveOnlyWhereTheyAreMoved) {
    auto obj = Make("carried", {0, 1, 0});
    auto body = obj->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    host.RunFrames(5);
    EXPECT_EQ(obj->transform()->position(), (Vector3{0, 1, 0})) << "no gravity on a kinematic body";

    // Both moves are requests that the step carries out. SetPosition and SetRotation on the
    // transform would show at once.
    body->MovePosition({1, 2, 3});
    body->MoveRotation(Quaternion::Euler(0, 30, 0));
    EXPECT_EQ(obj->transform()->position(), (Vector3{0, 1, 0})) << "the move waits for the next fixed step";
    host.RunFrames(1);
    EXPECT_EQ(obj->transform()->position(), (Vector3{1, 2, 3}));
    EXPECT_TRUE(obj->transform()->rotation() == Quaternion::Euler(0, 30, 0));
}

TEST_F(RigidbodyTest, ConstraintsFreezeAxes) {
    auto body = Make("box", {0, 5, 0})->AddComponent<Rigidbody>();
    body->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    // The y speed of 3 and the spin set next must both be held back, while x, which is not frozen,
    // covers 10 x 0.02 = 0.2.
    body->SetVelocity({1, 3, 0});
    body->SetAngularVelocity({1, 1, 1});
    host.RunFrames(10);
    EXPECT_NEAR(body->position().y, 5.0f, 1e-5f) << "gravity cannot move a frozen axis";
    EXPECT_NEAR(body->position().x, 10 * kDt, 1e-5f);
    EXPECT_TRUE(body->rotation() == Quaternion::identity);
}

TEST_F(RigidbodyTest, ForcesAndImpulsesAreScaledByMass) {
    auto body = Make("box", {0, 0, 0})->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetMass(2.0f);
    body->AddForce({4, 0, 0}, ForceMode::Impulse);
    body->AddForce({0, 0, 1}, ForceMode::VelocityChange);
    host.RunFrames(1);
    // An impulse is divided by the mass, 4 / 2 = 2, while a velocity change is taken as it is and
    // gives 1.
    EXPECT_NEAR(body->velocity().x, 2.0f, 1e-5f);
    EXPECT_NEAR(body->velocity().z, 1.0f, 1e-5f);
    body->AddForce({0, 10, 0});  // a force over one step
    host.RunFrames(1);
    // The default mode is a force: 10 / 2 is an acceleration of 5, and over 0.02 s it adds 0.1
    // m/s. It lasts for one step and must be added again to keep pushing.
    EXPECT_NEAR(body->velocity().y, 10.0f / 2.0f * kDt, 1e-5f);

    body->SetVelocity(Vector3::zero);
    // The centre is 1 m to the left and the radius 4, so the strength falls by 1 / 4 and leaves 10
    // x 0.75 = 7.5. With no upward shift the push is along x alone.
    body->AddExplosionForce(10.0f, body->position() - Vector3{1, 0, 0}, 4.0f, 0.0f, ForceMode::VelocityChange);
    host.RunFrames(1);
    EXPECT_NEAR(body->velocity().x, 10.0f * 0.75f, 1e-4f) << "a quarter of the radius away";
}

TEST_F(RigidbodyTest, ABodyLandsOnTheGroundAndRestsThere) {
    Ground();
    auto box = Make("box", {0, 2, 0});
    auto body = box->AddComponent<Rigidbody>();
    box->AddComponent<BoxCollider>();
    // The fall of 1.5 m takes about 0.55 s, so 120 frames, or 2.4 s, leave ample time to settle.
    // The 60 frames after that would show a slow drift into the ground.
    host.RunFrames(120);
    EXPECT_NEAR(box->transform()->position().y, 0.5f, 0.02f);
    EXPECT_NEAR(body->velocity().y, 0.0f, 0.25f);
    host.RunFrames(60);
    EXPECT_NEAR(box->transform()->position().y, 0.5f, 0.02f) << "it does not sink";
}

TEST_F(RigidbodyTest, ASphereRestsOnAMeshFloor) {
    auto floor = Make("floor", {0, 0, 0});
    auto mesh = Object::New<Mesh>();
    mesh->SetVertices({{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});  // front faces up
    floor->AddComponent<MeshCollider>()->SetSharedMesh(mesh);
    // Off the floor's diagonal, where x equals z, so the ball's lowest point comes down inside one
    // triangle and not on the shared edge.
    auto ball = Make("ball", {0.3f, 1, 0.2f});
    ball->AddComponent<Rigidbody>();
    ball->AddComponent<SphereCollider>();
    host.RunFrames(100);
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.02f);
}

TEST_F(RigidbodyTest, CollisionCallbacksComeInOrderOnBothObjects) {
    auto ground = Ground();
    Listen(ground->sceneObject());
    auto box = Make("box", {0, 0.505f, 0});  // within the contact offset of the ground
    auto body = box->AddComponent<Rigidbody>();
    box->AddComponent<BoxCollider>();
    auto listener = Listen(box);

    // The box starts 0.005 above the ground. The first step reports the enter and the next three
    // report one stay each.
    host.RunFrames(4);
    // Gravity goes off before the box is lifted away, so that it cannot fall back and start a new
    // contact.
    body->SetUseGravity(false);
    body->SetPosition({0, 3, 0});
    host.RunFrames(1);
    // Further frames after the exit, which must add nothing: an exit is reported once.
    host.RunFrames(3);
    // The collider made first hears first.
    EXPECT_EQ(log, (Log{"ground.CollisionEnter(box)", "box.CollisionEnter(ground)",
                        "ground.CollisionStay(box)", "box.CollisionStay(ground)",
                        "ground.CollisionStay(box)", "box.CollisionStay(ground)",
                        "ground.CollisionStay(box)", "box.CollisionStay(ground)",
                        "ground.CollisionExit(box)", "box.CollisionExit(ground)"}));

    ASSERT_FALSE(listener->enters.empty());
    const Collision& c = listener->enters.front();
    EXPECT_EQ(c.sceneObject()->name(), "ground");
    EXPECT_FALSE(c.rigidbody) << "the ground is static";
    // Stops the test here if there is no contact, since GetContact(0) is read next.
    ASSERT_EQ(c.contactCount(), 1);
    EXPECT_NEAR(c.GetContact(0).normal.y, 1.0f, 1e-4f) << "the normal points from the ground to the box";
    EXPECT_EQ(c.GetContact(0).thisCollider->name(), "box");
    // The box has had one step to fall, which adds about 0.2 m/s, so a larger value would not be
    // the speed at the touch.
    EXPECT_LT(c.relativeVelocity.y, 0.5f);
}

TEST_F(RigidbodyTest, CollisionsReachTheRigidbodyObjectOfAChildCollider) {
    Ground();
    auto root = Make("root", {0, 2, 0});
    root->AddComponent<Rigidbody>();
    Listen(root);
    auto child = Make("child", {0, 2, 0});
    // Both objects are at the same place and the child keeps its world position, so its box ends
    // up centred on the root. That is why the root comes to rest at 0.5.
    child->transform()->SetParent(root->transform());
    child->AddComponent<BoxCollider>();
    Listen(child);
    host.RunFrames(60);
    ASSERT_GE(log.size(), 2u);
    // The object with the collider hears first, then the one with the body. Later lines are not
    // compared, because their number depends on when the box lands.
    EXPECT_EQ(log[0], "child.CollisionEnter(ground)");
    EXPECT_EQ(log[1], "root.CollisionEnter(ground)");
    EXPECT_NEAR(root->transform()->position().y, 0.5f, 0.02f) << "the child's box carries the body";
}

TEST_F(RigidbodyTest, TriggersReportEnterStayExitAndDoNotBlock) {
    auto gate = Make("gate", {0, 0, 0});
    gate->AddComponent<BoxCollider>()->SetIsTrigger(true);
    Listen(gate);
    auto mover = Make("mover", {0, 0, -3});
    auto body = mover->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    mover->AddComponent<SphereCollider>();
    Listen(mover);

    // Moves half a metre per step, from z = -2.5 at i = 1. Contact starts at i = 4 (z = -1) and is
    // still there at i = 8 (z = 1), which makes one enter and four stays; the exit comes at i = 9
    // and the last three steps are silent. Multiples of 0.5 are exact in floats, so the touching
    // positions are not blurred by rounding.
    for (int i = 1; i <= 12; ++i) {
        body->MovePosition({0, 0, -3.0f + 0.5f * static_cast<float>(i)});
        host.RunFrames(1);
    }
    EXPECT_EQ(mover->transform()->position().z, 3.0f) << "the trigger does not stop it";
    // Touching from z = -1 (radius 0.5 meets the face at -0.5) to z = 1.
    EXPECT_EQ(log, (Log{"gate.TriggerEnter(mover)", "mover.TriggerEnter(gate)",
                              "gate.TriggerStay(mover)", "mover.TriggerStay(gate)",
                              "gate.TriggerStay(mover)", "mover.TriggerStay(gate)",
                              "gate.TriggerStay(mover)", "mover.TriggerStay(gate)",
                              "gate.TriggerStay(mover)", "mover.TriggerStay(gate)",
                              "gate.TriggerExit(mover)", "mover.TriggerExit(gate)"}));
}

TEST_F(RigidbodyTest, DisablingATouchingColliderEndsTheContact) {
    auto gate = Make("gate", {0, 0, 0});
    auto trigger = gate->AddComponent<BoxCollider>();
    trigger->SetIsTrigger(true);
    Listen(gate);
    auto hand = Make("hand", {0, 0, 0});
    hand->AddComponent<Rigidbody>()->SetIsKinematic(true);
    hand->AddComponent<SphereCollider>();
    host.RunFrames(2);
    // The hand has not moved, so the exit can only come from the disabled trigger. It comes in the
    // first of the next two frames and the second adds nothing.
    trigger->SetEnabled(false);
    host.RunFrames(2);
    trigger->SetEnabled(true);
    host.RunFrames(1);
    EXPECT_EQ(log, (Log{"gate.TriggerEnter(hand)", "gate.TriggerStay(hand)", "gate.TriggerExit(hand)",
                        "gate.TriggerEnter(hand)"}))
        << "every enter is matched by an exit, so counts of touching colliders stay right";
}

TEST_F(RigidbodyTest, StaticTriggersNeedABodyToReport) {
    auto a = Make("a", {0, 0, 0});
    a->AddComponent<BoxCollider>()->SetIsTrigger(true);
    Listen(a);
    // Overlaps the trigger by half its width, so the silence is due to neither object having a
    // Rigidbody.
    Make("b", {0.5f, 0, 0})->AddComponent<BoxCollider>();
    host.RunFrames(3);
    EXPECT_TRUE(log.empty());
}

TEST_F(RigidbodyTest, IgnoredLayersPassThroughWithoutEvents) {
    auto ground = Ground();
    ground->sceneObject()->SetLayer(9);
    Listen(ground->sceneObject());
    auto box = Make("box", {0, 1, 0});
    box->SetLayer(4);
    box->AddComponent<Rigidbody>();
    box->AddComponent<BoxCollider>();
    Physics::IgnoreLayerCollision(4, 9);
    host.RunFrames(60);
    // The ground ends at y = -1, so a centre below that is through it. In 60 steps a free fall
    // covers about 7.2 m.
    EXPECT_LT(box->transform()->position().y, -1.0f) << "fell through the ground";
    EXPECT_TRUE(log.empty());
}

TEST_F(RigidbodyTest, DynamicBodiesPushEachOther) {
    auto a = Make("a", {0, 0, 0});
    auto bodyA = a->AddComponent<Rigidbody>();
    bodyA->SetUseGravity(false);
    a->AddComponent<BoxCollider>();
    auto b = Make("b", {1.5f, 0, 0});
    auto bodyB = b->AddComponent<Rigidbody>();
    bodyB->SetUseGravity(false);
    b->AddComponent<BoxCollider>();
    bodyA->SetVelocity({2, 0, 0});
    host.RunFrames(30);
    // The gap of 0.5 m is closed in 0.25 s, well within the 0.6 s run. Two equal masses that move
    // on together each have 1 m/s; the sum of 2 must hold however they part.
    EXPECT_GT(bodyB->velocity().x, 0.9f) << "equal masses share the momentum";
    EXPECT_NEAR(bodyA->velocity().x + bodyB->velocity().x, 2.0f, 1e-3f);
    // Two unit boxes side by side have their centres 1 m apart; 1 cm is allowed for the solver.
    EXPECT_GE(b->transform()->position().x - a->transform()->position().x, 0.99f) << "they do not overlap";
}

TEST_F(RigidbodyTest, KinematicBodiesPushDynamicOnes) {
    auto pusher = Make("pusher", {0, 0, 0});
    auto kinematic = pusher->AddComponent<Rigidbody>();
    kinematic->SetIsKinematic(true);
    pusher->AddComponent<BoxCollider>();
    auto crate = Make("crate", {1.2f, 0, 0});
    auto body = crate->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    crate->AddComponent<BoxCollider>();
    for (int i = 1; i <= 10; ++i) {
        // Moving 0.1 m in 0.02 s amounts to 5 m/s. The velocity of a kinematic body has to come
        // from such moves for the crate to be pushed along and not merely shifted.
        kinematic->MovePosition({0.1f * static_cast<float>(i), 0, 0});
        host.RunFrames(1);
    }
    EXPECT_NEAR(pusher->transform()->position().x, 1.0f, 1e-5f) << "the kinematic body is not held back";
    // The pusher ends at x = 1, so a crate that does not overlap it is at 2 or beyond, less 1 cm
    // of tolerance.
    EXPECT_GE(crate->transform()->position().x, 1.99f);
    EXPECT_GT(body->velocity().x, 4.0f) << "it takes on the pusher's speed of 5 m/s";
}

TEST_F(RigidbodyTest, ContinuousDetectionStopsFastBodiesAtThinWalls) {
    for (auto mode : {CollisionDetectionMode::Discrete, CollisionDetectionMode::ContinuousSpeculative}) {
        auto wall = Make("wall", {0, 0, 5});
        wall->AddComponent<BoxCollider>()->SetSize({4, 4, 0.05f});
        auto bullet = Make("bullet", {0, 0, 0});
        auto body = bullet->AddComponent<Rigidbody>();
        body->SetUseGravity(false);
        body->SetCollisionDetectionMode(mode);
        bullet->AddComponent<SphereCollider>()->SetRadius(0.1f);
        body->SetVelocity({0, 0, 40});  // 0.8 m per step
        host.RunFrames(20);
        // The wall fills z from 4.975 to 5.025. Steps of 0.8 put the ball at 4.8 and then at 5.6,
        // and with its radius of 0.1 it touches the wall at neither. Checks at the step ends alone
        // therefore see nothing.
        const float z = bullet->transform()->position().z;
        if (mode == CollisionDetectionMode::Discrete)
            EXPECT_GT(z, 6.0f) << "steps over the wall";
        else
            EXPECT_NEAR(z, 5.0f - 0.025f - 0.1f, 0.01f) << "stops at the wall";
        // Both modes share one host, so the pair is removed at once; a wall left behind would
        // stand in the way of the next bullet.
        Object::DestroyImmediate(wall);
        Object::DestroyImmediate(bullet);
    }
}

TEST_F(RigidbodyTest, DestroyingABodyMakesItsCollidersStatic) {
    Ground();
    auto box = Make("box", {0, 3, 0});
    auto body = box->AddComponent<Rigidbody>();
    auto collider = box->AddComponent<BoxCollider>();
    // Five steps drop the box by only about 0.06 m. It is still in the air when the body goes, so
    // nothing but the missing body can hold it there.
    host.RunFrames(5);
    Object::DestroyImmediate(body);
    EXPECT_FALSE(collider->attachedRigidbody());
    const float y = box->transform()->position().y;
    host.RunFrames(5);
    EXPECT_EQ(box->transform()->position().y, y);
}

TEST(RigidbodyInterpolationTest, ShowsTheBodyBetweenTheLastTwoSteps) {
    HostOptions options;
    options.fixedDeltaTime = 0.02f;
    // Four frames make one fixed step, so there are frames between steps in which the shown pose
    // can differ from the physics pose.
    options.manualStep = 0.005f;
    Host fine(options);
    auto obj = SceneObject::Create("smooth");
    auto body = obj->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetInterpolation(RigidbodyInterpolation::Interpolate);
    body->SetVelocity({1, 0, 0});
    fine.RunFrames(4);  // t = 0.02: the first step took it to x = 0.02
    EXPECT_NEAR(obj->transform()->position().x, 0.0f, 1e-5f) << "shown one step behind";
    fine.RunFrames(2);  // t = 0.03
    // The frame is 0.01 s past the last step, half of the step length, so the shown x is half way
    // from 0 to 0.02.
    EXPECT_NEAR(obj->transform()->position().x, 0.01f, 1e-4f) << "half way between the last two steps";
    EXPECT_NEAR(body->position().x, 0.02f, 1e-5f) << "the physics pose is the last step's";
    fine.RunFrames(2);  // t = 0.04: the second step took it to 0.04
    EXPECT_NEAR(obj->transform()->position().x, 0.02f, 1e-4f);

    obj->transform()->SetPosition({5, 0, 0});  // moved by other code: taken as it is
    // These four frames hold one step, which takes the body from 5 to 5.02. The transform shows
    // the start of that step, 5.0; blending on from the pose before the move would show a place
    // near 0.04.
    fine.RunFrames(4);
    EXPECT_NEAR(body->position().x, 5.02f, 1e-4f);
    EXPECT_NEAR(obj->transform()->position().x, 5.0f, 1e-4f);
}

}  // namespace
}  // namespace engine
