/*
 * Feeds a FrameBlender small single-colour camera pictures and reads back single pixels of what it
 * commits, to see which layer won in each blend mode; then checks the pace and picture of the
 * editor's frame provider. The fixture supplies a live host, a headless 64 by 64 renderer and a
 * camera with a solid background. That background plays the virtual content, so its colour and
 * alpha decide what the blend shows. Results reach the tests through a recording encoder handed to
 * Init. The provider test builds its own host because it needs the editor platform.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelStorage.h"
#include "engine/render/Texture2D.h"
#include "engine/tests/support/TempFolder.h"
#include "sdk/capture/EditorFrameProvider.h"
#include "sdk/capture/FrameBlender.h"
#include "sdk/core/DIRoraveUpdater.h"
#include "sdk/capture/IEncoder.h"
#include "engine/host/Host.h"
#include "engine/render/RenderSystem.h"
#include "engine/math/Color32.h"

namespace dirudu {
namespace {

// Keeps what the blender commits.
class Commits : public IEncoder {
public:
    void Config(const CameraParameters&) override {}
    void Commit(const engine::Ref<engine::RenderTexture>& texture, std::uint64_t timeStamp) override {
        // Both lists grow in the same call, so one index names the texture and the stamp of one
        // commit.
        textures.push_back(texture);
        stamps.push_back(timeStamp);
    }
    void Start() override {}
    void Stop() override {}
    void Release() override {}
    std::vector<engine::Ref<engine::RenderTexture>> textures;
    std::vector<std::uint64_t> stamps;
};

class FrameBlenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without a
        // renderer.
        ASSERT_TRUE(engine::RenderSystem::Configure({engine::RendererType::Headless, 64, 64}));
        engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("CaptureCamera");
        m_Camera = object->AddComponent<engine::Camera>();
        // The scene holds nothing but the camera, so the clear colour is the whole virtual
        // picture: opaque green until a test changes it.
        m_Camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
        m_Camera->SetBackgroundColor(engine::Color(0, 1, 0, 1));
    }
    // Builds a frame as a provider would deliver it: one 16 by 8 texture of a single colour. The
    // stamp 42 is found again at the encoder, which shows that the blender passes it through.
    UniversalTextureFrame CameraPicture(const engine::Color32& colour) {
        auto picture = engine::Object::New<engine::Texture2D>(16, 8, engine::TextureFormat::RGBA32, false);
        std::vector<engine::Color32> pixels(16 * 8, colour);
        picture->SetPixels32(pixels);
        picture->Apply();
        UniversalTextureFrame frame;
        frame.timeStamp = 42;
        frame.textures = {picture};
        return frame;
    }
    static engine::Color32 PixelOf(const engine::Ref<engine::RenderTexture>& texture, int x, int y) {
        return engine::Color32(texture->cpuPixels()->GetPixel(x, y, 0));
    }

    // Declared before the camera reference, so it is built first and destroyed last.
    engine::Host m_Host;
    engine::Ref<engine::Camera> m_Camera;
};

// Side by side: the camera picture (through the blend) on the left, the virtual content on the right;
// a YUV frame is refused.
TEST_F(FrameBlenderTest, WidescreenPutsTheCameraPictureLeftAndTheVirtualContentRight) {
    Commits encoder;
    FrameBlender blender;
    CameraParameters parameters(CamMode::VideoMode, BlendMode::WidescreenBlend);
    parameters.cameraResolutionWidth = 16;
    parameters.cameraResolutionHeight = 8;
    blender.Init(m_Camera, &encoder, parameters);
    m_Camera->SetBackgroundColor(engine::Color(0, 1, 0, 0));  // nothing virtual: see-through
    blender.OnFrame(CameraPicture(engine::Color32(255, 0, 0, 255)));
    ASSERT_EQ(encoder.textures.size(), 1u);
    const auto& texture = encoder.textures[0];
    EXPECT_EQ(texture->width(), 32);
    EXPECT_EQ(texture->height(), 8);
    EXPECT_EQ(encoder.stamps[0], 42u);
    // The output is two 16-pixel halves: x 4 lies in the camera half and x 28 in the virtual half.
    // Green with alpha 0 lets the red through on the left, yet its colour still appears on the
    // right.
    const engine::Color32 left = PixelOf(texture, 4, 4), right = PixelOf(texture, 28, 4);
    EXPECT_GT(left.r, 200);
    EXPECT_LT(left.g, 50) << "the camera picture shows through transparent content";
    EXPECT_GT(right.g, 200) << "the virtual content";
    EXPECT_EQ(blender.FrameCount, 1);

    UniversalTextureFrame yuv = CameraPicture(engine::Color32(0, 0, 0, 255));
    yuv.textureType = TextureType::YUV;
    // Three textures, one for each plane, so the refusal is about the type and not about a short
    // list.
    yuv.textures = {yuv.textures[0], yuv.textures[0], yuv.textures[0]};
    EXPECT_THROW(blender.OnFrame(yuv), std::runtime_error);
    // The refused frame must leave no trace at the encoder: still the one texture from before.
    EXPECT_EQ(encoder.textures.size(), 1u);
    blender.Dispose();
    EXPECT_FALSE(blender.BlendTexture());
}

TEST_F(FrameBlenderTest, EachModeShowsItsPartOfTheFrame) {
    struct Case {
        BlendMode mode;
        engine::Color virtualColour;
        bool red, green;  // the camera picture's red, the virtual content's green
    };
    // Blend is listed twice because its result depends on the virtual alpha: 0 leaves the camera's
    // red, 1 covers it with green. The other two modes get opaque green, which VirtualOnly must
    // show and RGBOnly must leave out.
    const std::vector<Case> cases = {
        {BlendMode::VirtualOnly, engine::Color(0, 1, 0, 1), false, true},
        {BlendMode::RGBOnly, engine::Color(0, 1, 0, 1), true, false},
        {BlendMode::Blend, engine::Color(0, 1, 0, 0), true, false},
        {BlendMode::Blend, engine::Color(0, 1, 0, 1), false, true},
    };
    for (const Case& c : cases) {
        // Declared before the blender, which is given its address, so the encoder is destroyed
        // after it.
        Commits encoder;
        FrameBlender blender;
        CameraParameters parameters(CamMode::VideoMode, c.mode);
        parameters.cameraResolutionWidth = 16;
        parameters.cameraResolutionHeight = 8;
        blender.Init(m_Camera, &encoder, parameters);
        m_Camera->SetBackgroundColor(c.virtualColour);
        blender.OnFrame(CameraPicture(engine::Color32(255, 0, 0, 255)));
        ASSERT_EQ(encoder.textures.size(), 1u);
        const engine::Color32 pixel = PixelOf(encoder.textures[0], 8, 4);
        // Comparing two truth values checks both directions: a red of 0 gives false, which passes
        // only where the case expects no red.
        EXPECT_EQ(pixel.r > 200, c.red) << ToString(c.mode);
        EXPECT_EQ(pixel.g > 200, c.green) << ToString(c.mode);
        blender.Dispose();
    }
}

}  // namespace
}  // namespace dirudu

namespace dirudu {
namespace {

TEST(EditorFrameProviderTest, InTheEditorFramesCarryTheTestCardAtThirtyPerSecond) {
    engine::HostOptions options;
    options.platform = engine::RuntimePlatform::LinuxEditor;
    engine::Host host(options);
    ASSERT_TRUE(engine::RenderSystem::Configure({engine::RendererType::Headless, 64, 64}));
    DIRoraveUpdater::Initialize();
    EditorFrameProvider provider;
    EXPECT_EQ(provider.GetFrameInfo(), NativeResolution(320, 180));
    int frames = 0;
    engine::Ref<engine::Texture> seen;
    AbstractFrameProvider::UpdateImageFrame::Handler heard([&](const UniversalTextureFrame& frame) {
        ++frames;
        EXPECT_EQ(frame.textureType, TextureType::RGB);
        // A fatal assertion inside a lambda leaves only the lambda, so the test itself goes on;
        // the later check of the picture catches a frame that was never stored.
        ASSERT_EQ(frame.textures.size(), 1u);
        seen = frame.textures[0];
    });
    provider.OnUpdate += heard;
    provider.Play();
    // The host advances a sixtieth of a second per frame, so a rate of 30 fires on about every
    // second one; the tolerance of 1 covers where the first falls.
    host.RunFrames(60);  // one second
    EXPECT_NEAR(frames, 30, 1);
    auto picture = seen.As<engine::RenderTexture>();
    ASSERT_TRUE(picture);
    // Rows count from the bottom: 175 of 180 is near the top edge, and 4 is near the lower one.
    const engine::Color32 topLeft(picture->cpuPixels()->GetPixel(4, 175, 0));
    EXPECT_NEAR(topLeft.r, 192, 3) << "the card's grey bar";
    EXPECT_NEAR(topLeft.b, 192, 3);
    const engine::Color32 bottomLeft(picture->cpuPixels()->GetPixel(2, 4, 0));
    EXPECT_LT(bottomLeft.r, 20) << "the dark end of the ramp";
}

}  // namespace
}  // namespace dirudu
