/*
 * Checks work that runs off the main thread and reports back: phone runnables, thread pool tasks
 * and the step chain of Waterfall. An instruction is started, does its work elsewhere, and ends
 * its wait with either a result or a stored exception; frames of the host carry phone completions
 * back to the main thread. Tests of phone work therefore call Sync on the phone first and run a
 * frame after it, while pool work is polled with RunUntil. The Waterfall tests need neither host
 * nor phone.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <filesystem>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "foundation/dispatch/AndroidRunnableInstruction.h"
#include "foundation/dispatch/ThreadTaskInstruction.h"
#include "foundation/dispatch/Waterfall.h"
#include "foundation/tests/support/LogCapture.h"
#include "phone/Phone.h"

namespace dirudu::instruction_test {

using engine::LogType;

// Empty behaviour that gives a test something to start a coroutine on.
class Owner : public engine::Behaviour {};

class InstructionTest : public ::testing::Test {
protected:
    // The random suffix keeps test processes that run side by side out of each other's data
    // folder.
    InstructionTest() {
        std::random_device random;
        m_Folder = std::filesystem::temp_directory_path() / ("toolkit-instruction-" + std::to_string(random()));
        phone::PhoneOptions options;
        options.dataFolder = m_Folder;
        m_Phone = std::make_unique<phone::Phone>(options);
    }
    ~InstructionTest() override {
        // The phone was set up on this folder, so it goes before the folder is removed. The
        // error_code overload keeps a failed removal from throwing out of a destructor, which
        // would end the process.
        m_Phone.reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_Folder, ignored);
    }

    // Steps frames until the predicate holds; a generous deadline guards against a hang.
    bool RunUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The predicate is tested before the clock and before any frame, so a condition that
        // already holds returns true without stepping.
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            m_Host.RunFrames(1);
            // Gives the worker threads a chance to run; the loop would otherwise compete with them
            // for the processor.
            std::this_thread::yield();
        }
        return true;
    }

    engine::Host m_Host;
    dirudu::testing::LogCapture m_Log;
    std::filesystem::path m_Folder;
    std::unique_ptr<phone::Phone> m_Phone;
};

TEST_F(InstructionTest, AndroidWorkRunsOnThePhoneExecutorAndCompletesOnTheMainThread) {
    const std::thread::id mainThread = std::this_thread::get_id();
    // Both ids are written through reference captures and read after Sync and the frame, when the
    // work and its completion are over.
    std::thread::id workThread;
    std::thread::id postThread;
    auto instruction = std::make_shared<AndroidRunnableInstruction<std::string>>([&] {
        workThread = std::this_thread::get_id();
        return std::string("rows");
    });
    instruction->OnPostExecute = [&](AndroidRunnableInstruction<std::string>& self) {
        postThread = std::this_thread::get_id();
        EXPECT_EQ(self.Result(), "rows");
    };
    instruction->Start();
    // Holds however quickly the executor finishes, because the completion is delivered in a frame
    // and none has run yet.
    EXPECT_TRUE(instruction->KeepWaiting());
    ASSERT_TRUE(m_Phone->Sync());
    m_Host.RunFrames(1);
    EXPECT_FALSE(instruction->KeepWaiting());
    EXPECT_EQ(instruction->Result(), "rows");
    EXPECT_NE(workThread, mainThread);
    EXPECT_EQ(postThread, mainThread);
    EXPECT_EQ(instruction->Exception(), nullptr);
}

TEST_F(InstructionTest, ARoutineWaitsForTheInstruction) {
    engine::Ref<Owner> owner = engine::SceneObject::Create("owner")->AddComponent<Owner>();
    std::vector<std::string> steps;
    auto instruction = std::make_shared<AndroidRunnableInstruction<int>>([] { return 7; });
    // The lambda is a temporary that is gone after this statement, while the coroutine goes on.
    // That is why it captures nothing and gets the instruction and the log as parameters, which
    // are kept in the coroutine frame.
    owner->StartCoroutine([](std::shared_ptr<AndroidRunnableInstruction<int>> wait,
                             std::vector<std::string>* log) -> engine::Routine {
        wait->Start();
        co_await wait;
        log->push_back("result " + std::to_string(wait->Result()));
    }(instruction, &steps));
    ASSERT_TRUE(RunUntil([&] { return !steps.empty(); }));
    EXPECT_EQ(steps, (std::vector<std::string>{"result 7"}));
}

TEST_F(InstructionTest, APreExecuteRefusalCancelsTheWork) {
    bool worked = false;
    bool posted = false;
    AndroidRunnableInstruction<int> instruction([&] {
        worked = true;
        return 1;
    });
    // Returning false here ends the wait inside Start. The work and OnPostExecute are both
    // skipped, and Result keeps the value 0.
    instruction.OnPreExecute = [](AndroidRunnableInstruction<int>&) { return false; };
    instruction.OnPostExecute = [&](AndroidRunnableInstruction<int>&) { posted = true; };
    instruction.Start();
    EXPECT_FALSE(instruction.KeepWaiting());
    // Sync and two frames leave time for work or a completion that should not exist to show up
    // before the flags are checked.
    ASSERT_TRUE(m_Phone->Sync());
    m_Host.RunFrames(2);
    EXPECT_FALSE(worked);
    EXPECT_FALSE(posted);
    EXPECT_EQ(instruction.Result(), 0);
}

TEST_F(InstructionTest, AThrowingWorkFunctionEndsTheWaitWithTheFailure) {
    bool posted = false;
    // The return type is spelled out because a lambda that just throws would be deduced as
    // returning void.
    AndroidRunnableInstruction<int> instruction([]() -> int { throw std::runtime_error("query failed"); });
    instruction.OnPostExecute = [&](AndroidRunnableInstruction<int>&) { posted = true; };
    instruction.Start();
    ASSERT_TRUE(m_Phone->Sync());
    m_Host.RunFrames(1);
    EXPECT_FALSE(instruction.KeepWaiting());
    ASSERT_NE(instruction.Exception(), nullptr);
    // Rethrowing shows that the stored exception kept its type across the threads. The failure is
    // also logged once, and OnPostExecute is not called for it.
    EXPECT_THROW(std::rethrow_exception(instruction.Exception()), std::runtime_error);
    EXPECT_FALSE(posted);
    EXPECT_EQ(m_Log.CountContaining(LogType::Exception, "query failed"), 1);
}

TEST_F(InstructionTest, AFailureToStartIsStored) {
    m_Phone.reset();  // no phone: the bridge refuses the call
    AndroidRunnableInstruction<int> instruction([] { return 1; });
    instruction.Start();
    // Start does not throw to its caller: the failure ends the wait at once, without a frame, and
    // is kept in Exception.
    EXPECT_FALSE(instruction.KeepWaiting());
    EXPECT_NE(instruction.Exception(), nullptr);
}

TEST_F(InstructionTest, AnInstructionGoneBeforeItsWorkEndsIsLeftAlone) {
    // Holds the work back until the instruction has been destroyed, which makes the order certain.
    // The lambda owns its copy of the shared future, so the wait does not depend on the
    // instruction.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    auto instruction = std::make_unique<AndroidRunnableInstruction<int>>([released] {
        released.wait();
        return 1;
    });
    instruction->Start();
    instruction.reset();
    release.set_value();
    // Lets the late completion arrive with its instruction already gone; the test passes if this
    // is survived.
    ASSERT_TRUE(m_Phone->Sync());
    m_Host.RunFrames(2);
}

TEST_F(InstructionTest, ThreadPoolWorkCompletesOrStoresItsFailure) {
    auto ok = std::make_shared<ThreadTaskInstruction<int>>([] { return 5; });
    auto bad = std::make_shared<ThreadTaskInstruction<int>>([]() -> int { throw std::runtime_error("pool failed"); });
    ok->Start();
    bad->Start();
    // Phone Sync does not cover the thread pool, so both instructions are polled while frames run.
    ASSERT_TRUE(RunUntil([&] { return !ok->KeepWaiting() && !bad->KeepWaiting(); }));
    EXPECT_EQ(ok->Result(), 5);
    EXPECT_TRUE(ok->IsDone());
    // IsDone means success and not just the end of the wait: for the failed task KeepWaiting and
    // IsDone are both false.
    EXPECT_FALSE(bad->IsDone());
    EXPECT_NE(bad->Exception(), nullptr);
}

// Each task gets a callback: null moves on to the next task, an exception skips the rest and goes
// to the final callback. Here task 1 passes and task 2 fails, so ran is {1, 2}. All callbacks are
// called directly, so the chain is over when Start returns.
TEST(Waterfall, StopsAtTheFirstFailure) {
    std::vector<int> ran;
    std::exception_ptr result;
    bool called = false;
    Waterfall waterfall;
    waterfall.AddTask([&](Waterfall::TaskCallback done) {
        ran.push_back(1);
        done(nullptr);
    });
    waterfall.AddTask([&](Waterfall::TaskCallback done) {
        ran.push_back(2);
        done(std::make_exception_ptr(std::runtime_error("step 2")));
    });
    waterfall.AddTask([&](Waterfall::TaskCallback done) {
        ran.push_back(3);
        done(nullptr);
    });
    waterfall.Start([&](std::exception_ptr error) {
        called = true;
        result = error;
    });
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    ASSERT_TRUE(called);
    EXPECT_THROW(std::rethrow_exception(result), std::runtime_error);
}

TEST(Waterfall, EmptyAndAsynchronousSteps) {
    bool emptyCalled = false;
    Waterfall empty;
    // With no tasks the final callback is called with null before Start returns.
    empty.Start([&](std::exception_ptr error) {
        emptyCalled = true;
        EXPECT_EQ(error, nullptr);
    });
    EXPECT_TRUE(emptyCalled);

    // Each step completes on a worker thread.
    std::mutex lock;
    std::condition_variable wake;
    std::deque<Waterfall::TaskCallback> pending;
    bool stop = false;
    // Takes one callback at a time from the queue and completes it, so the steps after the first
    // are started from this thread.
    std::thread worker([&] {
        std::unique_lock guard(lock);
        while (true) {
            wake.wait(guard, [&] { return stop || !pending.empty(); });
            // Waking with nothing pending means stop was set; callbacks still queued at that
            // moment are completed first.
            if (pending.empty()) return;
            Waterfall::TaskCallback done = std::move(pending.front());
            pending.pop_front();
            // The callback starts the next step on this same thread, and that step locks the same
            // mutex to queue its own callback. Keeping the lock here would deadlock.
            guard.unlock();
            done(nullptr);
            guard.lock();
        }
    });
    std::promise<std::exception_ptr> finished;
    int steps = 0;
    Waterfall later;
    for (int i = 0; i < 3; ++i) {
        later.AddTask([&](Waterfall::TaskCallback done) {
            // A plain int is enough: the steps run one after another, and the hand-over through
            // the mutex orders their writes.
            ++steps;
            std::lock_guard guard(lock);
            pending.push_back(std::move(done));
            wake.notify_one();
        });
    }
    later.Start([&](std::exception_ptr error) { finished.set_value(error); });
    // Taking the future after Start is fine even if the chain has finished, because the promise
    // keeps the value.
    std::future<std::exception_ptr> result = finished.get_future();
    ASSERT_EQ(result.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(result.get(), nullptr);
    {
        std::lock_guard guard(lock);
        // Set under the lock so that the worker cannot test its condition, miss the change and
        // then sleep through the notification.
        stop = true;
        wake.notify_one();
    }
    // Joining comes before steps is read and before the locals used by the worker go out of scope.
    worker.join();
    EXPECT_EQ(steps, 3);
}

}  // namespace dirudu::instruction_test
