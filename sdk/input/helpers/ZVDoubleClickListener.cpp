/*
 * Tells a pair of clicks by a count and the unscaled time of the first one. The constructor adds
 * the handler to the state's click listeners, OnClick decides, and Destroy removes it again with
 * the same index, button and handler.
 */
#include "sdk/input/helpers/ZVDoubleClickListener.h"

#include <algorithm>
#include <utility>

#include "engine/time/Time.h"
#include "sdk/input/ZVInput.h"

namespace dirudu {

ZVDoubleClickListener::ZVDoubleClickListener(ControllerHandEnum hand, ControllerButton button,
                                             float doubleClickInterval, std::function<void()> callback)
    : m_HandEnum(hand),
      m_ControllerButton(button),
      m_DoubleClickInterval(std::max(doubleClickInterval, MinimumInterval)),
      m_DoubleClickCallback(std::move(callback)),
      m_ClickHandler(this, &ZVDoubleClickListener::OnClick) {
    m_StateIndex = ZVInput::GetStateIndex(m_HandEnum);
    ZVInput::States()[m_StateIndex].AddButtonListener(ButtonEventType::Click, m_ControllerButton, m_ClickHandler);
}

ZVDoubleClickListener::~ZVDoubleClickListener() { Destroy(); }

void ZVDoubleClickListener::Destroy() {
    // The cleared handler marks a listener already destroyed, so the destructor after an explicit
    // Destroy does nothing.
    if (!m_ClickHandler) return;
    ZVInput::States()[m_StateIndex].RemoveButtonListener(ButtonEventType::Click, m_ControllerButton, m_ClickHandler);
    m_ClickHandler = nullptr;
    m_DoubleClickCallback = nullptr;
}

void ZVDoubleClickListener::OnClick() {
    const float now = engine::Time::unscaledTime();
    if (m_ClickCount == 0) {
        m_ClickCount = 1;
        m_LastClickTime = now;
        return;
    }
    // With an interval of 0.3, clicks at 1.0 and 1.2 call back; clicks at 1.0 and 1.5 don't.
    if (now - m_LastClickTime < m_DoubleClickInterval && m_DoubleClickCallback) m_DoubleClickCallback();
    m_ClickCount = 0;
    m_LastClickTime = 0;
}

}  // namespace dirudu
