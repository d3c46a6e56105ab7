/*
 * Decodes the phone's button records and rearranges them into the shared SystemInputState. Both
 * types print through one formatter, so their texts look alike although the first two buttons
 * stand in a different order.
 */
#include "sdk/core/display/SystemButtonState.h"

#include <bit>

#include "foundation/text/StringUtility.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/display/SystemInputState.h"

namespace dirudu {
namespace {

// The shifts make the result independent of the host's byte order and of alignment. The caller
// must have checked that offset + 3 lies inside data. Bytes 00 00 00 BF give 0xBF000000, which is
// -0.5.
float FloatAt(std::span<const std::uint8_t> data, std::size_t offset) {
    const std::uint32_t bits = static_cast<std::uint32_t>(data[offset]) |
                               static_cast<std::uint32_t>(data[offset + 1]) << 8 |
                               static_cast<std::uint32_t>(data[offset + 2]) << 16 |
                               static_cast<std::uint32_t>(data[offset + 3]) << 24;
    return std::bit_cast<float>(bits);
}

std::string Describe(bool first, bool second, bool third, float x, float y) {
    return StringUtility::Format("buttons {0} {1} {2} touch x:{3} touch y:{4}", {first, second, third, x, y});
}

}  // namespace

void SystemButtonState::Reset() { Set(false, false, false, 0, 0); }

void SystemButtonState::Set(bool btnApp, bool btnTouch, bool btnHome, float touchX, float touchY) {
    buttons = {btnApp, btnTouch, btnHome};
    touch_x = touchX;
    touch_y = touchY;
}

bool SystemButtonState::DeSerialize(std::span<const std::uint8_t> data) {
    // Checked before any read, because indexing a span has no bounds check of its own; the last
    // byte read below is data[10].
    if (data.size() < kRecordSize) {
        ZVDebugger::Error("[SystemButtonState] DeSerialize: a button record needs {0} bytes, got {1}.",
                          static_cast<int>(kRecordSize), static_cast<int>(data.size()));
        return false;
    }
    Set(data[0] != 0, data[1] != 0, data[2] != 0, FloatAt(data, 3), FloatAt(data, 7));
    return true;
}

SystemInputState& SystemButtonState::TransformTo(SystemInputState& state) const {
    // Swaps the first two buttons: only app pressed, {true, false, false}, becomes {false, true,
    // false}. originTouch and the three press flags keep what state already held.
    state.buttons = {buttons[1], buttons[0], buttons[2]};
    state.touch = engine::Vector2(touch_x, touch_y);
    return state;
}

SystemInputState SystemButtonState::TransformTo() const {
    SystemInputState state;
    TransformTo(state);
    return state;
}

std::string SystemButtonState::ToString() const {
    return Describe(buttons[0], buttons[1], buttons[2], touch_x, touch_y);
}

std::string SystemInputState::ToString() const {
    return Describe(buttons[0], buttons[1], buttons[2], touch.x, touch.y);
}

}  // namespace dirudu
