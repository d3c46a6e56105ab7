/*
 * Runs curves, clips and the two players, Animation and Animator, against a small model whose arm
 * slides along x, and reads the arm's position back as the result. Curves are evaluated directly
 * and clips are sampled by hand first; the player tests then start a clip or state and let the
 * host run frames of a fixed 0.1 s. Since the sliding clips last one second, n frames of play move
 * the time on by n tenths, which is where the expected numbers come from. The Animator tests reuse
 * the same model and clips under a controller built in their own setup.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/tests/support/EngineTestSupport.h"

namespace engine {
namespace {

// Playback times are sums of 0.1 s float steps, which do not add up exactly, so poses and times
// are compared with this tolerance.
constexpr float kTol = 1e-4f;

TEST(AnimationCurveTest, EvaluatesKeysLinesAndSmoothSegments) {
    const AnimationCurve line = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f);
    EXPECT_NEAR(line.Evaluate(0.5f), 1.0f, kTol);
    EXPECT_NEAR(line.Evaluate(1.5f), 3.0f, kTol);
    EXPECT_EQ(line.Evaluate(-1.0f), 0.0f) << "holds the first value before it";
    EXPECT_EQ(line.Evaluate(5.0f), 4.0f) << "and the last after it";

    AnimationCurve smooth;
    // The later key goes in first on purpose, to show that AddKey sorts by time.
    smooth.AddKey(1.0f, 10.0f);
    smooth.AddKey(0.0f, 0.0f);  // keys stay in time order
    EXPECT_EQ(smooth.keys().front().time, 0.0f);
    EXPECT_NEAR(smooth.Evaluate(0.5f), 5.0f, kTol) << "flat tangents meet half way";
    // With flat tangents the segment follows 3t² - 2t³: at t = 0.25 that is 0.1875 - 0.03125 =
    // 0.15625, so 1.5625 of 10. Linear tangents give 2.5 at the same time.
    EXPECT_NEAR(smooth.Evaluate(0.25f), 10.0f * (3 * 0.0625f - 2 * 0.015625f), kTol) << "ease in and out";
    smooth.SetLinearTangents();
    EXPECT_NEAR(smooth.Evaluate(0.25f), 2.5f, kTol);
    // AddKey returns the key's index, here 1 for the second key, and the length stays 2 because
    // the value was overwritten.
    EXPECT_EQ(smooth.AddKey(1.0f, 20.0f), 1) << "a key at the same time replaces the old one";
    EXPECT_EQ(smooth.length(), 2);

    // Infinite tangents facing each other make the segment a step: the first value holds up to,
    // but not including, the time of the second key.
    AnimationCurve step({Keyframe{0, 1, 0, INFINITY}, Keyframe{1, 2, INFINITY, 0}});
    EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 2.0f);
    EXPECT_EQ(AnimationCurve().Evaluate(3.0f), 0.0f);
}

// Gives each test a fresh host, a model and its child "Arm". The child's name matters, as the
// clips find it by that path.
struct AnimationTest : ::testing::Test {
    static HostOptions Options() {
        HostOptions o;
        // Fixes the time a frame takes, so results depend on the number of frames run and not on
        // the speed of the machine.
        o.manualStep = 0.1f;
        return o;
    }
    // Declared before the scene objects, so it is constructed before them and destroyed after
    // them.
    Host host{Options()};
    Ref<SceneObject> model = SceneObject::Create("model");
    Ref<SceneObject> arm = SceneObject::Create("Arm", model->transform());

    // The arm slides along x from 0 to 1 over one second.
    static Ref<AnimationClip> Slide(const std::string& name, WrapMode wrap = WrapMode::Default, float to = 1.0f) {
        // The end value also tells clips apart: the arm's x is to * t within the first second, so
        // tests give competing clips different ends and see from x which one is posing.
        auto clip = Object::New<AnimationClip>();
        clip->SetName(name);
        clip->SetLegacy(true);
        clip->SetWrapMode(wrap);
        clip->SetCurve("Arm", "localPosition.x", AnimationCurve::Linear(0, 0, 1, to));
        return clip;
    }
    float ArmX() const { return arm->transform()->localPosition().x; }
};

TEST_F(AnimationTest, ClipsPoseTheTreeByPathAndKeepWhatTheyLeaveOut) {
    // Starting values that no curve below produces, so a component that a clip wrongly overwrote
    // would show.
    arm->transform()->SetLocalPosition({5, 6, 7});
    arm->transform()->SetLocalScale({2, 2, 2});
    auto clip = Object::New<AnimationClip>();
    clip->SetCurve("Arm", "localPosition.x", AnimationCurve::Linear(0, 0, 2, 2));
    clip->SetCurve("", "localEulerAngles.y", AnimationCurve::Linear(0, 0, 2, 90));
    clip->SetCurve("Arm", "localScale.z", AnimationCurve::Constant(0, 2, 3));
    EXPECT_NEAR(clip->length(), 2.0f, kTol);

    // Half way through the 2 s curves: x becomes 1, the model turns 45 degrees about y and the
    // arm's z scale becomes 3. Position y and z and scale x and y have no curve and keep 6, 7, 2
    // and 2.
    clip->SampleAnimation(*model, 1.0f);
    EXPECT_EQ(arm->transform()->localPosition(), (Vector3{1, 6, 7}));
    EXPECT_EQ(arm->transform()->localScale(), (Vector3{2, 2, 3}));
    EXPECT_NEAR(Quaternion::Angle(model->transform()->localRotation(), Quaternion::Euler(0, 45, 0)), 0.0f, 0.01f);

    // The third argument is a blend weight: the arm stands at 1 and the curve says 2, so a weight
    // of 0.5 gives 1 + 0.5 * (2 - 1) = 1.5.
    clip->SampleAnimation(*model, 2.0f, 0.5f);
    EXPECT_NEAR(ArmX(), 1.5f, kTol) << "half way from the current value";

    // A quaternion curve is normalised after sampling.
    auto turn = Object::New<AnimationClip>();
    // Components y = w = 1 scale to about 0.7071 each, the sine and cosine of 45 degrees, which is
    // half of the 90 degree turn expected.
    turn->SetCurve("Arm", "localRotation.y", AnimationCurve::Constant(0, 1, 1));
    turn->SetCurve("Arm", "localRotation.w", AnimationCurve::Constant(0, 1, 1));
    turn->SampleAnimation(*model, 0.5f);
    EXPECT_TRUE(arm->transform()->localRotation() == Quaternion::Euler(0, 90, 0));

    testing::LogCapture log;
    // An unsupported property and a component that a position does not have are both refused with
    // a logged error.
    EXPECT_FALSE(clip->SetCurve("Arm", "color.r", AnimationCurve::Constant(0, 1, 1)));
    EXPECT_FALSE(clip->SetCurve("Arm", "localPosition.w", AnimationCurve::Constant(0, 1, 1)));
    EXPECT_EQ(log.Count(LogType::Error), 2u);
    clip->SampleAnimation(*model, 0.5f);  // a missing path is skipped
    // An explicit length overrides the 2 s that follow from the curves.
    clip->SetLength(5.0f);
    EXPECT_EQ(clip->length(), 5.0f);
}

TEST_F(AnimationTest, TheDefaultClipPlaysWhenTheObjectIsActivated) {
    // Inactive while the clips are added, so that activation, and not adding the component, is
    // what starts the default clip.
    model->SetActive(false);
    auto animation = model->AddComponent<Animation>();
    animation->AddClip(Slide("Idle", WrapMode::Loop), "Idle");
    animation->AddClip(Slide("Wave"), "Wave");
    animation->SetClip(animation->GetClip("Idle"));
    EXPECT_EQ(animation->GetClipCount(), 2);
    EXPECT_FALSE(animation->isPlaying());

    model->SetActive(true);
    EXPECT_TRUE(animation->IsPlaying("Idle"));
    host.RunFrames(3);
    EXPECT_NEAR(ArmX(), 0.3f, kTol);
    // Twelve frames in all make 1.2 s; the loop takes off one whole second and leaves x at 0.2.
    host.RunFrames(9);  // 1.2 s: looped
    EXPECT_NEAR(ArmX(), 0.2f, kTol);
    EXPECT_FALSE(animation->IsPlaying("Wave"));
}

TEST_F(AnimationTest, PlayingOnceEndsOnTheLastPose) {
    auto animation = model->AddComponent<Animation>();
    animation->AddClip(Slide("Wave", WrapMode::Default, 2.0f), "Wave");
    EXPECT_TRUE(animation->Play("Wave"));
    host.RunFrames(5);
    EXPECT_NEAR(ArmX(), 1.0f, kTol);
    // The clip is at 0.5 s here. One more frame takes it to 0.6 s, so x = 2 * 0.6 = 1.2; a rewind
    // would have given 0.2.
    animation->Play("Wave");
    host.RunFrames(1);
    EXPECT_NEAR(ArmX(), 1.2f, kTol) << "playing a clip that plays does not rewind it";
    // Reaches 1.2 s, past the end of the clip: it stops, but the arm stays on the last pose
    // instead of returning to the start.
    host.RunFrames(6);
    EXPECT_NEAR(ArmX(), 2.0f, kTol);
    EXPECT_FALSE(animation->isPlaying());
    host.RunFrames(2);
    EXPECT_NEAR(ArmX(), 2.0f, kTol);

    testing::LogCapture log;
    EXPECT_FALSE(animation->Play("Dance"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "'Dance'"));
    EXPECT_FALSE(animation->Play()) << "no default clip";
}

// Loop wraps 1.3 s to 0.3, PingPong runs back from 1 to 0.7, and the other two hold the end at
// 1.0. ClampForever still counts as playing there while Once does not.
TEST_F(AnimationTest, WrapModesAtTheEnd) {
    struct Case {
        WrapMode wrap;
        float x;
        bool playing;
    };
    // After 1.3 s of a 1 s clip.
    for (const Case& c : {Case{WrapMode::Loop, 0.3f, true}, Case{WrapMode::PingPong, 0.7f, true},
                          Case{WrapMode::ClampForever, 1.0f, true}, Case{WrapMode::Once, 1.0f, false}}) {
        auto animation = model->AddComponent<Animation>();
        animation->AddClip(Slide("Clip", c.wrap), "Clip");
        animation->Play("Clip");
        host.RunFrames(13);
        EXPECT_NEAR(ArmX(), c.x, kTol) << static_cast<int>(c.wrap);
        EXPECT_EQ(animation->isPlaying(), c.playing) << static_cast<int>(c.wrap);
        // Removed at once, so that the next case is not posed by this component as well.
        Object::DestroyImmediate(animation);
    }
}

TEST_F(AnimationTest, PlayingAClipStopsTheOthersAndStatesCanBeSet) {
    auto animation = model->AddComponent<Animation>();
    animation->AddClip(Slide("A"), "A");
    animation->AddClip(Slide("B", WrapMode::Default, -1.0f), "B");
    animation->Play("A");
    host.RunFrames(2);
    animation->Play("B");
    EXPECT_FALSE(animation->IsPlaying("A"));
    AnimationState* b = animation->GetState("B");
    ASSERT_NE(b, nullptr);
    // Half of the 1 s clip puts B at -0.5, and a speed of 0 keeps it there: the frame that follows
    // applies the pose without moving the time on.
    b->SetNormalizedTime(0.5f);
    b->speed = 0.0f;
    host.RunFrames(1);
    EXPECT_NEAR(ArmX(), -0.5f, kTol);
    animation->Stop();
    EXPECT_FALSE(animation->isPlaying());
    animation->RemoveClip("B");
    // Looked up by name again rather than through b, because removing the clip takes its state
    // away.
    EXPECT_EQ(animation->GetState("B"), nullptr);
}

// A control with an idle and a hovered look, a "pressed" flag and an "appear" trigger.
struct AnimatorTest : AnimationTest {
    Ref<AnimatorController> controller = Object::New<AnimatorController>();
    Ref<Animator> animator;

    void SetUp() override {
        const int base = controller->AddLayer("Base Layer");
        controller->AddParameter("Hovering", AnimatorControllerParameterType::Bool);
        controller->AddParameter("appear", AnimatorControllerParameterType::Trigger);
        controller->AddParameter("level", AnimatorControllerParameterType::Float);
        controller->AddState(base, "Idle", Slide("idle", WrapMode::Loop, 0.0f));
        controller->AddState(base, "Hover", Slide("hover", WrapMode::Once, 2.0f));
        controller->AddState(base, "Appear", Slide("appear", WrapMode::Once, -1.0f));
        using C = AnimatorController::Condition;
        using M = AnimatorConditionMode;
        // The flag after the conditions says whether the exit time counts. It is false here, so a
        // condition alone switches states; Appear below has no condition and leaves once its
        // normalised time passes 1.
        controller->AddTransition(base, {"Idle", "Hover", {C{M::If, "Hovering", 0}}, false, 1.0f});
        controller->AddTransition(base, {"Hover", "Idle", {C{M::IfNot, "Hovering", 0}}, false, 1.0f});
        controller->AddTransition(base, {"", "Appear", {C{M::If, "appear", 0}}, false, 1.0f});
        controller->AddTransition(base, {"Appear", "Idle", {}, true, 1.0f});
        animator = model->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(controller);
    }
    // Asks layer 0, and takes a state's bare name or the name with its layer in front.
    bool In(const char* state) const { return animator->GetCurrentAnimatorStateInfo(0).IsName(state); }
};

TEST_F(AnimatorTest, BoolsSwitchStatesAndTimeIsNormalised) {
    EXPECT_TRUE(In("Idle"));
    EXPECT_TRUE(In("Base Layer.Idle"));
    animator->SetBool("Hovering", true);
    EXPECT_TRUE(animator->GetBool("Hovering"));
    host.RunFrames(1);
    EXPECT_TRUE(In("Hover"));
    // The frame that took the transition entered Hover at time 0, so these four frames, not five,
    // give 0.4 and x = 2 * 0.4.
    host.RunFrames(4);
    const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_NEAR(info.normalizedTime, 0.4f, kTol);
    EXPECT_NEAR(info.length, 1.0f, kTol);
    EXPECT_FALSE(info.loop);
    EXPECT_NEAR(ArmX(), 0.8f, kTol) << "the hover clip poses the arm";
    host.RunFrames(10);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.4f, kTol) << "counts on past the end";
    EXPECT_NEAR(ArmX(), 2.0f, kTol) << "holding the last pose";

    animator->SetBool("Hovering", false);
    host.RunFrames(1);
    EXPECT_TRUE(In("Idle"));
    EXPECT_NEAR(ArmX(), 0.0f, kTol);
}

TEST_F(AnimatorTest, TriggersFireOnceAndExitTimesReturn) {
    animator->SetTrigger("appear");
    host.RunFrames(1);
    EXPECT_TRUE(In("Appear"));
    host.RunFrames(3);
    EXPECT_TRUE(In("Appear")) << "the trigger was used up: no restart";
    // Eleven frames after entering, the time is past the exit time of 1, which the first three had
    // not reached.
    host.RunFrames(8);
    EXPECT_TRUE(In("Idle")) << "left after its exit time";

    animator->SetTrigger("appear");
    // Triggers are looked at when a frame runs, so one that is reset before then has no effect.
    animator->ResetTrigger("appear");
    host.RunFrames(1);
    EXPECT_TRUE(In("Idle"));
}

TEST_F(AnimatorTest, PlayJumpsToAStateAtANormalisedTime) {
    animator->SetBool("Hovering", true);  // so that Hover stays
    animator->Play("Hover", 0, 0.4f);
    // Play switches at once, without a frame. The next frame adds 0.1 to 0.4, so the arm is at 2 *
    // 0.5 = 1.
    EXPECT_TRUE(In("Hover"));
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f, kTol);
    host.RunFrames(1);
    EXPECT_NEAR(ArmX(), 1.0f, kTol);

    animator->Play("Hover");
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, kTol) << "already current: goes on";
    // Giving a time moves even the current state, unlike the call above without one; the hash
    // serves in place of the name.
    animator->Play(animator->GetCurrentAnimatorStateInfo(0).shortNameHash, 0, 1.0f);
    host.RunFrames(1);
    EXPECT_NEAR(ArmX(), 2.0f, kTol) << "the end of the current state, as a button shown again settles";

    testing::LogCapture log;
    animator->Play("Nowhere");
    animator->SetBool("Missing", true);
    animator->SetBool("appear", true);  // a trigger, not a bool
    // An unknown state, an unknown parameter and a parameter of another type each log one warning
    // and change nothing.
    EXPECT_EQ(log.Count(LogType::Warning), 3u);
    EXPECT_TRUE(In("Hover"));
}

TEST_F(AnimatorTest, DisablingResetsUnlessTheStateIsKept) {
    animator->SetBool("Hovering", true);
    host.RunFrames(5);
    animator->SetEnabled(false);
    // Disabling resets state and parameters immediately, yet leaves the arm at the 0.8 that the
    // hover clip last gave it.
    EXPECT_TRUE(In("Idle"));
    EXPECT_FALSE(animator->GetBool("Hovering"));
    host.RunFrames(2);
    EXPECT_NEAR(ArmX(), 0.8f, kTol) << "a disabled animator poses nothing";

    // Kept across a hide, the state resumes where it was, as the resuming helper does.
    animator->SetEnabled(true);
    animator->SetKeepAnimatorStateOnDisable(true);
    // No frame may run from here to the checks: the reset cleared "Hovering", so a transition back
    // to Idle would be taken.
    animator->Play("Hover", 0, 0.4f);
    const AnimatorStateInfo before = animator->GetCurrentAnimatorStateInfo(0);
    model->SetActive(false);
    model->SetActive(true);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash, before.shortNameHash);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f, kTol);
}

TEST_F(AnimatorTest, LaterLayersBlendByWeightAndSpeedScalesTime) {
    // The layer is added after the animator received the controller and still shows up in it, with
    // a weight of 0 until one is set.
    const int top = controller->AddLayer("Top");
    auto lift = Object::New<AnimationClip>();
    lift->SetCurve("Arm", "localPosition.x", AnimationCurve::Constant(0, 1, 10));
    controller->AddState(top, "Lift", lift);
    EXPECT_EQ(animator->layerCount(), 2);
    EXPECT_EQ(animator->GetLayerName(1), "Top");
    EXPECT_EQ(animator->GetLayerWeight(1), 0.0f);
    animator->SetLayerWeight(1, 0.5f);
    host.RunFrames(1);
    EXPECT_NEAR(ArmX(), 5.0f, kTol) << "idle puts the arm at 0, the top layer half way to 10";

    animator->SetSpeed(2.0f);
    animator->SetBool("Hovering", true);
    animator->Play("Hover", 0, 0.0f);
    host.RunFrames(1);
    // One 0.1 s frame at double speed covers 0.2 of the 1 s clip.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f, kTol);
}

TEST(AnimatorControllerTest, RefusesBrokenDefinitions) {
    Host host;
    testing::LogCapture log;
    auto controller = Object::New<AnimatorController>();
    EXPECT_FALSE(controller->AddState(0, "Idle"));
    const int base = controller->AddLayer("Base Layer");
    EXPECT_TRUE(controller->AddState(base, "Idle"));
    EXPECT_FALSE(controller->AddState(base, "Idle"));
    // Refused because it has neither a condition nor an exit time, so nothing would say when to
    // take it. The other two errors are a state on a layer that does not exist and a second state
    // of the same name.
    EXPECT_FALSE(controller->AddTransition(base, {"Idle", "Idle", {}, false, 1.0f}));
    EXPECT_EQ(log.Count(LogType::Error), 3u);
    // The first state added becomes the default, and the refused ones do not disturb it.
    EXPECT_EQ(controller->layers()[0].defaultState, "Idle");

    auto obj = SceneObject::Create("x");
    auto animator = obj->AddComponent<Animator>();
    animator->Play("Idle");  // no controller: logged
    EXPECT_EQ(log.Count(LogType::Warning), 1u);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash, 0);
}

}  // namespace
}  // namespace engine
