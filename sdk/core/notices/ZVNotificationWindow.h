#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "sdk/core/notices/NotificationLevel.h"

namespace dirudu {

// A notice window, the component of a window template: the icon, title and message of its level
// (Middle or High; any other level destroys it at Build) and, at High, a confirm button. Titles and
// messages set here replace the template's. Main thread.
class ZVNotificationWindow : public engine::Behaviour {
public:
    struct NotificationInfo {
        engine::Ref<engine::Sprite> sprite;
        std::string title;
        std::string message;
    };

    // Set in the template.
    NotificationInfo m_HighLevelInfo;
    NotificationInfo m_MiddleLevelInfo;
    engine::Ref<engine::Image> m_Icon;
    engine::Ref<engine::Text> m_Title;
    engine::Ref<engine::Text> m_Message;
    engine::Ref<engine::Button> m_ConfirmBtn;

    ZVNotificationWindow& SetLevle(NotificationLevel level);
    // Seconds on screen; not above 0 keeps the window until it is confirmed.
    ZVNotificationWindow& SetDuration(float duration);
    ZVNotificationWindow& SetTitle(std::string title);
    ZVNotificationWindow& SetContent(std::string content);
    ZVNotificationWindow& SetConfirmAction(std::function<void()> callback);

    // Fills the window for its level, wires the confirm button and starts its timer.
    virtual void Build();
    void AutoDestroy();

    NotificationLevel level() const { return m_Level; }
    float duration() const { return m_Duration; }

private:
    void Confirm();

    NotificationLevel m_Level = NotificationLevel::Low;
    std::vector<std::function<void()>> m_OnConfirm;
    float m_Duration = 2.0f;
    std::string m_TitleExtra;
    std::string m_MessageExtra;
    bool m_Confirmed = false;
};

}  // namespace dirudu
