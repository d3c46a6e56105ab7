/*
 * Drives tasks frame by frame through the task manager and checks their states, update counts and
 * the order of their callbacks. Start hands a TimedTask over with RunAsync, and nothing updates it
 * until the host in the fixture is stepped, so each test queues its tasks, registers callbacks,
 * steps the host and then looks at the results. Callbacks write into locals of the test by
 * reference, so those locals must live through the frames that may call them. WhenAll and WhenAny
 * are driven by the same steps, and the last test waits through a routine and an awaiter instead
 * of a callback.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/time/Time.h"
#include "framework/tasks/AsyncTask.h"
#include "framework/tasks/TaskManager.h"

namespace {

using dirudu::AsyncTask;
using dirudu::TaskManager;
using State = AsyncTask::TState;
using TaskList = std::vector<std::shared_ptr<AsyncTask>>;

// Done after a number of seconds of frame time; may be told to fail in its step.
class TimedTask : public AsyncTask {
public:
    explicit TimedTask(float seconds) : m_Seconds(seconds) {}
    // A task of 0 seconds answers true before any update, yet such tasks end with Steps at 1
    // below: the manager updates a task first and asks afterwards.
    bool IsDone() override { return m_Elapsed >= m_Seconds; }
    void Update(float elapsed) override {
        // Counted before the throw, so a failing step counts as a step but adds no elapsed time.
        ++Steps;
        if (FailNextStep)
            throw std::runtime_error("step failed");
        m_Elapsed += elapsed;
    }
    // Held as exactly an int, because the any_cast<int> in the awaiter test throws for any other
    // type.
    std::any GetResult() override { return 42; }
    int Steps = 0;
    bool FailNextStep = false;

private:
    float m_Seconds;
    float m_Elapsed = 0.0f;
};

// RunAsync claims a running place or joins the pending queue at once, as the counts in the
// fifty-task test show; the first update waits for the next host step.
std::shared_ptr<TimedTask> Start(float seconds) {
    auto task = std::make_shared<TimedTask>(seconds);
    task->RunAsync();
    return task;
}

engine::HostOptions LongFrames() {
    engine::HostOptions options;
    options.maximumDeltaTime = 1.0f;  // frames of 0.5 s are not capped
    return options;
}

class AsyncTaskTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture, and so a new host, for each test. The exact running and
    // pending counts below also need no task to be left over from an earlier test.
    engine::Host m_Host{LongFrames()};
};

TEST_F(AsyncTaskTest, StepsUntilDoneAndRunsContinuationsThenCompletionActions) {
    auto task = Start(1.0f);
    std::vector<std::string> log;
    // Wait callbacks run ahead of completion actions whatever the order of registration: the
    // action is added between the two waits and still runs after both.
    task->Wait([&](AsyncTask& t) { log.push_back("wait " + AsyncTask::StateName(t.State())); });
    task->AddCompletionAction([&](AsyncTask&) { log.push_back("action"); });
    // Registers more callbacks while the task is completing. The state is already final, so the
    // nested Wait runs inside this callback, while the nested action goes to the end of the action
    // queue, behind "action".
    task->Wait([&](AsyncTask& t) {
        log.push_back("second wait");
        t.AddCompletionAction([&](AsyncTask&) { log.push_back("queued while completing"); });
        t.Wait([&](AsyncTask&) { log.push_back("late wait runs at once"); });
    });
    m_Host.Step(0.5f);
    EXPECT_TRUE(task->IsRunning());
    m_Host.Step(0.5f);
    EXPECT_EQ(task->State(), State::Successful);
    EXPECT_EQ(log, (std::vector<std::string>{"wait Successful", "second wait", "late wait runs at once", "action",
                                             "queued while completing"}));
    // 0.5 + 0.5 reaches 1.0 exactly in binary floating point, so the second step is the last one.
    EXPECT_EQ(task->Steps, 2);

    bool called = false;
    task->Wait([&](AsyncTask&) { called = true; });
    EXPECT_TRUE(called) << "Wait on a complete task calls at once";
    // IsDone is already true for 0 seconds, but without RunAsync the manager does not know the
    // task, so no frame can complete it.
    auto never = std::make_shared<TimedTask>(0.0f);
    never->Wait([&](AsyncTask&) { FAIL() << "a task never started never completes"; });
    m_Host.RunFrames(3);
}

TEST_F(AsyncTaskTest, FiftyRunAtOnceAndTheRestWaitInOrder) {
    TaskManager::Instance();
    TaskList running;
    for (int i = 0; i < 49; ++i)
        running.push_back(Start(100.0f));
    // Takes the fiftieth and last place; the three tasks started after it have to queue.
    auto first = Start(0.5f);
    auto waiting = Start(0.0f);
    auto aborted = Start(0.0f);
    auto next = Start(0.0f);
    EXPECT_EQ(TaskManager::Instance()->RunningCount(), 50u);
    EXPECT_EQ(TaskManager::Instance()->PendingCount(), 3u);
    aborted->Abort();
    bool abortedCompleted = false;
    aborted->Wait([&](AsyncTask&) { abortedCompleted = true; });

    // Brings first to 0.25 of its 0.5 s, so no place is free and the queue must not move.
    m_Host.Step(0.25f);
    EXPECT_EQ(waiting->Steps, 0);
    m_Host.Step(0.25f);
    // The finished task's place goes to the oldest pending task, stepped in the same frame.
    EXPECT_TRUE(first->IsCompleted());
    EXPECT_EQ(waiting->State(), State::Successful);
    EXPECT_EQ(waiting->Steps, 1);
    // The next finished task (waiting) passes its place over the aborted one, completing it unstepped.
    EXPECT_TRUE(abortedCompleted);
    EXPECT_EQ(aborted->Steps, 0);
    EXPECT_EQ(aborted->State(), State::Aborted);
    EXPECT_EQ(next->State(), State::Successful);
    EXPECT_EQ(TaskManager::Instance()->PendingCount(), 0u);
    // The 49 long tasks still hold their places: 50 - 49 = 1 is free.
    EXPECT_EQ(TaskManager::Instance()->availableTasks(), 1);
}

TEST_F(AsyncTaskTest, AFailingStepFaultsOnlyItsTask) {
    auto failing = Start(10.0f);
    auto other = Start(10.0f);
    failing->FailNextStep = true;
    bool sawFault = false;
    // Callbacks given to Wait run for a faulted task too, with the fault already visible in its
    // state.
    failing->Wait([&](AsyncTask& t) { sawFault = t.IsFaulted(); });
    m_Host.Step(0.1f);
    EXPECT_TRUE(sawFault);
    ASSERT_TRUE(failing->Exception());
    ASSERT_EQ(failing->Exception()->InnerExceptions().size(), 1u);
    try {
        // Rethrowing the stored pointer brings back the original exception type, which the catch
        // clause needs in order to read the message.
        std::rethrow_exception(failing->Exception()->InnerExceptions()[0]);
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "step failed");
    }
    EXPECT_EQ(other->Steps, 1) << "the other tasks are stepped in the same frame";
}

TEST_F(AsyncTaskTest, AbortedRunningTaskGetsOneMoreUpdate) {
    auto task = Start(10.0f);
    m_Host.Step(0.1f);
    // The next frame still updates the task, taking Steps from 1 to 2, and by the end of that
    // frame it is Aborted and its place is free.
    task->Abort();
    m_Host.Step(0.1f);
    EXPECT_EQ(task->Steps, 2);
    EXPECT_EQ(task->State(), State::Aborted);
    EXPECT_EQ(TaskManager::Instance()->RunningCount(), 0u);
}

TEST_F(AsyncTaskTest, WhenAllAndWhenAnyCompleteInTheRightFrame) {
    auto oneSecond = Start(1.0f);
    auto threeSeconds = Start(3.0f);
    auto all = AsyncTask::WhenAll({oneSecond, threeSeconds});
    auto any = AsyncTask::WhenAny({oneSecond, threeSeconds});
    // Captured by reference, so each callback notes the loop's value at the moment of completion:
    // 2 * 0.5 s for the first member, 6 * 0.5 s for both. A 0 left in anyFrame or allFrame would
    // mean completion before the loop, or none.
    int frame = 0;
    int allFrame = 0;
    int anyFrame = 0;
    all->Wait([&](AsyncTask&) { allFrame = frame; });
    any->Wait([&](AsyncTask&) { anyFrame = frame; });
    for (frame = 1; frame <= 8; ++frame)
        m_Host.Step(0.5f);
    EXPECT_EQ(anyFrame, 2);
    EXPECT_EQ(allFrame, 6);
    EXPECT_EQ(all->State(), State::Successful);
    EXPECT_EQ(any->State(), State::Successful);
}

// Members end as told: succeed, abort or fault.
enum class Outcome { Succeed, Abort, Fault };

// Tasks meant to abort or fault last 10 s so that elapsed time cannot complete them first. The
// flag is set before the first step, so a failing task faults on its first update.
std::shared_ptr<TimedTask> Ending(Outcome outcome) {
    auto task = Start(outcome == Outcome::Succeed ? 0.0f : 10.0f);
    if (outcome == Outcome::Abort)
        task->Abort();
    if (outcome == Outcome::Fault)
        task->FailNextStep = true;
    return task;
}

// An aborted member counts as an ordinary ending, but a single fault makes both WhenAll and
// WhenAny end Faulted, even beside a member that succeeds.
TEST_F(AsyncTaskTest, CombinedOutcomes) {
    struct Case {
        std::vector<Outcome> Members;
        State All;
        State Any;
        std::size_t Errors;
    };
    using O = Outcome;
    const Case cases[] = {
        {{O::Succeed, O::Succeed}, State::Successful, State::Successful, 0},
        {{O::Succeed, O::Abort}, State::Successful, State::Successful, 0},
        {{O::Succeed, O::Fault}, State::Faulted, State::Faulted, 1},
        {{O::Abort, O::Abort}, State::Successful, State::Successful, 0},
        {{O::Fault, O::Fault}, State::Faulted, State::Faulted, 2},  // WhenAny ends instead of waiting for ever
        {{O::Fault}, State::Faulted, State::Faulted, 1},
    };
    for (const Case& c : cases) {
        TaskList members;
        for (Outcome outcome : c.Members)
            members.push_back(Ending(outcome));
        auto all = AsyncTask::WhenAll(members);
        auto any = AsyncTask::WhenAny(members);
        int allCompletions = 0;
        int anyCompletions = 0;
        // Counts calls instead of setting a flag, so that a promise completed again by its second
        // member would show up as 2.
        all->Wait([&](AsyncTask&) { ++allCompletions; });
        any->Wait([&](AsyncTask&) { ++anyCompletions; });
        m_Host.RunFrames(3);
        SCOPED_TRACE(::testing::Message() << "case with " << c.Members.size() << " members");
        EXPECT_EQ(all->State(), c.All);
        EXPECT_EQ(any->State(), c.Any);
        EXPECT_EQ(allCompletions, 1);
        EXPECT_EQ(anyCompletions, 1);
        if (c.Errors > 0) {
            ASSERT_TRUE(all->Exception());
            // WhenAll keeps one inner exception for each faulted member, so two faults give 2 and
            // not just the first.
            EXPECT_EQ(all->Exception()->InnerExceptions().size(), c.Errors);
        } else {
            EXPECT_FALSE(all->Exception());
        }
    }
}

TEST_F(AsyncTaskTest, PromisesOfTasksAlreadyComplete) {
    auto done = Start(0.0f);
    auto failed = Ending(Outcome::Fault);
    auto pending = Start(10.0f);
    m_Host.Step(0.1f);
    ASSERT_TRUE(done->IsCompleted());
    ASSERT_TRUE(failed->IsFaulted());

    auto allDone = AsyncTask::WhenAll({done});
    EXPECT_EQ(allDone->State(), State::Successful) << "complete at once, never handed to the manager";
    // One finished member is enough, although pending has 10 s to run; the state is read after a
    // further step.
    auto anyDone = AsyncTask::WhenAny({pending, done});
    m_Host.Step(0.1f);
    EXPECT_EQ(anyDone->State(), State::Successful);
    // A member that had already faulted ends the promise at once rather than leaving it waiting.
    auto anyFailed = AsyncTask::WhenAny({failed, pending});
    EXPECT_EQ(anyFailed->State(), State::Faulted);

    auto empty = AsyncTask::WhenAll({});
    // An empty list yields the shared completed task itself, so this compares pointers and not
    // merely states.
    EXPECT_EQ(empty, AsyncTask::CompletedTask());
    EXPECT_EQ(AsyncTask::WhenAny({}), empty);
    m_Host.Step(0.1f);
    EXPECT_EQ(empty->State(), State::Successful);

    EXPECT_THROW(AsyncTask::WhenAll({done, nullptr}), std::invalid_argument);
    EXPECT_THROW(AsyncTask::WhenAny({nullptr}), std::invalid_argument);
}

TEST_F(AsyncTaskTest, AbortingAPromiseAbortsItsRunningMembers) {
    auto a = Start(10.0f);
    auto b = Start(10.0f);
    auto all = AsyncTask::WhenAll({a, b});
    all->Abort();
    // Aborting the promise passes the abort on to its members and leaves the promise Running until
    // they have ended. Aborted members are no fault, so it finishes Successful.
    EXPECT_EQ(all->State(), State::Running);
    m_Host.RunFrames(2);
    EXPECT_EQ(a->State(), State::Aborted);
    EXPECT_EQ(b->State(), State::Aborted);
    EXPECT_EQ(all->State(), State::Successful);
}

// A routine that waits for a task by awaiting it.
struct Waiter : engine::Behaviour {
    std::vector<std::string> log;
    // Takes the pointer by value: the coroutine frame keeps its own copy, which holds the task
    // alive while the routine is suspended.
    engine::Routine WaitFor(std::shared_ptr<AsyncTask> task) {
        log.push_back("waiting");
        co_await task;
        log.push_back("resumed at frame " + std::to_string(engine::Time::frameCount()));
    }
};

TEST_F(AsyncTaskTest, RoutinesAndAwaitersWaitForTasks) {
    auto task = Start(1.0f);
    auto waiter = engine::SceneObject::Create("Waiter")->AddComponent<Waiter>();
    waiter->StartCoroutine(waiter->WaitFor(task));
    auto awaiter = task->GetAwaiter();
    EXPECT_FALSE(awaiter.IsCompleted());
    bool continued = false;
    awaiter.OnCompleted([&] { continued = true; });
    // The task ends in the second frame. The third leaves room for the routine to resume, and the
    // prefix check below does not fix the frame number.
    for (int i = 0; i < 3; ++i)
        m_Host.Step(0.5f);
    EXPECT_TRUE(continued);
    EXPECT_TRUE(awaiter.IsCompleted());
    EXPECT_EQ(std::any_cast<int>(awaiter.GetResult()), 42);
    ASSERT_EQ(waiter->log.size(), 2u);
    EXPECT_EQ(waiter->log[1].rfind("resumed at frame", 0), 0u);

    auto typed = std::make_shared<dirudu::AsyncTaskOf<int>>();
    EXPECT_EQ(typed->GetAwaiter().GetResult(), std::nullopt) << "the base result is not an int";
}

} // namespace
