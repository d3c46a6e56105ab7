#pragma once

#include <functional>

#include "sdk/core/controller/ControllerButton.h"
#include "sdk/input/ControllerHandEnum.h"
#include "sdk/input/state/ControllerState.h"

namespace dirudu {

// Turns two clicks of a controller button within an interval into one callback. A second click
// that comes too late is used up without starting a new pair; the click after it starts one.
// Listens from construction until Destroy (or its end), on the state its hand read when it was
// made. Main thread.
class ZVDoubleClickListener {
public:
    static constexpr float MinimumInterval = 0.1f;

    // The interval is raised to at least 0.1 s.
    ZVDoubleClickListener(ControllerHandEnum hand, ControllerButton button, float doubleClickInterval,
                          std::function<void()> callback);
    ~ZVDoubleClickListener();
    ZVDoubleClickListener(const ZVDoubleClickListener&) = delete;
    ZVDoubleClickListener& operator=(const ZVDoubleClickListener&) = delete;

    // Stops listening and drops the callback.
    void Destroy();

private:
    void OnClick();

    ControllerHandEnum m_HandEnum;
    ControllerButton m_ControllerButton;
    float m_DoubleClickInterval;
    std::function<void()> m_DoubleClickCallback;
    ControllerState::ButtonAction m_ClickHandler;
    // Removed from where it was added, even when the hand reads another state by then.
    int m_StateIndex = 0;
    float m_ClickCount = 0;
    float m_LastClickTime = 0;
};

}  // namespace dirudu
