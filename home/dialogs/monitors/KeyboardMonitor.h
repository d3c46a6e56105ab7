#pragma once

#include "engine/core/Event.h"

namespace dirudu {

// Times the phone's input keyboard from shown to hidden for the analytics. Its handlers on the
// settings' events go with it.
class KeyboardMonitor {
public:
    static constexpr const char* EVENT_OPEN = "vezaruvuzer_controller_keyboard_open";
    static constexpr const char* EVENT_CLOSE = "vezaruvuzer_controller_keyboard_close";

    KeyboardMonitor() = default;
    KeyboardMonitor(const KeyboardMonitor&) = delete;
    KeyboardMonitor& operator=(const KeyboardMonitor&) = delete;
    ~KeyboardMonitor();

    void Init();

private:
    engine::EventToken m_ShowToken = 0;
    engine::EventToken m_HideToken = 0;
};

}  // namespace dirudu
