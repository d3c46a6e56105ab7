/*
 * Keeps the glasses' brightness, the slider and the rest of the home in step around one stored
 * level. Enabling hooks up the device and view handlers and starts a query for the first level.
 * Key levels then travel from the device to the slider and the event bus, while slider moves
 * travel to the glasses and are announced only when the edit ends.
 */
#include "home/shell/statusbar/BrightnessMediator.h"

#include <algorithm>
#include <cmath>

#include "foundation/dispatch/MainThreadDispatcher.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/events/EventCenter.h"
#include "framework/settings/Constant.h"
#include "framework/settings/GlassesSettings.h"
#include "home/shell/statusbar/BrightnessView.h"
#include "home/shell/statusbar/StatusBarAnalytics.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/core/ZVDeviceSubsystem.h"

namespace dirudu {

// Gives the nearest whole level: 0.5 * 7 = 3.5 becomes 4, and a value of 1.2 gives 8, which is
// clamped to 7.
int BrightnessMediator::SliderToLevel(float value) {
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    return std::clamp(static_cast<int>(std::nearbyint(value * LEVEL_MAX)), 0, LEVEL_MAX);
}

// Negative levels, such as the -1 of a failed read, give 0. Level 3 gives 3 / 7, about 0.43. There
// is no upper clamp, so a level above 7 gives more than 1.
float BrightnessMediator::LevelToSlider(int level) {
    return static_cast<float>(std::max(level, 0)) / static_cast<float>(LEVEL_MAX);
}

void BrightnessMediator::Awake() {
    if (std::shared_ptr<ZVDeviceSubsystem> device = ZVDevice::Subsystem()) device->RegisGlassesControllerExtraCallbacks();
}

void BrightnessMediator::OnEnable() {
    engine::Ref<BrightnessMediator> self(this);
    // Made here, on the main thread, and kept: removal matches these very handlers.
    m_KeyHandler = ZVEvent<ZVBrightnessKEYEvent>::Handler([self](ZVBrightnessKEYEvent) {
        MainThreadDispatcher::ToMainThread([self] {
            if (self) self->OnBrightnessKey();
        });
    });
    m_ValueHandler = ZVEvent<int>::Handler([self](int level) {
        MainThreadDispatcher::ToMainThread([self, level] {
            if (self) self->OnBrightnessLevel(level);
        });
    });
    m_KeyEventHandler = ZVEvent<ZVKeyEventInfo>::Handler([self](ZVKeyEventInfo info) {
        // For these two keys the parameter is taken as the new level, not as a step.
        if (info.keyType != ZVKeyType::INCREASE_KEY && info.keyType != ZVKeyType::DECREASE_KEY) return;
        MainThreadDispatcher::ToMainThread([self, level = info.keyParam] {
            if (self) self->OnBrightnessLevel(level);
        });
    });
    if (std::shared_ptr<ZVDeviceSubsystem> device = ZVDevice::Subsystem()) {
        device->AddEventListener(m_KeyHandler);
        device->AddEventListener(m_ValueHandler);
        device->AddKeyEventListener(m_KeyEventHandler);
    }
    if (m_View) {
        m_ViewValue = m_View->OnValueChanged.Subscribe([self](float value) {
            if (self) self->OnSliderMoved(value);
        });
        m_ViewEndEdit = m_View->OnEndEdit.Subscribe([self] {
            if (self) self->OnEndEdit();
        });
    }
    // A query from an earlier enable may still be waiting for its next try; two at once would both
    // write the level and the slider.
    if (m_Query) StopCoroutine(m_Query);
    m_Query = StartCoroutine(QueryBrightness());
}

void BrightnessMediator::OnDisable() {
    if (std::shared_ptr<ZVDeviceSubsystem> device = ZVDevice::Subsystem()) {
        device->RemoveEventListener(m_KeyHandler);
        device->RemoveEventListener(m_ValueHandler);
        device->RemoveKeyEventListener(m_KeyEventHandler);
    }
    if (m_View) {
        m_View->OnValueChanged.Unsubscribe(m_ViewValue);
        m_View->OnEndEdit.Unsubscribe(m_ViewEndEdit);
    }
}

engine::Routine BrightnessMediator::QueryBrightness() {
    m_CurrentValue = 0;
    if (m_View) m_View->SetValue(0.0f);
    for (int attempt = 0; attempt < QUERY_TRIES; ++attempt) {
        // The wait comes before each retry only, so the first read is immediate.
        if (attempt > 0) co_await engine::WaitForSeconds{QUERY_INTERVAL};
        // -1 when the glasses cannot tell.
        const int brightness = GlassesSettings::Brightness();
        ZVLogger::Info("[BrightnessMediator] QueryBrightness: brightness = {0}", brightness);
        m_CurrentValue = std::max(brightness, 0);
        if (m_View) m_View->SetValue(LevelToSlider(brightness));
        // A reading of 0 is retried just like -1. If no try gives more than 0, the level and the
        // slider stay at 0.
        if (brightness > 0) co_return;
    }
}

// This event carries no level, so the tip is shown with the one already stored.
void BrightnessMediator::OnBrightnessKey() {
    ZVLogger::Info("[BrightnessMediator] OnBrightnessKeyCallback: brightness = " + std::to_string(m_CurrentValue));
    if (engine::Ref<EventCenter> bus = EventCenter::Instance())
        bus->DispatchEvent(Constant::Event_HomeModule_BrightnessChangeOnKeyPressed, {}, LevelToSlider(m_CurrentValue));
}

void BrightnessMediator::OnBrightnessLevel(int level) {
    // Both the value handler and the key handler end here, so a level reported twice is applied
    // and announced once.
    if (level == m_CurrentValue) return;
    m_CurrentValue = level;
    ZVLogger::Info("[BrightnessMediator] OnBrightnessValueCallback: brightness = " + std::to_string(level));
    GlassesSettings::SetBrightness(level);
    // SetValue raises no slider event, so this does not come back through OnSliderMoved.
    if (m_View) m_View->SetValue(LevelToSlider(level));
    DispatchAdjusted();
    if (engine::Ref<EventCenter> bus = EventCenter::Instance())
        bus->DispatchEvent(Constant::Event_HomeModule_BrightnessChangeOnKeyPressed, {}, LevelToSlider(level));
}

// Runs for each slider change and leaves the announcement and analytics to OnEndEdit, so a drag
// does not flood the bus.
void BrightnessMediator::OnSliderMoved(float value) {
    m_CurrentValue = SliderToLevel(value);
    GlassesSettings::SetBrightness(m_CurrentValue);
}

void BrightnessMediator::OnEndEdit() {
    StatusBarAnalytics::Log(ANALYTICS_BRIGHTNESS);
    DispatchAdjusted();
}

void BrightnessMediator::DispatchAdjusted() {
    if (engine::Ref<EventCenter> bus = EventCenter::Instance())
        bus->DispatchEvent(Constant::Event_HomeModule_StatusBar_OnBrightnessAdjusted,
                           engine::Ref<BrightnessMediator>(this), m_CurrentValue);
}

}  // namespace dirudu
