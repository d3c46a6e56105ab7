/*
 * Keeps the brightness bar, the glasses' level and m_CurrentValue in step. Level callbacks and
 * brightness keys are passed to the main thread and reach ApplyLevel, which writes the setting,
 * moves the bar and dispatches events. A drag runs the other way, from the bar to the setting, and
 * is announced by OnEndEdit once the hover ends. OnEnable adds the listeners and starts the level
 * query; OnDisable removes the listeners.
 */
#include "home/frame/system/BrightnessElement.h"

#include <string>

#include "foundation/dispatch/MainThreadDispatcher.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/events/EventCenter.h"
#include "framework/settings/Constant.h"
#include "framework/settings/GlassesSettings.h"
#include "home/frame/layout/LayoutRotation.h"
#include "home/frame/system/TouchSlider.h"
#include "home/shell/statusbar/BrightnessMediator.h"
#include "home/shell/statusbar/StatusBarAnalytics.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/core/ZVDeviceSubsystem.h"

namespace dirudu {

float BrightnessElement::NormalizeBrightness(int brightness) { return BrightnessMediator::LevelToSlider(brightness); }

int BrightnessElement::DenormalizeBrightness(float value) { return BrightnessMediator::SliderToLevel(value); }

void BrightnessElement::Awake() {
    if (std::shared_ptr<ZVDeviceSubsystem> device = ZVDevice::Subsystem()) device->RegisGlassesControllerExtraCallbacks();
}

void BrightnessElement::OnEnable() {
    // Tested again inside each posted task, because the element may be gone by the time the main
    // thread runs it.
    engine::Ref<BrightnessElement> self(this);
    // Kept: removal matches these very handlers.
    m_KeyHandler = ZVEvent<ZVBrightnessKEYEvent>::Handler([self](ZVBrightnessKEYEvent key) {
        MainThreadDispatcher::ToMainThread([self, key] {
            if (self) self->OnBrightnessKeyCallback(key);
        });
    });
    m_ValueHandler = ZVEvent<int>::Handler([self](int level) {
        MainThreadDispatcher::ToMainThread([self, level] {
            if (self) self->OnBrightnessValueCallback(level);
        });
    });
    m_KeyEventHandler = ZVEvent<ZVKeyEventInfo>::Handler([self](ZVKeyEventInfo info) {
        MainThreadDispatcher::ToMainThread([self, info] {
            if (self) self->OnBrightnessValueClickKey(info);
        });
    });
    if (std::shared_ptr<ZVDeviceSubsystem> device = ZVDevice::Subsystem()) {
        device->AddEventListener(m_KeyHandler);
        device->AddEventListener(m_ValueHandler);
        device->AddKeyEventListener(m_KeyEventHandler);
    }
    if (brightSlider)
        brightSlider->onValueChanged.AddListener([self](float value) {
            if (self) self->OnSliderValueChanged(value);
        });
    // A query left from an earlier enable is stopped, so that two of them never write
    // m_CurrentValue and the bar in turn.
    if (m_Query) StopCoroutine(m_Query);
    m_Query = StartCoroutine(QueryBrightness());
}

// Each enable adds the listeners anew; without this removal, a disabled element would still react
// and a second enable would handle every change twice.
void BrightnessElement::OnDisable() {
    if (std::shared_ptr<ZVDeviceSubsystem> device = ZVDevice::Subsystem()) {
        device->RemoveEventListener(m_KeyHandler);
        device->RemoveEventListener(m_ValueHandler);
        device->RemoveKeyEventListener(m_KeyEventHandler);
    }
    if (brightSlider) brightSlider->onValueChanged.RemoveAllListeners();
}

// Tries up to QUERY_TRIES times, with no wait before the first. Only a level above 0 ends the
// query early: both 0 and -1 are asked again, so glasses that stay at level 0 use up every try.
// After the last one, m_CurrentValue keeps whatever was read, -1 included.
engine::Routine BrightnessElement::QueryBrightness() {
    m_CurrentValue = 0;
    if (brightSlider) brightSlider->SetFillValue(0.0f);
    for (int attempt = 0; attempt < BrightnessMediator::QUERY_TRIES; ++attempt) {
        if (attempt > 0) co_await engine::WaitForSeconds{BrightnessMediator::QUERY_INTERVAL};
        // -1 when the glasses cannot tell.
        m_CurrentValue = GlassesSettings::Brightness();
        ZVLogger::Info("[BrightnessMediator] QueryBrightness: brightness = {0}", m_CurrentValue);
        if (brightSlider) brightSlider->SetFillValue(NormalizeBrightness(m_CurrentValue));
        if (m_CurrentValue > 0) co_return;
    }
}

void BrightnessElement::OnBrightnessKeyCallback(ZVBrightnessKEYEvent) {
    // The key itself changes nothing: its new level comes through the level callback.
    ZVLogger::Info("[BrightnessMediator] OnBrightnessKeyCallback: brightness = " + std::to_string(m_CurrentValue));
    // Carries the bar's position, not the level, taken from m_CurrentValue, which may still be the
    // level from before the key press.
    if (engine::Ref<EventCenter> bus = EventCenter::Instance())
        bus->DispatchEvent(Constant::Event_HomeModule_BrightnessChangeOnKeyPressed, {},
                           NormalizeBrightness(m_CurrentValue));
}

// A level already held is dropped here. When this callback and the key event both report level 5,
// the first runs ApplyLevel and the second finds 5 in m_CurrentValue and does nothing.
void BrightnessElement::OnBrightnessValueCallback(int brightness) {
    if (brightness != m_CurrentValue) ApplyLevel(brightness);
}

void BrightnessElement::OnBrightnessValueClickKey(ZVKeyEventInfo keyEvtInfo) {
    if (keyEvtInfo.keyFunc != ZVKeyFunction::INCREASE_BRIGHTNESS &&
        keyEvtInfo.keyFunc != ZVKeyFunction::DECREASE_BRIGHTNESS)
        return;
    // keyParam is taken as the resulting level, not as a step to add to the current one.
    if (keyEvtInfo.keyParam != m_CurrentValue) ApplyLevel(keyEvtInfo.keyParam);
}

// m_CurrentValue is set first, so a listener that calls CurrentValue() during either event sees
// the new level. The two events carry different units: the first the level itself, the second the
// bar's position.
void BrightnessElement::ApplyLevel(int level) {
    m_CurrentValue = level;
    ZVLogger::Info("[BrightnessMediator] OnBrightnessValueCallback: brightness = " + std::to_string(level));
    GlassesSettings::SetBrightness(level);
    if (brightSlider) brightSlider->SetFillValue(NormalizeBrightness(level));
    if (engine::Ref<EventCenter> bus = EventCenter::Instance()) {
        bus->DispatchEvent(Constant::Event_HomeModule_StatusBar_OnBrightnessAdjusted,
                           engine::Ref<BrightnessElement>(this), level);
        bus->DispatchEvent(Constant::Event_HomeModule_BrightnessChangeOnKeyPressed, {}, NormalizeBrightness(level));
    }
}

// Runs for each value change, so it only stores and writes the level; the analytics and the event
// wait for OnEndEdit.
void BrightnessElement::OnSliderValueChanged(float value) {
    m_CurrentValue = DenormalizeBrightness(value);
    GlassesSettings::SetBrightness(m_CurrentValue);
}

// Wired to the hover's end by ProcessLayoutInput, so it also logs and dispatches when the bar was
// crossed without being moved.
void BrightnessElement::OnEndEdit() {
    StatusBarAnalytics::Log(BrightnessMediator::ANALYTICS_BRIGHTNESS);
    if (engine::Ref<EventCenter> bus = EventCenter::Instance())
        bus->DispatchEvent(Constant::Event_HomeModule_StatusBar_OnBrightnessAdjusted,
                           engine::Ref<BrightnessElement>(this), m_CurrentValue);
}

void BrightnessElement::EnalbeInput() {
    if (brightSlider) brightSlider->SetEnabled(true);
}

void BrightnessElement::DisabelInput() {
    if (brightSlider) brightSlider->SetEnabled(false);
}

bool BrightnessElement::IsProcessInput() { return brightSlider && brightSlider->isHover; }

// The hover callbacks are assigned, not added: a later call replaces the earlier pair. With a null
// layoutRotation the wall's rotation is left alone, but the hover's end still calls OnEndEdit.
void BrightnessElement::ProcessLayoutInput(engine::Ref<LayoutRotation> layoutRotation) {
    if (!brightSlider) return;
    engine::Ref<BrightnessElement> self(this);
    brightSlider->OnHoverEnter = [layoutRotation] {
        if (layoutRotation) layoutRotation->SetCanRotation(false);
    };
    brightSlider->OnHoverExit = [self, layoutRotation] {
        if (self) self->OnEndEdit();
        if (layoutRotation) layoutRotation->SetCanRotation(true);
    };
}

}  // namespace dirudu
