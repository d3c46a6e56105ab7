#pragma once

#include <functional>

#include "foundation/dispatch/BackgroundExecutors.h"
#include "foundation/dispatch/BackgroundInstruction.h"

namespace dirudu {

// Work on a thread of the process's thread pool; see AndroidRunnableInstruction.
template <class T>
class ThreadTaskInstruction : public BackgroundInstruction<T, ThreadTaskInstruction<T>> {
public:
    explicit ThreadTaskInstruction(std::function<T()> onExecute)
        : BackgroundInstruction<T, ThreadTaskInstruction<T>>(std::move(onExecute)) {}

    void Start() { this->StartOn(&dispatch_detail::ExecuteOnThreadPool); }
};

}  // namespace dirudu
