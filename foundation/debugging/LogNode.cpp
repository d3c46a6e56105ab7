/*
 * Turns one log entry into coloured rich text for a console line and reports when that line is
 * selected. Refresh stores the entry and pushes the text from GetLineText to the text component,
 * while GetDetailText builds a bold form without time and frame. Selection runs both ways: a click
 * arrives in OnToggle and fires OnSelected, whereas SetIsToggled records the state and moves the
 * toggle silently. The toggle has to be set before Awake, which registers the click listener once.
 */
#include "foundation/debugging/LogNode.h"

#include <cstdio>

#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Toggle.h"

namespace dirudu {
namespace {

std::string ColorHex(const engine::Color32& c) {
    // Two digits for each of the four channels plus the terminator; opaque white gives "ffffffff".
    char buffer[9];
    std::snprintf(buffer, sizeof buffer, "%02x%02x%02x%02x", c.r, c.g, c.b, c.a);
    return buffer;
}

std::string TimeText(std::chrono::local_time<std::chrono::milliseconds> time) {
    using namespace std::chrono;
    // Rounding down to midnight leaves the time of day, which stays non-negative even for times
    // before 1970. 65005 ms past midnight prints as 00:01:05.005.
    const auto day = floor<days>(time);
    const hh_mm_ss<milliseconds> clock(time - day);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d.%03d", static_cast<int>(clock.hours().count()),
                  static_cast<int>(clock.minutes().count()), static_cast<int>(clock.seconds().count()),
                  static_cast<int>(clock.subseconds().count()));
    return buffer;
}

}  // namespace

LogNode::LogNode()
    : m_InfoColor(engine::Color::white), m_WarningColor(engine::Color::yellow), m_ErrorColor(engine::Color::red),
      m_FatalColor(engine::Color(0.7f, 0.2f, 0.2f, 1.0f)) {}

void LogNode::Awake() {
    if (m_ToggleComponent && !m_ToggleListening) {
        m_ToggleComponent->onValueChanged().AddListener([this](bool isOn) { OnToggle(isOn); });
        m_ToggleListening = true;
    }
}

void LogNode::Refresh(std::chrono::local_time<std::chrono::milliseconds> time, int frameCount, engine::LogType logType,
                      std::string message, std::string stackTrace) {
    m_DataItem.logTime = time;
    m_DataItem.logFrameCount = frameCount;
    m_DataItem.logType = logType;
    m_DataItem.logMessage = std::move(message);
    m_DataItem.stackTrack = std::move(stackTrace);
    if (m_TextComponent) m_TextComponent->SetText(GetLineText());
    // With the flag down, the next OnToggle(true) reports a selection even if the previous entry
    // was selected.
    m_IsToggled = false;
}

// Resets only the stored entry; the text on screen and the selection flag stay as they are.
void LogNode::Clear() { m_DataItem.Clear(); }

engine::Color32 LogNode::GetLogStringColor() const {
    switch (m_DataItem.logType) {
        case engine::LogType::Log: return m_InfoColor;
        case engine::LogType::Warning: return m_WarningColor;
        case engine::LogType::Error: return m_ErrorColor;
        case engine::LogType::Exception: return m_FatalColor;
        default: return engine::Color32(255, 255, 255, 255);
    }
}

std::string LogNode::GetLineText() const {
    return "<color=#" + ColorHex(GetLogStringColor()) + ">[" + TimeText(m_DataItem.logTime) + "][" +
           std::to_string(m_DataItem.logFrameCount) + "] " + m_DataItem.logMessage + "</color>";
}

std::string LogNode::GetDetailText() const {
    return "<color=#" + ColorHex(GetLogStringColor()) + "><b>" + m_DataItem.logMessage + "</b></color>";
}

void LogNode::OnToggle(bool isOn) {
    // Only a switch-on of an unselected line is reported. The flag is not raised here; that
    // happens in SetIsToggled.
    if (!m_IsToggled && isOn && OnSelected) OnSelected(this);
}

void LogNode::SetIsToggled(bool isOn) {
    m_IsToggled = isOn;
    if (m_ToggleComponent) {
        m_ToggleComponent->SetIsOnWithoutNotify(isOn);
        // A selected line cannot be clicked again, so the user cannot switch it off directly.
        m_ToggleComponent->SetInteractable(!isOn);
    }
}

}  // namespace dirudu
