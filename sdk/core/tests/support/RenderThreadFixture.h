#pragma once

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderThread.h"
#include "sdk/core/ZVFrame.h"
#include "sdk/core/tests/support/DeviceFixture.h"
#include "sdk/core/tests/support/DisplayDoubles.h"
#include "zvapi/sink/RenderSink.h"

namespace dirudu::testing {

// The SDK's own glasses device on the simulated glasses with the render thread in the test's
// hands: it can be drained and held, and the objects kept are destroyed before the displays stop.
class RenderThreadFixture : public DeviceFixture {
protected:
    void TearDown() override {
        ReleaseRenderThread();
        for (engine::Ref<engine::SceneObject>& object : m_Objects)
            if (object) engine::Object::DestroyImmediate(object);
        DrainRenderThread();
        StopDisplays();
        DeviceFixture::TearDown();
        ZVFrame::ResetHeadPose();
    }

    static engine::RenderThread& RenderThread() { return engine::RenderSystem::Current()->renderThread(); }
    // Hands the events queued so far to the render thread and waits for them.
    static void DrainRenderThread() {
        RenderThread().SubmitFrame();
        RenderThread().WaitIdle();
    }
    // The frames the glasses received, once the render thread has run what was queued.
    static std::vector<zvsim::SubmittedFrame> Frames() {
        DrainRenderThread();
        return Sim().sink().Frames();
    }

    // Keeps the render thread waiting (on its next frame) until ReleaseRenderThread.
    void HoldRenderThread() {
        m_Release = std::make_shared<std::promise<void>>();
        RenderThread().Queue([released = m_Release->get_future().share()](int) { released.wait(); }, 0);
        RenderThread().SubmitFrame();
    }
    void ReleaseRenderThread() {
        if (!m_Release) return;
        m_Release->set_value();
        m_Release.reset();
    }
    // Destroyed when the test ends.
    void Keep(const engine::Ref<engine::SceneObject>& object) { m_Objects.push_back(object); }

private:
    std::vector<engine::Ref<engine::SceneObject>> m_Objects;
    std::shared_ptr<std::promise<void>> m_Release;
};

}  // namespace dirudu::testing
