#pragma once

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderThread.h"
#include "sdk/core/ZVFrame.h"
#include "sdk/core/ZVVirtualDisplayer.h"
#include "sdk/core/rendering/ZVRenderer.h"
#include "sdk/core/tests/support/DeviceFixture.h"
#include "sdk/core/tests/support/DisplayDoubles.h"
#include "zvapi/sink/RenderSink.h"

namespace dirudu::testing {

// The SDK's own glasses device on the simulated glasses, a virtual displayer when asked, and a
// renderer with two eye cameras on a rig of its own; the render thread can be held.
class RenderingFixture : public DeviceFixture {
protected:
    void SetUp() override {
        DeviceFixture::SetUp();
        ZVDevice::Init();
    }
    void TearDown() override {
        ReleaseRenderThread();
        for (engine::Ref<engine::SceneObject>& object : m_Objects)
            if (object) engine::Object::DestroyImmediate(object);
        DrainRenderThread();
        StopDisplays();
        DeviceFixture::TearDown();
        ZVFrame::ResetHeadPose();
    }

    engine::Ref<ZVVirtualDisplayer> AddDisplayer() {
        engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("VirtualDisplayer");
        m_Objects.push_back(object);
        return object->AddComponent<ZVVirtualDisplayer>();
    }
    // A renderer, not yet initialised, beside its two eye cameras.
    engine::Ref<ZVRenderer> AddRenderer() {
        engine::Ref<engine::SceneObject> rig = engine::SceneObject::Create("Rig");
        m_Objects.push_back(rig);
        Left = engine::SceneObject::Create("LeftCamera", rig->transform())->AddComponent<engine::Camera>();
        Right = engine::SceneObject::Create("RightCamera", rig->transform())->AddComponent<engine::Camera>();
        return rig->AddComponent<ZVRenderer>();
    }
    // A session on a rig whose pose tracker has the two eye cameras (Left, Right).
    engine::Ref<ZVSessionBehaviour> MakeSessionWithEyes() {
        engine::Ref<ZVSessionBehaviour> session = MakeSession();
        engine::Ref<engine::SceneObject> rig = session->sceneObject();
        m_Objects.push_back(rig);
        engine::Ref<ZVHMDPoseTracker> tracker = rig->GetComponent<ZVHMDPoseTracker>();
        tracker->leftCamera = Left =
            engine::SceneObject::Create("LeftCamera", rig->transform())->AddComponent<engine::Camera>();
        tracker->rightCamera = Right =
            engine::SceneObject::Create("RightCamera", rig->transform())->AddComponent<engine::Camera>();
        return session;
    }
    // A displayer and an initialised renderer, run until the renderer runs: the next frame is its
    // first running one.
    engine::Ref<ZVRenderer> StartRenderer() {
        AddDisplayer();
        engine::Ref<ZVRenderer> renderer = AddRenderer();
        renderer->Initialize(Left, Right);
        EXPECT_TRUE(RunUntilRunning(*renderer));
        return renderer;
    }
    // Frame by frame, with the render thread keeping up, so that the state is known between frames.
    bool RunUntilRunning(const ZVRenderer& renderer) {
        return RunUntil([&] {
            DrainRenderThread();
            return renderer.CurrentState() == RendererState::Running;
        });
    }

    // Frames whose render-thread work is done before the next begins, as when the GPU keeps up.
    void RunFramesInStep(int count) {
        for (int i = 0; i < count; ++i) {
            Host.RunFrames(1);
            DrainRenderThread();
        }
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

    engine::Ref<engine::Camera> Left;
    engine::Ref<engine::Camera> Right;

private:
    std::vector<engine::Ref<engine::SceneObject>> m_Objects;
    std::shared_ptr<std::promise<void>> m_Release;
};

}  // namespace dirudu::testing
