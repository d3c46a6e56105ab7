/*
 * Checks single tweens: when they start, how they are eased, delayed, looped, reversed and killed,
 * and the order of their callbacks. The host is stepped by hand, and the expected values follow
 * from the elapsed time and the ease. Many tests use the fixture's m_Value as the animated float;
 * others use local floats or transforms when two tweens must be told apart. Completion kills a
 * tween unless auto kill is switched off, so tests that reuse a handle do that first. The last
 * test runs without the fixture, and so without its host.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/time/Time.h"
#include "tween/DelayedCall.h"
#include "tween/TransformTweens.h"
#include "tween/Tween.h"
#include "tween/TweenManager.h"
#include "tween/ValueTweens.h"
#include "tween/tests/TweenTestSupport.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Transform;
using engine::Vector3;
using tween::Ease;
using tween::LoopType;
using tween::Tween;

class TweenBasics : public tween::testing::TweenTest {
protected:
    // The tween reads and writes m_Value through the fixture, and its start is whatever m_Value
    // holds when it first moves, not when this is called.
    Tween FloatTween(float to, float duration) {
        return tween::ToFloat([this] { return m_Value; }, [this](float v) { m_Value = v; }, to, duration);
    }
    float m_Value = 0.0f;
};

TEST_F(TweenBasics, PlaysFromTheFrameAfterItIsMadeAndIsKilledOnCompletion) {
    Tween t = FloatTween(10.0f, 1.0f).SetEase(Ease::Linear);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_FLOAT_EQ(m_Value, 0.0f);
    Step(0.25f);
    EXPECT_NEAR(m_Value, 2.5f, 1e-4f);
    Step(0.25f, 2);
    EXPECT_NEAR(m_Value, 7.5f, 1e-4f);
    // The time would be 1.25 s; the value must stop at 10 exactly and not run past it.
    Step(0.5f);
    EXPECT_FLOAT_EQ(m_Value, 10.0f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(tween::TweenManager::ActiveCount(), 0);
}

TEST_F(TweenBasics, DefaultEaseIsOutQuadAndStartValueIsReadWhenItFirstMoves) {
    Tween t = FloatTween(4.0f, 1.0f);
    EXPECT_EQ(t.ease(), Ease::OutQuad);
    m_Value = 2.0f;  // changed after the tween was made: the tween starts from here
    Step(0.5f);
    // From 2 to 4 with OutQuad, which is 0.75 at half time: 2 + 2 × 0.75 = 3.5.
    EXPECT_NEAR(m_Value, 2.0f + 2.0f * 0.75f, 1e-4f);
}

TEST_F(TweenBasics, DelayHoldsTheStartAndTheStartValue) {
    std::vector<std::string> log;
    Tween t = FloatTween(1.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { log.push_back("start"); });
    Step(0.25f);
    // Changed during the delay, so it has to become the start value: the read happens when the
    // delay ends.
    m_Value = 0.5f;
    Step(0.25f);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_FLOAT_EQ(m_Value, 0.5f);  // the delay just ended: started, not moved yet
    Step(0.25f);
    // A quarter of the way from 0.5 to 1 is 0.625. Elapsed leaves the delay out and so reports
    // 0.25, not 0.75.
    EXPECT_NEAR(m_Value, 0.625f, 1e-4f);
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.25f);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(TweenBasics, CallbacksInOrder) {
    std::vector<std::string> log;
    // The handle is dropped at once, which does not stop the tween.
    FloatTween(1.0f, 0.5f)
        .OnStart([&] { log.push_back("start"); })
        .OnUpdate([&] { log.push_back("update"); })
        .OnComplete([&] { log.push_back("complete"); })
        .OnKill([&] { log.push_back("kill"); });
    // The second frame ends at 0.6 s, past the 0.5 s length. That finishing frame still reports an
    // update before complete and kill.
    Step(0.3f, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "update", "update", "complete", "kill"}));
}

TEST_F(TweenBasics, ReusablePausedTweenPlaysBackwardsFromTheMiddle) {
    Tween t = FloatTween(10.0f, 1.0f).SetEase(Ease::Linear).SetAutoKill(false).Pause();
    Step(0.5f);
    EXPECT_FLOAT_EQ(m_Value, 0.0f);  // paused: nothing moves
    t.PlayForward();
    Step(0.6f);
    EXPECT_NEAR(m_Value, 6.0f, 1e-4f);
    t.PlayBackwards();
    EXPECT_TRUE(t.IsBackwards());
    Step(0.2f);
    EXPECT_NEAR(m_Value, 4.0f, 1e-4f);
    // Only 0.4 s are left on the way back, so the value stops at 0 and the tween pauses itself.
    Step(0.5f);
    EXPECT_FLOAT_EQ(m_Value, 0.0f);
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_TRUE(t.IsActive());  // reaching the start never kills
    t.PlayForward();
    // Playing 1.5 s over a 1 s tween leaves it at the end, from where PlayBackwards can turn it
    // round.
    Step(0.5f, 3);
    EXPECT_FLOAT_EQ(m_Value, 10.0f);
    EXPECT_TRUE(t.IsComplete());
    EXPECT_TRUE(t.IsActive());  // not killed on completion
    t.PlayBackwards();
    Step(0.25f);
    EXPECT_NEAR(m_Value, 7.5f, 1e-4f);
    EXPECT_FALSE(t.IsComplete());
}

TEST_F(TweenBasics, PlayBackwardsAtTheStartDoesNothing) {
    Tween t = FloatTween(10.0f, 1.0f).SetAutoKill(false).Pause();
    // Set before the tween has ever moved, to show that PlayBackwards neither reads a start value
    // nor writes one.
    m_Value = 3.0f;
    t.PlayBackwards();
    EXPECT_FALSE(t.IsPlaying());
    Step(0.5f);
    EXPECT_FLOAT_EQ(m_Value, 3.0f);
    EXPECT_FALSE(t.IsStarted());
}

TEST_F(TweenBasics, RestartGoesBackToTheStartValueAndReplaysTheDelay) {
    Tween t = FloatTween(10.0f, 1.0f).SetEase(Ease::Linear).SetAutoKill(false).SetDelay(0.2f);
    Step(0.2f);
    Step(0.5f);
    EXPECT_NEAR(m_Value, 5.0f, 1e-4f);
    t.Restart();
    // Restart writes the start value at once, without waiting for a frame.
    EXPECT_FLOAT_EQ(m_Value, 0.0f);
    Step(0.1f);
    EXPECT_FLOAT_EQ(m_Value, 0.0f);  // in the delay again
    // 0.3 s after the restart, of which 0.2 s are delay; the remaining 0.1 s already counts in
    // this same frame.
    Step(0.2f);
    EXPECT_NEAR(m_Value, 1.0f, 1e-4f);
    // False skips the delay, so the whole 0.3 s move the value to 3.
    t.Restart(false);
    Step(0.3f);
    EXPECT_NEAR(m_Value, 3.0f, 1e-4f);
}

TEST_F(TweenBasics, KillWithAndWithoutCompleting) {
    std::vector<std::string> log;
    Tween a = FloatTween(10.0f, 1.0f).OnComplete([&] { log.push_back("a.complete"); }).OnKill([&] { log.push_back("a.kill"); });
    Step(0.5f);
    // Kept in a variable because the default ease is in use; what matters is that a plain Kill
    // leaves the value unchanged.
    const float middle = m_Value;
    a.Kill();
    EXPECT_FALSE(a.IsActive());
    EXPECT_FLOAT_EQ(m_Value, middle);
    Tween b = FloatTween(10.0f, 1.0f).OnComplete([&] { log.push_back("b.complete"); }).OnKill([&] { log.push_back("b.kill"); });
    Step(0.5f);
    // Completing first jumps to the end value and fires complete before kill, whereas the plain
    // Kill above fired kill alone.
    b.Kill(true);
    EXPECT_FLOAT_EQ(m_Value, 10.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"a.kill", "b.complete", "b.kill"}));
    // A dead handle ignores every call.
    b.Restart().PlayForward().Kill();
    Step(0.5f);
    EXPECT_FLOAT_EQ(m_Value, 10.0f);
}

TEST_F(TweenBasics, KillByTargetLeavesValuesWhereTheyAreAndOtherTargetsAlone) {
    Ref<Transform> a = SceneObject::Create("A")->transform();
    Ref<Transform> b = SceneObject::Create("B")->transform();
    bool completed = false;
    tween::LocalMoveX(a, 10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { completed = true; });
    tween::Scale(a, 3.0f, 1.0f);
    Tween other = tween::LocalMoveX(b, 10.0f, 1.0f).SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_TRUE(tween::TweenManager::IsTweening(a));
    // Both tweens on A, the move and the scale, are counted and stopped; neither runs its
    // completion.
    EXPECT_EQ(tween::TweenManager::Kill(a), 2);
    EXPECT_FALSE(completed);
    EXPECT_NEAR(a->localPosition().x, 5.0f, 1e-4f);
    EXPECT_FALSE(tween::TweenManager::IsTweening(a));
    // B goes on to 0.75 s and 7.5 while A stays at 5.
    Step(0.25f);
    EXPECT_NEAR(a->localPosition().x, 5.0f, 1e-4f);
    EXPECT_NEAR(b->localPosition().x, 7.5f, 1e-4f);
    EXPECT_TRUE(other.IsActive());
    // Completing kill by target jumps to the end first.
    EXPECT_EQ(tween::TweenManager::Kill(b, true), 1);
    EXPECT_FLOAT_EQ(b->localPosition().x, 10.0f);
}

TEST_F(TweenBasics, LoopsRestartAndYoyo) {
    float restart = 0.0f;
    float yoyo = 0.0f;
    Tween r = tween::ToFloat([&] { return restart; }, [&](float v) { restart = v; }, 1.0f, 1.0f)
                  .SetEase(Ease::Linear)
                  .SetLoops(3, LoopType::Restart);
    Tween y = tween::ToFloat([&] { return yoyo; }, [&](float v) { yoyo = v; }, 1.0f, 1.0f)
                  .SetEase(Ease::InQuad)
                  .SetLoops(-1, LoopType::Yoyo);
    Step(0.5f);
    EXPECT_NEAR(restart, 0.5f, 1e-4f);
    EXPECT_NEAR(yoyo, 0.25f, 1e-4f);
    // The yoyo is half way back. The ease is applied to the mirrored position, 0.5, which InQuad
    // turns into 0.25 just as on the way out.
    Step(1.0f);  // 1.5 s: second loop
    EXPECT_NEAR(restart, 0.5f, 1e-4f);
    EXPECT_NEAR(yoyo, 0.25f, 1e-4f);  // on its way back, eased the same
    EXPECT_EQ(r.CompletedLoops(), 1);
    // The position on the way back is 0.25, and 0.25 squared is 0.0625.
    Step(0.25f);  // 1.75 s
    EXPECT_NEAR(restart, 0.75f, 1e-4f);
    EXPECT_NEAR(yoyo, 0.0625f, 1e-4f);
    Step(1.5f);  // 3.25 s: restart tween done at 1
    EXPECT_FLOAT_EQ(restart, 1.0f);
    EXPECT_FALSE(r.IsActive());
    // A quarter into the way back, the position is 0.75, squared 0.5625.
    EXPECT_NEAR(yoyo, 0.5625f, 1e-4f);  // fourth loop, backwards from the end
    EXPECT_TRUE(y.IsActive());
    // An endless tween has no total length and reports -1.
    EXPECT_EQ(y.Duration(), -1.0f);
}

TEST_F(TweenBasics, ScaledAndRealTime) {
    float scaled = 0.0f;
    float real = 0.0f;
    tween::ToFloat([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    tween::ToFloat([&] { return real; }, [&](float v) { real = v; }, 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    // With time at half speed, a frame of 0.5 s moves the scaled tween by 0.25 s and the real one
    // by 0.5 s. At scale 0 the scaled one stands still.
    engine::Time::SetTimeScale(0.5f);
    Step(0.5f);
    EXPECT_NEAR(scaled, 0.25f, 1e-4f);
    EXPECT_NEAR(real, 0.5f, 1e-4f);
    engine::Time::SetTimeScale(0.0f);
    Step(0.25f);
    EXPECT_NEAR(scaled, 0.25f, 1e-4f);
    EXPECT_NEAR(real, 0.75f, 1e-4f);
}

TEST_F(TweenBasics, DelayedCallsOnRealOrScaledTimeCanBeCancelled) {
    std::vector<std::string> log;
    tween::DelayedCall(0.5f, [&] { log.push_back("real"); });
    // The trailing false selects scaled time; without it a delayed call runs on real time.
    tween::DelayedCall(0.5f, [&] { log.push_back("scaled"); }, false);
    Tween cancelled = tween::DelayedCall(0.25f, [&] { log.push_back("cancelled"); });
    engine::Time::SetTimeScale(0.5f);
    Step(0.2f);
    // Only 0.2 s of real time have passed, so the call due at 0.25 s has not fired yet.
    cancelled.Kill();
    Step(0.3f);
    EXPECT_EQ(log, std::vector<std::string>{"real"});
    // The scaled call had counted 0.25 s so far; half of this 0.5 s brings it to its 0.5 s.
    Step(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"real", "scaled"}));
    EXPECT_EQ(tween::TweenManager::ActiveCount(), 0);
}

TEST_F(TweenBasics, ALinkedTweenDiesWithItsObjectAndATweenWithItsTarget) {
    Ref<SceneObject> owner = SceneObject::Create("Owner");
    Ref<SceneObject> moved = SceneObject::Create("Moved");
    bool fired = false;
    Tween linked = FloatTween(1.0f, 1.0f).SetLink(owner);
    Tween call = tween::DelayedCall(0.5f, [&] { fired = true; }).SetLink(owner);
    Tween targeted = tween::LocalMoveY(moved->transform(), 5.0f, 1.0f);
    Step(0.25f);
    engine::Object::Destroy(owner);  // gone at the end of the next frame
    engine::Object::DestroyImmediate(moved);
    // A short frame that lets the deferred Destroy take effect, well before the linked call is due
    // at 0.5 s. The next step passes that moment, so a surviving call would fire.
    Step(0.01f);
    Step(0.5f);
    EXPECT_FALSE(linked.IsActive());
    EXPECT_FALSE(call.IsActive());
    EXPECT_FALSE(targeted.IsActive());
    EXPECT_FALSE(fired);
}

TEST_F(TweenBasics, TransformTweensReachTheirEnds) {
    Ref<SceneObject> parent = SceneObject::Create("Parent");
    parent->transform()->SetPosition(Vector3(1.0f, 0.0f, 0.0f));
    Ref<Transform> t = SceneObject::Create("Child", parent->transform())->transform();
    tween::Move(t, Vector3(3.0f, 2.0f, 1.0f), 0.5f);
    tween::LocalRotate(t, Vector3(0.0f, 90.0f, 0.0f), 0.5f);
    tween::ScaleZ(t, 4.0f, 0.5f);
    // Two frames make 0.6 s, enough to complete the three tweens of 0.5 s.
    Step(0.3f, 2);
    EXPECT_NEAR(t->position().x, 3.0f, 1e-4f);
    // Move works in world space: with the parent at x = 1, world 3 is local 2.
    EXPECT_NEAR(t->localPosition().x, 2.0f, 1e-4f);
    EXPECT_NEAR(t->localEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_TRUE(t->localScale() == Vector3(1.0f, 1.0f, 4.0f));

    // Single axes leave the others to whoever else moves them; snapping rounds.
    tween::LocalMoveZ(t, 10.0f, 1.0f, true).SetEase(Ease::Linear);
    Step(0.26f);
    // Interferes on x between two frames of the z tween; writing back a whole stored position
    // would undo the 7.
    t->SetLocalPosition(Vector3(7.0f, t->localPosition().y, t->localPosition().z));
    Step(0.1f);
    EXPECT_FLOAT_EQ(t->localPosition().x, 7.0f);
    EXPECT_FLOAT_EQ(t->localPosition().z, 4.0f);  // 1 + 9 × 0.36 = 4.24, snapped
}

TEST_F(TweenBasics, GotoAndCompleteJumpWithoutPlaying) {
    Tween t = FloatTween(8.0f, 2.0f).SetEase(Ease::Linear).SetAutoKill(false).Pause();
    // Goto counts seconds, not a fraction: 0.5 of 2 s is a quarter of 8, so 2.
    t.Goto(0.5f);
    EXPECT_FLOAT_EQ(m_Value, 2.0f);
    EXPECT_FALSE(t.IsPlaying());
    t.Complete();
    EXPECT_FLOAT_EQ(m_Value, 8.0f);
    EXPECT_TRUE(t.IsComplete());
    t.Rewind();
    EXPECT_FLOAT_EQ(m_Value, 0.0f);
}

TEST_F(TweenBasics, BadInputIsRefusedWithoutHarm) {
    // A zero or negative duration reaches the end in the first frame.
    FloatTween(5.0f, -1.0f);
    Step(0.01f);
    EXPECT_FLOAT_EQ(m_Value, 5.0f);
    // Missing targets and callbacks give inactive handles.
    EXPECT_FALSE(tween::LocalMove(Ref<Transform>(), Vector3(), 1.0f).IsActive());
    EXPECT_FALSE(tween::DelayedCall(1.0f, nullptr).IsActive());
    // A callback that throws is logged and the tween goes on.
    int calls = 0;
    // The exception must not reach Step, nor stop the tween: at 0.1 s per frame it is updated
    // twice, completes at 0.2 s, and the third frame has nothing left to update.
    FloatTween(1.0f, 0.2f).OnUpdate([&] {
        ++calls;
        throw std::runtime_error("boom");
    });
    Step(0.1f, 3);
    EXPECT_EQ(calls, 2);
}

// A plain TEST, so no host exists. The factory must return a handle that is inactive and ignores
// calls.
TEST(TweenWithoutHost, FactoriesGiveInactiveHandles) {
    float v = 0.0f;
    Tween t = tween::ToFloat([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f);
    EXPECT_FALSE(t.IsActive());
    t.PlayForward().Kill();
}

}  // namespace
