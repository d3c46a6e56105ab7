/*
 * Checks where and in what order the phone runs Java runnables and posted tasks: a handler's on
 * one phone thread, the AsyncTask queue's one at a time, its pool's side by side, and what the
 * loopers do after a task has thrown. The test thread posts the work, which leaves its traces in
 * recording proxies, in locals shared with the callbacks or in the phone's log. A WaitFor or a
 * Sync has to come before those traces are read.
 */
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <stdexcept>

#include "PhoneTestSupport.h"
#include "phone/os/Looper.h"

namespace phone::test {
namespace {

using ThreadsTest = PhoneTest;

TEST_F(ThreadsTest, HandlerRunsProxiesOnThePhoneMainThread) {
  auto runnable = std::make_shared<RecordingProxy>("java.lang.Runnable");
  JavaObject handler = JavaObject::New("android.os.Handler");
  EXPECT_TRUE(handler.Call<bool>("post", runnable));
  ASSERT_TRUE(runnable->WaitFor(1));
  // The wait above must have succeeded, as at(0) throws on an empty record.
  auto call = runnable->Calls().at(0);
  EXPECT_EQ(call.method, "run");
  EXPECT_NE(call.thread, std::this_thread::get_id());
  EXPECT_TRUE(call.onPhoneThread);

  // A handler on the main looper posts to the same thread.
  JavaObject mainLooper = JavaClass("android.os.Looper").CallStatic<JavaObject>("getMainLooper");
  JavaObject onMain = JavaObject::New("android.os.Handler", mainLooper);
  onMain.Call<bool>("post", runnable);
  // WaitFor takes the total of calls to the proxy, and the first post already counts as one, hence
  // 2.
  ASSERT_TRUE(runnable->WaitFor(2));
  EXPECT_EQ(runnable->Calls().at(1).thread, call.thread);
}

TEST_F(ThreadsTest, AsyncTaskRunsOneRunnableAtATimeInOrder) {
  std::mutex mutex;
  std::vector<int> order;
  std::set<std::thread::id> threads;
  // Both are guarded by the mutex: running is the number of runnables between their two locked
  // sections, overlap counts those that began while another was there.
  int running = 0, overlap = 0;
  std::vector<std::shared_ptr<RecordingProxy>> runnables;
  for (int i = 0; i < 40; ++i) {
    auto r = std::make_shared<RecordingProxy>("java.lang.Runnable");
    // i is copied, as the runnable may run after the loop has moved on; the counters are shared by
    // reference.
    r->OnCall([&, i](const std::string&, const JavaArgs&) {
      {
        std::lock_guard lock(mutex);
        if (++running > 1) ++overlap;
        order.push_back(i);
        threads.insert(std::this_thread::get_id());
      }
      // Yielding without the lock leaves a gap in which a second thread could enter: running would
      // reach 2 and overlap 1. One lock over the whole body would hide that.
      std::this_thread::yield();
      std::lock_guard lock(mutex);
      --running;
    });
    runnables.push_back(r);
  }
  JavaClass asyncTask("android.os.AsyncTask");
  for (auto& r : runnables) asyncTask.CallStatic("execute", r);
  // In a serial queue the other 39 have run before the last one is called.
  ASSERT_TRUE(runnables.back()->WaitFor(1));
  ASSERT_TRUE(phone().Sync());
  std::lock_guard lock(mutex);
  ASSERT_EQ(order.size(), 40u);
  for (int i = 0; i < 40; ++i) EXPECT_EQ(order[static_cast<std::size_t>(i)], i);
  EXPECT_EQ(overlap, 0);
  EXPECT_EQ(threads.size(), 1u);
  EXPECT_EQ(threads.count(std::this_thread::get_id()), 0u);
}

// The pool's runnables run side by side on phone threads (the first waits for the second to start,
// which a serial executor never does), may call the phone, and Sync waits for them.
TEST_F(ThreadsTest, AsyncTaskPoolRunsRunnablesSideBySide) {
  std::mutex mutex;
  std::condition_variable started;
  bool secondStarted = false, firstSawSecond = false, secondMadeBundle = false;
  auto first = std::make_shared<RecordingProxy>("java.lang.Runnable");
  first->OnCall([&](const std::string&, const JavaArgs&) {
    // The wait releases the lock, so the second can set its flag; the predicate is tested first,
    // so a second that started earlier is not missed.
    std::unique_lock lock(mutex);
    // The bound only ends a hang.
    firstSawSecond = started.wait_for(lock, std::chrono::seconds(20), [&] { return secondStarted; });
  });
  auto second = std::make_shared<RecordingProxy>("java.lang.Runnable");
  second->OnCall([&](const std::string&, const JavaArgs&) {
    {
      // Setting the flag under the mutex keeps the notification from falling between the first's
      // test of the flag and its sleep.
      std::lock_guard lock(mutex);
      secondStarted = true;
    }
    started.notify_all();
    secondMadeBundle = !JavaObject::New("android.os.Bundle").IsNull();
  });
  JavaObject executor = JavaClass("android.os.AsyncTask").GetStatic<JavaObject>("THREAD_POOL_EXECUTOR");
  ASSERT_FALSE(executor.IsNull());
  executor.Call("execute", first);
  executor.Call("execute", second);
  ASSERT_TRUE(phone().Sync());
  ASSERT_EQ(first->Calls().size(), 1u);
  ASSERT_EQ(second->Calls().size(), 1u);
  EXPECT_TRUE(firstSawSecond);
  EXPECT_TRUE(secondMadeBundle);
  for (const auto& call : {first->Calls()[0], second->Calls()[0]}) {
    EXPECT_TRUE(call.onPhoneThread);
    EXPECT_NE(call.thread, std::this_thread::get_id());
  }
  EXPECT_NE(first->Calls()[0].thread, second->Calls()[0].thread);
  // A null runnable fails in the caller: the exception comes out of execute itself, not on a pool
  // thread.
  EXPECT_THROW(executor.Call("execute", JavaObject()), JavaException);
}

TEST_F(ThreadsTest, AFailingRunnableIsLoggedAndTheQueueGoesOn) {
  class Throwing : public JavaProxy {
   public:
    Throwing() : JavaProxy("java.lang.Runnable") {}
    JavaValue Invoke(const std::string&, const JavaArgs&) override { throw std::runtime_error("boom"); }
  };
  auto after = std::make_shared<RecordingProxy>("java.lang.Runnable");
  JavaClass asyncTask("android.os.AsyncTask");
  asyncTask.CallStatic("execute", std::make_shared<Throwing>());
  asyncTask.CallStatic("execute", after);
  // The queue is serial, so once this one has been called the failure before it has been dealt
  // with and logged.
  ASSERT_TRUE(after->WaitFor(1));
  EXPECT_TRUE(phone().Log().Contains("exception in run of $Proxy(java.lang.Runnable): boom"));
}

TEST_F(ThreadsTest, ATaskThatThrowsOnALooperIsAFatalExceptionLineAndTheLooperGoesOn) {
  struct Case {
    os::Looper& looper;
    const char* name;
  };
  const Case cases[] = {{phone().MainLooper(), "main"},
                        {phone().AsyncTaskLooper(), "AsyncTask #1"},
                        {phone().BinderLooper(), "Binder:1"},
                        {phone().QueryLooper(), "AsyncQueryWorker"}};
  for (const Case& c : cases) {
    // The message differs for each looper, so a line counted for one cannot come from another.
    const std::string what = std::string("posted to ") + c.name;
    std::atomic<bool> after{false};
    ASSERT_TRUE(c.looper.Post([what] { throw std::runtime_error(what); }));
    ASSERT_TRUE(c.looper.Post([&after] { after = true; }));
    ASSERT_TRUE(c.looper.Sync(std::chrono::seconds(10)));
    EXPECT_TRUE(after) << c.name;
    // The whole line is compared, for the first case "E/AndroidRuntime: FATAL EXCEPTION: main:
    // posted to main".
    const std::string line = std::string("E/AndroidRuntime: FATAL EXCEPTION: ") + c.name + ": " + what;
    const auto lines = phone().Log().Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), line), 1) << line;
  }
}

TEST_F(ThreadsTest, RemovedCallbacksDoNotRun) {
  auto late = std::make_shared<RecordingProxy>("java.lang.Runnable");
  auto marker = std::make_shared<RecordingProxy>("java.lang.Runnable");
  JavaObject handler = JavaObject::New("android.os.Handler");
  // A minute's delay keeps the runnable pending until removeCallbacks gets to it.
  handler.Call<bool>("postDelayed", late, std::int64_t(60000));
  handler.Call("removeCallbacks", late);
  handler.Call<bool>("post", marker);
  ASSERT_TRUE(marker->WaitFor(1));
  EXPECT_TRUE(late->Calls().empty());
}

}  // namespace
}  // namespace phone::test
