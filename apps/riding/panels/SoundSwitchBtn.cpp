/*
 * Shows and flips the mute state of the current ride's player. The state itself lives in the
 * player, reached anew through the riding proxy on each use, so the button stores none and
 * OnEnable can bring its picture up to date.
 */
#include "apps/riding/panels/SoundSwitchBtn.h"

#include "apps/riding/BicycleFacade.h"
#include "apps/riding/MediaPlayerItem.h"
#include "apps/riding/RidingDataProxy.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/localization/Localization.h"

namespace dirudu {

namespace {

std::shared_ptr<RidingDataProxy> Riding() {
    std::shared_ptr<BicycleFacade> facade = BicycleFacade::GetInstance();
    return facade ? facade->RetrieveProxy<RidingDataProxy>(RidingDataProxy::NAME) : nullptr;
}

}  // namespace

void SoundSwitchBtn::OnEnable() {
    std::shared_ptr<RidingDataProxy> riding = Riding();
    // With no proxy or player the button shows the sound as on.
    ChangeSprite(riding && riding->CurrentMediaPlayer() && riding->CurrentMediaPlayer()->IsMuted());
}

void SoundSwitchBtn::OnPointerClick(engine::PointerEventData& eventData) {
    (void)eventData;
    std::shared_ptr<RidingDataProxy> riding = Riding();
    if (!riding || !riding->CurrentMediaPlayer()) return;
    const bool mute = !riding->CurrentMediaPlayer()->IsMuted();
    // The player is changed first, then the picture is given the same value; ChangeSprite alone
    // mutes nothing.
    riding->CurrentMediaPlayer()->MuteAudio(mute);
    ChangeSprite(mute);
}

void SoundSwitchBtn::ChangeSprite(bool bMute) {
    if (m_SoundRawImage) m_SoundRawImage->SetSprite(bMute ? m_OffSprite : m_OnSprite);
    if (m_RemindText) m_RemindText->SetText(Localization::GetText(bMute ? "bicycle_riding_sound_off" : "bicycle_riding_sound_on"));
}

}  // namespace dirudu
