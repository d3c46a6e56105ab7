#pragma once

#include <array>
#include <vector>

#include "sdk/input/providers/ControllerProviderBase.h"

namespace dirudu::testing {

// A provider whose controllers are what the test says: their count and, per index, the type and
// buttons written into the states each frame; it keeps the haptic pulses asked of it.
class ScriptedControllerProvider : public ControllerProviderBase {
public:
    struct Pulse {
        int index;
        float seconds, frequency, amplitude;
    };

    explicit ScriptedControllerProvider(ControllerStates& states) : ControllerProviderBase(states) { m_Inited = true; }

    int ControllerCount() const override { return Count; }
    void OnPause() override {}
    void OnResume() override {}
    void Update() override {
        for (int i = 0; i < Count && i < 2; ++i) {
            states[i].controllerType = Types[i];
            const ControllerButton before = states[i].buttonsState;
            states[i].buttonsState = Held[i];
            states[i].buttonsDown = states[i].buttonsUp = NoButton;
            if (Edges) {
                states[i].buttonsDown = Held[i] & ~before;
                states[i].buttonsUp = before & ~Held[i];
            }
            states[i].isTouching = Touching[i];
            states[i].touchPos = Touch[i];
        }
    }
    void OnDestroy() override {}
    void TriggerHapticVibration(int index, float seconds, float frequency, float amplitude) override {
        Pulses.push_back({index, seconds, frequency, amplitude});
    }

    int Count = 1;
    std::array<ControllerType, 2> Types{ControllerType::CONTROLLER_TYPE_PHONE, ControllerType::CONTROLLER_TYPE_PHONE};
    std::array<ControllerButton, 2> Held{NoButton, NoButton};
    // Down and up edges from the change of Held since the last frame.
    bool Edges = false;
    std::array<bool, 2> Touching{false, false};
    std::array<engine::Vector2, 2> Touch{};
    std::vector<Pulse> Pulses;
};

}  // namespace dirudu::testing
