/*
 * Starts routines through a static runner that needs no owner from the caller, and checks that
 * they survive a scene change. The runner's object is created on demand inside a running host and
 * stays the same afterwards; without a host the routine is dropped.
 */
#include <gtest/gtest.h>

#include "engine/host/Host.h"
#include "engine/scene/SceneManager.h"
#include "foundation/routines/AsyncCoroutineRunner.h"
#include "foundation/tests/support/LogCapture.h"

namespace dirudu::routines_test {

// Counts after each wait, so total frames are needed to reach total. The counter is written
// through the pointer and must outlive the routine.
engine::Routine CountFrames(int* frames, int total) {
    for (int i = 0; i < total; ++i) {
        co_await engine::NextFrame{};
        ++*frames;
    }
}

TEST(AsyncCoroutineRunner, RunsRoutinesAcrossSceneLoadsOnOneHiddenObject) {
    engine::Host host;
    dirudu::testing::LogCapture log;
    engine::SceneManager::AddScene("First", [](engine::Scene) {});
    engine::SceneManager::AddScene("Second", [](engine::Scene) {});
    engine::SceneManager::LoadScene("First");
    host.RunFrames(1);

    int frames = 0;
    engine::RoutineHandle handle = AsyncCoroutineRunner::Run(CountFrames(&frames, 5));
    EXPECT_TRUE(handle.IsRunning());
    engine::Ref<AsyncCoroutineRunner> runner = AsyncCoroutineRunner::Instance();
    ASSERT_TRUE(runner);
    engine::SceneManager::LoadScene("Second");
    // Five frames are needed; the other three are slack around the scene load.
    host.RunFrames(8);
    EXPECT_EQ(frames, 5) << "a scene change does not stop the runner's routines";
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(AsyncCoroutineRunner::Instance().Get(), runner.Get());
}

TEST(AsyncCoroutineRunner, WithoutAHostTheRoutineIsDropped) {
    int frames = 0;
    // The returned handle tests as false, and the counter stays untouched.
    EXPECT_FALSE(AsyncCoroutineRunner::Run(CountFrames(&frames, 1)));
    EXPECT_EQ(frames, 0);
}

}  // namespace dirudu::routines_test
