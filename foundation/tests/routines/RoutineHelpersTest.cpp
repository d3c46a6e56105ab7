/*
 * Exercises the coroutine helpers: a queue with a limit on active routines, a routine shared by
 * several askers, a join over a growing set, and a token counter. Small routines write name+ when
 * they start and name- when they end, so the order of events can be read from one list. All of
 * them run on one owner behaviour, and tests advance them frame by frame. A routine's first step
 * runs as soon as it is started, which is why several checks come before any frame.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/routine/Routine.h"
#include "foundation/routines/AsyncToken.h"
#include "foundation/routines/CoroutineJoin.h"
#include "foundation/routines/CoroutineOnce.h"
#include "foundation/routines/CoroutineQueue.h"
#include "foundation/tests/support/LogCapture.h"
#include "foundation/text/ArgumentException.h"

namespace dirudu::routines_test {

using engine::Routine;

class Owner : public engine::Behaviour {};

// A routine that logs its start, waits until released, then logs its end.
Routine Gated(std::vector<std::string>* log, std::string name, const bool* release) {
    // The name is taken by value because the routine reads it again after the caller's temporary
    // is gone.
    log->push_back(name + "+");
    // The flag is read through the pointer at each check, so a test releases the routine by
    // setting its own variable.
    co_await engine::WaitUntil{[release] { return *release; }};
    log->push_back(name + "-");
}

Routine Frames(std::vector<std::string>* log, std::string name, int frames) {
    log->push_back(name + "+");
    // With frames at 0 the routine never suspends and logs its start and end in one go.
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
    log->push_back(name + "-");
}

Routine Failing(std::vector<std::string>* log, std::string name) {
    log->push_back(name + "+");
    // Waiting first makes the failure happen in a later frame, when the routine already holds a
    // place in the queue.
    co_await engine::NextFrame{};
    throw std::runtime_error(name + " failed");
}

class RoutineHelpers : public ::testing::Test {
protected:
    RoutineHelpers() { m_Owner = engine::SceneObject::Create("owner")->AddComponent<Owner>(); }

    CoroutineQueue::Starter Starter() {
        // Copies the owner reference into the callback, so the queue can start routines without
        // access to the fixture.
        return [owner = m_Owner](Routine routine) { return owner->StartCoroutine(std::move(routine)); };
    }

    engine::Host m_Host;
    dirudu::testing::LogCapture m_Log;
    engine::Ref<Owner> m_Owner;
    std::vector<std::string> m_Steps;
};

TEST_F(RoutineHelpers, QueueOfOneRunsInOrderAndFrontInsertionGoesFirst) {
    CoroutineQueue queue(1, Starter());
    bool releaseA = false, releaseB = false, releaseC = false;
    queue.Run(Gated(&m_Steps, "A", &releaseA));
    queue.Run(Gated(&m_Steps, "B", &releaseB));
    // The flag puts C in front of the waiting B. A is already running and is not interrupted.
    queue.Run(Gated(&m_Steps, "C", &releaseC), true);
    EXPECT_EQ(m_Steps, (std::vector<std::string>{"A+"}));
    EXPECT_EQ(queue.numActive(), 1u);

    releaseA = true;
    // One frame is enough both to end A and to start C in the freed place.
    m_Host.RunFrames(1);
    EXPECT_EQ(m_Steps, (std::vector<std::string>{"A+", "A-", "C+"}));
    releaseC = true;
    m_Host.RunFrames(1);
    EXPECT_EQ(m_Steps, (std::vector<std::string>{"A+", "A-", "C+", "C-", "B+"}));
    releaseB = true;
    m_Host.RunFrames(1);
    EXPECT_EQ(m_Steps.back(), "B-");
    EXPECT_EQ(queue.numActive(), 0u);
}

TEST_F(RoutineHelpers, QueueNeverRunsMoreThanItsLimit) {
    CoroutineQueue queue(10, Starter());
    int running = 0;
    int most = 0;
    int finished = 0;
    // The routine reaches its captures through this lambda object, so the lambda must stay alive
    // until the last routine has ended.
    auto work = [&](int frames) -> Routine {
        most = std::max(most, ++running);
        for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
        --running;
        ++finished;
    };
    // Lengths cycle through 1, 2 and 3 frames, so places come free at different times. Ten
    // routines start right here and 25 - 10 = 15 wait.
    for (int i = 0; i < 25; ++i) queue.Run(work(1 + i % 3));
    EXPECT_EQ(running, 10);
    EXPECT_EQ(queue.queuedCount(), 15u);
    m_Host.RunFrames(20);
    EXPECT_EQ(finished, 25);
    EXPECT_EQ(most, 10);
}

TEST_F(RoutineHelpers, AFailedOrStoppedRoutineGivesItsPlaceBack) {
    CoroutineQueue queue(1, Starter());
    queue.Run(Failing(&m_Steps, "A"));
    queue.Run(Frames(&m_Steps, "B", 1));
    // A fails and frees the single place, and B then starts and ends; three frames cover both.
    m_Host.RunFrames(3);
    EXPECT_EQ(m_Steps, (std::vector<std::string>{"A+", "B+", "B-"}));
    EXPECT_EQ(m_Log.CountContaining(engine::LogType::Exception, "A failed"), 1);

    // Stopped from outside: the place comes back as well.
    m_Steps.clear();
    bool never = false;
    queue.Run(Gated(&m_Steps, "C", &never));
    queue.Run(Frames(&m_Steps, "D", 0));
    // C can never finish by itself, as its flag stays false. Stopping it must free the place for
    // D, so the steps show D's start and end but no end for C.
    m_Owner->StopAllCoroutines();
    m_Host.RunFrames(2);
    EXPECT_EQ(m_Steps, (std::vector<std::string>{"C+", "D+", "D-"}));
    EXPECT_EQ(queue.numActive(), 0u);
}

// A queue with no places could never start anything, so the constructor throws and names the
// parameter at fault.
TEST_F(RoutineHelpers, QueueRefusesALimitOfZero) {
    try {
        CoroutineQueue queue(0, Starter());
        ADD_FAILURE();
    } catch (const ArgumentException& e) {
        EXPECT_EQ(e.Message(), "Must be at least one");
        EXPECT_EQ(e.ParamName(), "maxActive");
    }
}

TEST_F(RoutineHelpers, OnceRunsTheRoutineOnceForEveryAsker) {
    int runs = 0;
    auto work = [&]() -> Routine {
        ++runs;
        co_await engine::NextFrame{};
        co_await engine::NextFrame{};
    };
    CoroutineOnce once(m_Owner, work());
    // Three askers get three separate handles, but the work behind them has started once.
    std::vector<engine::RoutineHandle> waits = {once.Run(), once.Run(), once.Run()};
    EXPECT_EQ(runs, 1);
    for (const auto& wait : waits) EXPECT_TRUE(wait.IsRunning());
    m_Host.RunFrames(2);
    EXPECT_EQ(once.state(), TCoroutineState::DONE);
    // The work is done after two frames; the waiting handles get one more frame to notice.
    m_Host.RunFrames(1);
    for (const auto& wait : waits) EXPECT_FALSE(wait.IsRunning());
    // After it is done, Run ends at its first step.
    EXPECT_FALSE(once.Run().IsRunning());
    EXPECT_EQ(runs, 1);
}

TEST_F(RoutineHelpers, JoinWaitsForEveryAddedRoutine) {
    CoroutineJoin empty(m_Owner);
    // Nothing was added, so the wait is over at its first step.
    EXPECT_FALSE(empty.WaitForAll().IsRunning());

    CoroutineJoin join(m_Owner);
    join.Add(Frames(&m_Steps, "A", 1));
    join.Add(Frames(&m_Steps, "B", 3));
    engine::RoutineHandle all = join.WaitForAll();
    join.Add(Frames(&m_Steps, "C", 5));  // added later, still waited for
    // After four frames A (1) and B (3) have ended, but C needs five and keeps the wait open.
    m_Host.RunFrames(4);
    EXPECT_TRUE(all.IsRunning());
    m_Host.RunFrames(2);
    EXPECT_EQ(m_Steps.back(), "C-");
    // C has ended by frame six; one more frame lets the wait see that and finish.
    m_Host.RunFrames(1);
    EXPECT_FALSE(all.IsRunning());
}

// The count starts with the process, and other tests of this program take tokens too: the
// "threadsafe" style runs the check in a freshly started copy of the program.
TEST(AsyncToken, CountsFromOne) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child process reports through its exit code: 0 if the first three tokens were 1, 2 and
    // 3. The && chain evaluates left to right, so the order of the calls is fixed, and _Exit
    // leaves without running exit handlers.
    EXPECT_EXIT(
        {
            const bool counted = AsyncToken::GenerateToken() == 1 && AsyncToken::GenerateToken() == 2 &&
                                 AsyncToken::GenerateToken() == 3;
            std::_Exit(counted ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace dirudu::routines_test
