#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/host/Host.h"
#include "engine/time/Time.h"

namespace tween::testing {

// A host driven by hand: each Step is one frame of the given length, long frames included.
class TweenTest : public ::testing::Test {
protected:
    static engine::HostOptions Options() {
        engine::HostOptions options;
        options.maximumDeltaTime = 100.0f;
        return options;
    }

    void Step(float seconds, int frames = 1) {
        for (int i = 0; i < frames; ++i) m_Host.Step(seconds);
    }

    engine::Host m_Host{Options()};
    std::vector<std::string> m_Log;
};

}  // namespace tween::testing
