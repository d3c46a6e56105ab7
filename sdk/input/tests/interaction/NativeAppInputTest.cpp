/*
 * Drives NativeAppInput with a scripted trigger and touchpad against a window box and checks the
 * touches that arrive at the window. SetUp builds the input and the window and lets two frames
 * pass, so the tests start with the laser already hovering. From there a test sets trigger and
 * pad, advances by frames and reads the recorded calls in order.
 */
#include "sdk/input/interaction/NativeAppInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/input/interaction/NativeAppRaycastHandler.h"
#include "sdk/input/interaction/ScreenTouch.h"
#include "sdk/input/tests/pointer/PointerFixture.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::Vector3;

// A window screen that writes down the touches it gets.
class RecordingScreen : public ScreenTouch {
public:
    // One touch in order of arrival; point stays zero for "scroll" and "up", while h and v stay
    // zero for the others.
    struct Call {
        std::string what;
        Vector3 point;
        float h = 0, v = 0;
    };
    std::vector<Call> calls;
    int hovers = 0, hoverExits = 0;

    void touch(const Vector3& point, bool move) override { calls.push_back({move ? "move" : "down", point}); }
    void touchScroll(float h, float v) override { calls.push_back({"scroll", {}, h, v}); }
    void touchUp() override { calls.push_back({"up", {}}); }
    void hover(const Vector3&, bool) override { ++hovers; }
    void hoverExit() override { ++hoverExits; }

    int Count(const std::string& what) const {
        int n = 0;
        for (const Call& c : calls) n += c.what == what;
        return n;
    }
};

// Frames of 10 ms; a window 2 m ahead of the right laser, the handlers under the laser anchors.
class NativeAppInputTest : public testing::PointerFixture {
protected:
    void SetUp() override {
        PointerFixture::SetUp();
        // Gaze and the left hand are switched off so that the right laser is the one pointer that
        // can reach the window.
        Rig.gaze->SetEnabled(false);
        Rig.left->SetEnabled(false);
        engine::SceneObject::Create("NativeAppInput")->AddComponent<NativeAppInput>();
        Screen = Box("Window", {0, 0, 2})->AddComponent<RecordingScreen>();
        Frames(2, k_Frame);
        // The handler is not added by the test: it has to be under the right laser anchor once the
        // input has run its two frames.
        ASSERT_TRUE(Rig.anchors->m_RightLaserAnchor->sceneObject()->GetComponent<NativeAppRaycastHandler>());
    }
    void TearDown() override {
        // The switch is static, so the test that turns it off would otherwise silence the tests
        // after it.
        NativeAppInput::RaycastEnabled = true;
        PointerFixture::TearDown();
    }
    void Touch(const engine::Vector2& at) {
        Scripted->Touching[0] = true;
        Scripted->Touch[0] = at;
    }
    static constexpr float k_Frame = 0.01f;
    Ref<RecordingScreen> Screen;
};

TEST_F(NativeAppInputTest, AQuickClickIsOneDownAndOneUpAtThePoint) {
    EXPECT_GT(Screen->hovers, 0);
    Trigger(true);
    Frames(5, k_Frame);
    Trigger(false);
    Frames(1, k_Frame);
    // Five frames are 0.05 s of holding, too short for moves, so nothing may come between down and
    // up.
    ASSERT_EQ(Screen->calls.size(), 2u);
    EXPECT_EQ(Screen->calls[0].what, "down");
    // The box is centred at z = 2 and hit on its near face, half a metre closer.
    EXPECT_NEAR(Screen->calls[0].point.z, 1.5f, 1e-4f);
    EXPECT_EQ(Screen->calls[1].what, "up");
}

TEST_F(NativeAppInputTest, HoldingStillMovesFollowAfterAFifthOfASecond) {
    Trigger(true);
    Frames(15, k_Frame);
    EXPECT_EQ(Screen->Count("move"), 0) << "within 0.2 s the jitter is absorbed";
    // The hold now lasts 0.3 s, about ten frames past the limit; asking for five moves leaves room
    // for the exact frame they start.
    Frames(15, k_Frame);
    EXPECT_GE(Screen->Count("move"), 5);
    Trigger(false);
    Frames(1, k_Frame);
    EXPECT_EQ(Screen->calls.back().what, "up");
}

TEST_F(NativeAppInputTest, AFastSwipeTurnsTheTouchIntoScrolls) {
    Touch({-0.5f, -0.5f});
    Trigger(true);
    Frames(2, k_Frame);
    for (int i = 1; i <= 5; ++i) {
        Touch({-0.5f, -0.5f + 0.04f * i});  // 0.2 within 0.05 s
        Frames(1, k_Frame);
    }
    // The finger rests here with the trigger still down; a swipe that became a scroll must not
    // fall back to moves.
    Frames(3, k_Frame);
    EXPECT_EQ(Screen->Count("move"), 0);
    ASSERT_GT(Screen->Count("scroll"), 0);
    for (const RecordingScreen::Call& c : Screen->calls)
        if (c.what == "scroll") {
            EXPECT_LE(c.v, 0.0f) << "the vertical delta, negated";
        }
    // The pad's y grows by 0.04 a frame, so a single step arrives as -0.04.
    EXPECT_NEAR(Screen->calls[2].v, -0.04f, 1e-4f);
}

TEST_F(NativeAppInputTest, NoTouchStartsWhileRaycastingIsOff) {
    NativeAppInput::RaycastEnabled = false;
    Trigger(true);
    // Thirty frames outlast the 0.2 s hold, so this rules out late moves as well as the first
    // down.
    Frames(30, k_Frame);
    Trigger(false);
    Frames(1, k_Frame);
    EXPECT_TRUE(Screen->calls.empty());
}

}  // namespace
}  // namespace dirudu
