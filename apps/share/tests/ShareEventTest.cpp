#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "apps/share/engine/ShareEvent.h"

namespace dirudu {
namespace {

TEST(ShareEventTest, HandlersComeAndGoInOrderAndARaiseCallsTheListItBeganWith) {
    ShareEvent<int> event;
    std::vector<int> calls;
    ShareEvent<int>::Handler first([&](int v) { calls.push_back(v); });
    ShareEvent<int>::Handler second([&](int v) {
        calls.push_back(v * 10);
        event.Remove(first);  // takes effect at the next raise
    });
    event += first;
    event += second;
    event += first;
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<int>{1, 10, 1}));
    calls.clear();
    event.Invoke(2);  // the last registration of `first` went
    EXPECT_EQ(calls, (std::vector<int>{2, 20}));
    EXPECT_EQ(event.Count(), 1u);  // `second` removed `first` again
    event -= second;
    event -= second;
    EXPECT_EQ(event.Count(), 0u);
}

TEST(ShareEventTest, OtherThreadsSubscribeWhileTheMainThreadRaises) {
    ShareEvent<> event;
    std::atomic<int> calls{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 3; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 2000; ++i) {
                ShareEvent<>::Handler handler([&] { ++calls; });
                event.Add(handler);
                event.Remove(handler);
            }
        });
    ShareEvent<>::Handler kept([&] { ++calls; });
    event.Add(kept);
    int raises = 0;
    for (; raises < 20000; ++raises) event.Invoke();
    for (auto& thread : threads) thread.join();
    // Every handler added by the threads was removed again: only the kept one is left.
    EXPECT_EQ(event.Count(), 1u);
    EXPECT_GE(calls.load(), raises);
}

}  // namespace
}  // namespace dirudu
