#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "engine/Forward.h"
#include "engine/app/LogType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color32.h"
#include "foundation/singleton/IReference.h"

namespace dirudu {

// One line of the debug console: the log entry it shows, its text and its selection toggle.
class LogNode : public engine::Behaviour, public IReference {
public:
    struct LogNodeDataItem {
        std::chrono::local_time<std::chrono::milliseconds> logTime{};
        int logFrameCount = 0;
        engine::LogType logType = engine::LogType::Error;
        std::string logMessage;
        std::string stackTrack;
        void Clear() { *this = LogNodeDataItem{}; }
    };

    std::function<void(LogNode*)> OnSelected;

    LogNode();
    void Awake() override;

    // Fills the line; time is local wall-clock time.
    void Refresh(std::chrono::local_time<std::chrono::milliseconds> time, int frameCount, engine::LogType logType,
                 std::string message, std::string stackTrace);
    void Clear() override;

    const LogNodeDataItem& DataItem() const { return m_DataItem; }
    engine::Color32 GetLogStringColor() const;
    // "<color=#rrggbbaa>[HH:mm:ss.fff][frame] message</color>"
    std::string GetLineText() const;
    // "<color=#rrggbbaa><b>message</b></color>"
    std::string GetDetailText() const;

    void OnToggle(bool isOn);
    void SetIsToggled(bool isOn);
    bool isToggled() const { return m_IsToggled; }

    void SetTextComponent(const engine::Ref<engine::Text>& text) { m_TextComponent = text; }
    void SetToggleComponent(const engine::Ref<engine::Toggle>& toggle) { m_ToggleComponent = toggle; }
    const engine::Ref<engine::Text>& textComponent() const { return m_TextComponent; }
    const engine::Ref<engine::Toggle>& toggleComponent() const { return m_ToggleComponent; }

    // White, the engine's yellow, red and a dark red; the template may override them.
    engine::Color32 m_InfoColor;
    engine::Color32 m_WarningColor;
    engine::Color32 m_ErrorColor;
    engine::Color32 m_FatalColor;

private:
    LogNodeDataItem m_DataItem;
    engine::Ref<engine::Text> m_TextComponent;
    engine::Ref<engine::Toggle> m_ToggleComponent;
    bool m_IsToggled = false;
    bool m_ToggleListening = false;
};

}  // namespace dirudu
