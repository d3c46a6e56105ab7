#include <cstring>
#include <filesystem>
#include <random>

#include "SimulatorTestSupport.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/core/SceneObject.h"
#include "phone/Phone.h"
#include "phone/PhoneControl.h"
#include "phone/app/DeviceState.h"
#include "phone/app/PhoneScreen.h"
#include "zvapi/PhoneLink.h"
#include "zvapi/desktop/PhonePane.h"
#include "zvapi/sink/RenderSink.h"

namespace zvsim::testing {
namespace {

// Fresh glasses, a simulated phone and a host, for each test.
class PhoneSideTest : public SimulatorTest {
protected:
    void SetUp() override {
        SimulatorTest::SetUp();
        std::random_device random;
        m_Folder = std::filesystem::temp_directory_path() / ("zvapi-phone-side-" + std::to_string(random()));
        phone::PhoneOptions options;
        options.dataFolder = m_Folder;
        m_Phone = std::make_unique<phone::Phone>(options);
    }
    void TearDown() override {
        m_Phone.reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_Folder, ignored);
        SimulatorTest::TearDown();
    }

    std::filesystem::path m_Folder;
    std::unique_ptr<phone::Phone> m_Phone;
};

CallbackLog* g_Sizes = nullptr;
void OnSize(int32_t width, int32_t height) { g_Sizes->Add("size", 0, width * 10000 + height, 0); }

TEST_F(PhoneSideTest, ThePhonesScreenSizeIsTheGlassesMainDisplay) {
    CallbackLog log;
    g_Sizes = &log;
    m_Phone->Control().SetDisplaySize(1768, 2208);
    FollowPhoneDisplay(*m_Phone, sim());
    EXPECT_EQ(sim().MainDisplayResolution().width, 1768);
    uint64_t display = 0;
    ASSERT_EQ(ZVDisplayCreate(&display), ZV_SUCCESS);
    ASSERT_EQ(ZVDisplaySetMainDisplayResolutionCallback(display, &OnSize), ZV_SUCCESS);
    ASSERT_EQ(ZVDisplayStart(display), ZV_SUCCESS);
    EXPECT_TRUE(m_Phone->Control().Apply(R"({"event":"display","width":2400,"height":1080})"));
    const auto entries = log.Take();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].value, 2400 * 10000 + 1080);
    EXPECT_EQ(entries[0].thread, sim().CallbackThreadId());
    g_Sizes = nullptr;
}

// The pane beside a headless screen of 64 x 64: the phone (1080 x 2400) as 28 x 64 pixels, the
// whole picture 92 x 64, shown in the 64 x 64 window between bars of 10 pixels above and below.
TEST_F(PhoneSideTest, ThePaneShowsThePhoneBesideTheViewAndTakesTheMouseAsAFinger) {
    engine::Host host;
    ASSERT_TRUE(engine::RenderSystem::Configure({engine::RendererType::Headless, 64, 64}));
    auto camera = engine::SceneObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(engine::Color(1, 0, 0, 1));
    host.RunFrames(1);

    PhonePane pane(sim().sink(), *engine::RenderSystem::Current(), *m_Phone);
    std::vector<uint8_t> picture;
    int width = 0, height = 0;
    ASSERT_TRUE(pane.Compose(picture, width, height));
    EXPECT_EQ(width, 64 + 28);
    EXPECT_EQ(height, 64);
    std::vector<uint8_t> phoneScreen;
    m_Phone->Screen().Draw(28, 64, phoneScreen);
    for (int y : {0, 31, 63}) {
        const uint8_t* row = picture.data() + static_cast<size_t>(y) * width * 4;
        EXPECT_EQ(row[0], 255) << y;  // the screen's red, left
        EXPECT_EQ(0, std::memcmp(row + 64 * 4, phoneScreen.data() + static_cast<size_t>(y) * 28 * 4, 28 * 4)) << y;
    }

    // A press on the app button (u 0.2, v 0.9 of the pane), held over a frame, then released.
    const float windowX = (64 + 0.2f * 28) * 64.0f / 92.0f;
    const float windowY = 10 + 0.9f * 44;
    engine::Input::QueueMousePosition(windowX, windowY);
    engine::Input::QueueMouseButton(0, true);
    host.RunFrames(1);
    pane.Update();
    ASSERT_TRUE(m_Phone->Screen().Buttons().has_value());
    EXPECT_TRUE(m_Phone->Screen().Buttons()->app);
    engine::Input::QueueMouseButton(0, false);
    host.RunFrames(1);
    pane.Update();
    EXPECT_FALSE(m_Phone->Screen().Buttons()->app);

    // A press that starts off the pane is not a finger, even when it moves onto it.
    engine::Input::QueueMousePosition(10, 32);
    engine::Input::QueueMouseButton(0, true);
    host.RunFrames(1);
    pane.Update();
    engine::Input::QueueMousePosition(windowX, windowY);
    host.RunFrames(1);
    pane.Update();
    EXPECT_FALSE(m_Phone->Screen().Buttons()->app);
}

// The wheel turned with Ctrl held over the pane is two fingers on the phone's screen, spread a
// tenth further each notch up, lifted when Ctrl is let go; without Ctrl the wheel is no finger.
TEST_F(PhoneSideTest, TheWheelWithCtrlOverThePaneIsATwoFingerPinch) {
    engine::Host host;
    ASSERT_TRUE(engine::RenderSystem::Configure({engine::RendererType::Headless, 64, 64}));
    auto camera = engine::SceneObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    host.RunFrames(1);
    PhonePane pane(sim().sink(), *engine::RenderSystem::Current(), *m_Phone);
    std::vector<uint8_t> picture;
    int width = 0, height = 0;
    ASSERT_TRUE(pane.Compose(picture, width, height));
    const auto spread = [] {
        return engine::Input::touchCount() == 2 ? engine::Input::GetTouch(1).position.x - engine::Input::GetTouch(0).position.x : -1.0f;
    };
    // The pane's middle.
    engine::Input::QueueMousePosition((64 + 0.5f * 28) * 64.0f / 92.0f, 32);
    engine::Input::QueueScroll(1);
    host.RunFrames(1);
    pane.Update();
    host.RunFrames(1);
    EXPECT_EQ(engine::Input::touchCount(), 0) << "no Ctrl: no fingers";

    engine::Input::QueueKey(engine::KeyCode::LeftControl, true);
    engine::Input::QueueScroll(1);
    host.RunFrames(1);
    pane.Update();
    host.RunFrames(1);
    ASSERT_EQ(engine::Input::touchCount(), 2);
    const float first = spread();
    EXPECT_GT(first, 0.0f);
    EXPECT_NEAR((engine::Input::GetTouch(0).position.x + engine::Input::GetTouch(1).position.x) / 2, 540.0f, 1.0f)
        << "centred where the mouse is on the phone's screen";
    engine::Input::QueueScroll(1);
    host.RunFrames(1);
    pane.Update();
    host.RunFrames(1);
    EXPECT_NEAR(spread(), first * 1.1f, 0.5f);
    engine::Input::QueueScroll(-2);
    host.RunFrames(1);
    pane.Update();
    host.RunFrames(1);
    EXPECT_NEAR(spread(), first * 1.1f * 0.8f, 0.5f);
    engine::Input::QueueKey(engine::KeyCode::LeftControl, false);
    host.RunFrames(1);
    pane.Update();
    host.RunFrames(2);
    EXPECT_EQ(engine::Input::touchCount(), 0) << "lifted with Ctrl";
}

// The K key in the window shakes the phone: a jolt for a moment, then the reading it had before.
TEST_F(PhoneSideTest, TheKKeyShakesThePhoneForAMoment) {
    engine::Host host;
    ASSERT_TRUE(engine::RenderSystem::Configure({engine::RendererType::Headless, 64, 64}));
    PhonePane pane(sim().sink(), *engine::RenderSystem::Current(), *m_Phone);
    ASSERT_TRUE(m_Phone->Control().Apply(R"({"event":"accelerometer","g":[0,-1,0]})"));  // held upright
    engine::Input::QueueKey(engine::KeyCode::K, true);
    host.Step(0.05f);
    pane.Update();
    const engine::Vector3 jolt = m_Phone->Device().Acceleration();
    EXPECT_GE(jolt.SqrMagnitude(), 9.0f) << "past a shake's 3 g";
    engine::Input::QueueKey(engine::KeyCode::K, false);
    host.Step(0.05f);
    pane.Update();
    EXPECT_EQ(m_Phone->Device().Acceleration(), jolt) << "still shaking";
    for (int i = 0; i < 4; ++i) {
        host.Step(0.05f);
        pane.Update();
    }
    EXPECT_EQ(m_Phone->Device().Acceleration(), engine::Vector3(0, -1, 0));
}

}  // namespace
}  // namespace zvsim::testing
