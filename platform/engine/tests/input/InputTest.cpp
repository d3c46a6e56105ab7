/*
 * Checks how queued device events become the state that Input reports for a frame. The Queue calls
 * have no visible effect by themselves; the next host frame applies them, and the getters then
 * answer for that frame until another one runs. The fixture gives each of its tests a fresh Host,
 * while the key name test needs no frames and the last test queues and reads without a host.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <thread>

#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/tests/support/EngineTestSupport.h"

namespace engine {
namespace {

class InputTest : public ::testing::Test {
protected:
    void Frame() { m_Host.RunFrames(1); }
    Host m_Host;
};

TEST_F(InputTest, AKeyIsDownInItsFirstFrameHeldWhileDownAndUpWhenReleased) {
    Input::QueueKey(KeyCode::W, true);
    EXPECT_FALSE(Input::GetKey(KeyCode::W));  // queued keys wait for the next frame
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::W));
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    Input::QueueKey(KeyCode::W, false);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    Frame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::W));
}

// A press and release queued together are spread over two frames: the press shows in the first and
// the release is held back to the second. If both were applied at once, code that polls once a
// frame would find the key up and miss the tap.
TEST_F(InputTest, ATapWithinOneFrameIsSeenOverTwo) {
    Input::QueueKey(KeyCode::Return, true);
    Input::QueueKey(KeyCode::Return, false);
    Input::QueueMouseButton(1, true);
    Input::QueueMouseButton(1, false);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));
    EXPECT_TRUE(Input::GetKey(KeyCode::Return));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Return));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Return));
    EXPECT_FALSE(Input::GetKey(KeyCode::Return));
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_FALSE(Input::GetMouseButton(1));
}

TEST_F(InputTest, KeysAndButtonsAreIndependent) {
    Input::QueueKey(KeyCode::LeftShift, true);
    Input::QueueKey(KeyCode::RightShift, true);
    Input::QueueMouseButton(0, true);
    Input::QueueMouseButton(2, true);
    Input::QueueMouseButton(3, true);  // no such button
    Frame();
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftShift));
    EXPECT_TRUE(Input::GetKey(KeyCode::RightShift));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_TRUE(Input::GetMouseButton(2));
    EXPECT_FALSE(Input::GetMouseButton(3));
    EXPECT_TRUE(Input::anyKey());
}

TEST_F(InputTest, MouseAxesAreTheFramesMovement) {
    Input::QueueMouseMotion(4, 10);
    Input::QueueMouseMotion(6, -30);
    Input::QueueScroll(-2);
    Input::QueueMousePosition(100, 20);
    Frame();
    // Motions within a frame are summed and one unit counts as a tenth: 4 + 6 = 10 gives 1.0, 10 -
    // 30 = -20 gives 2.0 after the flip, and a scroll of -2 gives -0.2.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 1.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 2.0f);  // window y grows downwards, the axis upwards
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), -0.2f);
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 100);
    // Nothing is queued for this frame, so the movement axes fall back to zero instead of
    // repeating the last sum.
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0);
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 100);  // the position stays
}

TEST_F(InputTest, TheAccelerationHoldsItsLastReadingFromTheNextFrame) {
    EXPECT_EQ(Input::acceleration(), Vector3::zero);  // no sensor has reported
    Input::QueueAcceleration(Vector3(0, 0, -1));
    Input::QueueAcceleration(Vector3(3, 0.5f, -1));
    EXPECT_EQ(Input::acceleration(), Vector3::zero);
    Frame();
    EXPECT_EQ(Input::acceleration(), Vector3(3, 0.5f, -1)) << "the frame's last reading";
    // A NaN in one component discards the whole reading, so y and z keep their old values too.
    Input::QueueAcceleration(Vector3(std::nanf(""), 0, 0));
    Frame();
    Frame();
    EXPECT_EQ(Input::acceleration(), Vector3(3, 0.5f, -1)) << "kept across frames; a broken reading is dropped";
}

TEST_F(InputTest, AnUnknownAxisReadsZeroAndIsLoggedOnce) {
    // The capture has to exist before the first read, because that is the read expected to log;
    // the second one adds nothing to the count.
    testing::LogCapture log;
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal Thrust"), 0);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal Thrust"), 0);
    EXPECT_EQ(log.Count(LogType::Error), 1u);
}

TEST_F(InputTest, EventsFromAnotherThreadArriveThroughTheMainThread) {
    // The join makes sure the event is queued before the frame runs, so the result doesn't depend
    // on thread timing.
    std::thread([] { Input::QueueKey(KeyCode::Escape, true); }).join();
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
}

TEST_F(InputTest, AFingerBeginsMovesHoldsStillEndsAndGoesOverItsFrames) {
    EXPECT_EQ(Input::touchCount(), 0);
    Input::QueueTouch(4, true, 100, 200);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 4);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Input::QueueTouch(4, true, 110, 190);
    // Two samples in one frame collapse into one touch: the position is the last sample, and the
    // delta runs from last frame's (100, 200) to (130, 180), which is (30, -20).
    Input::QueueTouch(4, true, 130, 180);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(130, 180));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30, -20)) << "the frame's whole movement";
    // The finger reports again from the same place, so the phase follows the movement and not the
    // mere arrival of an event.
    Input::QueueTouch(4, true, 130, 180);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2::zero);
    Input::QueueTouch(4, false, 130, 180);
    Frame();
    // A lifted finger stays in the list for one more frame, so that its Ended phase can be read,
    // and is dropped in the frame after.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0) << "out of range reads a default touch";
}

TEST_F(InputTest, ATapOfAFingerWithinOneFrameIsSeenBeganThenEnded) {
    Input::QueueTouch(0, true, 10, 10);
    Input::QueueTouch(0, false, 10, 10);
    // This finger stays down, which shows that holding back the release of finger 0 does not delay
    // or end another touch.
    Input::QueueTouch(1, true, 50, 50);
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    Frame();
    // Once finger 0 is gone, finger 1 moves down to index 0. An index is thus valid within one
    // frame only; fingerId is what identifies a finger from frame to frame.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
}

TEST(KeyCodeTest, NamesAndCodesGoBothWays) {
    const struct {
        const char* name;
        KeyCode key;
    } cases[] = {{"a", KeyCode::A},         {"z", KeyCode::Z},           {"0", KeyCode::Alpha0},
                 {"return", KeyCode::Return}, {"escape", KeyCode::Escape}, {"left shift", KeyCode::LeftShift},
                 {"right shift", KeyCode::RightShift}, {"up", KeyCode::UpArrow}, {"=", KeyCode::Equals},
                 {"f12", KeyCode::F12}};
    for (const auto& c : cases) {
        EXPECT_EQ(KeyCodeFromName(c.name), c.key) << c.name;
        EXPECT_EQ(KeyCodeName(c.key), c.name);
    }
    // Lookup is case sensitive: "a" is a name but "A" is not, and an unmatched name gives None.
    EXPECT_EQ(KeyCodeFromName("A"), KeyCode::None);
    EXPECT_EQ(KeyCodeFromName("hyper"), KeyCode::None);
}

// No Host is constructed here, so the queued key has no frame to arrive in; both the queue call
// and the getters must still be callable and report the idle state.
TEST(InputWithoutHostTest, EverythingReadsReleased) {
    Input::QueueKey(KeyCode::A, true);
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0);
}

}  // namespace
}  // namespace engine
