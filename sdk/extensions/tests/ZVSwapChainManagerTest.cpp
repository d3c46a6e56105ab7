/*
 * Drives the swapchain manager through whole frames on the simulated phone and checks what reaches
 * the native side. A starting overlay is registered in the shared list, or queued while the
 * manager is not ready. Each frame is then acquired, given the viewports of the active overlays
 * and submitted on the render thread. The tests compare recorded native calls, submitted frames,
 * live native objects and log lines, and clear the recordings after the setup frames where exact
 * counts matter. StartRig(false) leaves out the two eye layers, so that only the test's own
 * overlays count.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "sdk/extensions/compositor/NotSupportedException.h"
#include "sdk/extensions/compositor/ZVDisplayOverlay.h"
#include "sdk/extensions/tests/support/CompositorFixture.h"

namespace dirudu {
namespace {

using engine::LogType;

class ZVSwapChainManagerTest : public testing::CompositorFixture {
protected:
    // A static overlay with a texture, not registered until it starts (or InitAndActive).
    engine::Ref<ZVOverlay> StaticOverlay(const char* name, bool activeOnStart = true) {
        return AddOverlay(name, {0, 0, 2}, {1, 1, 1}, [&](ZVOverlay& overlay) {
            overlay.texture = SolidTexture(engine::Color(1, 0, 0, 1));
            overlay.ActiveOnStart = activeOnStart;
        });
    }
    // The order of this list is also the order of the viewports in a submitted frame, so tests
    // compare it as a whole.
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const engine::Ref<OverlayBase>& overlay : ZVSwapChainManager::Overlays) names.push_back(overlay->name());
        return names;
    }
};

TEST_F(ZVSwapChainManagerTest, WithoutOverlaysNoFrameIsAcquiredAndNothingIsSubmitted) {
    StartRig(false);
    // The render thread is emptied before the main thread's queue, so that log lines it has passed
    // on are delivered before the logs are cleared. One left over would upset the exact count of
    // three warnings, one a frame, at the end.
    DrainRenderThread();
    engine::MainThread::Drain();  // the start's own frames logged theirs
    Sim().ClearCalls();
    Sim().sink().Clear();
    Logs.Clear();
    RunFramesInStep(3);
    EXPECT_EQ(CountOf("ZVSwapchainAcquireFrame"), 0u);
    EXPECT_EQ(CountOf("ZVFrameSubmit"), 0u);
    EXPECT_TRUE(Frames().empty());
    EXPECT_EQ(Logs.CountContaining(LogType::Warning, "[SwapChain] Can not submit frame!"), 3);
}

TEST_F(ZVSwapChainManagerTest, TheEyeLayersComeLastAndEveryFrameGoesOutWithItsViewports) {
    StartRig();
    engine::Ref<ZVOverlay> overlay = StaticOverlay("Poster");
    RunFramesInStep(2);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Poster", "LeftCamera", "RightCamera"}));
    EXPECT_EQ(Logs.CountContaining(LogType::Log, "[SwapChain] Add layer name:Poster buffer spec:[width:8 height:8 "
                                                 "bufferCount:1 useExternalSurface:False surfaceFlag:0]"),
              1);
    Sim().sink().Clear();
    RunFramesInStep(3);
    const std::vector<zvsim::SubmittedFrame> frames = Frames();
    ASSERT_EQ(frames.size(), 3u);
    // Each frame needs a handle of its own; a handle used twice would leave fewer than three in
    // the set.
    std::set<std::uint64_t> handles;
    for (const zvsim::SubmittedFrame& frame : frames) {
        handles.insert(frame.frame);
        ASSERT_EQ(frame.viewports.size(), 4u);
        // The poster's two flat viewports, then the eyes' full images.
        EXPECT_FALSE(frame.viewports[0].is3D);
        EXPECT_EQ(frame.viewports[0].eye, ZV_DISPLAY_LEFT);
        EXPECT_EQ(frame.viewports[1].eye, ZV_DISPLAY_RIGHT);
        EXPECT_TRUE(frame.viewports[2].is3D);
        // The poster fills viewports 0 and 1 and each eye layer has one, so entry 1 of the list,
        // the left camera, owns viewport 2.
        EXPECT_EQ(frame.viewports[2].layer, ZVSwapChainManager::Overlays[1]->LayerId());
        // A static layer shows its source texture directly, without a copy into a swapchain
        // buffer.
        EXPECT_EQ(frame.viewports[0].texture, overlay->texture->GetNativeTexturePtr());
        // The eye layer shows the buffer its camera rendered into this frame.
        EXPECT_NE(frame.viewports[2].texture, 0u);
    }
    EXPECT_EQ(handles.size(), 3u);
}

TEST_F(ZVSwapChainManagerTest, AFrameWithoutAnAcquiredFrameSubmitsNothing) {
    // Both cases end with no acquired frame: in the first there is no overlay left to show, in the
    // second the overlay stays but the native call keeps failing.
    for (const bool destroyed : {true, false}) {
        SCOPED_TRACE(destroyed ? "the overlay destroyed" : "the acquisition failing");
        StartRig(false);
        engine::Ref<ZVOverlay> overlay = StaticOverlay("Poster");
        RunFramesInStep(2);
        // Shows that frames did go out before, so that the zero below comes from the change and
        // not from a rig that never submitted.
        ASSERT_GE(CountOf("ZVFrameSubmit"), 1u);
        Sim().ClearCalls();
        Sim().sink().Clear();
        if (destroyed)
            engine::Object::DestroyImmediate(overlay->sceneObject());
        else
            Sim().InjectFailure("ZVSwapchainAcquireFrame", ZV_FAILURE, zvsim::ApiMonitor::kAlways);
        RunFramesInStep(2);
        EXPECT_EQ(CountOf("ZVFrameSubmit"), 0u) << "a frame handle is submitted once";
        EXPECT_TRUE(Frames().empty());
        // The next round needs a fresh rig without the injected failure. SetUp has to follow,
        // because the test framework calls TearDown once more after the test body.
        TearDown();
        SetUp();
    }
}

TEST_F(ZVSwapChainManagerTest, ASecondAddOnlyWarns) {
    StartRig();
    engine::Ref<ZVOverlay> overlay = StaticOverlay("Poster");
    RunFramesInStep(1);
    Swap().Add(*overlay);
    // The warning is matched together with the layer id, and the list below still holds one
    // Poster.
    EXPECT_EQ(Logs.CountContaining(LogType::Warning, "[SwapChain] There is no this overlay:" + std::to_string(overlay->LayerId())), 1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Poster", "LeftCamera", "RightCamera"}));
}

// Seven layers at most, whether registered or still waiting for the manager.
TEST_F(ZVSwapChainManagerTest, AnEighthLayerIsRefusedAlsoWhileTheFirstSevenWait) {
    for (const bool ready : {true, false}) {
        SCOPED_TRACE(ready ? "ready" : "waiting");
        // Without eye layers all seven places are free. StartRig waits until the manager is ready,
        // while MakeRig leaves it waiting, so that additions are queued.
        ready ? StartRig(false) : MakeRig(false);
        std::vector<engine::Ref<ZVOverlay>> overlays;
        for (int i = 0; i < 7; ++i) {
            // Not active on start, so that the explicit call registers the overlay and its
            // exception reaches this test instead of being raised inside a frame.
            overlays.push_back(StaticOverlay(("Layer" + std::to_string(i)).c_str(), false));
            overlays.back()->InitAndActive();
        }
        // The sum covers both rounds: seven listed and none queued when ready, none listed and
        // seven queued when waiting.
        EXPECT_EQ(ZVSwapChainManager::Overlays.size() + Swap().QueuedTaskCount(), 7u);
        engine::Ref<ZVOverlay> eighth = StaticOverlay("Eighth", false);
        try {
            eighth->InitAndActive();
            ADD_FAILURE() << "no error";
        } catch (const NotSupportedException& error) {
            EXPECT_STREQ(error.what(), "The current count of overlays exceeds the maximum!");
        }
        // The refused overlay must not count itself as added, or the second attempt below could
        // not register it.
        EXPECT_FALSE(eighth->alreadyAddedToSwapChain());
        if (!ready) {
            // Once the manager is ready the queue is worked off, and the limit must still hold:
            // seven are listed, and the eighth has left nothing behind in the queue.
            ASSERT_TRUE(RunUntil([&] {
                DrainRenderThread();
                return Swap().IsReady();
            }));
        }
        RunFramesInStep(1);
        EXPECT_EQ(ZVSwapChainManager::Overlays.size(), 7u);
        // A freed place can be taken again.
        engine::Object::DestroyImmediate(overlays[0]->sceneObject());
        eighth->InitAndActive();
        EXPECT_TRUE(eighth->alreadyAddedToSwapChain());
        TearDown();
        SetUp();
    }
}

TEST_F(ZVSwapChainManagerTest, AnOverlayDestroyedWhileWaitingIsNeverRegistered) {
    MakeRig(false);
    engine::Ref<ZVOverlay> gone = StaticOverlay("Gone", false);
    engine::Ref<ZVOverlay> kept = StaticOverlay("Kept", false);
    gone->InitAndActive();
    kept->InitAndActive();
    EXPECT_EQ(Swap().QueuedTaskCount(), 2u);
    engine::Object::DestroyImmediate(gone->sceneObject());
    // Destroying the overlay takes its waiting task out at once; a task left in the queue would
    // later register an object that is gone.
    EXPECT_EQ(Swap().QueuedTaskCount(), 1u);
    ASSERT_TRUE(RunUntil([&] { DrainRenderThread(); return Swap().IsReady(); }));
    RunFramesInStep(2);
    EXPECT_EQ(Names(), std::vector<std::string>{"Kept"});
    EXPECT_EQ(Logs.CountContaining(LogType::Log, "[SwapChain] Add layer name:Gone"), 0);
    EXPECT_EQ(Sim().swapchain().LiveObjects().layers, 1u);
}

TEST_F(ZVSwapChainManagerTest, AnOverlayDestroyedWhileTheRendererIsPausedLeavesNoNativeLayerBehind) {
    StartRig(false);
    engine::Ref<ZVOverlay> overlay = StaticOverlay("Poster");
    RunFramesInStep(2);
    const zvsim::SimSwapchain::Counts registered = Sim().swapchain().LiveObjects();
    EXPECT_EQ(registered.layers, 1u);
    Renderer->Pause();
    // Pausing takes effect by way of the render thread, so it is drained on each pass until the
    // manager reports that it is not ready.
    ASSERT_TRUE(RunUntil([&] {
        DrainRenderThread();
        return !Swap().IsReady();
    }));
    engine::Object::DestroyImmediate(overlay->sceneObject());
    // The native layer cannot be released while the renderer is paused, so the release waits as a
    // queued task until after Resume.
    EXPECT_EQ(Swap().QueuedTaskCount(), 1u);
    Renderer->Resume();
    ASSERT_TRUE(RunUntil([&] {
        DrainRenderThread();
        return Swap().IsReady() && Swap().QueuedTaskCount() == 0;
    }));
    const zvsim::SimSwapchain::Counts left = Sim().swapchain().LiveObjects();
    EXPECT_EQ(left.layers, 0u);
    // One buffer spec and two viewports, one for each eye, belonged to the poster; the rest of the
    // counts are the rig's own and have to stay.
    EXPECT_EQ(left.specs, registered.specs - 1);
    EXPECT_EQ(left.viewports, registered.viewports - 2);
    EXPECT_TRUE(ZVSwapChainManager::Overlays.empty());
}

TEST_F(ZVSwapChainManagerTest, AnActiveFlipRebuildsTheListAndRenumbersTheActiveViewportsFromZero) {
    StartRig();
    engine::Ref<ZVOverlay> first = StaticOverlay("First");
    engine::Ref<ZVOverlay> second = StaticOverlay("Second");
    first->compositionDepth = 1;
    second->compositionDepth = 2;
    RunFramesInStep(2);
    EXPECT_EQ(Names(), (std::vector<std::string>{"First", "Second", "LeftCamera", "RightCamera"}));
    // Kept to show that the flip makes a new native list instead of editing the one that frames in
    // flight may still use.
    const std::uint64_t oldList = Swap().ViewportListHandle();
    first->SetEnabled(false);
    RunFramesInStep(1);
    // Second has two viewports and each eye layer one, which makes 4; the native list still had
    // the 6 that included First's two.
    EXPECT_EQ(Logs.CountContaining(LogType::Log, "[SwapChain] Recreate list,viewPortCount:4 nativeViewPortCount:6"), 1);
    EXPECT_NE(Swap().ViewportListHandle(), oldList);
    std::vector<int> indices;
    for (const engine::Ref<OverlayBase>& overlay : ZVSwapChainManager::Overlays)
        if (overlay->IsActive())
            for (const ViewPort& viewport : overlay->ViewPorts()) indices.push_back(viewport.index);
    // The indices run without a gap although First, at the head of the order, has dropped out;
    // they are positions in the new native list.
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(Frames().back().viewports.size(), 4u);
    // The replaced list went once the frames that showed it were submitted.
    EXPECT_EQ(Sim().swapchain().LiveObjects().lists, 1u);

    first->SetEnabled(true);
    RunFramesInStep(1);
    EXPECT_EQ(Logs.CountContaining(LogType::Log, "[SwapChain] Recreate list,viewPortCount:6 nativeViewPortCount:4"), 1);
    EXPECT_EQ(Frames().back().viewports.size(), 6u);
}

TEST_F(ZVSwapChainManagerTest, AStaticLayerHasOneBufferWithoutAskingAndIsHandedNoBufferEachFrame) {
    StartRig();
    RunFramesInStep(1);  // the eye layers register
    // Calls made for the eye layers are cleared here, so a buffer count query found below would
    // belong to the poster.
    Sim().ClearCalls();
    engine::Ref<ZVOverlay> overlay = StaticOverlay("Poster");
    int swapped = 0;
    overlay->onBufferChanged += [&](engine::Ref<engine::RenderTexture>) { ++swapped; };
    RunFramesInStep(3);
    EXPECT_EQ(CountOf("ZVSwapchainGetRecommandBufferCount"), 0u);
    EXPECT_EQ(overlay->GetBufferSpec().bufferCount, 1);
    // Zero means that no buffer is handed out for this layer, which also explains why the change
    // event is never raised.
    EXPECT_EQ(Swap().GetBufferHandler(overlay->LayerId()), 0u);
    EXPECT_EQ(swapped, 0);
}

TEST_F(ZVSwapChainManagerTest, ProtectedLayersStartTheProtectedSessionOnceAndStopItOnce) {
    StartRig(false);
    const auto protectedOverlay = [&](const char* name) {
        return AddOverlay(name, {0, 0, 2}, {1, 1, 1}, [](ZVOverlay& overlay) {
            overlay.isExternalSurface = true;
            overlay.externalSurfaceWidth = 64;
            overlay.externalSurfaceHeight = 32;
            overlay.isProtectedContent = true;
        });
    };
    engine::Ref<ZVOverlay> a = protectedOverlay("A");
    engine::Ref<ZVOverlay> b = protectedOverlay("B");
    RunFramesInStep(1);
    // Two protected overlays have registered, but the session was started by the first alone.
    EXPECT_EQ(m_Phone->Control().ProtectSessionCalls(), std::vector<std::string>{"start"});
    EXPECT_TRUE(Swap().useProtectContent());
    EXPECT_EQ(a->GetBufferSpec().surfaceFlag, ZV_EXTERNAL_SURFACE_FLAG_PROTECTED);
    engine::Object::DestroyImmediate(a->sceneObject());
    // B still needs the protected session, so removing A must not stop it. The stop comes with the
    // last protected overlay, directly on its destruction and without another frame.
    EXPECT_EQ(m_Phone->Control().ProtectSessionCalls(), std::vector<std::string>{"start"});
    engine::Object::DestroyImmediate(b->sceneObject());
    EXPECT_EQ(m_Phone->Control().ProtectSessionCalls(), (std::vector<std::string>{"start", "stop"}));
    EXPECT_FALSE(Swap().useProtectContent());
    EXPECT_EQ(Logs.CountContaining(LogType::Log, "[SwapChain] Use protect content."), 1);
    EXPECT_EQ(Logs.CountContaining(LogType::Log, "[SwapChain] Use un-protect content."), 1);
}

TEST_F(ZVSwapChainManagerTest, AnExternalSurfaceExistsWhenItsEventIsRaisedAndTakesTheProducersReports) {
    StartRig(false);
    std::uint64_t surfaceAtEvent = 0;
    // Declared before AddOverlay because the handler captures it by reference. The event comes in
    // the frame run below, when the variable has been assigned.
    engine::Ref<ZVOverlay> overlay;
    overlay = AddOverlay("Video", {0, 0, 2}, {1, 1, 1}, [&](ZVOverlay& video) {
        video.isExternalSurface = true;
        video.externalSurfaceWidth = 64;
        video.externalSurfaceHeight = 32;
        video.externalSurfaceObjectCreated += [&] { surfaceAtEvent = overlay->GetSurfaceId(); };
    });
    RunFramesInStep(1);
    EXPECT_NE(surfaceAtEvent, 0u);
    // The id read inside the handler stays valid, so a producer may attach to the surface from the
    // event itself.
    EXPECT_EQ(overlay->GetSurfaceId(), surfaceAtEvent);
    // The producer's time and index have to arrive unchanged in the layer's newest update.
    overlay->UpdateExternalSurface(NativeMat4f::identity, 123456789, 7);
    const std::optional<zvsim::SurfaceUpdate> update = Sim().swapchain().LastSurfaceUpdate(overlay->LayerId());
    ASSERT_TRUE(update);
    EXPECT_EQ(update->presentTime, 123456789);
    EXPECT_EQ(update->index, 7);
}

TEST_F(ZVSwapChainManagerTest, AfterDestroyFramesOnlyWarnAndSurfacesAreRefused) {
    StartRig();
    engine::Ref<ZVOverlay> overlay = StaticOverlay("Poster");
    RunFramesInStep(1);
    Swap().Destroy();
    EXPECT_EQ(Swap().SwapchainHandle(), 0u);
    EXPECT_EQ(Swap().ViewportListHandle(), 0u);
    // The flag stays true after Destroy, so it does not tell whether the swapchain can be used;
    // the calls below are turned away because the handle is 0.
    EXPECT_TRUE(Swap().IsInitialized());
    EXPECT_EQ(Swap().GetSurfaceHandler(overlay->LayerId()), 0u);
    EXPECT_EQ(Logs.CountContaining(LogType::Error, "[SwapChain] GetSurfaceHandler error, swapchainHandle:0"), 1);
    Swap().SubmitFrame();
    EXPECT_GE(Logs.CountContaining(LogType::Warning, "[SwapChain] Can not submit frame!"), 1);
}

// The render thread two frames behind: each frame is still submitted with its own frame and list,
// and the list replaced meanwhile goes only after the frames that showed it.
TEST_F(ZVSwapChainManagerTest, ALaggingRenderThreadSubmitsEachFrameWithItsOwnHandles) {
    StartRig();
    engine::Ref<ZVOverlay> first = StaticOverlay("First");
    StaticOverlay("Second");
    RunFramesInStep(2);
    Sim().sink().Clear();
    HoldRenderThread();
    // With the render thread held, these two frames queue up with the old list. The overlay is
    // then switched off, and the third frame is prepared with a new list before any of them has
    // been submitted.
    Host.RunFrames(2);
    first->SetEnabled(false);
    Host.RunFrames(1);
    ReleaseRenderThread();
    const std::vector<zvsim::SubmittedFrame> frames = Frames();
    ASSERT_EQ(frames.size(), 3u);
    std::set<std::uint64_t> handles;
    for (const zvsim::SubmittedFrame& frame : frames) handles.insert(frame.frame);
    EXPECT_EQ(handles.size(), 3u);
    // The first two frames keep the 2 + 2 + 1 + 1 = 6 viewports they were prepared with, and only
    // the third shows the 4 left without First. Reading the current list at submission would give
    // 4 for all three.
    EXPECT_EQ(frames[0].viewports.size(), 6u);
    EXPECT_EQ(frames[1].viewports.size(), 6u);
    EXPECT_EQ(frames[2].viewports.size(), 4u);
    // Over the whole test every acquisition is matched by a submission, so the lag has lost no
    // frame.
    EXPECT_EQ(CountOf("ZVFrameSubmit"), CountOf("ZVSwapchainAcquireFrame"));
    EXPECT_EQ(Sim().swapchain().LiveObjects().lists, 1u);
}

}  // namespace
}  // namespace dirudu
