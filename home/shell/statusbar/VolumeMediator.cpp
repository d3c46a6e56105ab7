/*
 * Keeps three things in step: the stream's volume, the slider and m_Volume, the last volume known
 * here. Slider moves go to the phone through OnSliderMoved, and key presses come back through
 * OnVolumeKey; both compare with m_Volume first, so an unchanged volume is neither set nor shown
 * again.
 */
#include "home/shell/statusbar/VolumeMediator.h"

#include <algorithm>
#include <cmath>

#include "foundation/dispatch/MainThreadDispatcher.h"
#include "framework/events/EventCenter.h"
#include "framework/settings/Constant.h"
#include "framework/settings/SystemSettings.h"
#include "home/shell/statusbar/StatusBarAnalytics.h"
#include "home/shell/statusbar/VolumeView.h"

namespace dirudu {

namespace {

constexpr SystemSettings::StreamType kMusic = SystemSettings::StreamType::STREAM_MUSIC;

}  // namespace

int VolumeMediator::SliderToVolume(float value, int maxVolume) {
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    const int volume = static_cast<int>(std::nearbyint(value * static_cast<float>(maxVolume)));
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    // With a maximum of 5, a value of 0.5 gives 2.5 and so 2.
    return std::clamp(volume, 0, std::max(0, maxVolume));
}

float VolumeMediator::VolumeToSlider(int volume, int maxVolume) {
    // A phone that reports no maximum shows an empty slider rather than a division by zero.
    return maxVolume > 0 ? static_cast<float>(volume) / static_cast<float>(maxVolume) : 0.0f;
}

void VolumeMediator::OnEnable() {
    engine::Ref<VolumeMediator> self(this);
    if (m_View) {
        m_ViewValue = m_View->OnValueChanged.Subscribe([self](float value) {
            if (self) self->OnSliderMoved(value);
        });
        m_ViewEndEdit = m_View->OnEndEdit.Subscribe([self] {
            if (self) self->OnEndEdit();
        });
    }
    const auto onKey = [self] {
        // The posted call runs later, so it tests self again when it runs.
        MainThreadDispatcher::ToMainThread([self] {
            if (self) self->OnVolumeKey();
        });
    };
    m_UpKey = SystemSettings::OnVolumeUpKeyEvent().Subscribe(onKey);
    m_DownKey = SystemSettings::OnVolumeDownKeyEvent().Subscribe(onKey);
    m_MaxVolume = SystemSettings::GetMaxVolume(kMusic);
    m_Volume = SystemSettings::GetVolume(kMusic);
    // Shown without sound, as nobody has changed the volume yet.
    if (m_View) m_View->SetValue(VolumeToSlider(m_Volume, m_MaxVolume), false);
}

void VolumeMediator::OnDisable() {
    SystemSettings::OnVolumeUpKeyEvent().Unsubscribe(m_UpKey);
    SystemSettings::OnVolumeDownKeyEvent().Unsubscribe(m_DownKey);
    if (m_View) {
        m_View->OnValueChanged.Unsubscribe(m_ViewValue);
        m_View->OnEndEdit.Unsubscribe(m_ViewEndEdit);
    }
}

void VolumeMediator::OnVolumeKey() {
    const int volume = SystemSettings::GetVolume(kMusic);
    if (volume != m_Volume) {
        m_Volume = volume;
        if (m_View) m_View->SetValue(VolumeToSlider(m_Volume, m_MaxVolume), true);
    }
    // Raised even when the volume stayed the same, as for a press at the maximum. The value sent
    // is the slider's fraction: 6 of 15 gives 0.4.
    if (engine::Ref<EventCenter> bus = EventCenter::Instance())
        bus->DispatchEvent(Constant::Event_HomeModule_VolumeKeyEvent, {}, VolumeToSlider(m_Volume, m_MaxVolume));
}

void VolumeMediator::OnSliderMoved(float value) {
    const int volume = SliderToVolume(value, m_MaxVolume);
    // Many slider positions share one volume: with a maximum of 15, both 0.40 and 0.42 give 6, so
    // the phone is set once.
    if (volume == m_Volume) return;
    m_Volume = volume;
    SystemSettings::SetVolume(kMusic, volume);
}

void VolumeMediator::OnEndEdit() { StatusBarAnalytics::Log(ANALYTICS_VOLUME); }

}  // namespace dirudu
