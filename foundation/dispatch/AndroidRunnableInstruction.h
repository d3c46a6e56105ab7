#pragma once

#include <functional>

#include "foundation/dispatch/BackgroundExecutors.h"
#include "foundation/dispatch/BackgroundInstruction.h"

namespace dirudu {

// Work on the phone's serial background executor (android.os.AsyncTask): runnables run one at
// a time in the order they were started.
//   auto load = std::make_shared<AndroidRunnableInstruction<int>>([] { return CountRows(); });
//   load->Start();
//   co_await load;   // load->Result(), or load->Exception() when it failed
template <class T>
class AndroidRunnableInstruction : public BackgroundInstruction<T, AndroidRunnableInstruction<T>> {
public:
    using BackgroundInstruction<T, AndroidRunnableInstruction<T>>::BackgroundInstruction;

    void Start() { this->StartOn(&dispatch_detail::ExecuteOnAsyncTask); }
    // As Start, on AsyncTask's thread pool (THREAD_POOL_EXECUTOR): beside other such work, in no set
    // order, for independent work that would otherwise queue behind itself.
    void StartParallel() { this->StartOn(&dispatch_detail::ExecuteOnAsyncTaskPool); }
};

}  // namespace dirudu
