/*
 * Renders a rig with two cameras through the renderer and its render thread into the simulated
 * glasses, then decodes the picture their capture wrote and checks single pixels. The fixture
 * swaps in a small glasses profile and a headless render system, and keeps the scene objects in a
 * list so that they are removed even when a test stops early. Frames are run in step with the
 * render thread, so that each one is composited.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderThread.h"
#include "engine/render/Shader.h"
#include "engine/tests/support/TempFolder.h"
#include "imaging/ImageCodec.h"
#include "sdk/core/ZVVirtualDisplayer.h"
#include "sdk/core/rendering/ZVRenderer.h"
#include "sdk/core/tests/support/DeviceFixture.h"
#include "sdk/core/tests/support/DisplayDoubles.h"
#include "zvapi/sink/RenderSink.h"

namespace dirudu {
namespace {

// Small glasses (two 32 x 16 displays), so that the pane is cheap to read back.
const char* const kSmallGlasses = R"({"name":"Small","deviceType":1,"features":[1,2],"controller":{"kind":"phone"},
  "devices":{"LEFT_DISPLAY":{"resolution":[32,16],"fov":{"left":-1,"right":1,"top":0.5,"bottom":-0.5}},
             "RIGHT_DISPLAY":{"resolution":[32,16],"fov":{"left":-1,"right":1,"top":0.5,"bottom":-0.5}}}})";

class ZVRendererGlTest : public testing::DeviceFixture {
protected:
    void SetUp() override {
        DeviceFixture::SetUp();
        // The simulator finds the profile by name in this folder, so the file is written before
        // the Reset that loads it.
        m_Profiles.Write("Small.json", kSmallGlasses);
        zvsim::SimulatorOptions options;
        options.profile = "Small";
        options.profileFolder = m_Profiles.path;
        options.clock = zvsim::ClockMode::Manual;
        ASSERT_TRUE(Sim().Reset(options));
        ASSERT_TRUE(engine::RenderSystem::Configure({engine::RendererType::Headless, 64, 64}));
    }
    void TearDown() override {
        // Objects go first, then the render thread is run until idle, so that the work they queued
        // ends while the displays and the device still exist.
        for (engine::Ref<engine::SceneObject>& object : m_Objects)
            if (object) engine::Object::DestroyImmediate(object);
        engine::RenderSystem::Current()->renderThread().SubmitFrame();
        engine::RenderSystem::Current()->renderThread().WaitIdle();
        testing::StopDisplays();
        DeviceFixture::TearDown();
    }

    engine::testing::TempFolder m_Profiles;
    std::vector<engine::Ref<engine::SceneObject>> m_Objects;
};

// The rig's session renders both eyes every frame: in the glasses' captured picture the left eye's
// red and the right eye's blue each fill their half, and the white quad ahead shows in the middle
// of both.
TEST_F(ZVRendererGlTest, TheRigsTwoEyesFillTheirHalvesOfTheGlassesPaneEveryFrame) {
    m_Objects.push_back(engine::SceneObject::Create("VirtualDisplayer"));
    m_Objects.back()->AddComponent<ZVVirtualDisplayer>();
    engine::Ref<ZVSessionBehaviour> session = MakeSession();
    engine::Ref<engine::SceneObject> rig = session->sceneObject();
    m_Objects.push_back(rig);
    engine::Ref<ZVHMDPoseTracker> tracker = rig->GetComponent<ZVHMDPoseTracker>();
    const struct {
        const char* Name;
        float X;
        engine::Color Background;
    } eyes[] = {{"LeftCamera", -0.032f, engine::Color(1, 0, 0, 1)}, {"RightCamera", 0.032f, engine::Color(0, 0, 1, 1)}};
    // The eyes hang under the rig, so destroying the rig removes them too. The sign of X picks the
    // tracker's slot: -0.032 is the left camera, 0.032 the right.
    for (const auto& eye : eyes) {
        engine::Ref<engine::SceneObject> object = engine::SceneObject::Create(eye.Name, rig->transform());
        object->transform()->SetLocalPosition({eye.X, 0, 0});
        engine::Ref<engine::Camera> camera = object->AddComponent<engine::Camera>();
        camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(eye.Background);
        (eye.X < 0 ? tracker->leftCamera : tracker->rightCamera) = camera;
    }
    engine::Ref<engine::SceneObject> quad = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Quad);
    m_Objects.push_back(quad);
    // Taking the profile's fov edges as tangents, the view is 4 units wide at distance 2, so 32
    // pixels give 8 a unit and the quad covers about 4.8 pixels each way. The eye offset shifts it
    // by only a quarter of a pixel, so the middle stays white and the corners keep the background.
    quad->transform()->SetPosition({0, 0, 2});
    quad->transform()->SetLocalScale({0.6f, 0.6f, 1});
    auto white = engine::Object::New<engine::Material>(engine::Shader::Find("Unlit/Color"));
    white->SetColor(engine::Color(1, 1, 1, 1));
    quad->GetComponent<engine::MeshRenderer>()->SetMaterial(white);

    auto* renderer = dynamic_cast<ZVRenderer*>(Manager().ZVRenderer());
    ASSERT_NE(renderer, nullptr);
    ASSERT_TRUE(RunUntil([&] { return renderer->CurrentState() == RendererState::Running; }));
    ASSERT_TRUE(Sim().sink().StartCapture(m_Profiles.path / "capture", 1));
    engine::RenderThread& renderThread = engine::RenderSystem::Current()->renderThread();
    // Empties the render thread before the count is read, so that frames left from the start do
    // not add to the six below.
    renderThread.SubmitFrame();
    renderThread.WaitIdle();
    // Every frame, with a render thread that keeps up.
    const std::uint64_t before = Sim().sink().compositedCount();
    for (int i = 0; i < 6; ++i) {
        Host.RunFrames(1);
        // Waiting after each frame keeps the ring from filling up; a lagging render thread would
        // drop frames and composite fewer than six.
        renderThread.SubmitFrame();
        renderThread.WaitIdle();
    }
    EXPECT_EQ(Sim().sink().compositedCount() - before, 6u);

    // Stopped before the file is opened, so that the picture is not read while capture is going
    // on.
    Sim().sink().StopCapture();
    // The last frame's picture as the glasses' capture wrote it.
    char name[48];
    // The sink's frame count names the last picture: count 42 gives glasses_000042.png. Even a
    // 20-digit count fits in the 48 bytes.
    std::snprintf(name, sizeof name, "glasses_%06llu.png", static_cast<unsigned long long>(Sim().sink().frameCount()));
    std::ifstream in(m_Profiles.path / "capture" / name, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::optional<imaging::Image> pane = imaging::ImageCodec::Decode(bytes, 4);
    ASSERT_TRUE(pane) << name;
    // Two 32-pixel displays side by side make the pane 64 wide.
    ASSERT_EQ(pane->width, 64);
    ASSERT_EQ(pane->height, 16);
    const auto at = [&](int x, int y) {
        // Rows are packed with 4 bytes a pixel: (48, 8) starts at byte (8 * 64 + 48) * 4 = 2240.
        const uint8_t* p = pane->pixels.data() + (static_cast<size_t>(y) * pane->width + x) * 4;
        return engine::Color32(p[0], p[1], p[2], p[3]);
    };
    for (int half : {0, 1}) {
        const int left = half * 32;
        const engine::Color32 edge = half == 0 ? engine::Color32(255, 0, 0, 255) : engine::Color32(0, 0, 255, 255);
        // The four corners of each half are checked, so an eye that leaves a border or spills over
        // the middle is caught.
        for (int y : {0, 15}) {
            EXPECT_EQ(at(left, y), edge) << half;
            EXPECT_EQ(at(left + 31, y), edge) << half;
        }
        // Columns 16 and 48 of row 8, inside the quad for either eye.
        EXPECT_EQ(at(left + 16, 8), engine::Color32(255, 255, 255, 255)) << half;
    }
}

}  // namespace
}  // namespace dirudu
