/*
 * Draws small scenes into offscreen textures and compares single pixels, or whole 2x2 images, with
 * colours worked out beforehand. A typical test makes a camera, a material and a quad or line,
 * draws by running host frames or by calling Render on a disabled camera, then reads the camera's
 * target. Texels of four different colours make a flipped or shifted picture show up. Plugin
 * events and read-backs also involve the render thread, so those tests wait for it before they
 * look at what it wrote, and keep the variables it uses alive until then.
 */
#include "engine/render/AsyncGPUReadback.h"
#include "engine/render/ClipBox.h"
#include "engine/render/GL.h"
#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Texture2D.h"

#include "GlTestSupport.h"

#include <GLES3/gl3.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

using namespace engine;

namespace {

// Gives every texel its own colour, so a swap of rows, columns or channels changes at least one
// corner. Counting from the bottom left, the order is red, green, blue, yellow; the byte lists in
// the read-back tests follow that same order.
Ref<Texture2D> FourTexels(TextureFormat format = TextureFormat::RGBA32)
{
    // Row 0 is the bottom row.
    Ref<Texture2D> texture = Object::New<Texture2D>(2, 2, format, false);
    texture->SetPixel(0, 0, Color32(255, 0, 0, 255));
    texture->SetPixel(1, 0, Color32(0, 255, 0, 255));
    texture->SetPixel(0, 1, Color32(0, 0, 255, 255));
    texture->SetPixel(1, 1, Color32(255, 255, 0, 255));
    // Point sampling keeps each texel a flat block when the 2x2 image is stretched, and clamping
    // keeps the opposite edge from bleeding in at the border.
    texture->SetFilterMode(FilterMode::Point);
    texture->SetWrapMode(TextureWrapMode::Clamp);
    texture->Apply(false);
    return texture;
}

class GlRendererTest : public GlRenderTest {
protected:
    // A sprite-material line through the points, of one width and colour along it.
    static Ref<LineRenderer> MakeLine(std::vector<Vector3> points, float width, const Color& color)
    {
        Ref<LineRenderer> line = SceneObject::Create("Line")->AddComponent<LineRenderer>();
        line->SetSharedMaterial(Object::New<Material>(Shader::Find("Sprites/Default")));
        // The points are taken by value, so they can be moved on here; the local list must not be
        // used after this.
        line->SetPositions(std::move(points));
        line->SetStartWidth(width);
        line->SetEndWidth(width);
        line->SetStartColor(color);
        line->SetEndColor(color);
        return line;
    }
};

} // namespace

// Both cameras draw into one 16x16 texture, so the later clear wins where they overlap. The camera
// with depth 0 fills everything red, then the one with depth 1 paints its part green. In the
// opposite order the red clear would cover the green one.
TEST_F(GlRendererTest, CamerasClearTheirViewportsInDepthOrder)
{
    Ref<Camera> back = MakeCamera(16, Color(1, 0, 0, 1));
    Ref<Camera> front = MakeCamera(16, Color(0, 1, 0, 1));
    front->SetTargetTexture(back->targetTexture());
    // Half of 16 pixels is 8, so this viewport covers columns 0 to 7. The checks below look at
    // column 7, the last green one, and column 8, the first red one, to catch a viewport that is
    // off by one.
    front->SetRect(Rect(0, 0, 0.5f, 1));
    // Created first but drawn last: depth decides, not creation.
    front->SetDepth(1);
    back->SetDepth(0);
    m_Host.RunFrames(1);

    Ref<RenderTexture> target = back->targetTexture();
    ExpectNear(PixelOf(target, 0, 0), Color32(0, 255, 0, 255));
    ExpectNear(PixelOf(target, 7, 15), Color32(0, 255, 0, 255));
    ExpectNear(PixelOf(target, 8, 0), Color32(255, 0, 0, 255));
    ExpectNear(PixelOf(target, 15, 15), Color32(255, 0, 0, 255));

    std::vector<Ref<Camera>> order = Camera::allCameras();
    // An ASSERT, because the two lookups below would index past the end of a shorter list.
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0], back);
    EXPECT_EQ(order[1], front);
}

TEST_F(GlRendererTest, TexturedQuadCornersShowTheirTexels)
{
    Ref<Camera> camera = MakeCamera(32);
    // Disabled, the camera is left out of the ordinary frames; the picture comes from the explicit
    // Render call, with no frame run at all.
    camera->SetEnabled(false);
    Ref<Material> material = Object::New<Material>(Shader::Find("Unlit/Texture"));
    material->SetMainTexture(FourTexels());
    MakeQuad(material);
    camera->Render();

    Ref<RenderTexture> target = camera->targetTexture();
    ExpectNear(PixelOf(target, 0, 0), Color32(255, 0, 0, 255));   // bottom left
    ExpectNear(PixelOf(target, 31, 0), Color32(0, 255, 0, 255));  // bottom right
    ExpectNear(PixelOf(target, 0, 31), Color32(0, 0, 255, 255));  // top left
    ExpectNear(PixelOf(target, 31, 31), Color32(255, 255, 0, 255)); // top right
}

// The expected value is texel times tint times brightness. For the red texel, 255 * 0.5 gives
// 127.5, so 128 at brightness 1; at 0.5 it is 63.75, so 64; at 0 it is black. The expected alpha
// stays 255 throughout, so brightness must scale the colour and not the opacity.
TEST_F(GlRendererTest, TheScreenShaderScalesItsTintedTextureByItsBrightness)
{
    Ref<Camera> camera = MakeCamera(32);
    camera->SetEnabled(false);
    Ref<Material> material = Object::New<Material>(Shader::Find("Zelvo/Unlit-Screen"));
    ASSERT_TRUE(material->shader());
    // Read before anything is set on the material, so this is the shader's own default and not a
    // value left by the loop below.
    EXPECT_FLOAT_EQ(material->GetFloat("_Brightness"), 1.0f) << "as the video comes by default";
    material->SetMainTexture(FourTexels());
    material->SetColor(Color(0.5f, 0.5f, 0.5f, 1));
    MakeQuad(material);
    const struct {
        float brightness;
        Color32 bottomLeft, topRight;
    } cases[] = {
        {1.0f, Color32(128, 0, 0, 255), Color32(128, 128, 0, 255)},
        {0.5f, Color32(64, 0, 0, 255), Color32(64, 64, 0, 255)},
        {0.0f, Color32(0, 0, 0, 255), Color32(0, 0, 0, 255)},
    };
    // One material is reused, so each pass also shows that a changed float reaches the next draw.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.brightness);
        material->SetFloat("_Brightness", c.brightness);
        camera->Render();
        ExpectNear(PixelOf(camera->targetTexture(), 0, 0), c.bottomLeft);
        ExpectNear(PixelOf(camera->targetTexture(), 31, 31), c.topRight);
    }
}

TEST_F(GlRendererTest, UploadsReadPackedRowsWhateverUnpackStateTheContextWasLeftIn)
{
    // Another user of the context (a window's renderer) may leave its own row layout: rows of 6
    // bytes read with a 64-texel row length or 8-byte alignment would run past the pixels.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 64);
    // Skipping one pixel would start the read 3 bytes late in RGB24 data, shifting every colour.
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 8);
    Ref<Camera> camera = MakeCamera(32);
    camera->SetEnabled(false);
    Ref<Material> material = Object::New<Material>(Shader::Find("Unlit/Texture"));
    // Made after the state above is set, so its upload has to cope with that state. RGB24 matters
    // here: a row is 2 * 3 = 6 bytes, which is no multiple of 8, nor of 4, the GL default, so any
    // padding assumed between rows would misplace the second row. RGBA32 rows of 8 bytes would not
    // show an alignment mistake.
    material->SetMainTexture(FourTexels(TextureFormat::RGB24));
    MakeQuad(material);
    camera->Render();

    Ref<RenderTexture> target = camera->targetTexture();
    ExpectNear(PixelOf(target, 0, 0), Color32(255, 0, 0, 255));
    ExpectNear(PixelOf(target, 31, 0), Color32(0, 255, 0, 255));
    ExpectNear(PixelOf(target, 0, 31), Color32(0, 0, 255, 255));
    ExpectNear(PixelOf(target, 31, 31), Color32(255, 255, 0, 255));
}

TEST_F(GlRendererTest, CullingMaskAndDisabledRenderersHideObjects)
{
    Ref<Camera> camera = MakeCamera(8);
    Ref<Material> white = Object::New<Material>(Shader::Find("Unlit/Color"));
    white->SetColor(Color(1, 1, 1, 1));
    Ref<SceneObject> quad = MakeQuad(white);
    // Layer 5 corresponds to bit 5 of a culling mask, the bit that the cases below clear or set
    // alone.
    quad->SetLayer(5);

    // One combination of the three switches that can hide the quad, with the red channel expected
    // at the centre: 255 for the white quad, 0 for the background.
    struct Case {
        int mask;
        bool rendererEnabled;
        bool objectActive;
        uint8_t expected;
    };
    // A mask of -1 has all bits set and so includes every layer. The second case clears just bit 5
    // and must hide the quad; the third sets just that bit and must show it. The last two keep the
    // full mask and turn off the renderer, then the whole object.
    const Case cases[] = {
        {-1, true, true, 255},
        {~(1 << 5), true, true, 0},
        {1 << 5, true, true, 255},
        {-1, false, true, 0},
        {-1, true, false, 0},
    };
    for (const Case& c : cases) {
        // All three switches are set in every pass, so no case inherits a setting from the one
        // before.
        camera->SetCullingMask(c.mask);
        quad->GetComponent<MeshRenderer>()->SetEnabled(c.rendererEnabled);
        quad->SetActive(c.objectActive);
        m_Host.RunFrames(1);
        EXPECT_EQ(PixelOf(camera->targetTexture(), 4, 4).r, c.expected) << "mask " << c.mask;
    }
}

TEST_F(GlRendererTest, TransparentQuadBlendsOverTheBackground)
{
    Ref<Camera> camera = MakeCamera(8, Color(0, 0, 1, 1));
    Ref<Material> glass = Object::New<Material>(Shader::Find("Unlit/Transparent Colored"));
    // With alpha 0.5 the red contributes 255 * 0.5 and the blue background keeps 255 * (1 - 0.5),
    // both 127.5. That can round either way, so the check below allows a small difference.
    glass->SetColor(Color(1, 0, 0, 0.5f));
    MakeQuad(glass);
    // An opaque quad behind it must not matter when it is outside; the blend is src-alpha.
    m_Host.RunFrames(1);
    ExpectNear(PixelOf(camera->targetTexture(), 4, 4), Color32(128, 0, 128, 255), 2);
}

TEST_F(GlRendererTest, DepthHidesFartherOpaqueQuads)
{
    Ref<Camera> camera = MakeCamera(8);
    Ref<Material> red = Object::New<Material>(Shader::Find("Unlit/Color"));
    red->SetColor(Color(1, 0, 0, 1));
    Ref<Material> green = Object::New<Material>(Shader::Find("Unlit/Color"));
    green->SetColor(Color(0, 1, 0, 1));
    // The farther quad is made first and the nearer second; both cover the centre pixel, where the
    // nearer red one must be left.
    MakeQuad(green, 2.0f);
    MakeQuad(red, 1.0f);
    m_Host.RunFrames(1);
    ExpectNear(PixelOf(camera->targetTexture(), 4, 4), Color32(255, 0, 0, 255));
}

TEST_F(GlRendererTest, ReadBackEqualsWhatWasDrawn)
{
    Ref<Texture2D> source = FourTexels();
    Ref<RenderTexture> target = Object::New<RenderTexture>(2, 2, 0);
    // Source and target are both 2x2, so each texel lands on exactly one pixel and the copies can
    // be compared for equality. The blit also leaves its target active, which ReadPixels below
    // depends on.
    Graphics::Blit(source, target);
    EXPECT_EQ(RenderTexture::active(), target);

    // Synchronous: ReadPixels from the active target.
    Ref<Texture2D> copy = Object::New<Texture2D>(2, 2, TextureFormat::RGBA32, false);
    ASSERT_TRUE(copy->ReadPixels(Rect(0, 0, 2, 2), 0, 0));
    EXPECT_EQ(copy->GetPixels32(), source->GetPixels32());

    // Asynchronous: done in a later frame, with the callback on the main thread.
    std::vector<uint8_t> seen;
    std::thread::id callbackThread;
    // The callback writes to locals by reference, so they must outlive the request; the wait below
    // sees to that. The bytes are copied out here for the comparison later.
    AsyncGPUReadbackRequest request = AsyncGPUReadback::Request(target, 0, [&](AsyncGPUReadbackRequest& r) {
        callbackThread = std::this_thread::get_id();
        seen.assign(r.GetData().begin(), r.GetData().end());
    });
    // No frame is run in between: the wait itself has to finish the request and call back on this
    // thread.
    request.WaitForCompletion();
    ASSERT_TRUE(request.done());
    EXPECT_FALSE(request.hasError());
    EXPECT_EQ(callbackThread, std::this_thread::get_id());
    // Four bytes a pixel in RGBA order, bottom row first: red, green, then blue, yellow.
    const std::vector<uint8_t> expected = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 0, 255};
    EXPECT_EQ(seen, expected);

    // Drawing again replaces what a read sees.
    Ref<Camera> camera = MakeCamera(2, Color(1, 1, 1, 1));
    // Replaces the target the camera was made with, so that its white clear goes into the texture
    // already read twice.
    camera->SetTargetTexture(target);
    camera->Render();
    ExpectNear(PixelOf(target, 1, 1), Color32(255, 255, 255, 255));
}

// A read-back holds the pixels of its request: read in a later frame, or at once when the texture is
// about to be drawn over first; one that reuses an earlier read-back's memory holds its own pixels.
TEST_F(GlRendererTest, AReadBackHoldsThePixelsOfItsRequest)
{
    Ref<Texture2D> four = FourTexels();
    Ref<Texture2D> white = Object::New<Texture2D>(2, 2, TextureFormat::RGBA32, false);
    // The index runs over the 2x2 image row by row: 0 is (0, 0), 1 is (1, 0), 2 is (0, 1) and 3 is
    // (1, 1).
    for (int i = 0; i < 4; ++i) white->SetPixel(i % 2, i / 2, Color32(255, 255, 255, 255));
    white->Apply(false);
    Ref<Texture2D> black = Object::New<Texture2D>(2, 2, TextureFormat::RGBA32, false);
    for (int i = 0; i < 4; ++i) black->SetPixel(i % 2, i / 2, Color32(0, 0, 0, 255));
    black->Apply(false);
    Ref<RenderTexture> target = Object::New<RenderTexture>(2, 2, 0);
    Ref<Camera> camera = MakeCamera(2, Color(0, 0, 0, 1));
    camera->SetTargetTexture(target);
    // Otherwise the frames run below would draw over the target in every case, not just in the one
    // that calls Render.
    camera->SetEnabled(false);
    const std::vector<uint8_t> fourBytes = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 0, 255};
    const std::vector<uint8_t> whiteBytes(16, 255);
    // One way to disturb the target after the request. The step in after runs between the request
    // and the next frame; expected points at a byte list declared above, which must outlive the
    // cases.
    struct Case {
        const char* what;
        Ref<Texture2D> drawn;
        const std::vector<uint8_t>* expected;
        std::function<void()> after;
    };
    // The order counts: the second case follows a finished read-back, and its white pixels differ
    // from the earlier four colours, so stale bytes would show. In the last three cases the
    // expected bytes are those blitted before the request, never the ones drawn afterwards.
    const std::vector<Case> cases = {
        {"read in a later frame", four, &fourBytes, [] {}},
        {"memory of the last read-back", white, &whiteBytes, [] {}},
        {"a camera draws over it", four, &fourBytes, [&] { camera->Render(); }},
        {"a blit draws over it", white, &whiteBytes, [&] { Graphics::Blit(black, target); }},
        {"it is released", four, &fourBytes, [&] { target->Release(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Graphics::Blit(c.drawn, target);
        std::vector<uint8_t> seen;
        // Starts as true, so a callback that never runs fails the check below just as a reported
        // error does.
        bool error = true;
        AsyncGPUReadbackRequest request = AsyncGPUReadback::Request(target, 0, [&](AsyncGPUReadbackRequest& r) {
            seen.assign(r.GetData().begin(), r.GetData().end());
            error = r.hasError();
        });
        c.after();
        // Nothing waits on the request explicitly; it must be done within two ordinary frames.
        m_Host.RunFrames(2);
        ASSERT_TRUE(request.done());
        EXPECT_FALSE(error);
        EXPECT_EQ(seen, *c.expected);
    }
}

// The render thread reads a read-back once the frame it was asked in is drawn, so the main thread
// neither waits for that drawing nor copies it: held up there, the read-back waits for it, unless the
// texture is about to be drawn over first, when the main thread reads it before the change.
TEST_F(GlRendererTest, TheRenderThreadReadsAReadBackOnceItsFrameIsDrawn)
{
    Ref<Texture2D> four = FourTexels();
    Ref<Texture2D> black = Object::New<Texture2D>(2, 2, TextureFormat::RGBA32, false);
    for (int i = 0; i < 4; ++i) black->SetPixel(i % 2, i / 2, Color32(0, 0, 0, 255));
    black->Apply(false);
    Ref<RenderTexture> target = Object::New<RenderTexture>(2, 2, 0);
    const std::vector<uint8_t> fourBytes = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 0, 255};
    const std::vector<uint8_t> blackBytes = {0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255};

    // The mutex guards held, and the condition variable signals its change. Both are used from the
    // render thread through references, so no event may still be using them when the test returns.
    std::mutex mutex;
    std::condition_variable changed;
    bool held = false;
    // Blocks the render thread inside a plugin event until release is called. The flag is set
    // before the event is issued; the other way round, the event could find it false and pass
    // straight through. The lock is given up first, so the event can take it.
    const auto hold = [&] {
        {
            std::lock_guard lock(mutex);
            held = true;
        }
        GL::IssuePluginEvent(
            [&](int) {
                std::unique_lock lock(mutex);
                // The predicate copes with spurious wake-ups, and with a release that comes before
                // the event starts waiting.
                changed.wait(lock, [&] { return !held; });
            },
            3);
    };
    // Clears the flag, wakes the event, then waits until the render thread has caught up, so the
    // blocked event has finished when this returns.
    const auto release = [&] {
        {
            std::lock_guard lock(mutex);
            held = false;
        }
        changed.notify_all();
        GL::WaitForRenderThread();
    };

    // Hold decides whether the render thread is blocked before the request, and drawOver whether
    // the main thread blits black afterwards. Before the release, the request must be done in the
    // first and third cases. In the second it must still be open, since nothing has forced the
    // main thread to read it.
    struct Case {
        const char* what;
        bool hold;
        bool drawOver;
    };
    for (const Case& c : {Case{"read there, then drawn over", false, true}, Case{"held up", true, false},
                          Case{"held up and drawn over", true, true}}) {
        SCOPED_TRACE(c.what);
        Graphics::Blit(four, target);
        // Issued after the blit and before the request, so the block stands between the drawing
        // and the read-back.
        if (c.hold) hold();
        std::vector<uint8_t> seen;
        int calls = 0;
        AsyncGPUReadbackRequest request = AsyncGPUReadback::Request(target, 0, [&](AsyncGPUReadbackRequest& r) {
            seen.assign(r.GetData().begin(), r.GetData().end());
            ++calls;
        });
        m_Host.RunFrames(1);
        // Skipped while held: the render thread would be waiting for release, which this same
        // thread calls later, so the two would wait for each other forever.
        if (!c.hold) GL::WaitForRenderThread();
        if (c.drawOver) Graphics::Blit(black, target);
        // In the held cases these frames pass with the render thread still blocked, so the main
        // thread must get through them without waiting for it.
        m_Host.RunFrames(2);
        // Held up and left alone, it is the render thread's to read: the main thread has not.
        EXPECT_EQ(request.done(), !c.hold || c.drawOver);
        // Has to be reached even if the check above fails, which is why that one does not end the
        // test. Leaving early would keep the render thread waiting on locals that are being
        // destroyed.
        if (c.hold) release();
        m_Host.RunFrames(1);
        ASSERT_TRUE(request.done());
        EXPECT_FALSE(request.hasError());
        // Exactly one call, whichever thread did the reading; a request served early by the main
        // thread must not be delivered again after the release.
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(seen, fourBytes);
        // The texture took the drawing over it.
        AsyncGPUReadbackRequest after = AsyncGPUReadback::Request(target, 0);
        after.WaitForCompletion();
        ASSERT_FALSE(after.hasError());
        const std::vector<uint8_t> now(after.GetData().begin(), after.GetData().end());
        // Black where the blit came after the first request, the four colours otherwise. This
        // shows that keeping the old pixels for the read-back did not lose the later drawing.
        EXPECT_EQ(now, c.drawOver ? blackBytes : fourBytes);
    }
}

TEST_F(GlRendererTest, AsyncReadbackOfAMissingTextureFails)
{
    bool called = false;
    // A null texture still yields a request that completes and calls back. The flag takes the
    // value of hasError, so it turns true only if the callback ran and also saw the error.
    AsyncGPUReadbackRequest request =
        AsyncGPUReadback::Request(nullptr, 0, [&](AsyncGPUReadbackRequest& r) { called = r.hasError(); });
    m_Host.RunFrames(1);
    EXPECT_TRUE(request.done());
    EXPECT_TRUE(request.hasError());
    EXPECT_TRUE(called);
    EXPECT_TRUE(request.GetData().empty());
    EXPECT_EQ(TakeErrors().size(), 1u);
}

namespace {
// Guards s_Events, which the render thread appends to and the test thread clears and reads.
std::mutex s_EventMutex;
std::vector<int> s_Events;
// A plain function, so its address can be issued as an event; the lambda event below calls it too,
// which puts all ids in one list.
void RecordEvent(int id)
{
    std::lock_guard lock(s_EventMutex);
    s_Events.push_back(id);
}
} // namespace

TEST_F(GlRendererTest, RenderThreadRunsEventsInOrderAfterTheFrame)
{
    Ref<Camera> camera = MakeCamera(4, Color(0, 1, 0, 1));
    // Consumers on the render thread know the texture by its native pointer.
    const uintptr_t pointer = camera->targetTexture()->GetNativeTexturePtr();
    RenderBackend* backend = &RenderSystem::Current()->backend();
    // Zero is never the name of a GL texture, so it stands for no match: nothing has been drawn
    // yet, and the pointer must not resolve. Inside the event, after the frame, the same lookup
    // has to give a usable name.
    EXPECT_EQ(backend->GlTextureForPointer(pointer), 0u);
    {
        // The list is static and would keep entries from an earlier run in the same process.
        std::lock_guard lock(s_EventMutex);
        s_Events.clear();
    }
    std::atomic<bool> onOtherThread{false};
    std::vector<uint8_t> pixel(4, 0);
    const std::thread::id main = std::this_thread::get_id();
    // The four ids are neither rising nor falling (4097, 2, 8193, 1), so the order checked at the
    // end can come only from the order of issue. They are issued before the frame runs, yet must
    // execute after its drawing.
    GL::IssuePluginEvent(&RecordEvent, 4097);
    GL::IssuePluginEvent(
        [&](int id) {
            onOtherThread = std::this_thread::get_id() != main;
            const GLuint glTexture = backend->GlTextureForPointer(pointer);
            // The frame's drawing is done when the event runs: its picture is in the texture.
            GLuint fbo = 0;
            // OpenGL ES 3 has no call that reads a texture's pixels directly, so the texture is
            // attached to a temporary framebuffer and one RGBA pixel, 4 bytes, is read from there.
            glGenFramebuffers(1, &fbo);
            glBindFramebuffer(GL_FRAMEBUFFER, fbo);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, glTexture, 0);
            glReadPixels(1, 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
            // Unbound and deleted again, so the temporary framebuffer does not outlast the event.
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glDeleteFramebuffers(1, &fbo);
            RecordEvent(id);
        },
        2);
    GL::IssuePluginEvent(&RecordEvent, 8193);
    GL::IssuePluginEvent(&RecordEvent, 1);
    m_Host.RunFrames(1);
    // Needed before the results are read, since the event writes to locals of this test. It must
    // also come before the lock below: RecordEvent takes the same mutex, so waiting with it held
    // could block both threads.
    GL::WaitForRenderThread();

    std::lock_guard lock(s_EventMutex);
    EXPECT_EQ(s_Events, (std::vector<int>{4097, 2, 8193, 1}));
    EXPECT_TRUE(onOtherThread);
    EXPECT_EQ(pixel, (std::vector<uint8_t>{0, 255, 0, 255}));
}

TEST_F(GlRendererTest, LitCubeIsShadedByTheLight)
{
    Ref<Camera> camera = MakeCamera(16);
    Ref<SceneObject> cube = Primitives::CreatePrimitive(PrimitiveType::Cube);
    cube->transform()->SetPosition(Vector3(0, 0, 2));
    cube->transform()->SetLocalScale(Vector3(0.5f, 0.5f, 0.5f));
    m_Host.RunFrames(1);
    Color32 lit = PixelOf(camera->targetTexture(), 8, 8);
    // A range rather than an exact shade: the face must be lit, but not at full white as an unlit
    // one would be. Equal red and green show that the shading adds no tint between those two
    // channels.
    EXPECT_GT(lit.r, 20);
    EXPECT_EQ(lit.r, lit.g);
    EXPECT_LT(lit.r, 255);
    ExpectNear(PixelOf(camera->targetTexture(), 0, 0), Color32(0, 0, 0, 255));
}

TEST_F(GlRendererTest, LineRendererDrawsAStripOfItsWidth)
{
    Ref<Camera> camera = MakeCamera(16);
    // At 16 pixels a metre the width of 0.25 is 4 pixels, so the strip covers rows 6 to 9 around
    // the middle. Rows 7 and 8 are inside, 3 and 12 outside. The points lie a metre to either
    // side, beyond the half metre in view, so the ends stay out of the picture.
    MakeLine({Vector3(-1, 0, 1), Vector3(1, 0, 1)}, 0.25f, Color(1, 0, 0, 1));
    m_Host.RunFrames(1);
    Ref<RenderTexture> target = camera->targetTexture();
    ExpectNear(PixelOf(target, 2, 8), Color32(255, 0, 0, 255));
    ExpectNear(PixelOf(target, 13, 7), Color32(255, 0, 0, 255));
    ExpectNear(PixelOf(target, 8, 12), Color32(0, 0, 0, 255));
    ExpectNear(PixelOf(target, 8, 3), Color32(0, 0, 0, 255));
}

// Cap vertices round the ends past the last point by half the width; without them it ends there.
// The camera sees 16 pixels a metre at 1 m.
TEST_F(GlRendererTest, LineRendererCapVerticesRoundTheEndsPastTheLastPoint)
{
    Ref<Camera> camera = MakeCamera(16);
    // 0.15 m is 2.4 pixels, so the line runs from 5.6 to 10.4 across. The centres of columns 4 and
    // 11, at 4.5 and 11.5, lie just past its ends and start out black.
    Ref<LineRenderer> line = MakeLine({Vector3(-0.15f, 0, 1), Vector3(0.15f, 0, 1)}, 0.2f, Color(1, 0, 0, 1));
    m_Host.RunFrames(1);
    Ref<RenderTexture> target = camera->targetTexture();
    ExpectNear(PixelOf(target, 8, 8), Color32(255, 0, 0, 255));
    ExpectNear(PixelOf(target, 11, 8), Color32(0, 0, 0, 255));
    ExpectNear(PixelOf(target, 4, 8), Color32(0, 0, 0, 255));
    // Half the width is 0.1 m or 1.6 pixels, so the caps reach from 4.0 to 12.0 and now cover the
    // centres of columns 4 and 11.
    line->SetNumCapVertices(8);
    m_Host.RunFrames(1);
    ExpectNear(PixelOf(target, 11, 8), Color32(255, 0, 0, 255));
    ExpectNear(PixelOf(target, 4, 8), Color32(255, 0, 0, 255));
    SCOPED_TRACE("a round cap, not a square one");
    // The centre of this pixel is 1.1 across and 1.5 up from the end point, about 1.86 pixels away
    // and so outside the radius of 1.6. A square cap, reaching 12.0 across and 9.6 up, would have
    // covered it.
    ExpectNear(PixelOf(target, 11, 9), Color32(0, 0, 0, 255));
    ExpectNear(PixelOf(target, 13, 8), Color32(0, 0, 0, 255));
}

// Corner vertices fill the notch a sharp turn leaves on its outer side.
TEST_F(GlRendererTest, LineRendererCornerVerticesFillTheOuterSideOfATurn)
{
    Ref<Camera> camera = MakeCamera(16);
    Ref<LineRenderer> line =
        MakeLine({Vector3(-1, -0.2f, 1), Vector3(0, -0.2f, 1), Vector3(0, -1, 1)}, 0.6f, Color(0, 1, 0, 1));
    m_Host.RunFrames(1);
    Ref<RenderTexture> target = camera->targetTexture();
    // Up and to the right of the corner, which the strip's averaged side at the joint cuts off.
    ExpectNear(PixelOf(target, 11, 5), Color32(0, 0, 0, 255));
    // The turn is at pixel position (8, 4.8) and half the width is 4.8 pixels. The centre of pixel
    // (11, 5) is about 3.6 away, so a rounded corner fills it; that of (14, 5) is about 6.5 away
    // and must stay black.
    line->SetNumCornerVertices(8);
    m_Host.RunFrames(1);
    ExpectNear(PixelOf(target, 11, 5), Color32(0, 255, 0, 255));
    ExpectNear(PixelOf(target, 14, 5), Color32(0, 0, 0, 255));
}

TEST_F(GlRendererTest, ClipBoxHidesWhatLiesOutsideItsSquareAndFollowsTheBox)
{
    Ref<Camera> camera = MakeCamera(32);
    camera->SetEnabled(false);
    Ref<Material> material = Object::New<Material>(Shader::Find("Unlit/Texture Clipped"));
    material->SetColor("_Color", Color(0, 1, 0, 1));
    // A single white texel leaves the tint as it is, so visible parts are pure green.
    Ref<Texture2D> white = Object::New<Texture2D>(1, 1, TextureFormat::RGBA32, false);
    white->SetPixel(0, 0, Color32(255, 255, 255, 255));
    white->Apply(false);
    material->SetMainTexture(white);
    // The box covers the left half of the view; the quad fills the whole view.
    Ref<SceneObject> box = SceneObject::Create("Box");
    box->transform()->SetPosition(Vector3(-0.25f, 0, 1));
    Ref<ClipBox> clip = box->AddComponent<ClipBox>();
    // Centred at -0.25 and 0.5 wide, the box spans -0.5 to 0, which is columns 0 to 15 of 32.
    // Column 4 is inside and column 27 outside; after the move to 0.25 they change places.
    clip->SetSize(Vector2(0.5f, 1.0f));
    // Keeps its world position while becoming a child of the box, so the quad still fills the view
    // although its parent is off centre.
    MakeQuad(material)->transform()->SetParent(box->transform(), true);

    // The disabled camera draws nothing in this frame; it gives the clip box a frame to take
    // effect before Render, as after each later change.
    m_Host.RunFrames(1);
    camera->Render();
    ExpectNear(PixelOf(camera->targetTexture(), 4, 16), Color32(0, 255, 0, 255));
    ExpectNear(PixelOf(camera->targetTexture(), 27, 16), Color32(0, 0, 0, 255));

    // Moved right, the box shows the other half (the quad, its child, is put back in place).
    box->transform()->SetPosition(Vector3(0.25f, 0, 1));
    box->transform()->GetChild(0)->SetPosition(Vector3(0, 0, 1));
    m_Host.RunFrames(1);
    camera->Render();
    ExpectNear(PixelOf(camera->targetTexture(), 4, 16), Color32(0, 0, 0, 255));
    ExpectNear(PixelOf(camera->targetTexture(), 27, 16), Color32(0, 255, 0, 255));

    // Disabled, it clips nothing.
    clip->SetEnabled(false);
    m_Host.RunFrames(1);
    camera->Render();
    // The box still stands on the right, so green in column 4 can come only from the clipping
    // being off.
    ExpectNear(PixelOf(camera->targetTexture(), 4, 16), Color32(0, 255, 0, 255));
    ExpectNear(PixelOf(camera->targetTexture(), 27, 16), Color32(0, 255, 0, 255));
}
