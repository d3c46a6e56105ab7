/*
 * Tests how a stereo or panoramic video frame is spread over the screens for the two eyes, and how
 * the two controllers link a player to that screen. A screen type selects the movie screen or the
 * panorama and sets the texture scale and offset on the left and right materials. Types come from
 * text, by name or by number in one reader and by name only in the other. The controller tests
 * then follow a video from its entry or page through loading and the ready event to playing,
 * seeking and volume.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "apps/photos/player/VideoPlayerBase.h"
#include "apps/photos/videoplayer/ScreenController.h"
#include "apps/photos/videoplayer/VideoController.h"
#include "apps/photos/videoplayer/VideoPlayerController.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/tests/support/EngineTestSupport.h"
#include "engine/ui/controls/Slider.h"
#include "engine/video/VideoPlayer.h"
#include "engine/math/Vector2.h"
#include "engine/math/Color32.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/PixelStorage.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "sdk/core/ZVHMDPoseTracker.h"
#include <DiruduSourceDir.h>
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

namespace dirudu {
namespace {

using engine::Vector2;

// A screen with a movie screen and a panorama sphere, each with a renderer per eye.
class ScreenControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Root = engine::SceneObject::Create("Screen");
        // Kept inactive while the fields are filled, so that the component becomes active with its
        // screens and renderers already in place.
        m_Root->SetActive(false);
        m_Screen = m_Root->AddComponent<ScreenController>();
        m_Screen->movieScreen = Child("MovieScreen", m_Root);
        m_Screen->panoScreen = Child("PanoScreen", m_Root);
        m_Screen->movieLeftScreenRenderer = Renderer("Left", m_Screen->movieScreen);
        m_Screen->movieRightScreenRenderer = Renderer("Right", m_Screen->movieScreen);
        m_Screen->panoLeftScreenRenderer = Renderer("Left", m_Screen->panoScreen);
        m_Screen->panoRightScreenRenderer = Renderer("Right", m_Screen->panoScreen);
        m_Root->SetActive(true);
    }
    static engine::Ref<engine::SceneObject> Child(const std::string& name, const engine::Ref<engine::SceneObject>& parent) {
        engine::Ref<engine::SceneObject> child = engine::SceneObject::Create(name);
        child->transform()->SetParent(parent->transform(), false);
        return child;
    }
    static engine::Ref<engine::MeshRenderer> Renderer(const std::string& name, const engine::Ref<engine::SceneObject>& parent) {
        engine::Ref<engine::MeshRenderer> renderer = Child(name, parent)->AddComponent<engine::MeshRenderer>();
        // A new material for each renderer is essential: with a shared one, the right eye's offset
        // would overwrite the left eye's.
        renderer->SetSharedMaterial(engine::Object::New<engine::Material>(engine::Shader::Find("Unlit/Texture")));
        return renderer;
    }

    // Declared before the scene references, so it is created first and destroyed last.
    engine::Host m_Host;
    engine::Ref<engine::SceneObject> m_Root;
    engine::Ref<ScreenController> m_Screen;
};

TEST_F(ScreenControllerTest, EachTypeShowsItsScreenAndGivesEachEyeItsPartOfTheFrame) {
    struct Case {
        ScreenType type;
        bool pano;
        Vector2 scale, left, right;
    };
    // A texture coordinate is multiplied by the scale and then moved by the offset. For
    // MovieLeftRight3D the right eye's 0 to 1 becomes 0.5 to 1 across, the right half. Vertical
    // coordinates count from the bottom, so an offset of 0.5 in y is the upper half, which TopDown
    // gives to the left eye.
    const std::vector<Case> cases = {
        {ScreenType::MovieLeftRight3D, false, {0.5f, 1}, {0, 0}, {0.5f, 0}},
        {ScreenType::MovieRightLeft3D, false, {0.5f, 1}, {0.5f, 0}, {0, 0}},
        {ScreenType::MovieTopDown3D, false, {1, 0.5f}, {0, 0.5f}, {0, 0}},
        {ScreenType::MovieDownTop3D, false, {1, 0.5f}, {0, 0}, {0, 0.5f}},
        {ScreenType::MovieNormal, false, {1, 1}, {0, 0}, {0, 0}},
        {ScreenType::PanoNormal, true, {1, 1}, {0, 0}, {0, 0}},
        {ScreenType::PanoTopDown3D, true, {1, 0.5f}, {0, 0.5f}, {0, 0}},
        {ScreenType::PanoDownTop3D, true, {1, 0.5f}, {0, 0}, {0, 0.5f}},
        {ScreenType::PanoLeftRight3D, true, {0.5f, 1}, {0, 0}, {0.5f, 0}},
    };
    // One screen object goes through the types in turn, so leftovers from the previous type, such
    // as a half scale before a Normal one, would show up as well.
    for (const Case& c : cases) {
        SCOPED_TRACE(ScreenTypeName(c.type));
        m_Screen->SetScreenType(c.type);
        // Exactly one of the two screens may be active, or the movie screen and the sphere would
        // be drawn together.
        EXPECT_EQ(m_Screen->panoScreen->activeSelf(), c.pano);
        EXPECT_EQ(m_Screen->movieScreen->activeSelf(), !c.pano);
        EXPECT_EQ(m_Screen->isPano(), c.pano);
        const engine::Ref<engine::Material> left = c.pano ? m_Screen->panoLeftScreenMaterial() : m_Screen->movieLeftScreenMaterial();
        const engine::Ref<engine::Material> right =
            c.pano ? m_Screen->panoRightScreenMaterial() : m_Screen->movieRightScreenMaterial();
        EXPECT_EQ(left->mainTextureScale(), c.scale);
        EXPECT_EQ(right->mainTextureScale(), c.scale);
        EXPECT_EQ(left->mainTextureOffset(), c.left);
        EXPECT_EQ(right->mainTextureOffset(), c.right);
        // Both eyes' renderers count as active even for the Normal types, where the two show the
        // same full picture.
        EXPECT_EQ(m_Screen->GetActiveScreen().size(), 2u);
        EXPECT_EQ(m_Screen->is3D(), c.type != ScreenType::MovieNormal && c.type != ScreenType::PanoNormal);
    }
}

// Rendered through two eye cameras as the glasses' rig sets them up, a side-by-side frame shows its
// left half to the left eye and its right half to the right eye.
TEST_F(ScreenControllerTest, EachEyeSeesOnlyItsOwnHalfOfAStereoFrame) {
    // Drawing without a display needs the headless renderer, which the other tests do without.
    ASSERT_TRUE(engine::RenderSystem::Configure({engine::RendererType::Headless, 64, 64}));
    for (const engine::Ref<engine::MeshRenderer>& renderer : {m_Screen->movieLeftScreenRenderer, m_Screen->movieRightScreenRenderer})
        renderer->sceneObject()->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Primitives::GetMesh(engine::PrimitiveType::Quad));
    // The eye cameras stay at the origin, so the screen must lie between their clip planes at 0.1
    // and 10.
    m_Root->transform()->SetPosition(engine::Vector3(0, 0, 1));
    // The smallest side-by-side frame there is: a red pixel for the left half and a green one for
    // the right.
    engine::Ref<engine::Texture2D> frame = engine::Object::New<engine::Texture2D>(2, 1, engine::TextureFormat::RGBA32, false);
    frame->SetPixel(0, 0, engine::Color32(255, 0, 0, 255));
    frame->SetPixel(1, 0, engine::Color32(0, 255, 0, 255));
    // Point filtering keeps the two pixels from blending into each other; with smooth filtering
    // the middle of the quad would mix red and green.
    frame->SetFilterMode(engine::FilterMode::Point);
    frame->SetWrapMode(engine::TextureWrapMode::Clamp);
    // Pixels set on the CPU side reach the texture that is drawn only with this call.
    frame->Apply(false);
    m_Screen->movieLeftScreenMaterial()->SetMainTexture(frame);
    m_Screen->movieRightScreenMaterial()->SetMainTexture(frame);
    m_Screen->SetScreenType(ScreenType::MovieLeftRight3D);

    // Renders one picture with the given layer mask and returns the pixel at the middle of the 8
    // by 8 target.
    const auto eye = [](int mask) {
        engine::Ref<engine::Camera> camera = engine::SceneObject::Create("Eye")->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        // The orthographic size is half the height, so the square view covers 1 by 1 units, the
        // size of the quad.
        camera->SetOrthographicSize(0.5f);
        camera->SetNearClipPlane(0.1f);
        camera->SetFarClipPlane(10.0f);
        camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(engine::Color(0, 0, 0, 1));
        camera->SetTargetTexture(engine::Object::New<engine::RenderTexture>(8, 8, 24));
        camera->SetCullingMask(mask);
        // Disabled so that the explicit Render() below is the only time this camera draws.
        camera->SetEnabled(false);
        camera->Render();
        return engine::Color32(camera->targetTexture()->cpuPixels()->GetPixel(4, 4, 0));
    };
    // The mask starts with all layers set, and the tracker takes out those meant for the other
    // eye. The screen's renderers have to be on matching layers for this to separate them.
    const engine::Color32 left = eye(ZVHMDPoseTracker::LeftEyeCullingMask(~0));
    const engine::Color32 right = eye(ZVHMDPoseTracker::RightEyeCullingMask(~0));
    // Wide margins instead of exact colours, since the value passes through a shader and a render
    // target.
    EXPECT_GT(left.r, 200);
    EXPECT_LT(left.g, 50);
    EXPECT_GT(right.g, 200);
    EXPECT_LT(right.r, 50);
}

TEST_F(ScreenControllerTest, ANumberOutsideTheNineChangesNeitherScreenNorMapping) {
    m_Screen->SetScreenType(ScreenType::PanoTopDown3D);
    // The nine types have the numbers 0 to 8, so "9" reads as a value that none of them has.
    m_Screen->SetScreenType(ReadScreenType(std::string("9")));
    EXPECT_TRUE(m_Screen->panoScreen->activeSelf());
    EXPECT_FALSE(m_Screen->movieScreen->activeSelf());
    EXPECT_EQ(m_Screen->panoLeftScreenMaterial()->mainTextureOffset(), Vector2(0, 0.5f));
    // Answers from the stored number and not from the screen still shown, so it is false although
    // the panorama remains active.
    EXPECT_FALSE(m_Screen->isPano());
}

TEST(ScreenTypeTest, EntriesNameTheirTypeExactlyOrByNumber) {
    struct Case {
        std::optional<std::string> text;
        ScreenType type;
    };
    // Names must match in letter case and without extra spaces; other text, empty text and unset
    // text fall back to MovieNormal. Numbers count from 0, so "3" is the fourth type, and a number
    // outside the range is passed on as it is.
    const std::vector<Case> cases = {
        {"PanoTopDown3D", ScreenType::PanoTopDown3D},
        {"3", ScreenType::MovieDownTop3D},
        {"0", ScreenType::MovieLeftRight3D},
        {"movienormal", ScreenType::MovieNormal},
        {"PanoNormal ", ScreenType::MovieNormal},
        {"", ScreenType::MovieNormal},
        {std::nullopt, ScreenType::MovieNormal},
        {"9", static_cast<ScreenType>(9)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.value_or("<unset>"));
        EXPECT_EQ(ReadScreenType(c.text), c.type);
    }
    // This function takes the same text but knows no numbers, so "3" falls back to MovieNormal
    // where ReadScreenType gives MovieDownTop3D.
    EXPECT_EQ(ScreenController::GetScreenType("3"), ScreenType::MovieNormal) << "by name only";
    EXPECT_EQ(ScreenController::GetScreenType("PanoLeftRight3D"), ScreenType::PanoLeftRight3D);
}

// Records what it is told to load and play.
class LoggingPlayer : public VideoPlayerBase {
public:
    // Notes the call and raises no event, so the test itself decides when the video becomes ready.
    void Load(const std::string& uri) override { calls.push_back("load " + uri); }
    void Play() override { calls.push_back("play"); }
    void Pause() override {}
    void Stop() override {}
    std::vector<std::string> calls;
};

TEST_F(ScreenControllerTest, APlainControllerBindsOnceLoadsThePathAsItStandsAndPlaysWhenReady) {
    auto first = std::make_shared<LoggingPlayer>();
    auto second = std::make_shared<LoggingPlayer>();
    VideoPlayerController controller;
    controller.Init(first, m_Screen);
    // The second binding must be ignored as a whole: a null screen taken over here would leave the
    // type set below without effect.
    controller.Init(second, nullptr);
    videoplayer::VideoInfo entry;
    entry.videoPath = "clips/a.mp4";
    entry.videoType = "PanoTopDown3D";
    controller.LoadVideo(entry);
    // The play call in the list can only follow from this event, which stands in for a finished
    // load.
    first->OnVideoReady.Invoke();
    EXPECT_EQ(first->calls, (std::vector<std::string>{"load clips/a.mp4", "play"}));
    EXPECT_TRUE(second->calls.empty());
    EXPECT_EQ(m_Screen->screenType(), ScreenType::PanoTopDown3D);
    entry.videoType = "3";
    controller.LoadVideo(entry);
    // The panorama from the first entry does not linger when the next entry's type is not a known
    // name.
    EXPECT_EQ(m_Screen->screenType(), ScreenType::MovieNormal) << "by name only";
}

// A page's player over the engine's video component: the file under the resource folder on a normal
// screen, a seek slider that follows the position and takes the video along, and the volume slider.
TEST_F(ScreenControllerTest, APagesControllerPlaysWhenReadyAndItsSlidersSeekAndSetTheVolume) {
    engine::Ref<engine::SceneObject> page = engine::SceneObject::Create("Page");
    // Inactive until the fields are set, for the same reason as the screen in SetUp: the
    // controller needs its component, screen and sliders when it starts.
    page->SetActive(false);
    engine::Ref<engine::VideoPlayer> component = page->AddComponent<engine::VideoPlayer>();
    engine::Ref<VideoController> controller = page->AddComponent<VideoController>();
    controller->m_MediaPlayer = component;
    controller->m_ScreenController = m_Screen;
    controller->m_VideoSeekSlider = engine::SceneObject::Create("Seek")->AddComponent<engine::Slider>();
    controller->m_AudioVolumeSlider = engine::SceneObject::Create("Volume")->AddComponent<engine::Slider>();
    controller->m_VideoPath = "Videos/trip.mp4";
    page->SetActive(true);
    // The controller's player is asked for only after this first frame, in which the page starts.
    m_Host.RunFrames(1);
    // A reference to the controller's own pointer, valid only until the page is destroyed at the
    // end.
    const std::shared_ptr<VideoPlayerBase>& player = controller->Player();
    ASSERT_TRUE(player);

    // Starts from a panorama, so that the change to the normal movie screen on opening is visible.
    m_Screen->SetScreenType(ScreenType::PanoNormal);
    controller->OnOpenVideoFile();
    // The page's relative path is appended to the resource folder and turned into a file URL.
    EXPECT_EQ(component->url(), "file:///storage/emulated/0/ZVResource/Videos/trip.mp4");
    EXPECT_EQ(m_Screen->screenType(), ScreenType::MovieNormal);

    // The numbered sample of data/video, 2 s long.
    player->Load((std::filesystem::path(DIRUDU_SOURCE_DIR) / "data/video/sample.mp4").string());
    ASSERT_TRUE(engine::testing::RunFramesUntil(m_Host, [&] { return player->IsPlaying(); })) << "ready plays it";
    // The slider runs from 0 to 1 over the length of the video, so 0.1 of the 2 s sample is
    // reached after about 0.2 s.
    ASSERT_TRUE(engine::testing::RunFramesUntil(m_Host, [&] { return controller->m_VideoSeekSlider->value() > 0.1f; }));
    EXPECT_LT(controller->m_VideoSeekSlider->value(), 1.0f);
    EXPECT_TRUE(m_Screen->movieLeftScreenMaterial()->mainTexture()) << "the first picture is on the screen";

    // Moves the handle without raising the change event, so that only the slider-down call below
    // acts on it.
    controller->m_VideoSeekSlider->SetValueWithoutNotify(0.75f);
    controller->OnVideoSliderDown();
    // Pressing the slider pauses the video; otherwise playback would move the position away from
    // the handle while it is held.
    EXPECT_FALSE(player->IsPlaying());
    // Positions are in milliseconds: 0.75 of 2000 is 1500. The tolerance allows for the frame the
    // decoder settles on.
    EXPECT_NEAR(player->GetCurrentPosition(), 1500.0f, 100.0f);
    // Letting go resumes playback, so down and up have to come as a pair.
    controller->OnVideoSliderUp();
    EXPECT_TRUE(player->IsPlaying());

    controller->m_AudioVolumeSlider->SetValueWithoutNotify(0.3f);
    // The volume handler reads the slider's value when it is called, which is why the value is set
    // first.
    controller->OnAudioVolumeSlider();
    EXPECT_FLOAT_EQ(player->GetVolume(), 0.3f);
    // Destroyed at once rather than in a later frame, while the host is still there.
    engine::Object::DestroyImmediate(page);
}

}  // namespace
}  // namespace dirudu
