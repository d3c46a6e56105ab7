#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "sdk/core/ZVVirtualDisplayer.h"
#include "sdk/core/rendering/ZVRenderer.h"
#include "sdk/core/tests/support/RenderThreadFixture.h"

namespace dirudu::testing {

// The SDK's own glasses device on the simulated glasses, a virtual displayer when asked, and a
// renderer with two eye cameras on a rig of its own.
class RenderingFixture : public RenderThreadFixture {
protected:
    void SetUp() override {
        RenderThreadFixture::SetUp();
        ZVDevice::Init();
    }

    engine::Ref<ZVVirtualDisplayer> AddDisplayer() {
        engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("VirtualDisplayer");
        Keep(object);
        return object->AddComponent<ZVVirtualDisplayer>();
    }
    // A renderer, not yet initialised, beside its two eye cameras.
    engine::Ref<ZVRenderer> AddRenderer() {
        engine::Ref<engine::SceneObject> rig = engine::SceneObject::Create("Rig");
        Keep(rig);
        Left = engine::SceneObject::Create("LeftCamera", rig->transform())->AddComponent<engine::Camera>();
        Right = engine::SceneObject::Create("RightCamera", rig->transform())->AddComponent<engine::Camera>();
        return rig->AddComponent<ZVRenderer>();
    }
    // A session on a rig whose pose tracker has the two eye cameras (Left, Right).
    engine::Ref<ZVSessionBehaviour> MakeSessionWithEyes() {
        engine::Ref<ZVSessionBehaviour> session = MakeSession();
        engine::Ref<engine::SceneObject> rig = session->sceneObject();
        Keep(rig);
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

    engine::Ref<engine::Camera> Left;
    engine::Ref<engine::Camera> Right;

};

}  // namespace dirudu::testing
