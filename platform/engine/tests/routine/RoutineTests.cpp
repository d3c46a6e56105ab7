/*
 * Steps a Host a fixed number of frames and checks in which frame, and in what order, routines,
 * waits and delayed invokes run. A routine is a coroutine handed to StartCoroutine on a Runner; on
 * an active object it runs to its first wait inside that call, and the rest runs inside RunFrames.
 * Text entries end in Time::frameCount(), so next2 pins order and frame together. Timed
 * expectations fit a step of 1/60 second: 0.05 s ends in frame 3, 0.1 s in frame 6. Capturing
 * lambdas started here stay in named locals, since a suspended coroutine reaches captures through
 * the lambda object.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/routine/AsyncOperation.h"
#include "engine/routine/Routine.h"
#include "engine/tests/support/EngineTestSupport.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

using testing::LogCapture;
using Log = std::vector<std::string>;

// Stays silent while log is null, so tests that leave it unset find nothing in the shared log but
// what their routines wrote.
struct Runner : Behaviour {
    Log* log = nullptr;
    void Update() override {
        if (log) log->push_back("Update" + std::to_string(Time::frameCount()));
    }
    void LateUpdate() override {
        if (log) log->push_back("LateUpdate" + std::to_string(Time::frameCount()));
    }
};

// Sets a flag when destroyed, to see that a stopped routine's frame (and its locals) is released.
struct Sentinel {
    bool* destroyed;
    ~Sentinel() { *destroyed = true; }
};

// Members are destroyed in reverse order, so log outlives host and can still be written to while
// the host shuts down. The frame count is 0 until the first RunFrames, which is why work done at
// start is stamped 0 in several tests.
struct RoutineTest : ::testing::Test {
    Log log;
    Host host;
    Ref<SceneObject> obj = SceneObject::Create("Host");
    Ref<Runner> runner = obj->AddComponent<Runner>();

    void Mark(const std::string& what) { log.push_back(what + std::to_string(Time::frameCount())); }
};

TEST_F(RoutineTest, NextFrameAndEndOfFrameResumeAtTheirPoints) {
    runner->log = &log;
    // Running one frame first moves the count to 1, and the clear drops that frame's own Update
    // and LateUpdate entries from the comparison.
    host.RunFrames(1);
    log.clear();
    auto routine = [this]() -> Routine {
        Mark("begin");
        co_await NextFrame{};
        Mark("next");
        co_await EndOfFrame{};
        Mark("end");
        co_await NextFrame{};
        Mark("done");
    };
    runner->StartCoroutine(routine());
    EXPECT_EQ(log, (Log{"begin1"})) << "a routine runs at once up to its first wait";
    host.RunFrames(2);
    // Within a frame the order is Update, then routines waiting on NextFrame, then LateUpdate,
    // then those waiting on EndOfFrame. The wait begun at the end of frame 2 therefore resumes in
    // frame 3, between its Update and LateUpdate.
    EXPECT_EQ(log, (Log{"begin1", "Update2", "next2", "LateUpdate2", "end2", "Update3", "done3", "LateUpdate3"}));
}

TEST_F(RoutineTest, ScaledWaitsStopAtTimeScaleZeroAndRealtimeWaitsDoNot) {
    bool scaled = false;
    bool realtime = false;
    auto scaledRoutine = [&]() -> Routine {
        co_await WaitForSeconds{0.1f};
        scaled = true;
    };
    auto realRoutine = [&]() -> Routine {
        co_await WaitForSecondsRealtime{0.1f};
        realtime = true;
    };
    runner->StartCoroutine(scaledRoutine());
    runner->StartCoroutine(realRoutine());
    // Set after both routines have started but before a frame has run, so no scaled time has
    // passed yet: the 30 frames advance real time by about 0.5 s and scaled time by nothing.
    Time::SetTimeScale(0.0f);
    host.RunFrames(30);
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(realtime);
    Time::SetTimeScale(1.0f);
    // Five frames give about 0.083 s of scaled time, short of 0.1 s; the two below bring it to
    // about 0.117 s. The margin on both sides keeps float rounding at exactly six frames out of
    // the result.
    host.RunFrames(5);
    EXPECT_FALSE(scaled);
    host.RunFrames(2);
    EXPECT_TRUE(scaled);
}

TEST_F(RoutineTest, WaitForSecondsZeroStillWaitsAFrame) {
    auto routine = [this]() -> Routine {
        co_await WaitForSeconds{0.0f};
        Mark("after");
    };
    host.RunFrames(1);
    runner->StartCoroutine(routine());
    // A zero wait still suspends, so StartCoroutine returns before Mark runs and the entry carries
    // frame 2 instead of 1.
    EXPECT_TRUE(log.empty());
    host.RunFrames(1);
    EXPECT_EQ(log, (Log{"after2"}));
}

TEST_F(RoutineTest, WaitUntilAndWaitWhileArePolledOncePerFrame) {
    int untilPolls = 0;
    int whilePolls = 0;
    bool open = false;
    Log done;
    auto waitUntil = [&]() -> Routine {
        co_await WaitUntil{[&] {
            ++untilPolls;
            return open;
        }};
        done.push_back("until" + std::to_string(Time::frameCount()));
    };
    auto waitWhile = [&]() -> Routine {
        co_await WaitWhile{[&] {
            ++whilePolls;
            return !open;
        }};
        done.push_back("while" + std::to_string(Time::frameCount()));
    };
    runner->StartCoroutine(waitUntil());
    runner->StartCoroutine(waitWhile());
    // Starting a routine does not poll its condition: four frames give four polls, not five.
    host.RunFrames(4);
    EXPECT_EQ(untilPolls, 4);
    EXPECT_EQ(whilePolls, 4);
    open = true;
    // The fifth poll, in frame 5, sees the changed flag and ends both waits. The count staying at
    // 5 through frames 6 and 7 shows that a finished wait is dropped and its predicate is no
    // longer called.
    host.RunFrames(3);
    EXPECT_EQ(untilPolls, 5);
    EXPECT_EQ(whilePolls, 5);
    EXPECT_EQ(done, (Log{"until5", "while5"}));
}

struct Gate : CustomYieldInstruction {
    int polls = 0;
    int openAt = 3;
    // Counts before comparing, so with openAt 3 the polls answer true (1 < 3), true (2 < 3) and
    // false (3 < 3): the third poll lets the routine go on.
    bool KeepWaiting() override { return ++polls < openAt; }
};

TEST_F(RoutineTest, CustomWaitObjectIsPolledOncePerFrame) {
    auto gate = std::make_shared<Gate>();
    bool done = false;
    // The pointer is a by-value parameter, so the coroutine frame holds its own share of the gate
    // while it is suspended.
    auto routine = [&](std::shared_ptr<Gate> g) -> Routine {
        co_await g;
        done = true;
    };
    runner->StartCoroutine(routine(gate));
    host.RunFrames(2);
    EXPECT_EQ(gate->polls, 2);
    EXPECT_FALSE(done);
    host.RunFrames(1);
    EXPECT_EQ(gate->polls, 3);
    EXPECT_TRUE(done);
    host.RunFrames(2);
    EXPECT_EQ(gate->polls, 3);
}

// Calls itself depth times, waiting a frame at each level before going deeper. The log is a
// reference parameter, so the coroutine frame stores just the reference and the list must outlive
// the routine.
Routine Inner(Log& log, int depth) {
    log.push_back("inner" + std::to_string(depth) + "@" + std::to_string(Time::frameCount()));
    co_await NextFrame{};
    if (depth > 0) co_await Inner(log, depth - 1);
    log.push_back("inner-end" + std::to_string(depth) + "@" + std::to_string(Time::frameCount()));
}

TEST_F(RoutineTest, NestedRoutinesRunToTheirEndBeforeTheCallerGoesOn) {
    auto outer = [this]() -> Routine {
        co_await Inner(log, 2);
        log.push_back("outer@" + std::to_string(Time::frameCount()));
        co_await Inner(log, 0);
        log.push_back("outer-end@" + std::to_string(Time::frameCount()));
    };
    runner->StartCoroutine(outer());
    host.RunFrames(5);
    // Going down costs one frame per level (0, 1, 2, then the last wait ends in 3), but coming
    // back up costs none: all three ends, the caller's next line and the start of the second Inner
    // fall in frame 3.
    EXPECT_EQ(log, (Log{"inner2@0", "inner1@1", "inner0@2", "inner-end0@3", "inner-end1@3", "inner-end2@3",
                        "outer@3", "inner0@3", "inner-end0@4", "outer-end@4"}));
}

TEST_F(RoutineTest, AwaitingAHandleWaitsForAStartedRoutine) {
    auto child = [this]() -> Routine {
        co_await WaitForSeconds{0.05f};
        Mark("child-end");
    };
    RoutineHandle handle = runner->StartCoroutine(child());
    // The handle is captured by value, so the parent refers to the child's routine without owning
    // or restarting it.
    auto parent = [this, handle]() -> Routine {
        co_await handle;
        Mark("parent");
        co_await handle;  // already over: goes straight on
        Mark("parent-again");
    };
    runner->StartCoroutine(parent());
    EXPECT_TRUE(handle.IsRunning());
    host.RunFrames(5);
    EXPECT_FALSE(handle.IsRunning());
    // The child's 0.05 s end in frame 3, and the parent resumes in that same frame, after the
    // child.
    EXPECT_EQ(log, (Log{"child-end3", "parent3", "parent-again3"}));
}

TEST_F(RoutineTest, RoutinesStopWithTheirHost) {
    bool frameReleased = false;
    int ticks = 0;
    auto ticking = [&]() -> Routine {
        Sentinel sentinel{&frameReleased};
        while (true) {
            ++ticks;
            co_await NextFrame{};
        }
    };
    runner->StartCoroutine(ticking());
    host.RunFrames(2);
    // One tick comes from the start itself and one from each of the two frames.
    EXPECT_EQ(ticks, 3);

    runner->SetEnabled(false);
    host.RunFrames(2);
    EXPECT_EQ(ticks, 5) << "disabling the behaviour alone keeps its routines";

    obj->SetActive(false);
    EXPECT_TRUE(frameReleased) << "deactivating the object stops them and releases their frames";
    host.RunFrames(2);
    EXPECT_EQ(ticks, 5);

    obj->SetActive(true);
    runner->SetEnabled(true);
    bool second = false;
    // Takes the flag as a parameter, which is copied into the coroutine frame, so nothing depends
    // on the lambda object. The 100 s wait cannot run out within the test, which leaves
    // destruction as the reason the Sentinel fires.
    auto waiting = [](bool* flag) -> Routine {
        Sentinel sentinel{flag};
        co_await WaitForSeconds{100.0f};
    };
    runner->StartCoroutine(waiting(&second));
    Object::Destroy(runner);
    // Destroy is given a frame to take effect before the flag is checked, unlike SetActive(false)
    // above, which releases the routine's frame before it returns.
    host.RunFrames(1);
    EXPECT_TRUE(second) << "destroying the behaviour stops them";
}

TEST_F(RoutineTest, StopByHandleAndStopAll) {
    int a = 0;
    int b = 0;
    auto count = [](int& n) -> Routine {
        while (true) {
            ++n;
            co_await NextFrame{};
        }
    };
    RoutineHandle ha = runner->StartCoroutine(count(a));
    runner->StartCoroutine(count(b));
    host.RunFrames(1);
    runner->StopCoroutine(ha);
    EXPECT_FALSE(ha.IsRunning());
    host.RunFrames(1);
    // a reads 2 from the start and the first frame, then stops; b goes on to 3 in the second
    // frame.
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 3);
    auto other = SceneObject::Create("Other")->AddComponent<Runner>();
    RoutineHandle hb = runner->StartCoroutine(count(b));
    other->StopCoroutine(hb);
    EXPECT_TRUE(hb.IsRunning()) << "only the owner stops its routine";
    runner->StopAllCoroutines();
    host.RunFrames(2);
    // Starting the third routine raised b from 3 to 4 at once. StopAllCoroutines then ends both
    // routines that count b, so two more frames add nothing.
    EXPECT_EQ(b, 4);
}

TEST_F(RoutineTest, ARoutineMayStopItself) {
    int steps = 0;
    RoutineHandle self;
    auto routine = [&]() -> Routine {
        // This wait is needed: the code before it runs inside StartCoroutine, when self has not
        // been assigned yet, and the stop below would be given an empty handle.
        co_await NextFrame{};
        ++steps;
        runner->StopCoroutine(self);
        ++steps;  // runs on to the next wait
        co_await NextFrame{};
        ++steps;
    };
    self = runner->StartCoroutine(routine());
    host.RunFrames(3);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(self.IsRunning());
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineAndIsLogged) {
    LogCapture capture;
    int after = 0;
    auto failing = [&]() -> Routine {
        co_await NextFrame{};
        co_await Inner(log, 0);
        throw std::runtime_error("routine failed");
        ++after;
    };
    auto deep = [&]() -> Routine {
        co_await NextFrame{};
        // The temporary lambda belongs to the same full expression as the co_await, so it is kept
        // in the outer coroutine's frame until the nested routine ends, and its captures stay
        // valid.
        co_await [&]() -> Routine {
            co_await NextFrame{};
            throw std::logic_error("nested failed");
        }();
        ++after;
    };
    RoutineHandle h1 = runner->StartCoroutine(failing());
    RoutineHandle h2 = runner->StartCoroutine(deep());
    host.RunFrames(4);
    EXPECT_FALSE(h1.IsRunning());
    EXPECT_FALSE(h2.IsRunning());
    // An exception from a nested routine surfaces at the co_await of the caller and ends that
    // routine too, so the line after it does not run.
    EXPECT_EQ(after, 0);
    EXPECT_TRUE(capture.Contains(LogType::Exception, "routine failed"));
    EXPECT_TRUE(capture.Contains(LogType::Exception, "nested failed"));
}

TEST_F(RoutineTest, NothingStartsOnAnInactiveObject) {
    LogCapture capture;
    obj->SetActive(false);
    bool ran = false;
    auto routine = [&]() -> Routine {
        ran = true;
        co_return;
    };
    // The coroutine object is created before StartCoroutine can refuse it, so ran staying false
    // shows that calling a routine runs none of its body; starting it does.
    RoutineHandle h = runner->StartCoroutine(routine());
    EXPECT_FALSE(ran);
    EXPECT_FALSE(h);
    EXPECT_EQ(capture.Count(LogType::Error), 1u);
}

// Gives the test direct control over Complete and SetProgress, so it decides in which frame the
// operation ends.
struct ManualOperation : AsyncOperation {
    void Finish() { Complete(); }
    void Report(float p) { SetProgress(p); }
};

TEST_F(RoutineTest, RoutinesAwaitAsyncOperations) {
    auto op = std::make_shared<ManualOperation>();
    Log completions;
    op->OnCompleted([&](AsyncOperation& o) { completions.push_back("first " + std::to_string(o.progress())); });
    auto routine = [&](std::shared_ptr<ManualOperation> operation) -> Routine {
        co_await operation;
        Mark("resumed");
    };
    runner->StartCoroutine(routine(op));
    op->Report(0.5f);
    host.RunFrames(2);
    EXPECT_TRUE(log.empty());
    // Handlers run inside this call and already see progress 1, not the 0.5 reported before, while
    // the awaiting routine resumes in the next frame, frame 3.
    op->Finish();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(completions, (Log{"first 1.000000"}));
    host.RunFrames(1);
    EXPECT_EQ(log, (Log{"resumed3"}));
    op->OnCompleted([&](AsyncOperation&) { completions.push_back("late"); });
    EXPECT_EQ(completions.back(), "late") << "a handler added after completion runs at once";
}

TEST_F(RoutineTest, ThousandsOfRoutinesResumeEveryFrame) {
    int resumes = 0;
    auto loop = [&resumes]() -> Routine {
        while (true) {
            ++resumes;
            co_await NextFrame{};
        }
    };
    for (int i = 0; i < 2000; ++i) runner->StartCoroutine(loop());
    host.RunFrames(3);
    // Each routine counts once at its start and once in each of three frames, 4 in all.
    EXPECT_EQ(resumes, 2000 * 4);
}

// ---------------------------------------------------------------- invokes

TEST_F(RoutineTest, InvokeRunsOnScaledTimeAndCancels) {
    Log calls;
    // Links the name to a function, so that calls which pass just a name can find it; Missing has
    // no such link and is refused with an error below.
    runner->RegisterInvokable("Tick", [&] { calls.push_back("Tick" + std::to_string(Time::frameCount())); });
    runner->Invoke("Once", [&] { calls.push_back("Once" + std::to_string(Time::frameCount())); }, 0.05f);
    runner->InvokeRepeating("Tick", 0.0f, 0.1f);
    EXPECT_TRUE(runner->IsInvoking("Tick"));
    host.RunFrames(13);
    // Tick is due at 0, 0.1 and 0.2 s, reached in frames 1, 6 and 12; Once is due at 0.05 s, in
    // frame 3.
    EXPECT_EQ(calls, (Log{"Tick1", "Once3", "Tick6", "Tick12"}));
    EXPECT_FALSE(runner->IsInvoking("Once"));

    Time::SetTimeScale(0.0f);
    host.RunFrames(12);
    EXPECT_EQ(calls.size(), 4u);
    Time::SetTimeScale(1.0f);

    runner->SetEnabled(false);
    // Thirteen scaled frames had passed before the pause, so these six reach the eighteenth, where
    // the tick due at 0.3 s fires.
    host.RunFrames(6);
    EXPECT_EQ(calls.size(), 5u) << "invokes keep running on a disabled behaviour";

    runner->CancelInvoke("Tick");
    EXPECT_FALSE(runner->IsInvoking());
    host.RunFrames(12);
    EXPECT_EQ(calls.size(), 5u);

    LogCapture capture;
    runner->Invoke("Missing", 0.1f);
    // A repeat interval of zero is refused with an error and leaves nothing pending.
    runner->InvokeRepeating("Tick", 0.0f, 0.0f);
    EXPECT_EQ(capture.Count(LogType::Error), 2u);
    EXPECT_FALSE(runner->IsInvoking());
}

TEST_F(RoutineTest, InvokesEndWithTheirBehaviour) {
    int calls = 0;
    runner->InvokeRepeating("Count", [&] { ++calls; }, 0.0f, 0.02f);
    host.RunFrames(2);
    EXPECT_EQ(calls, 2);
    Object::DestroyImmediate(runner);
    // The next call was due at 0.04 s, which the first of these frames would have reached, so an
    // unchanged count shows the invoke went with its behaviour.
    host.RunFrames(3);
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace engine
