#pragma once

#include <memory>

#include "framework/tasks/AsyncTask.h"

namespace dirudu {

// A task that is done once its stepped time reaches m_Expired seconds.
class DelayTask : public AsyncTask {
public:
    explicit DelayTask(float expired = 1.0f) : m_Expired(expired) {}

    // Makes one and starts it.
    static std::shared_ptr<DelayTask> Run(float expired);

    bool IsDone() override { return m_AccumulatedTime >= m_Expired; }
    void Update(float elapsedSeconds) override { m_AccumulatedTime += elapsedSeconds; }

private:
    float m_Expired;
    float m_AccumulatedTime = 0.0f;
};

}  // namespace dirudu
