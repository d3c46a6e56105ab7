/*
 * Checks how a sequence places tweens, intervals and callbacks on one timeline and plays it
 * forwards, backwards, looped and nested. The host is stepped by hand, so a test builds a
 * sequence, advances to an exact moment and compares m_A, m_B or the shared m_Log with values
 * worked out beforehand. Building comes before the first Step, because a running sequence refuses
 * new items. Most float tweens here are linear from 0 to 1, so the value reads directly as
 * progress.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "tween/Sequence.h"
#include "tween/TransformTweens.h"
#include "tween/TweenManager.h"
#include "tween/ValueTweens.h"
#include "tween/tests/TweenTestSupport.h"

namespace {

using tween::Ease;
using tween::LoopType;
using tween::Sequence;
using tween::Tween;

class SequenceTest : public tween::testing::TweenTest {
protected:
    // The getter and setter hold a reference to the value, so it has to outlive the tween; the
    // tests pass fixture members.
    Tween Linear(float& value, float to, float duration) {
        return tween::ToFloat([&value] { return value; }, [&value](float v) { value = v; }, to, duration)
            .SetEase(Ease::Linear);
    }
    // The text is copied into the callback, while the log is reached through the fixture, so calls
    // from several callbacks end up in one ordered list.
    std::function<void()> Note(const std::string& text) {
        return [this, text] { m_Log.push_back(text); };
    }
    float m_A = 0.0f;
    float m_B = 0.0f;
};

// Where each item lands on the timeline, by how the sequence was built.
struct TimingCase {
    const char* name;
    // A plain function pointer, so the builders in the table have to be lambdas without captures.
    void (*build)(Sequence&, Tween a, Tween b);
    float duration;
    float startOfB;  // the first time at which B has moved
};

// Mixes in WithParamInterface rather than TestWithParam because SequenceTest already derives from
// ::testing::Test, and a second Test base would be ambiguous.
class SequenceTiming : public SequenceTest, public ::testing::WithParamInterface<TimingCase> {};

// A lasts 1 s and B 0.5 s. The first step stops exactly where B is due to begin, so B must still
// be 0; a quarter second later it is half way. The last step is a whole duration long and so
// overruns the end, which must finish both tweens and kill the sequence.
TEST_P(SequenceTiming, DurationAndPlacement) {
    const TimingCase& c = GetParam();
    Sequence s = Sequence::Create();
    c.build(s, Linear(m_A, 1.0f, 1.0f), Linear(m_B, 1.0f, 0.5f));
    EXPECT_FLOAT_EQ(s.Duration(), c.duration) << c.name;
    Step(c.startOfB);
    EXPECT_FLOAT_EQ(m_B, 0.0f) << c.name;
    Step(0.25f);
    EXPECT_NEAR(m_B, 0.5f, 1e-4f) << c.name;
    Step(c.duration);
    EXPECT_FLOAT_EQ(m_A, 1.0f) << c.name;
    EXPECT_FLOAT_EQ(m_B, 1.0f) << c.name;
    EXPECT_FALSE(s.IsActive()) << c.name;
}

// The numbers follow from A = 1 s and B = 0.5 s. Insert at 0.75 ends at 0.75 + 0.5 = 1.25. Prepend
// puts B at 0 and moves A to 0.5, ending at 1.5. Join after an interval starts B where the
// interval starts, at 1.0, not where A starts, so the total is 1.5.
INSTANTIATE_TEST_SUITE_P(
    Builds, SequenceTiming,
    ::testing::Values(
        TimingCase{"append", [](Sequence& s, Tween a, Tween b) { s.Append(a).Append(b); }, 1.5f, 1.0f},
        TimingCase{"join", [](Sequence& s, Tween a, Tween b) { s.Append(a).Join(b); }, 1.0f, 0.0f},
        TimingCase{"insert", [](Sequence& s, Tween a, Tween b) { s.Append(a).Insert(0.75f, b); }, 1.25f, 0.75f},
        TimingCase{"prepend", [](Sequence& s, Tween a, Tween b) { s.Append(a).Prepend(b); }, 1.5f, 0.0f},
        TimingCase{"interval", [](Sequence& s, Tween a, Tween b) { s.Append(a).AppendInterval(0.5f).Append(b); },
                   2.0f, 1.5f},
        TimingCase{"prepend interval",
                   [](Sequence& s, Tween a, Tween b) { s.Append(a).Join(b).PrependInterval(0.25f); }, 1.25f, 0.25f},
        TimingCase{"delay inside", [](Sequence& s, Tween a, Tween b) { s.Append(a).Join(b.SetDelay(0.5f)); }, 1.0f,
                   0.5f},
        TimingCase{"join after interval",
                   [](Sequence& s, Tween a, Tween b) { s.Append(a).AppendInterval(0.25f).Join(b); }, 1.5f, 1.0f}),
    [](const ::testing::TestParamInfo<TimingCase>& info) {
        std::string name = info.param.name;
        // GoogleTest accepts only letters, digits and underscores in parameter names, so the
        // spaces have to go.
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

// The callbacks lie at 0, 0.25, 0.5 and 1.0 s, and the tween runs from 0.5 to 1.0. InsertCallback
// does not move the end of the timeline, so "last" still lands at 1.0.
TEST_F(SequenceTest, CallbacksAndIntervalsFireInTimeOrderEvenInOneLongFrame) {
    Sequence s = Sequence::Create();
    s.AppendCallback(Note("first"))
        .AppendInterval(0.5f)
        .AppendCallback(Note("after interval"))
        .Append(Linear(m_A, 1.0f, 0.5f).OnComplete(Note("tween done")))
        .InsertCallback(0.25f, Note("inserted"))
        .AppendCallback(Note("last"))
        .OnComplete(Note("complete"));
    Step(0.1f);
    EXPECT_EQ(m_Log, std::vector<std::string>{"first"});
    Step(0.3f);
    EXPECT_EQ(m_Log, (std::vector<std::string>{"first", "inserted"}));
    Step(0.1f);  // exactly at 0.5 s
    EXPECT_EQ(m_Log.back(), "after interval");
    m_Log.clear();
    Step(0.2f);
    EXPECT_TRUE(m_Log.empty());
    // The time is 0.7 s, 0.2 s into a tween of 0.5 s, hence 0.4.
    EXPECT_NEAR(m_A, 0.4f, 1e-4f);
    Step(0.3f);
    EXPECT_EQ(m_Log, (std::vector<std::string>{"tween done", "last", "complete"}));

    m_Log.clear();
    Sequence once = Sequence::Create();
    once.AppendCallback(Note("a")).AppendInterval(1.0f).AppendCallback(Note("b")).AppendInterval(1.0f).AppendCallback(Note("c"));
    // One frame of 5 s jumps over the whole 2 s timeline; the callbacks at 0, 1 and 2 s must still
    // fire once each and in order.
    Step(5.0f);
    EXPECT_EQ(m_Log, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(SequenceTest, CallbacksFireAgainWhenPassedBackwards) {
    Sequence s = Sequence::Create();
    s.Append(Linear(m_A, 1.0f, 1.0f)).InsertCallback(0.5f, Note("middle")).SetAutoKill(false);
    Step(1.0f);
    s.PlayBackwards();
    // From 1.0 back to 0.75 s, not yet past the callback at 0.5; the next step reaches 0.25 and
    // crosses it.
    Step(0.25f);
    EXPECT_EQ(m_Log, std::vector<std::string>{"middle"});
    Step(0.5f);
    EXPECT_EQ(m_Log, (std::vector<std::string>{"middle", "middle"}));
    EXPECT_NEAR(m_A, 0.25f, 1e-4f);
}

TEST_F(SequenceTest, ConsecutiveTweensOfOneValueHandOverAndRewindToTheFirstStart) {
    // Each tween starts from where the one before left the value.
    Sequence s = Sequence::Create();
    s.Append(Linear(m_A, 1.0f, 1.0f)).Append(Linear(m_A, 3.0f, 1.0f)).Append(Linear(m_A, 0.0f, 1.0f));
    s.SetAutoKill(false);
    // Half way through the second tween, from 1 to 3, gives 2. At 2.5 s the third is half way from
    // 3 to 0, giving 1.5.
    Step(1.5f);
    EXPECT_NEAR(m_A, 2.0f, 1e-4f);
    Step(1.0f);
    EXPECT_NEAR(m_A, 1.5f, 1e-4f);
    s.PlayBackwards();
    Step(1.0f);  // back at 1.5 s
    EXPECT_NEAR(m_A, 2.0f, 1e-4f);
    s.Restart();
    EXPECT_FLOAT_EQ(m_A, 0.0f);
    Step(3.5f);
    EXPECT_FLOAT_EQ(m_A, 0.0f);
    EXPECT_TRUE(s.IsComplete());
}

TEST_F(SequenceTest, SequenceEaseShapesTheWholeTimeline) {
    Sequence s = Sequence::Create();
    s.Append(Linear(m_A, 1.0f, 1.0f)).Join(Linear(m_B, 1.0f, 1.0f).SetEase(Ease::InQuad)).SetEase(Ease::OutQuad);
    // OutQuad turns half time into 0.75, which is the time the items see. A is linear and shows
    // 0.75; B squares it to 0.5625.
    Step(0.5f);
    EXPECT_NEAR(m_A, 0.75f, 1e-4f);
    EXPECT_NEAR(m_B, 0.5625f, 1e-4f);  // its own ease over the sequence's
}

TEST_F(SequenceTest, RestartLoopsReplayFromTheStartAndYoyoLoopsTurnBack) {
    Sequence r = Sequence::Create();
    r.Append(Linear(m_A, 1.0f, 0.5f)).AppendCallback(Note("end")).SetLoops(-1, LoopType::Restart);
    Step(0.25f);
    EXPECT_NEAR(m_A, 0.5f, 1e-4f);
    Step(0.5f);  // 0.75 s: second loop
    EXPECT_NEAR(m_A, 0.5f, 1e-4f);
    EXPECT_EQ(m_Log.size(), 1u);
    Step(0.5f);
    EXPECT_EQ(m_Log.size(), 2u);
    // The loop is endless and would keep playing, so it is stopped by hand before the next part.
    r.Kill();

    Sequence y = Sequence::Create();
    y.Append(Linear(m_B, 1.0f, 0.5f)).SetLoops(2, LoopType::Yoyo);
    Step(0.75f);
    EXPECT_NEAR(m_B, 0.5f, 1e-4f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(m_B, 0.0f);
    EXPECT_FALSE(y.IsActive());
}

TEST_F(SequenceTest, NestedSequencesAndRandomDelayShakeStyle) {
    engine::Ref<engine::Transform> icon = engine::SceneObject::Create("Icon")->transform();
    Sequence shake = Sequence::Create();
    shake.Append(tween::LocalRotate(icon, engine::Vector3(0, 3, 0), 0.08f).SetEase(Ease::OutSine))
        .Append(tween::LocalRotate(icon, engine::Vector3(0, 0, 0), 0.08f).SetEase(Ease::InSine))
        .Append(tween::LocalRotate(icon, engine::Vector3(0, -3, 0), 0.08f).SetEase(Ease::OutSine))
        .Append(tween::LocalRotate(icon, engine::Vector3(0, 0, 0), 0.08f).SetEase(Ease::InSine))
        .SetLoops(-1, LoopType::Restart)
        .SetEase(Ease::Linear)
        .SetAutoKill(false)
        .SetDelay(0.05f)
        .Pause();
    Sequence outer = Sequence::Create();
    outer.Append(Linear(m_A, 1.0f, 0.1f)).Append(Linear(m_B, 1.0f, 0.1f));
    Sequence parent = Sequence::Create();
    parent.AppendInterval(0.1f).Append(outer);
    EXPECT_FLOAT_EQ(parent.Duration(), 0.3f);
    shake.Restart();
    // The delay plus one leg, which ends at +3. Two more legs reach -3, read back as 357 degrees,
    // and two more complete the 0.32 s loop and the first leg of the next.
    Step(0.05f + 0.08f);
    EXPECT_NEAR(icon->localEulerAngles().y, 3.0f, 1e-3f);
    Step(0.08f * 2);
    EXPECT_NEAR(icon->localEulerAngles().y, 357.0f, 1e-3f);
    Step(0.08f * 2);  // a whole loop later, back at +3 (the loop restarted at rest)
    EXPECT_NEAR(icon->localEulerAngles().y, 3.0f, 1e-3f);
    // By now 0.45 s have passed, more than the parent's 0.3 s, so the nested sequence has finished
    // as well.
    EXPECT_FLOAT_EQ(m_A, 1.0f);
    EXPECT_NEAR(m_B, 1.0f, 1e-4f);
    shake.Pause();
    EXPECT_FALSE(parent.IsActive());
}

TEST_F(SequenceTest, ItemsAreRefusedOnceTheSequenceRunsAndNestedTweensAreNotControlledDirectly) {
    Tween a = Linear(m_A, 1.0f, 1.0f);
    Sequence s = Sequence::Create();
    s.Append(a);
    EXPECT_TRUE(a.IsNested());
    a.Kill();
    EXPECT_TRUE(a.IsActive());  // refused: the sequence drives it
    Sequence other = Sequence::Create();
    other.Append(a);            // refused: already in a sequence
    EXPECT_FLOAT_EQ(other.Duration(), 0.0f);
    Step(0.5f);
    s.Append(Linear(m_B, 1.0f, 1.0f));  // refused: running
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    s.Kill();
    EXPECT_FALSE(a.IsActive());  // dies with its sequence
    // Killing does not complete: the value stays where the half second left it.
    EXPECT_NEAR(m_A, 0.5f, 1e-4f);
}

TEST_F(SequenceTest, KillingTheSequenceFromItsOwnCallbackStopsIt) {
    Sequence s = Sequence::Create();
    s.AppendCallback([&] {
         m_Log.push_back("kill");
         s.Kill();
     })
        .AppendInterval(0.1f)
        .AppendCallback(Note("never"));
    // This single frame covers both callbacks, at 0 and 0.1 s, so the kill has to take effect in
    // the middle of a frame.
    Step(0.5f);
    EXPECT_EQ(m_Log, std::vector<std::string>{"kill"});
    EXPECT_FALSE(s.IsActive());
}

}  // namespace
