#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "sdk/core/notices/Notification.h"
#include "sdk/core/notices/NotificationLevel.h"

namespace dirudu {

// The SDK's notices to the wearer: low phone battery, lost head tracking, warm or hot glasses and
// the SDK errors that leave the session running. Each bound notification queues a message when
// its source changes (levels below notifLevel are dropped); once a second one queued message
// shows as a window made from the notification's template, below the listener's object, and the
// next waits for the time its level keeps the screen (High 3.5, Middle 2.5, Low 1.5 ticks). The
// session loads the listener, which then lives for the process. Main thread.
class ZVNotificationListener : public engine::Behaviour {
public:
    using Level = NotificationLevel;

    struct NotificationMsg {
        Notification* notification = nullptr;
        Level level = Level::All;
    };

    // The listener's own template and its four windows.
    static constexpr const char* TemplatePath = "ZVNotificationListener";
    static constexpr const char* LowPowerTemplatePath = "ZVNotificationListener/LowPower";
    static constexpr const char* SlamStateTemplatePath = "ZVNotificationListener/SlamState";
    static constexpr const char* HighTempTemplatePath = "ZVNotificationListener/HighTemp";
    static constexpr const char* NativeErrorTemplatePath = "ZVNotificationListener/NativeError";
    static constexpr float UpdateInterval = 1.0f;

    // Registers the listener's template and its window templates where none is registered.
    static void RegisterTemplates();

    // Set in the template: the lowest level shown, and per kind a switch and a window template
    // path (empty: that kind shows no window).
    Level notifLevel = Level::All;
    bool EnableLowPowerTips = false;
    std::string LowPowerNotificationTemplate;
    bool EnableSlamStateTips = false;
    std::string SlamStateNotificationTemplate;
    bool EnableHighTempTips = false;
    std::string HighTempNotificationTemplate;
    bool EnableNativeNotifyTips = false;
    std::string NativeErrorNotificationTemplate;

    std::map<Level, float> TipsLastTime{{Level::High, 3.5f}, {Level::Middle, 2.5f}, {Level::Low, 1.5f}};

    // Binds the kinds switched on; the battery, tracking and temperature ones only when the
    // session's configuration enables notifications.
    virtual void RegistNotification();
    void BindNotificationWindow(const std::shared_ptr<Notification>& notification, std::string windowTemplate);
    void Dispath(Notification* notification, Level lev);
    // Shows the message's window.
    virtual void OprateNotificationMsg(const NotificationMsg& msg);
    // Silences the notices: nothing is queued from now on (what is queued still shows), and the
    // windows on screen go.
    void ClearAll();

    // The bound notifications in binding order, and the messages waiting.
    std::vector<std::shared_ptr<Notification>> Notifications() const;
    const std::deque<NotificationMsg>& NotificationQueue() const { return m_NotificationQueue; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Binding {
        std::shared_ptr<Notification> notification;
        std::string windowTemplate;
    };
    std::vector<Binding> m_NotificationDict;
    std::deque<NotificationMsg> m_NotificationQueue;
    float m_LockTime = 0.0f;
    float m_TimeLast = 0.0f;
};

}  // namespace dirudu
