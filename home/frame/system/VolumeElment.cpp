/*
 * Keeps the slider and the music stream's volume in step in both directions. A drag arrives
 * through the slider's change event and goes to the stream as a whole level; a volume key re-reads
 * the stream, moves the bar without raising that event and then dispatches an event of its own.
 * m_Volume holds the last level either path has seen, so neither sets an unchanged level again.
 * The slider and key subscriptions last from OnEnable to OnDisable.
 */
#include "home/frame/system/VolumeElment.h"

#include <string>

#include "engine/ui/Image.h"
#include "foundation/dispatch/MainThreadDispatcher.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/events/EventCenter.h"
#include "framework/settings/Constant.h"
#include "framework/settings/SystemSettings.h"
#include "framework/uikit/SoundEffect.h"
#include "home/frame/layout/LayoutRotation.h"
#include "home/frame/system/TouchSlider.h"
#include "home/shell/statusbar/StatusBarAnalytics.h"
#include "home/shell/statusbar/VolumeMediator.h"

namespace dirudu {

namespace {

constexpr SystemSettings::StreamType kMusic = SystemSettings::StreamType::STREAM_MUSIC;

}  // namespace

float VolumeElment::NormalizeVolume(int volume) const { return VolumeMediator::VolumeToSlider(volume, m_MaxVolume); }

int VolumeElment::DenormalizeVolume(float value) const { return VolumeMediator::SliderToVolume(value, m_MaxVolume); }

void VolumeElment::Awake() {
    if (!volumeSlider) return;
    engine::Ref<VolumeElment> self(this);
    // The slider calls this when the trigger is released over it, so a drag sounds once at its end
    // and not at each step.
    volumeSlider->OnTouchUp = [self] {
        if (self) self->PlaySoundEffect(false);
    };
}

void VolumeElment::OnEnable() {
    engine::Ref<VolumeElment> self(this);
    if (volumeSlider)
        volumeSlider->onValueChanged.AddListener([self](float value) {
            if (self) self->OnTouchVolumeChange(value);
        });
    const auto onKey = [self] {
        if (self) self->OnVolumeKeyEvent();
    };
    m_UpKey = SystemSettings::OnVolumeUpKeyEvent().Subscribe(onKey);
    m_DownKey = SystemSettings::OnVolumeDownKeyEvent().Subscribe(onKey);
    // The maximum comes before the bar is filled, because NormalizeVolume maps the level against
    // it.
    m_MaxVolume = SystemSettings::GetMaxVolume(kMusic);
    m_Volume = SystemSettings::GetVolume(kMusic);
    // SetFillValue raises no change event, so showing the current level does not write it back to
    // the stream.
    if (volumeSlider) volumeSlider->SetFillValue(NormalizeVolume(m_Volume));
}

void VolumeElment::OnDisable() {
    if (volumeSlider) volumeSlider->onValueChanged.RemoveAllListeners();
    SystemSettings::OnVolumeUpKeyEvent().Unsubscribe(m_UpKey);
    SystemSettings::OnVolumeDownKeyEvent().Unsubscribe(m_DownKey);
}

void VolumeElment::OnTouchVolumeChange(float volume) {
    const int level = DenormalizeVolume(volume);
    // A drag passes through many slider values within one level; only a change of level reaches
    // the stream.
    if (level != m_Volume) {
        m_Volume = level;
        SystemSettings::SetVolume(kMusic, level);
    }
    // The slider's own value decides here, not MUTE_LIMIT: a drag to 0.05 shows the normal icon,
    // while 0.05 set through SetValue shows the mute one.
    ShowIcon(volume > 0.0f);
}

void VolumeElment::OnVolumeKeyEvent() {
    // The phone's key events come on its own thread.
    engine::Ref<VolumeElment> self(this);
    MainThreadDispatcher::ToMainThread([self] {
        if (self) self->ApplyKeyVolume();
    });
}

void VolumeElment::ApplyKeyVolume() {
    const int volume = SystemSettings::GetVolume(kMusic);
    if (volume != m_Volume) {
        m_Volume = volume;
        SetValue(NormalizeVolume(m_Volume), true);
    }
    // Dispatched even when the level stayed the same, as when volume up is pressed at the maximum.
    if (engine::Ref<EventCenter> bus = EventCenter::Instance())
        bus->DispatchEvent(Constant::Event_HomeModule_VolumeKeyEvent, {}, NormalizeVolume(m_Volume));
}

void VolumeElment::SetValue(float value, bool doPlaySound) {
    ZVLogger::Info("[VolumeElment] SetValue: " + std::to_string(value));
    if (volumeSlider) volumeSlider->SetFillValue(value);
    if (doPlaySound) PlaySoundEffect(false);
    ShowIcon(value > MUTE_LIMIT);
}

void VolumeElment::PlaySoundEffect(bool) { SoundEffect::Play(VOLUME_SOUND, 1.0f, 0.0f, 1.0f, false, nullptr); }

void VolumeElment::ShowIcon(bool normal) {
    if (volumeIcon) volumeIcon->SetSprite(normal ? normalSprite : muteSprite);
}

void VolumeElment::EnalbeInput() {
    if (volumeSlider) volumeSlider->SetEnabled(true);
}

// TouchSlider::Update returns at once while the slider is disabled, so the bar stops following the
// finger.
void VolumeElment::DisabelInput() {
    if (volumeSlider) volumeSlider->SetEnabled(false);
}

bool VolumeElment::IsProcessInput() { return volumeSlider && volumeSlider->isHover; }

// Holds the layout still while the laser rests on the bar. Leaving the bar lets it turn again and
// logs one visit, whether or not the volume moved. A later call replaces both callbacks, so the
// last layout passed in is the one held.
void VolumeElment::ProcessLayoutInput(engine::Ref<LayoutRotation> layoutRotation) {
    if (!volumeSlider) return;
    volumeSlider->OnHoverEnter = [layoutRotation] {
        if (layoutRotation) layoutRotation->SetCanRotation(false);
    };
    volumeSlider->OnHoverExit = [layoutRotation] {
        if (layoutRotation) layoutRotation->SetCanRotation(true);
        StatusBarAnalytics::Log(VolumeMediator::ANALYTICS_VOLUME);
    };
}

}  // namespace dirudu
