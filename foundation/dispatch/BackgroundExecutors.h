#pragma once

#include <functional>

namespace dirudu::dispatch_detail {

// Hands the work to the phone's serial background executor: android.os.AsyncTask's static
// "execute" with a java.lang.Runnable proxy. Throws what the bridge throws (no phone running,
// a refused call).
void ExecuteOnAsyncTask(std::function<void()> work);
// The same through AsyncTask.THREAD_POOL_EXECUTOR: runnables run side by side.
void ExecuteOnAsyncTaskPool(std::function<void()> work);

// Runs the work on a thread of the process-wide pool.
void ExecuteOnThreadPool(std::function<void()> work);

}  // namespace dirudu::dispatch_detail
