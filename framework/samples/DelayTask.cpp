#include "framework/samples/DelayTask.h"

namespace dirudu {

std::shared_ptr<DelayTask> DelayTask::Run(float expired) {
    auto task = std::make_shared<DelayTask>(expired);
    task->RunAsync();
    return task;
}

}  // namespace dirudu
