/*
 * Checks how the phone's touch screen becomes controller buttons, by putting the screen's report
 * into the state shared through ZVVirtualDisplayer, a raw touch into the ControllerState, and
 * parsing the two together. Who draws the screen decides the rule. Drawn by Android, the reported
 * buttons are taken as they are; drawn by the engine, a pressed button is held until the raw touch
 * ends, and that touch is written back to the shared state. The parser remembers the previous
 * frame to find edges, so the frames of a test build on one another.
 */
#include "sdk/input/state/ZVPhoneControllerStateParser.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "sdk/core/ZVVirtualDisplayer.h"
#include "sdk/input/phone/MultiScreenController.h"
#include "sdk/input/state/ControllerState.h"
#include "sdk/input/tests/support/InputFixture.h"

namespace dirudu {
namespace {

constexpr ControllerButton kTrigger = ControllerButton::TRIGGER;
constexpr ControllerButton kApp = ControllerButton::APP;
constexpr ControllerButton kHome = ControllerButton::HOME;

// One frame: what the phone's screen reported (touch, app, home and its touch position), the raw
// touch the native library read, and what the parser makes of them.
struct PhoneFrame {
    std::array<bool, 3> shared;
    engine::Vector2 sharedTouch;
    engine::Vector2 rawTouch;
    ControllerButton held, down, up;
    engine::Vector2 touch;
};

class ZVPhoneControllerStateParserTest : public testing::InputFixture {
protected:
    void Run(const std::vector<PhoneFrame>& frames) {
        for (std::size_t i = 0; i < frames.size(); ++i) {
            const PhoneFrame& frame = frames[i];
            {
                // The handle holds the shared lock while it lives, so this block ends it before
                // the parser takes the state itself.
                auto shared = ZVVirtualDisplayer::SystemButtonState();
                shared->buttons = frame.shared;
                shared->touch = frame.sharedTouch;
            }
            m_State.touchPos = frame.rawTouch;
            // A stale GRIP that the parser must replace, as no expected mask contains it.
            m_State.buttonsState = ControllerButton::GRIP;
            m_Parser.ParserControllerState(m_State);
            EXPECT_EQ(m_State.buttonsState, frame.held) << "frame " << i;
            EXPECT_EQ(m_State.buttonsDown, frame.down) << "frame " << i;
            EXPECT_EQ(m_State.buttonsUp, frame.up) << "frame " << i;
            // Touching means that TRIGGER, the touch area, is held; APP and HOME do not count.
            EXPECT_EQ(m_State.isTouching, HasAny(frame.held, kTrigger)) << "frame " << i;
            EXPECT_FLOAT_EQ(m_State.touchPos.x, frame.touch.x) << "frame " << i;
            EXPECT_FLOAT_EQ(m_State.touchPos.y, frame.touch.y) << "frame " << i;
        }
    }

    ZVPhoneControllerStateParser m_Parser;
    ControllerState m_State;
};

TEST_F(ZVPhoneControllerStateParserTest, DrawnByAndroidTheScreensButtonsAreTakenAndTheReleaseFrameKeepsTheTouch) {
    ASSERT_EQ(ZVVirtualDisplayer::displayMode(), ZVVirtualDisplayer::DisplayMode::AndroidNative);
    // The third frame is the release: the raw touch is already (0, 0), yet the shared (0.6, -0.2)
    // is reported once more, and zero follows a frame later. In the last frame the position is the
    // shared (0, 0), not the raw (0.1, 0.1).
    Run({
        {{true, false, false}, {0.5f, -0.25f}, {0.5f, -0.25f}, kTrigger, kTrigger, NoButton, {0.5f, -0.25f}},
        {{true, false, false}, {0.6f, -0.2f}, {0.6f, -0.2f}, kTrigger, NoButton, NoButton, {0.6f, -0.2f}},
        {{false, false, false}, {0.6f, -0.2f}, {0, 0}, NoButton, NoButton, kTrigger, {0.6f, -0.2f}},
        {{false, false, false}, {0.6f, -0.2f}, {0, 0}, NoButton, NoButton, NoButton, {0, 0}},
        // The app button while the touch area is held: each follows its own report.
        {{true, true, false}, {0.1f, 0.1f}, {0.1f, 0.1f}, kTrigger | kApp, kTrigger | kApp, NoButton, {0.1f, 0.1f}},
        {{false, true, true}, {0, 0}, {0.1f, 0.1f}, kApp | kHome, kHome, kTrigger, {0, 0}},
    });
}

TEST_F(ZVPhoneControllerStateParserTest, DrawnByTheEngineAPressedButtonStaysUntilTheFingerLifts) {
    // An on-screen controller in the scene makes the displayer draw the phone's screen itself.
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("VirtualDisplayer");
    object->SetActive(false);
    engine::Ref<ZVVirtualDisplayer> displayer = object->AddComponent<ZVVirtualDisplayer>();
    // Set while the object is inactive, so that the controller is in place when the displayer is
    // activated.
    displayer->m_VirtualController = engine::SceneObject::Create("Controller")->AddComponent<MultiScreenController>();
    object->SetActive(true);
    Frames(1);
    ASSERT_EQ(ZVVirtualDisplayer::displayMode(), ZVVirtualDisplayer::DisplayMode::EngineDrawn);
    // HOME outlasts both an empty report and a TRIGGER report, because the raw touch is still
    // down. It goes up when the raw touch is (0, 0), and a new touch can then start TRIGGER. The
    // position stays zero until TRIGGER is held.
    Run({
        {{false, false, true}, {0, 0}, {0.3f, 0.3f}, kHome, kHome, NoButton, {0, 0}},
        // The finger slides off the home button: the screen reports nothing pressed.
        {{false, false, false}, {0, 0}, {0.5f, -0.5f}, kHome, NoButton, NoButton, {0, 0}},
        {{true, false, false}, {0.2f, 0.2f}, {0.2f, 0.2f}, kHome, NoButton, NoButton, {0, 0}},
        {{false, false, false}, {0, 0}, {0, 0}, NoButton, NoButton, kHome, {0, 0}},
        {{true, false, false}, {0.2f, 0.2f}, {0.2f, 0.2f}, kTrigger, kTrigger, NoButton, {0.2f, 0.2f}},
    });
    // The raw touch and its edges go back for the phone screen's pointer.
    auto shared = ZVVirtualDisplayer::SystemButtonState();
    // Left by the last frame above, where the raw touch went from zero to 0.2 and so began a
    // press.
    EXPECT_FLOAT_EQ(shared->originTouch.x, 0.2f);
    EXPECT_TRUE(shared->pressing);
    EXPECT_TRUE(shared->pressDown);
    EXPECT_FALSE(shared->pressUp);
}

TEST_F(ZVPhoneControllerStateParserTest, TheEngineDrawnScreenHearsTheFingersEdges) {
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("VirtualDisplayer");
    object->SetActive(false);
    engine::Ref<ZVVirtualDisplayer> displayer = object->AddComponent<ZVVirtualDisplayer>();
    displayer->m_VirtualController = engine::SceneObject::Create("Controller")->AddComponent<MultiScreenController>();
    object->SetActive(true);
    Frames(1);
    struct Edge {
        engine::Vector2 raw;
        bool pressing, pressDown, pressUp;
    };
    // The edges last one frame: pressDown comes with the first touch and not with the move to
    // (0.4, 0.1), pressUp with the first zero and not with the second.
    for (const Edge& edge : {Edge{{0.4f, 0}, true, true, false}, Edge{{0.4f, 0.1f}, true, false, false},
                             Edge{{0, 0}, false, false, true}, Edge{{0, 0}, false, false, false}}) {
        m_State.touchPos = edge.raw;
        m_Parser.ParserControllerState(m_State);
        auto shared = ZVVirtualDisplayer::SystemButtonState();
        EXPECT_EQ(shared->pressing, edge.pressing) << edge.raw.x << "," << edge.raw.y;
        EXPECT_EQ(shared->pressDown, edge.pressDown) << edge.raw.x << "," << edge.raw.y;
        EXPECT_EQ(shared->pressUp, edge.pressUp) << edge.raw.x << "," << edge.raw.y;
    }
}

TEST_F(ZVPhoneControllerStateParserTest, ReportsFromThePhonesThreadMeetTheParserUnderTheSharedLock) {
    // The Android side pushes its records from its own thread while frames parse them.
    std::atomic<bool> done{false};
    std::thread phone([&] {
        for (int i = 0; i < 2000; ++i) {
            // A new handle per round changes buttons and touch together under one lock and lets
            // the parser in between rounds.
            auto shared = ZVVirtualDisplayer::SystemButtonState();
            shared->buttons = {i % 2 == 0, false, i % 3 == 0};
            shared->touch = {static_cast<float>(i % 10) / 10, 0.5f};
        }
        auto shared = ZVVirtualDisplayer::SystemButtonState();
        shared->buttons = {false, true, false};
        shared->touch = {};
        done = true;
    });
    int parsed = 0;
    // Goes on until the thread is finished, and for at least 100 parses in case it finishes early.
    while (!done || parsed < 100) {
        m_State.touchPos = {0.1f, 0.1f};
        m_Parser.ParserControllerState(m_State);
        ++parsed;
    }
    phone.join();
    // After the join the thread's last record is in place, so this parse must find APP alone,
    // whatever the rounds before left held.
    m_Parser.ParserControllerState(m_State);
    EXPECT_EQ(m_State.buttonsState, kApp);
}

}  // namespace
}  // namespace dirudu
