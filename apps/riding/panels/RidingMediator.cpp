/*
 * Stands between the ride panels and the data proxies. The proxies are looked up on first use and
 * kept, and the player is asked for anew on each call, so a call without data or player does
 * nothing or returns false or 0. UpdateRidingData is meant to run every frame of a ride: it
 * refreshes the ride's data and then watches for the end of the video. The end, whether automatic
 * or from the stop button, goes out through SendRideComplete as a change of the shared progress
 * state.
 */
#include "apps/riding/panels/RidingMediator.h"

#include "apps/riding/BicycleDataProxy.h"
#include "apps/riding/BicycleFacade.h"
#include "apps/riding/BicycleUIManager.h"
#include "apps/riding/MediaPlayerItem.h"
#include "apps/riding/RidingDataProxy.h"
#include "apps/riding/panels/RidingAnimalWidget.h"
#include "apps/riding/panels/RidingRightWidget.h"
#include "apps/riding/panels/RidingWidget.h"
#include "home/shell/features/riding/RidingApp.h"

namespace dirudu {

bool RidingMediator::RidingData() {
    // A failed lookup is not remembered, so the next call tries again.
    if (m_RidingDataProxy) return true;
    std::shared_ptr<BicycleFacade> facade = BicycleFacade::GetInstance();
    m_RidingDataProxy = facade ? facade->RetrieveProxy<RidingDataProxy>(RidingDataProxy::NAME) : nullptr;
    return m_RidingDataProxy != nullptr;
}

bool RidingMediator::CatalogueData() {
    if (m_BicycleDataProxy) return true;
    std::shared_ptr<BicycleFacade> facade = BicycleFacade::GetInstance();
    m_BicycleDataProxy = facade ? facade->RetrieveProxy<BicycleDataProxy>(BicycleDataProxy::NAME) : nullptr;
    return m_BicycleDataProxy != nullptr;
}

void RidingMediator::UpdateRidingData(bool isInvitee, float beginSecond) {
    // The data is refreshed first, so the finished check below looks at the current player.
    if (RidingData()) m_RidingDataProxy->UpdateCurrentData(isInvitee, beginSecond);
    if (!IsFinished()) {
        // A video that is not finished, or no player at all, arms the automatic end again for the
        // next ride.
        m_IsStop = false;
        return;
    }
    // The finished state lasts over many frames; the flag lets only the first of them go on.
    if (m_IsStop) return;
    RidingShareChannel* channel = RidingShareChannel::Current();
    // In a room the animal figures drop to a walk; outside one the ride screen's bottom view is
    // switched instead.
    if (channel != nullptr && channel->InRoom()) RidingAnimalWidget::SetAnimals("Walk");
    if (channel == nullptr || !channel->InRoom())
        if (engine::Ref<BicycleUIManager> manager = BicycleUIManager::Instance())
            if (auto* screen = dynamic_cast<RidingWidget*>(manager->GetWidgetPanel(EActionType::RidingWidget).Get()))
                screen->SwitchBottomView(false, 1.0f);
    SendRideComplete(MediaPlayerStopType::Auto);
    // From here on further frames return early until IsFinished gives false once.
    m_IsStop = true;
}

bool RidingMediator::IsPlaying() { return RidingData() && m_RidingDataProxy->CurrentMediaPlayer() && m_RidingDataProxy->CurrentMediaPlayer()->IsPlaying(); }

bool RidingMediator::IsFinished() {
    // False without a player, so a missing video is not taken for an ended one.
    return RidingData() && m_RidingDataProxy->CurrentMediaPlayer() && m_RidingDataProxy->CurrentMediaPlayer()->IsFinished();
}

void RidingMediator::Play() {
    if (RidingData() && m_RidingDataProxy->CurrentMediaPlayer()) m_RidingDataProxy->CurrentMediaPlayer()->Play();
}

void RidingMediator::Pause() {
    if (RidingData() && m_RidingDataProxy->CurrentMediaPlayer()) m_RidingDataProxy->CurrentMediaPlayer()->Pause();
}

void RidingMediator::Stop() {
    if (RidingData() && m_RidingDataProxy->CurrentMediaPlayer()) m_RidingDataProxy->CurrentMediaPlayer()->Stop();
}

float RidingMediator::GetCurrentPlaySecond() {
    return RidingData() && m_RidingDataProxy->CurrentMediaPlayer() ? m_RidingDataProxy->CurrentMediaPlayer()->GetCurrentSecond() : 0.0f;
}

float RidingMediator::GetDurationLengthSecond() {
    return RidingData() && m_RidingDataProxy->CurrentMediaPlayer() ? m_RidingDataProxy->CurrentMediaPlayer()->GetDurationSecond() : 0.0f;
}

// The stop type travels with the state change and tells an automatic end from one the rider chose.
// Without a BicycleCommon nothing is sent.
void RidingMediator::SendRideComplete(MediaPlayerStopType stopType) {
    if (engine::Ref<BicycleCommon> common = BicycleCommon::Instance())
        common->SwitchState(static_cast<std::uint32_t>(ProgressState::RideComplete), stopType);
}

std::string RidingMediator::RaiseResolution(bool& max, std::function<void()> callback) {
    // Set first, so a caller without catalogue data sees the end as reached and can switch its
    // button off.
    max = true;
    if (!CatalogueData()) return {};
    const ResolutionType type = m_BicycleDataProxy->RaiseResolution(max);
    // The step is taken in the catalogue first and then applied to the player. Without the ride's
    // data the label still changes, but the callback is not run.
    if (RidingData()) m_RidingDataProxy->SwitchResolution(std::move(callback));
    return BicycleCommon::ResolutionToString(type);
}

std::string RidingMediator::DropResolution(bool& min, std::function<void()> callback) {
    min = true;
    if (!CatalogueData()) return {};
    const ResolutionType type = m_BicycleDataProxy->DropResolution(min);
    if (RidingData()) m_RidingDataProxy->SwitchResolution(std::move(callback));
    return BicycleCommon::ResolutionToString(type);
}

const char* RidingMediator::GetCurrentPlayingResolution() {
    // Null means no current route; callers have to test it before using it as text.
    if (!RidingData() || !m_RidingDataProxy->CurrentBicycleItemData()) return nullptr;
    return m_RidingDataProxy->CurrentBicycleItemData()->GetCurrentPlayingResolution();
}

void RidingMediator::UpdateBottomWhenOpen() {
    // The readiness arrows' panel, when the scene has one.
    if (engine::Ref<BicycleUIManager> manager = BicycleUIManager::Instance())
        if (engine::Ref<IWidgetUI> triangles = manager->GetWidgetPanel(EActionType::TriangleWidget)) triangles->Open();
}

void RidingMediator::PopSlogan() {
    // The cast gives null for a missing panel or one of another type, and the slogan is then
    // skipped.
    if (engine::Ref<BicycleUIManager> manager = BicycleUIManager::Instance())
        if (auto* right = dynamic_cast<RidingRightWidget*>(manager->GetWidgetPanel(EActionType::RidingRightWidget).Get())) right->PopSlogan();
}

}  // namespace dirudu
