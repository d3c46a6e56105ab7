#include "AppWindowSupport.h"
#include "android/ScreenTouch2.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "sdk/input/interaction/NativeAppInput.h"

namespace dirudu {
namespace {

using testing::FakeDisplay;
using testing::RecordingTouchHandler;
using testing::TouchRecord;

constexpr int kDown = ScreenTouch2::ACT_DOWN;
constexpr int kUp = ScreenTouch2::ACT_UP;
constexpr int kMove = ScreenTouch2::ACT_MOVE;

// A screen on a quad shaped as a window shapes it, for a display the test sets.
class ScreenTouchTest : public testing::AndroidFixture {
protected:
    void Build(int width, int height, int rotation = 0) {
        Start(false);
        m_Display = std::make_shared<FakeDisplay>(4, width, height, rotation);
        m_Handler = std::make_shared<RecordingTouchHandler>();
        auto quad = engine::SceneObject::Create("Screen");
        // Away from the origin at a place whose sums stay exact, so that no pixel boundary moves.
        quad->transform()->SetPosition(engine::Vector3(2.0f, 1.0f, 4.0f));
        quad->transform()->SetLocalScale(
            engine::Vector3(static_cast<float>(width) / static_cast<float>(height), -1.0f, 1.0f));
        m_Screen = quad->AddComponent<ScreenTouch2>();
        m_Screen->setDisplay(m_Display);
        m_Screen->setTouchHandlerProxy(m_Handler);
    }
    // The world point of a point of the quad (x and y from -0.5 to 0.5).
    engine::Vector3 At(float x, float y) const {
        return m_Screen->transform()->TransformPoint(engine::Vector3(x, y, 0.0f));
    }
    TouchRecord Sent(int x, int y, int action) const { return {4, x, y, action}; }

    std::shared_ptr<FakeDisplay> m_Display;
    std::shared_ptr<RecordingTouchHandler> m_Handler;
    engine::Ref<ScreenTouch2> m_Screen;
};

TEST_F(ScreenTouchTest, HitPointsBecomeTheDisplayPixelsUnderThem) {
    struct Case {
        const char* what;
        int rotation;
        float x, y;
        int px, py;
    } cases[] = {
        {"the centre", 0, 0.0f, 0.0f, 540, 960},
        {"the corner shown top left", 0, -0.5f, -0.5f, 0, 0},
        {"a fraction is cut off", 0, 540.9f / 1080.0f - 0.5f, 0.0f, 540, 960},
        {"the far corner is the last pixel", 0, 0.5f, 0.5f, 1079, 1919},
        {"past the edge stays on the display", 0, 0.7f, 0.0f, 1079, 960},
        {"turned a quarter: (y + 0.5) h, (0.5 - x) w", 1, 0.25f, 0.0f, 960, 270},
        {"turned a quarter, the far corner", 1, -0.5f, 0.5f, 1919, 1079},
        {"turned three quarters", 3, 0.25f, 0.0f, 960, 810},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Build(1080, 1920, c.rotation);
        m_Screen->touch(At(c.x, c.y), false);
        m_Screen->touchUp();
        EXPECT_EQ(m_Handler->touches, (std::vector<TouchRecord>{Sent(c.px, c.py, kDown), Sent(c.px, c.py, kUp)}));
        TearDown();
        SetUp();
    }
}

TEST_F(ScreenTouchTest, DragsAndScrollsMoveTheTouchWithinTheDisplay) {
    Build(1080, 1920);
    m_Screen->touch(At(0.0f, 0.0f), false);
    m_Screen->touch(At(0.125f, 0.0f), true);
    // A touch-pad movement of 0.1 moves 1.5 x 2 x 0.1 x 1920 = 576 pixels down; -0.125 moves
    // 1.5 x 0.125 x 1080 = 202.5 to the left, and the half pixel stays for the next step.
    m_Screen->touchScroll(0.0f, 0.1f);
    m_Screen->touchScroll(-0.125f, 0.0f);
    m_Screen->touchScroll(0.0f, 5.0f);
    m_Screen->touchScroll(-5.0f, -10.0f);
    m_Screen->touchUp();
    EXPECT_EQ(m_Handler->touches, (std::vector<TouchRecord>{Sent(540, 960, kDown), Sent(675, 960, kMove),
                                                            Sent(675, 1536, kMove), Sent(472, 1536, kMove),
                                                            Sent(472, 1919, kMove), Sent(0, 0, kMove),
                                                            Sent(0, 0, kUp)}));
    EXPECT_FLOAT_EQ(m_Screen->filteredPos.x, 0.0f);
    // The input layer's vertical gain scales the vertical scroll.
    m_Handler->touches.clear();
    NativeAppInput::TouchVerticalDistanceScale = 1.0f;
    m_Screen->touch(At(0.0f, 0.0f), false);
    m_Screen->touchScroll(0.0f, 0.1f);
    NativeAppInput::TouchVerticalDistanceScale = 2.0f;
    EXPECT_EQ(m_Handler->touches.back(), Sent(540, 1248, kMove));
}

TEST_F(ScreenTouchTest, ReleasesWithoutAPressAndHoversSendNothing) {
    Build(1920, 1080);
    m_Screen->touchUp();
    m_Screen->hover(At(0.0f, 0.0f), false);
    m_Screen->hover(At(0.1f, 0.0f), true);
    m_Screen->hoverExit();
    EXPECT_TRUE(m_Handler->touches.empty());
    m_Screen->touch(At(0.0f, 0.0f), false);
    m_Screen->touchUp();
    m_Screen->touchUp();
    EXPECT_EQ(m_Handler->touches, (std::vector<TouchRecord>{Sent(960, 540, kDown), Sent(960, 540, kUp)}));
    EXPECT_EQ(m_Screen->displayId, 4);

    // A handler that has gone takes nothing, and nothing breaks.
    m_Handler.reset();
    m_Screen->touch(At(0.0f, 0.0f), false);
    m_Screen->touchUp();
}

}  // namespace
}  // namespace dirudu
