/*
 * Checks how an 11-byte button record is decoded into a SystemButtonState and turned into the
 * controller's SystemInputState. The tests cover the byte layout, the reading of button bytes, and
 * records that are too short or too long.
 */
#include "sdk/core/display/SystemButtonState.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/host/Host.h"
#include "foundation/tests/support/LogCapture.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/display/SystemInputState.h"

namespace dirudu {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(SystemButtonStateTest, TheElevenBytesDecodeToButtonsAndTouchAndReorderForTheController) {
    SystemButtonState state;
    // Bytes 0 to 2 are the buttons; two little-endian floats follow. 00 00 00 3F is 0x3F000000, or
    // 0.5, and 00 00 80 BE is 0xBE800000, or -0.25.
    ASSERT_TRUE(state.DeSerialize(Bytes{0x01, 0x00, 0x01, 0x00, 0x00, 0x00, 0x3F, 0x00, 0x00, 0x80, 0xBE}));
    EXPECT_EQ(state.buttons, (std::array<bool, 3>{true, false, true}));
    EXPECT_FLOAT_EQ(state.touch_x, 0.5f);
    EXPECT_FLOAT_EQ(state.touch_y, -0.25f);
    const SystemInputState input = state.TransformTo();
    // The released button moves from index 1 to index 0; the touch position is carried over
    // unchanged.
    EXPECT_EQ(input.buttons, (std::array<bool, 3>{false, true, true}));
    EXPECT_FLOAT_EQ(input.touch.x, 0.5f);
    EXPECT_FLOAT_EQ(input.touch.y, -0.25f);
    EXPECT_EQ(state.ToString(), "buttons True False True touch x:0.5 touch y:-0.25");
    EXPECT_EQ(input.ToString(), "buttons False True True touch x:0.5 touch y:-0.25");
}

TEST(SystemButtonStateTest, AnyByteButZeroIsPressed) {
    const struct {
        std::uint8_t Value;
        bool Pressed;
    } cases[] = {{0, false}, {1, true}, {2, true}, {0x7F, true}, {0x80, true}, {255, true}};
    for (const auto& c : cases) {
        SystemButtonState state;
        ASSERT_TRUE(state.DeSerialize(Bytes{c.Value, c.Value, c.Value, 0, 0, 0, 0, 0, 0, 0, 0}));
        EXPECT_EQ(state.buttons, (std::array<bool, 3>{c.Pressed, c.Pressed, c.Pressed})) << int{c.Value};
    }
}

// The record comes from the Android side: one too short is refused, not read past its end.
TEST(SystemButtonStateTest, AShortRecordIsRefusedAndLeavesTheStateAsItWas) {
    engine::Host host;
    testing::LogCapture logs;
    // The level is static and outlives this test, so it is put back to Warning at the end.
    ZVDebugger::SetLogLevel(LogLevel::Error);
    SystemButtonState state;
    state.Set(false, true, false, 0.25f, 0.75f);
    // The lengths are 0, 3 and 10, the last just one byte short. The ones in the data would show
    // up as pressed buttons if a refused record were partly applied.
    for (const Bytes& data : {Bytes{}, Bytes{1, 1, 1}, Bytes(10, 1)}) {
        EXPECT_FALSE(state.DeSerialize(data)) << data.size();
        EXPECT_EQ(state.buttons, (std::array<bool, 3>{false, true, false}));
        EXPECT_FLOAT_EQ(state.touch_y, 0.75f);
    }
    EXPECT_EQ(logs.Count(engine::LogType::Error,
                         "[Error][SystemButtonState] DeSerialize: a button record needs 11 bytes, got 10."),
              1);
    // Bytes past the record are not read.
    Bytes longer{0, 0, 1, 0, 0, 0x80, 0x3F, 0, 0, 0, 0, 0xFF, 0xFF};
    // 13 bytes: the first 11 decode as usual, with 00 00 80 3F giving 1.0 for touch x.
    EXPECT_TRUE(state.DeSerialize(longer));
    EXPECT_EQ(state.buttons, (std::array<bool, 3>{false, false, true}));
    EXPECT_FLOAT_EQ(state.touch_x, 1.0f);
    ZVDebugger::SetLogLevel(LogLevel::Warning);
}

}  // namespace
}  // namespace dirudu
