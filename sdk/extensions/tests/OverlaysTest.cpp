/*
 * Steps overlays, the eye layers and the plane focus through frames on a simulated compositor. A
 * test sets its objects up, runs a number of frames, and then looks at the objects' own state, at
 * the frames that were submitted, or at the picture the compositor's sink kept. Submission happens
 * on a render thread, so the test that reads submitted frames drains that thread before it looks.
 * Overlays are configured in a callback passed to AddOverlay, which keeps their settings in one
 * place with their creation.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color32.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "sdk/core/rendering/EngineExtendedUtility.h"
#include "sdk/core/rendering/ZVTrackingModeChangedListener.h"
#include "sdk/extensions/compositor/ZVDisplayOverlay.h"
#include "sdk/extensions/compositor/ZVRenderPlaneFocus.h"
#include "sdk/extensions/tests/support/CompositorFixture.h"

namespace dirudu {
namespace {

class OverlaysTest : public testing::CompositorFixture {
protected:
    // Makes an overlay that is not active on start, for tests that only need the object and its
    // flags. No rig has to be started for it.
    engine::Ref<ZVOverlay> Idle(const char* name) {
        return AddOverlay(name, {0, 0, 2}, {1, 1, 1}, [](ZVOverlay& overlay) { overlay.ActiveOnStart = false; });
    }
};

// The telling case is the third: SetDirty(false) on a dirty overlay leaves it dirty, so one caller
// cannot cancel another's request. The flag goes down when a frame has rebuilt the overlay, as the
// next test shows.
TEST_F(OverlaysTest, DirtyIsOnlyEverSet) {
    const struct {
        bool Before, Value, After;
    } cases[] = {{false, false, false}, {false, true, true}, {true, false, true}, {true, true, true}};
    for (const auto& c : cases) {
        // Each case needs a new overlay, because SetDirty cannot bring a used one back to its
        // clean state.
        engine::Ref<ZVOverlay> overlay = Idle("Overlay");
        if (c.Before) overlay->SetDirty(true);
        overlay->SetDirty(c.Value);
        EXPECT_EQ(overlay->IsDirty(), c.After) << c.Before << c.Value;
    }
}

TEST_F(OverlaysTest, OnlyADifferentMainTextureMarksTheOverlayAndItIsForgottenWithTheLayer) {
    StartRig(false);
    engine::Ref<engine::Texture2D> first = SolidTexture(engine::Color(1, 0, 0, 1));
    engine::Ref<ZVOverlay> overlay = AddOverlay("Poster", {0, 0, 2}, {1, 1, 1}, [&](ZVOverlay& poster) { poster.texture = first; });
    // Lets the overlay get its layer and settle, so that a dirty flag seen afterwards can only
    // come from SetMainTexture.
    RunFramesInStep(2);
    overlay->SetMainTexture(first);
    EXPECT_FALSE(overlay->IsDirty());
    EXPECT_FALSE(overlay->userTextureMask);
    engine::Ref<engine::Texture2D> second = SolidTexture(engine::Color(0, 1, 0, 1));
    overlay->SetMainTexture(second);
    EXPECT_TRUE(overlay->IsDirty());
    EXPECT_TRUE(overlay->userTextureMask);
    // The next frame rebuilds the viewports.
    const std::uint64_t before = overlay->ViewPorts()[0].nativeHandler;
    RunFramesInStep(1);
    EXPECT_FALSE(overlay->IsDirty());
    EXPECT_NE(overlay->ViewPorts()[0].nativeHandler, before);
    // The reference held by the test keeps the object reachable after Destroy(), so its texture
    // and its swapchain mark can still be asked for.
    overlay->Destroy();
    EXPECT_FALSE(overlay->MainTexture());
    EXPECT_FALSE(overlay->alreadyAddedToSwapChain());
}

TEST_F(OverlaysTest, ALeftOrRightOverlayHasOneViewportWithItsEyesFieldOfView) {
    StartRig(false);
    for (const LayerSide side : {LayerSide::Left, LayerSide::Right}) {
        engine::Ref<ZVOverlay> overlay = AddOverlay("Sky", {0, 0, 2}, {1, 1, 1}, [&](ZVOverlay& sky) {
            sky.texture = SolidTexture(engine::Color(0, 0, 1, 1));
            sky.is3DLayer = true;
            sky.layerSide = side;
        });
        RunFramesInStep(1);
        ASSERT_EQ(overlay->ViewPorts().size(), 1u);
        const ViewPort& viewport = overlay->ViewPorts()[0];
        EXPECT_EQ(viewport.targetDisplay, side);
        EXPECT_TRUE(viewport.is3DLayer);
        // The expected field of view is asked from the same eye the overlay is meant for, so the
        // test holds for whatever angles the simulated glasses report.
        NativeFov4f eye;
        ZVFrame::GetEyeFov(side == LayerSide::Left ? NativeDevice::LEFT_DISPLAY : NativeDevice::RIGHT_DISPLAY, eye);
        EXPECT_FLOAT_EQ(viewport.fov.left_tan, eye.left_tan);
        EXPECT_FLOAT_EQ(viewport.fov.top_tan, eye.top_tan);
        // A full eye image has no mask.
        EXPECT_FALSE(overlay->MeshGenerator());
        // The layer id and viewport index are taken from the overlay because they depend on what
        // was created before, and the loop adds a second overlay. Depth was not set and shows as
        // 0.
        EXPECT_EQ(overlay->ToString(), "LayerId:" + std::to_string(overlay->LayerId()) + ", go:Sky, depth:0, viewIndex:" +
                                           std::to_string(viewport.index) + ", BufferSpec:" +
                                           overlay->GetBufferSpec().ToString());
    }
    engine::Ref<ZVOverlay> overlay = Idle("Three");
    // The frames above gave each overlay a single viewport, so a count of three is made by hand on
    // an idle overlay.
    overlay->ViewPorts().resize(3);
    EXPECT_EQ(overlay->ToString(), "");
}

TEST_F(OverlaysTest, ADynamicOverlayIsHandedOneOfItsBuffersEveryFrame) {
    StartRig(false);
    std::vector<engine::Ref<engine::RenderTexture>> handed;
    engine::Ref<ZVOverlay> overlay = AddOverlay("Video", {0, 0, 2}, {1, 1, 1}, [&](ZVOverlay& video) {
        video.texture = SolidTexture(engine::Color(1, 0, 0, 1));
        video.isDynamic = true;
        // Subscribed while the overlay is being configured, so the buffer of the very first frame
        // is recorded too; four frames must give four entries.
        video.onBufferChanged += [&](engine::Ref<engine::RenderTexture> buffer) { handed.push_back(buffer); };
    });
    RunFramesInStep(4);
    ASSERT_EQ(overlay->Textures.size(), 3u);  // the glasses' recommendation for a dynamic layer
    ASSERT_EQ(handed.size(), 4u);
    // With three buffers the fourth frame starts over: entry 3 is compared with buffer 3 % 3 = 0.
    for (std::size_t i = 0; i < handed.size(); ++i)
        EXPECT_EQ(handed[i], overlay->Textures[i % 3].second) << i;
}

TEST_F(OverlaysTest, DuringATrackingModeChangeTheEyeLayersShowTheTipsPictures) {
    StartRig();
    RunFramesInStep(1);
    // Has to be on before the frames run, as LastPicture() below needs a kept picture.
    Sim().sink().KeepPictures(true);
    const auto filled = [&](const engine::Color& color) {
        engine::Ref<engine::RenderTexture> picture =
            EngineExtendedUtility::CreateRenderTexture(32, 16, 24, engine::RenderTextureFormat::ARGB32, false);
        engine::Graphics::Blit(SolidTexture(color), picture);
        return picture;
    };
    engine::Ref<engine::RenderTexture> left = filled(engine::Color(1, 0, 0, 1));
    engine::Ref<engine::RenderTexture> right = filled(engine::Color(0, 0, 1, 1));
    // Each change rebuilds the eye layers' viewports; no frame may go out without them.
    const auto lastSequence = [&] {
        DrainRenderThread();
        return Frames().empty() ? std::uint64_t{0} : Frames().back().sequence;
    };
    // Looks just at frames submitted after the given sequence number. The count guards against a
    // loop that found no frame and so checked nothing.
    const auto everyFrameShowsBothEyesAfter = [&](std::uint64_t last) {
        DrainRenderThread();
        int after = 0;
        for (const zvsim::SubmittedFrame& frame : Frames()) {
            if (frame.sequence <= last) continue;
            ++after;
            EXPECT_EQ(frame.viewports.size(), 2u) << "frame " << frame.sequence;
        }
        EXPECT_GT(after, 0);
    };
    // Taken before the listener is invoked, so the frames on both sides of the viewport rebuild
    // fall under the check.
    std::uint64_t changed = lastSequence();
    Manager().TrackingLostListener()->OnTrackStateChanged.Invoke(true, left, right);
    RunFramesInStep(2);
    // While the tip is shown the left eye camera has no target texture; it gets one again after
    // the change ends, which is checked further down.
    EXPECT_FALSE(Tracker->leftCamera->targetTexture());
    everyFrameShowsBothEyesAfter(changed);
    zvsim::Picture pane;
    DrainRenderThread();
    ASSERT_TRUE(Sim().sink().LastPicture(pane));
    const auto at = [&](int x, int y) {
        // Pixels are stored row by row with four bytes each. In a picture 64 pixels wide, (48, 8)
        // starts at byte (8 * 64 + 48) * 4 = 2240.
        const std::uint8_t* p = pane.rgba.data() + (static_cast<std::size_t>(y) * pane.width + x) * 4;
        return engine::Color32(p[0], p[1], p[2], p[3]);
    };
    // The kept picture has the eyes side by side: x = 16 falls into the left eye's red and x = 48
    // into the right eye's blue, so swapped textures would fail here.
    EXPECT_EQ(at(16, 8), engine::Color32(255, 0, 0, 255));
    EXPECT_EQ(at(48, 8), engine::Color32(0, 0, 255, 255));
    // The tip's pictures go out without reprojection; once the change is over the same viewport is
    // back to full reprojection.
    EXPECT_EQ(Frames().back().viewports[0].reprojection, ZV_REPROJECTION_TYPE_NONE);

    changed = lastSequence();
    Manager().TrackingLostListener()->OnTrackStateChanged.Invoke(false, nullptr, nullptr);
    RunFramesInStep(2);
    EXPECT_TRUE(Tracker->leftCamera->targetTexture());
    everyFrameShowsBothEyesAfter(changed);
    EXPECT_EQ(Frames().back().viewports[0].reprojection, ZV_REPROJECTION_TYPE_FULL);
}

TEST_F(OverlaysTest, ThePlaneFocusFollowsTheGazeRayUpTo100Metres) {
    StartRig(false);
    engine::Ref<engine::SceneObject> focus = engine::SceneObject::Create("Focus");
    Keep(focus);
    focus->AddComponent<ZVRenderPlaneFocus>();
    RunFramesInStep(2);
    EXPECT_FLOAT_EQ(Renderer->FocusDistance(), ZVRenderer::m_DefaultFocusDistance);  // nothing hit
    // The distance is to the wall's near face, half a metre before its centre: 3.5 gives 3.0 and
    // 50.5 gives 50.0. At 100.6 the face is 100.1 m away and out of reach, so the 50.0 of the case
    // before remains. The order of the cases therefore matters.
    const struct {
        float Z;
        float Focus;
    } cases[] = {{3.5f, 3.0f}, {50.5f, 50.0f}, {100.6f, 50.0f}};  // beyond 100 m the focus stays
    for (const auto& c : cases) {
        engine::Ref<engine::SceneObject> wall = engine::SceneObject::Create("Wall");
        wall->transform()->SetPosition({0, 0, c.Z});
        wall->AddComponent<engine::BoxCollider>();
        RunFramesInStep(2);
        EXPECT_NEAR(Renderer->FocusDistance(), c.Focus, 1e-3) << c.Z;
        // Removed at once, because the wall at 3.5 m would otherwise stop the gaze ray before it
        // got to the one at 50.5 m.
        engine::Object::DestroyImmediate(wall);
    }
}

}  // namespace
}  // namespace dirudu
