#include "sdk/input/ZVInput.h"

#include <utility>

namespace dirudu {

namespace {
ZVInput::Vibrator& RegisteredVibrator() {
    static ZVInput::Vibrator s_Vibrator;
    return s_Vibrator;
}
ZVInput::ButtonReader& RegisteredButtonReader() {
    static ZVInput::ButtonReader s_Reader;
    return s_Reader;
}
ZVInput::ButtonEdgeReader& RegisteredButtonEdgeReader() {
    static ZVInput::ButtonEdgeReader s_Reader;
    return s_Reader;
}
ZVInput::TouchReader& RegisteredTouchReader() {
    static ZVInput::TouchReader s_Reader;
    return s_Reader;
}
}  // namespace

void ZVInput::RegisterButtonReader(ButtonReader reader) { RegisteredButtonReader() = std::move(reader); }

bool ZVInput::GetButton(ControllerButton button) {
    const ButtonReader& reader = RegisteredButtonReader();
    return reader ? reader(button) : false;
}

void ZVInput::RegisterButtonEdgeReader(ButtonEdgeReader reader) { RegisteredButtonEdgeReader() = std::move(reader); }

bool ZVInput::GetButtonDown(ControllerButton button) {
    const ButtonEdgeReader& reader = RegisteredButtonEdgeReader();
    return reader ? reader(button, ButtonEdge::Down) : false;
}

bool ZVInput::GetButtonUp(ControllerButton button) {
    const ButtonEdgeReader& reader = RegisteredButtonEdgeReader();
    return reader ? reader(button, ButtonEdge::Up) : false;
}

void ZVInput::RegisterTouchReader(TouchReader reader) { RegisteredTouchReader() = std::move(reader); }

engine::Vector2 ZVInput::GetTouch() {
    const TouchReader& reader = RegisteredTouchReader();
    return reader ? reader() : engine::Vector2();
}

void ZVInput::RegisterHapticVibrator(Vibrator vibrator) { RegisteredVibrator() = std::move(vibrator); }

void ZVInput::TriggerHapticVibration(float durationSeconds, float frequency, float amplitude) {
    if (const Vibrator& vibrator = RegisteredVibrator()) vibrator(durationSeconds, frequency, amplitude);
}

}  // namespace dirudu
