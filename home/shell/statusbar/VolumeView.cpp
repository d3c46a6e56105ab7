/*
 * Keeps the icon in step with the slider, whether the value comes from SetValue or from the user's
 * drag. UpdateIcon reads the slider itself, so the slider has to be set first.
 */
#include "home/shell/statusbar/VolumeView.h"

#include <limits>

#include "engine/ui/Image.h"
#include "framework/uikit/SoundEffect.h"
#include "ui/sliders/CustomSlider.h"

namespace dirudu {

namespace {

void PlayVolumeSound() { SoundEffect::Play(VolumeView::VOLUME_SOUND, 1.0f, 0.0f, 1.0f, false, nullptr); }

}  // namespace

void VolumeView::SetValue(float value, bool doPlaySound) {
    SetSliderWithoutEvent(value);
    UpdateIcon();
    if (doPlaySound) PlayVolumeSound();
}

void VolumeView::PlayTouchUpSound() { PlayVolumeSound(); }

void VolumeView::OnSliderMoved(float) { UpdateIcon(); }

void VolumeView::UpdateIcon() {
    if (!m_IconImage || !m_Slider) return;
    // No positive float is below denorm_min, so only zero or less counts as silent.
    const bool silent = m_Slider->value() < std::numeric_limits<float>::denorm_min();
    m_IconImage->SetSprite(silent ? m_IconNoVolume : m_IconVolume);
}

}  // namespace dirudu
