/*
 * Turns the messages of the bound notifications into windows, one at a time. Start binds the kinds
 * that are switched on, each to its template, and Dispath queues their messages when the level is
 * high enough. Update, about once a second, refreshes the notifications, then either shows the
 * oldest message or counts down the time the last one holds the screen. The binding list shares
 * ownership of the notifications while the queue has only raw pointers to them, so both are
 * emptied together.
 */
#include "sdk/core/ZVNotificationListener.h"

#include <typeinfo>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "engine/time/Time.h"
#include "foundation/text/TypeName.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/core/config/ZVSessionConfig.h"
#include "sdk/core/notices/LowPowerNotification.h"
#include "sdk/core/notices/NativeErrorNotification.h"
#include "sdk/core/notices/SlamStateNotification.h"
#include "sdk/core/notices/TemperatureLevelNotification.h"
#include "sdk/core/notices/ZVNotificationWindow.h"

namespace dirudu {

void ZVNotificationListener::Start() {
    engine::Object::DontDestroyOnLoad(sceneObject());
    RegistNotification();
}

void ZVNotificationListener::RegistNotification() {
    // CreateSession stores the configuration before it loads the listener, so it can be read here.
    // With none, or with EnableNotification off, the native-error kind can still be bound.
    const std::shared_ptr<ZVSessionConfig> config = ZVSessionManager::Instance().SessionConfig();
    if (config && config->EnableNotification) {
        if (EnableLowPowerTips)
            BindNotificationWindow(std::make_shared<LowPowerNotification>(this), LowPowerNotificationTemplate);
        if (EnableSlamStateTips)
            BindNotificationWindow(std::make_shared<SlamStateNotification>(this), SlamStateNotificationTemplate);
        if (EnableHighTempTips)
            BindNotificationWindow(std::make_shared<TemperatureLevelNotification>(this), HighTempNotificationTemplate);
    }
    if (EnableNativeNotifyTips)
        BindNotificationWindow(std::make_shared<NativeErrorNotification>(this), NativeErrorNotificationTemplate);
}

void ZVNotificationListener::BindNotificationWindow(const std::shared_ptr<Notification>& notification,
                                                    std::string windowTemplate) {
    if (!notification) return;
    // Compares by pointer, not by kind: the same object is refused a second time, while two
    // separate objects of one kind would both be kept.
    for (const Binding& binding : m_NotificationDict) {
        if (binding.notification == notification) {
            ZVDebugger::Error("[ZVNotificationListener] Already has the notification.");
            return;
        }
    }
    m_NotificationDict.push_back({notification, std::move(windowTemplate)});
}

void ZVNotificationListener::Dispath(Notification* notification, Level lev) {
    if (notifLevel > lev) return;
    m_NotificationQueue.push_back({notification, lev});
}

std::vector<std::shared_ptr<Notification>> ZVNotificationListener::Notifications() const {
    std::vector<std::shared_ptr<Notification>> notifications;
    for (const Binding& binding : m_NotificationDict) notifications.push_back(binding.notification);
    return notifications;
}

void ZVNotificationListener::Update() {
    m_TimeLast += engine::Time::deltaTime();
    if (m_TimeLast < UpdateInterval) return;
    // Starts again from zero and drops the excess: a sum of 1.3 loses its 0.3, so ticks are never
    // less than one interval apart.
    m_TimeLast = 0.0f;
    // A notification may bind or trigger while the states update.
    const std::vector<std::shared_ptr<Notification>> notifications = Notifications();
    for (const auto& notification : notifications) notification->UpdateState();
    // The lock counts ticks. A High message sets 3.5; the next four ticks bring it to 2.5, 1.5,
    // 0.5 and -0.5, and the fifth shows the next message.
    if (m_LockTime <= 0.0f) {
        if (!m_NotificationQueue.empty()) {
            const NotificationMsg msg = m_NotificationQueue.front();
            m_NotificationQueue.pop_front();
            OprateNotificationMsg(msg);
            // Set even when no window came up. A level absent from the map gets an entry of 0,
            // which lets the next message show on the next tick.
            m_LockTime = TipsLastTime[msg.level];
        }
    } else {
        m_LockTime -= 1.0f;
    }
}

void ZVNotificationListener::OprateNotificationMsg(const NotificationMsg& msg) {
    // The message's pointer is only compared until a binding matches it, which proves the
    // notification is still held. Without a match the message is dropped.
    const Binding* binding = nullptr;
    for (const Binding& candidate : m_NotificationDict)
        if (candidate.notification.get() == msg.notification) binding = &candidate;
    if (binding == nullptr) return;
    float duration = TipsLastTime[msg.level];
    std::function<void()> confirm;
    if (dynamic_cast<LowPowerNotification*>(msg.notification) && msg.level == Level::High) {
        // The battery is nearly empty: the window stays until the wearer quits.
        duration = -1.0f;
        confirm = [] { ZVDevice::QuitApp(); };
    }
    if (binding->windowTemplate.empty() || !engine::Templates::Exists(binding->windowTemplate)) return;
    ZVDebugger::Info("[ZVNotificationListener] Dispath:" + GetTypeFullName(typeid(*msg.notification)));
    engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(binding->windowTemplate, transform());
    engine::Ref<ZVNotificationWindow> window =
        object ? object->GetComponentInChildren<ZVNotificationWindow>(true) : engine::Ref<ZVNotificationWindow>();
    if (!window) {
        if (object) engine::Object::Destroy(object);
        return;
    }
    object->SetActive(true);
    window->SetLevle(msg.level).SetDuration(duration);
    if (auto* error = dynamic_cast<NativeErrorNotification*>(msg.notification))
        window->SetTitle(error->ErrorTitle()).SetContent(error->ErrorContent());
    window->SetConfirmAction(std::move(confirm));
    window->Build();
}

void ZVNotificationListener::ClearAll() {
    notifLevel = Level::Off;
    engine::Ref<engine::Transform> root = transform();
    std::vector<engine::Ref<engine::SceneObject>> windows;
    // The children are gathered first, so that destroying them cannot shift the indexes of this
    // loop.
    for (int i = 0; i < root->childCount(); ++i) windows.push_back(root->GetChild(i)->sceneObject());
    for (const auto& window : windows) engine::Object::Destroy(window);
}

void ZVNotificationListener::OnDestroy() {
    // The notifications leave the tracker's and the session's events with their listener; one
    // still held elsewhere triggers nothing more.
    for (Binding& binding : m_NotificationDict) binding.notification->NotificationListener = nullptr;
    // The queue goes first because its raw pointers refer to notifications that the bindings hold.
    m_NotificationQueue.clear();
    m_NotificationDict.clear();
}

}  // namespace dirudu
