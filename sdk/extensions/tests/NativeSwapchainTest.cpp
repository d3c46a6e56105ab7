/*
 * Runs the swapchain wrapper against simulated glasses and checks it from two sides: the names of
 * the native calls the simulator recorded, in order, and the state read back through the raw ZV
 * getters. The fixture makes a rendering module, a wrapper and one swapchain, and the handles the
 * wrapper returns are then passed to both the wrapper and the getters. The call log is cleared
 * once that set-up is done, so an exact comparison of names covers just the test's own calls.
 * Tests near the end need little or none of this and check text forms, the rect conversion and the
 * projection arithmetic by value.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "sdk/core/math/NativeMat3f.h"
#include "sdk/core/tests/support/DeviceFixture.h"
#include "sdk/extensions/compositor/Fov4f.h"
#include "sdk/extensions/compositor/NativeRectf.h"
#include "sdk/extensions/compositor/NativeSwapchain.h"
#include "sdk/extensions/compositor/ProjectMatrixUtility.h"
#include "sdk/extensions/compositor/ViewPort.h"
#include "zvapi/SimSwapchain.h"
#include "zvapi/zv_api.h"

namespace dirudu {
namespace {

// The wrapper on a rendering module of fresh simulated glasses.
class NativeSwapchainTest : public testing::DeviceFixture {
protected:
    // The base set-up runs first and brings up the simulated glasses, then the module, then the
    // wrapper on it, then the swapchain, as each step needs the one before. A failed ASSERT here
    // makes GoogleTest skip the test body, so a test can use Native and Swapchain without checking
    // them.
    void SetUp() override {
        DeviceFixture::SetUp();
        ASSERT_EQ(ZVRenderingCreate(&m_Rendering), ZV_SUCCESS);
        Native = std::make_unique<NativeSwapchain>(m_Rendering);
        Swapchain = Native->CreateSwapChain();
        ASSERT_NE(Swapchain, 0u);
        // Drops the calls made by the set-up itself. Without this, the tests that compare
        // CallNames() with a complete list would find the module's and the swapchain's creation at
        // its head.
        Sim().ClearCalls();
    }
    // The module handle is kept beside the wrapper because the raw ZV getters need it too; that is
    // how a test reads back what the wrapper wrote.
    std::uint64_t m_Rendering = 0;
    std::unique_ptr<NativeSwapchain> Native;
    std::uint64_t Swapchain = 0;
};

TEST_F(NativeSwapchainTest, ABufferSpecIsSetInItsOrderWithoutTheBufferCount) {
    BufferSpec spec;
    spec.size = NativeResolution(640, 360);
    spec.colorFormat = ZVColorFormat::ZV_COLOR_FORMAT_RGBA_8888;
    spec.depthFormat = ZVDepthStencilFormat::ZV_DEPTH_STENCIL_FORMAT_DEPTH_24;
    spec.samples = 1;
    spec.useExternalSurface = true;
    spec.surfaceFlag = ZV_EXTERNAL_SURFACE_FLAG_PROTECTED;
    // The count is part of the record, yet no call in the list expected below carries it. It
    // reaches the native side as an argument of CreateLayer further down.
    spec.bufferCount = 3;
    const std::uint64_t handle = Native->CreateBufferSpec(spec);
    EXPECT_NE(handle, 0u);
    // The comparison is exact, so an extra, absent or reordered setter fails the test. A new field
    // sent to the native side has to be added here at its place in the order.
    EXPECT_EQ(CallNames(), (std::vector<std::string>{"ZVBufferSpecCreate", "ZVBufferSpecSetSize", "ZVBufferSpecSetColorFormat",
                                                     "ZVBufferSpecSetDepthStencilFormat", "ZVBufferSpecSetSamples",
                                                     "ZVBufferSpecSetExternalSurface", "ZVBufferSpecSetExternalSurfaceFlag"}));
    ZVResolution size{};
    ASSERT_EQ(ZVBufferSpecGetSize(m_Rendering, handle, &size), ZV_SUCCESS);
    EXPECT_EQ(size.width, 640);
    EXPECT_EQ(size.height, 360);
    // The layer keeps its own copy: the spec may go once the layer exists.
    EXPECT_GE(Native->CreateLayer(Swapchain, handle, spec.bufferCount), 0);
    // From here the handle is dead: the size getter that succeeded above now refuses it, while the
    // swapchain still lists its one layer.
    Native->DestroyBufferSpec(handle);
    EXPECT_EQ(ZVBufferSpecGetSize(m_Rendering, handle, &size), ZV_INVALID_ARGUMENT);
    EXPECT_EQ(Native->GetLayerIds(Swapchain).size(), 1u);
}

// Right and Both are sent as the same number, 1, so the eye read back from a viewport cannot tell
// those two sides apart.
TEST_F(NativeSwapchainTest, ALayerSideIsSentAsEyeZeroOnlyForLeft) {
    const struct {
        LayerSide Side;
        int32_t Eye;
    } cases[] = {{LayerSide::Left, 0}, {LayerSide::Right, 1}, {LayerSide::Both, 1}};
    for (const auto& c : cases) {
        const std::uint64_t viewport = Native->CreateBufferViewport(3, ZVReprojectionType::ZV_REPROJECTION_TYPE_NONE,
                                                                    engine::Rect(0, 0, 1, 1), engine::Matrix4x4::identity, c.Side);
        const std::uint64_t fovViewport = Native->CreateSourceFovBufferViewport(
            3, ZVReprojectionType::ZV_REPROJECTION_TYPE_FULL, engine::Rect(0, 0, 1, 1), c.Side, NativeFov4f(1, 1, 1, 1));
        // Both ways of creating a viewport, with a matrix and with a source field of view, have to
        // map the side alike, so each case checks the two handles.
        for (std::uint64_t handle : {viewport, fovViewport}) {
            // Starts at a value no case expects, so a getter that reported success without writing
            // would be noticed.
            int32_t eye = -1;
            ASSERT_EQ(ZVBufferViewportGetTargetEye(m_Rendering, handle, &eye), ZV_SUCCESS);
            EXPECT_EQ(eye, c.Eye) << ToString(c.Side);
        }
    }
}

TEST_F(NativeSwapchainTest, AViewportIsWrittenFieldByFieldAndAFailedCreateConfiguresNothing) {
    const engine::Matrix4x4 transform = engine::Matrix4x4::Translate({0.5f, 0, -2});
    // The rect is given as x, y, width and height, while the native side stores edges: x 0.25 plus
    // width 0.5 gives the right edge 0.75, and y 0 plus height 1 gives the top edge 1.
    const std::uint64_t viewport = Native->CreateBufferViewport(
        7, ZVReprojectionType::ZV_REPROJECTION_TYPE_NONE, engine::Rect(0.25f, 0, 0.5f, 1), transform, LayerSide::Right);
    EXPECT_EQ(CallNames(), (std::vector<std::string>{"ZVBufferViewportCreate", "ZVBufferViewportSetSourceLayer",
                                                     "ZVBufferViewportSetReprojection", "ZVBufferViewportSetSourceUV",
                                                     "ZVBufferViewportSetTransform", "ZVBufferViewportSetTargetEye"}));
    ZVRectf uv{};
    ASSERT_EQ(ZVBufferViewportGetSourceUV(m_Rendering, viewport, &uv), ZV_SUCCESS);
    EXPECT_FLOAT_EQ(uv.left, 0.25f);
    EXPECT_FLOAT_EQ(uv.right, 0.75f);
    EXPECT_FLOAT_EQ(uv.top, 1);
    ZVMat4f matrix{};
    ASSERT_EQ(ZVBufferViewportGetTransform(m_Rendering, viewport, &matrix), ZV_SUCCESS);
    // The translation lies in the matrix's fourth column, and its z of -2 arrives with the sign
    // kept: the transform is not mirrored on its way to the native side.
    EXPECT_FLOAT_EQ(matrix.column3.Z, -2);

    Sim().ClearCalls();
    // With the creation made to fail, the wrapper has to return 0 and stop there. The log of one
    // name proves that no setter ran on a handle that does not exist.
    Sim().InjectFailure("ZVBufferViewportCreate", ZV_NOT_ENOUGH_MEMORY);
    EXPECT_EQ(Native->CreateSourceFovBufferViewport(7, ZVReprojectionType::ZV_REPROJECTION_TYPE_FULL,
                                                    engine::Rect(0, 0, 1, 1), LayerSide::Left, NativeFov4f()),
              0u);
    EXPECT_EQ(CallNames(), std::vector<std::string>{"ZVBufferViewportCreate"});
    // Handle 0 is skipped by the updates, the list and the destruction.
    Native->UpdateBufferViewportData(0, 7, ZVReprojectionType::ZV_REPROJECTION_TYPE_FULL, {}, transform, LayerSide::Left);
    // Creating the list is a real native call and appears in the log; putting viewport 0 into that
    // list is not and leaves no trace.
    Native->SetBufferViewPort(Native->CreateBufferViewportList(), 0, 0);
    Native->DestroyBufferViewport(0);
    Native->Submit(0, 0);
    // The log was not cleared after the failed creation, so that call still comes first. The
    // update, the set, the destruction and the submit with 0 handles added nothing.
    EXPECT_EQ(CallNames(), (std::vector<std::string>{"ZVBufferViewportCreate", "ZVBufferViewportListCreate"}));
}

TEST_F(NativeSwapchainTest, AcquiringHandsOutEachLayersBuffersInRotationAndNoIdsAskForNoBuffers) {
    BufferSpec spec;
    spec.size = NativeResolution(4, 4);
    spec.samples = 1;
    const std::uint64_t specHandle = Native->CreateBufferSpec(spec);
    const std::int32_t a = Native->CreateLayer(Swapchain, specHandle, 3);
    const std::int32_t b = Native->CreateLayer(Swapchain, specHandle, 1);
    // The buffer values are arbitrary but all different, so the rows collected below show which
    // layer and which position each came from.
    Native->SetLayerBuffer(Swapchain, a, {0x10, 0x20, 0x30});
    Native->SetLayerBuffer(Swapchain, b, {0x40});
    std::vector<std::uint64_t> buffers;
    std::vector<std::vector<std::uint64_t>> handedOut;
    // Four frames are one more than the first layer's three buffers, which is enough to see the
    // rotation wrap.
    for (int frame = 0; frame < 4; ++frame) {
        std::uint64_t handle = 0;
        // The same vector is passed in each round and still ends up with two entries, so the call
        // replaces its contents and does not append. The entries follow the order of the ids,
        // first a, then b.
        Native->AcquireCameraFrame(Swapchain, handle, {a, b}, buffers);
        EXPECT_NE(handle, 0u);
        handedOut.push_back(buffers);
    }
    // Layer a goes through 0x10, 0x20 and 0x30 and is back at 0x10 in the fourth frame, while
    // layer b has one buffer and returns 0x40 each time.
    EXPECT_EQ(handedOut, (std::vector<std::vector<std::uint64_t>>{{0x10, 0x40}, {0x20, 0x40}, {0x30, 0x40}, {0x10, 0x40}}));

    Sim().ClearCalls();
    // Filled beforehand so that the emptying is visible: with no ids the caller's old entries must
    // not survive.
    buffers = {1, 2, 3};
    std::uint64_t frame = 0;
    Native->AcquireCameraFrame(Swapchain, frame, {}, buffers);
    EXPECT_NE(frame, 0u);
    EXPECT_TRUE(buffers.empty());
    // The native colour buffer call is made even when the id list is empty; it is the result that
    // is empty, and the frame handle is still valid.
    EXPECT_EQ(CallNames(), (std::vector<std::string>{"ZVSwapchainAcquireFrame", "ZVFrameAcquireColorBuffers"}));
}

TEST_F(NativeSwapchainTest, DestroyedObjectsAnswerInvalidArgumentAndNothingIsLeftBehind) {
    BufferSpec spec;
    spec.size = NativeResolution(4, 4);
    spec.samples = 1;
    const std::uint64_t specHandle = Native->CreateBufferSpec(spec);
    const std::int32_t layer = Native->CreateLayer(Swapchain, specHandle, 1);
    const std::uint64_t list = Native->CreateBufferViewportList();
    const std::uint64_t viewport = Native->CreateBufferViewport(layer, ZVReprojectionType::ZV_REPROJECTION_TYPE_FULL,
                                                                engine::Rect(0, 0, 1, 1), engine::Matrix4x4::identity, LayerSide::Left);
    Native->SetBufferViewPort(list, 0, viewport);
    EXPECT_EQ(Native->GetBufferViewportListSize(list), 1);
    zvsim::SimSwapchain::Counts live = Sim().swapchain().LiveObjects();
    // One spec, one layer, one viewport and one list make four. The fixture's swapchain is alive
    // as well but is left out of this sum.
    EXPECT_EQ(live.specs + live.layers + live.viewports + live.lists, 4u);

    Native->DestroyBufferViewport(viewport);
    Native->DestroyBufferViewportList(list);
    Native->DestroyBufferSpec(specHandle);
    // The layer goes before its swapchain, since destroying it needs the swapchain's handle.
    Native->DestroyLayer(Swapchain, layer);
    int32_t count = 0;
    int32_t eye = 0;
    // The raw functions are called here, not the wrapper, because the result code is what is being
    // checked.
    EXPECT_EQ(ZVBufferViewportGetTargetEye(m_Rendering, viewport, &eye), ZV_INVALID_ARGUMENT);
    EXPECT_EQ(ZVBufferViewportListGetCount(m_Rendering, list, &count), ZV_INVALID_ARGUMENT);
    EXPECT_EQ(ZVSwapchainDestroyLayer(m_Rendering, Swapchain, layer), ZV_INVALID_ARGUMENT);
    Native->DestroySwapChain(Swapchain);
    EXPECT_EQ(ZVSwapchainGetLayerCount(m_Rendering, Swapchain, &count), ZV_INVALID_ARGUMENT);
    live = Sim().swapchain().LiveObjects();
    // This sum also takes in swapchains and frames, so it reaches 0 only once the fixture's own
    // swapchain is gone.
    EXPECT_EQ(live.specs + live.swapchains + live.layers + live.viewports + live.lists + live.frames, 0u);
}

TEST_F(NativeSwapchainTest, TheRecommendedBufferCountFollowsTheLayersKind) {
    const struct {
        std::int32_t Flags;
        std::int32_t Count;
    } cases[] = {{ZV_SWAPCHAIN_NONE, 1},
                 {ZV_SWAPCHAIN_EXTERNAL_SURFACE, 1},
                 {ZV_SWAPCHAIN_LAYER_DYNAMIC_TEXTURE, 3},
                 {ZV_SWAPCHAIN_LAYER_DYNAMIC_TEXTURE | ZV_SWAPCHAIN_MULTI_THREAD_RENDERING, 4}};
    // The flags are bits and combine: a dynamic texture alone asks for 3 buffers, and with
    // multi-threaded rendering added for 4. The flags are printed when a case fails, as the loop
    // has no other label.
    for (const auto& c : cases) EXPECT_EQ(Native->GetRecommandBufferCount(Swapchain, c.Flags), c.Count) << c.Flags;
}

TEST(RecordsTest, TextFormsAndTheRectAsTheNativeSideTakesIt) {
    BufferSpec spec;
    spec.size = NativeResolution(1920, 1080);
    spec.bufferCount = 3;
    spec.surfaceFlag = 6;
    // The external surface was never set, so the text shows its default, written with a capital
    // letter as False.
    EXPECT_EQ(spec.ToString(), "[width:1920 height:1080 bufferCount:3 useExternalSurface:False surfaceFlag:6]");
    BufferSpec copy;
    copy.Copy(spec);
    EXPECT_EQ(copy.ToString(), spec.ToString());

    ViewPort viewport;
    viewport.layerID = 4;
    viewport.targetDisplay = LayerSide::Both;
    viewport.reprojection = ZVReprojectionType::ZV_REPROJECTION_TYPE_NONE;
    // The index was not set, so -1 is the value a new record starts with.
    EXPECT_EQ(viewport.ToString(), "[layerID:4 targetEye:Both reprojection:ZV_REPROJECTION_TYPE_NONE index:-1]");

    // The rect becomes edges: left 0.25, right 0.25 + 0.5 = 0.75, bottom 0.5, top 0.5 + 0.25 =
    // 0.75. The text prints bottom first, so its order matters to anyone comparing strings.
    const NativeRectf rect(engine::Rect(0.25f, 0.5f, 0.5f, 0.25f));
    EXPECT_EQ(rect.ToString(), "bottom:0.5 left:0.25 top:0.75 right:0.75");
    EXPECT_EQ(Fov4f(1, 2, 0.5, 0.25).ToString(), "1 2 0.5 0.25");
}

TEST(ProjectMatrixUtilityTest, TheFieldOfViewOfIntrinsicsAndItsOffCentreProjection) {
    const struct {
        float Fx, Fy, Cx, Cy, Scale;
        int Width, Height;
        double Left, Right, Top, Bottom;
    } cases[] = {
        {500, 400, 320, 240, 1, 640, 480, 0.64, 0.64, 0.6, 0.6},   // centred: symmetric
        {1000, 800, 640, 480, 2, 640, 480, 0.64, 0.64, 0.6, 0.6},  // normalised by k(2,2)
        {500, 500, 200, 100, 1, 640, 480, 0.4, 0.88, 0.2, 0.76},   // off centre
    };
    for (const auto& c : cases) {
        NativeMat3f k;
        k.Set(0, 0, c.Fx);
        k.Set(1, 1, c.Fy);
        k.Set(0, 2, c.Cx);
        k.Set(1, 2, c.Cy);
        k.Set(2, 2, c.Scale);
        // The results are tangents measured from the principal point to each image edge. In the
        // third case left is 200/500 = 0.4, right (640 - 200)/500 = 0.88, top 100/500 = 0.2 and
        // bottom (480 - 100)/500 = 0.76. The second case has every entry doubled, and dividing by
        // k(2,2) = 2 brings back the numbers of the first.
        const Fov4f fov = ProjectMatrixUtility::CalculateFOVByFCC(k, c.Width, c.Height);
        EXPECT_NEAR(fov.left, c.Left, 1e-6);
        EXPECT_NEAR(fov.right, c.Right, 1e-6);
        EXPECT_NEAR(fov.top, c.Top, 1e-6);
        EXPECT_NEAR(fov.bottom, c.Bottom, 1e-6);
    }
    // The extents are passed as positive distances to either side of the axis, so the full width
    // is their sum, 0.64 + 0.64 = 1.28, and the scale is 2/1.28 = 1.5625. Equal sides cancel out,
    // which leaves the two shift terms at exactly 0.
    const engine::Matrix4x4 centred = ProjectMatrixUtility::PerspectiveOffCenter(0.64, 0.64, 0.6, 0.6, 0.1f, 100);
    EXPECT_EQ(centred(0, 2), 0);
    EXPECT_EQ(centred(1, 2), 0);
    EXPECT_FLOAT_EQ(centred(0, 0), 2 / 1.28f);
    EXPECT_FLOAT_EQ(centred(3, 2), -1);
    EXPECT_EQ(centred(3, 3), 0);
    // The third argument is the lower extent and the fourth the upper one, the reverse of the
    // order top, bottom in the cases above. The shifts are (0.88 - 0.4)/1.28 = 0.375 across and
    // (0.2 - 0.76)/0.96, about -0.583, upwards.
    const engine::Matrix4x4 shifted = ProjectMatrixUtility::PerspectiveOffCenter(0.4, 0.88, 0.76, 0.2, 0.1f, 100);
    EXPECT_FLOAT_EQ(shifted(0, 2), (0.88f - 0.4f) / 1.28f);
    EXPECT_FLOAT_EQ(shifted(1, 2), (0.2f - 0.76f) / 0.96f);
    EXPECT_FLOAT_EQ(shifted(2, 3), -2 * 100 * 0.1f / 99.9f);
}

TEST_F(NativeSwapchainTest, EyePosesAndProjectionsComeFromTheModel) {
    ZVMat4f projection{};
    // The call takes an eye index and no rendering handle. Index 1 is accepted, and index 2 is
    // refused at the end of the test.
    ASSERT_EQ(ZVInternalGetProjectionMatrix(1, &projection), ZV_SUCCESS);
    const ZVFov4f fov = {0.39896f, 0.39896f, 0.22169f, 0.22169f};  // the Kestrel's
    // The two horizontal tangents add up to 0.79792, giving a scale of about 2.5065; the vertical
    // ones add up to 0.44338, giving about 4.5108.
    EXPECT_FLOAT_EQ(projection.column0.X, 2 / (fov.left_tan + fov.right_tan));
    EXPECT_FLOAT_EQ(projection.column1.Y, 2 / (fov.top_tan + fov.bottom_tan));
    EXPECT_EQ(ZVInternalGetProjectionMatrix(2, &projection), ZV_INVALID_ARGUMENT);
}

}  // namespace
}  // namespace dirudu
