#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/MainThread.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderThread.h"
#include "engine/render/Texture2D.h"
#include "engine/tests/support/TempFolder.h"
#include "phone/PhoneControl.h"
#include "sdk/core/ZVFrame.h"
#include "sdk/core/ZVVirtualDisplayer.h"
#include "sdk/core/rendering/ZVRenderer.h"
#include "sdk/core/tests/support/RenderThreadFixture.h"
#include "sdk/extensions/compositor/ZVOverlay.h"
#include "sdk/extensions/compositor/ZVSwapChainManager.h"
#include "zvapi/SimSwapchain.h"
#include "zvapi/sink/RenderSink.h"

namespace dirudu::testing {

// Small glasses (two 32 x 16 displays, eyes 6.4 cm apart, 90 by 53 degrees), so that panes are cheap
// to read back.
inline const char* const kSmallGlasses = R"({"name":"Small","deviceType":1,"features":[1,2],"controller":{"kind":"phone"},
  "devices":{"LEFT_DISPLAY":{"resolution":[32,16],"fov":{"left":-1,"right":1,"top":0.5,"bottom":-0.5},
                             "position":[-0.032,0,0],"euler":[0,0,0]},
             "RIGHT_DISPLAY":{"resolution":[32,16],"fov":{"left":-1,"right":1,"top":0.5,"bottom":-0.5},
                              "position":[0.032,0,0],"euler":[0,0,0]}}})";

// A running session on small glasses with the headless GL renderer, its eye cameras under the
// head's anchor (clearing to transparent black, the glasses' see-through) and the swapchain manager as the renderer's frame
// processor, with or without the display overlays.
class CompositorFixture : public RenderThreadFixture {
protected:
    void SetUp() override {
        RenderThreadFixture::SetUp();
        m_Profiles.Write("Small.json", ProfileJson());
        zvsim::SimulatorOptions options;
        options.profile = "Small";
        options.profileFolder = m_Profiles.path;
        options.clock = zvsim::ClockMode::Manual;
        ASSERT_TRUE(Sim().Reset(options));
        ASSERT_TRUE(engine::RenderSystem::Configure({engine::RendererType::Headless, 64, 64}));
        Swap().Reset();
    }
    void TearDown() override {
        RenderThreadFixture::TearDown();
        Swap().Reset();
    }

    // The glasses' model.
    virtual const char* ProfileJson() const { return kSmallGlasses; }

    static ZVSwapChainManager& Swap() { return ZVSwapChainManager::Instance(); }
    static std::size_t CountOf(const char* function) { return Sim().CountCalls(function); }

    // The session and its rig; the manager takes over its renderer (and puts the display overlays
    // on the eye cameras when asked). Not run yet.
    void MakeRig(bool displayOverlays = true) {
        engine::Ref<engine::SceneObject> displayer = engine::SceneObject::Create("VirtualDisplayer");
        Keep(displayer);
        displayer->AddComponent<ZVVirtualDisplayer>();
        engine::Ref<ZVSessionBehaviour> session = MakeSession();
        Rig = session->sceneObject();
        Keep(Rig);
        Tracker = Rig->GetComponent<ZVHMDPoseTracker>();
        Tracker->centerAnchor = engine::SceneObject::Create("CenterAnchor", Rig->transform())->transform();
        for (float x : {-0.032f, 0.032f}) {
            engine::Ref<engine::SceneObject> eye =
                engine::SceneObject::Create(x < 0 ? "LeftCamera" : "RightCamera", Tracker->centerAnchor);
            eye->transform()->SetLocalPosition({x, 0, 0});
            engine::Ref<engine::Camera> camera = eye->AddComponent<engine::Camera>();
            camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
            camera->SetBackgroundColor(engine::Color(0, 0, 0, 0));
            (x < 0 ? Tracker->leftCamera : Tracker->rightCamera) = camera;
        }
        Renderer = dynamic_cast<ZVRenderer*>(Manager().ZVRenderer());
        ASSERT_NE(Renderer, nullptr);
        if (displayOverlays)
            Swap().AttachToSession();
        else
            Renderer->SetFrameProcessor(ZVSwapChainManager::AsFrameProcessor());
    }
    // The rig run until the manager is ready; the next frame is its first ready one.
    void StartRig(bool displayOverlays = true) {
        MakeRig(displayOverlays);
        ASSERT_TRUE(RunUntil([&] {
            DrainRenderThread();
            return Swap().IsReady();
        }));
    }

    // An overlay on an object of its own, placed at `position` with `scale`, set up by `setUp` before
    // it starts.
    template <class SetUp>
    engine::Ref<ZVOverlay> AddOverlay(const char* name, const engine::Vector3& position, const engine::Vector3& scale,
                                      SetUp&& setUp) {
        engine::Ref<engine::SceneObject> object = engine::SceneObject::Create(name);
        Keep(object);
        object->transform()->SetPosition(position);
        object->transform()->SetLocalScale(scale);
        engine::Ref<ZVOverlay> overlay = object->AddComponent<ZVOverlay>();
        setUp(*overlay);
        return overlay;
    }
    // A texture of one colour.
    engine::Ref<engine::Texture2D> SolidTexture(const engine::Color& color, int size = 8) {
        auto texture = engine::Object::New<engine::Texture2D>(size, size);
        std::vector<engine::Color> pixels(static_cast<std::size_t>(size * size), color);
        texture->SetPixels(pixels);
        texture->Apply();
        m_Textures.push_back(texture);
        return texture;
    }

    void RunFramesInStep(int count) {
        for (int i = 0; i < count; ++i) {
            Host.RunFrames(1);
            DrainRenderThread();
            // What the render thread logged reaches the log through the main thread's queue.
            engine::MainThread::Drain();
        }
    }

    engine::Ref<engine::SceneObject> Rig;
    engine::Ref<ZVHMDPoseTracker> Tracker;
    ZVRenderer* Renderer = nullptr;
    engine::testing::TempFolder m_Profiles;

private:
    std::vector<engine::Ref<engine::Texture2D>> m_Textures;
};

}  // namespace dirudu::testing
