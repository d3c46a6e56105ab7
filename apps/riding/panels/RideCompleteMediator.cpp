/*
 * Passes the results of a ride to the summary panel and closes the ride's panels on the way home.
 * Its methods share one cached panel reference, which FindWidget fills on first need. Leaving
 * takes two separate steps: SendBackToHomePageMessage only asks for the state switch, while
 * BackToHomePageAction does the closing.
 */
#include "apps/riding/panels/RideCompleteMediator.h"

#include "apps/riding/BicycleCommon.h"
#include "apps/riding/BicycleDataProxy.h"
#include "apps/riding/BicycleUIManager.h"
#include "apps/riding/panels/RideCompleteWidget.h"
#include "foundation/logging/ZVLogger.h"
#include "foundation/textures/TextureFactory.h"

namespace dirudu {

bool RideCompleteMediator::FindWidget() {
    // A failed search is not remembered, so a panel registered later is found by the next call.
    if (!m_RideCompleteWidget)
        if (engine::Ref<BicycleUIManager> manager = BicycleUIManager::Instance())
            m_RideCompleteWidget =
                engine::Ref<RideCompleteWidget>(dynamic_cast<RideCompleteWidget*>(manager->GetWidgetPanel(EActionType::RideCompleteWidget).Get()));
    return static_cast<bool>(m_RideCompleteWidget);
}

void RideCompleteMediator::Open() {
    if (!FindWidget()) return;
    m_RideCompleteWidget->Open();
    ZVLogger::Info("[bicycle] the ride summary shows");
}

void RideCompleteMediator::UpdateUI(float costTime) {
    if (!FindWidget()) {
        ZVLogger::Error("[bicycle] m_RideCompleteWidget ==null!");
        return;
    }
    // The time comes in seconds: 150 s make 2.5 minutes, which are multiplied by the rate per
    // minute. UpdateTime below gets the seconds unchanged.
    m_RideCompleteWidget->UpdateCalories(costTime / 60.0f * BicycleDataProxy::CaloriesPerMinute);
    m_RideCompleteWidget->UpdateTime(costTime);
}

void RideCompleteMediator::ShowPreviewTexture(const std::shared_ptr<BicycleItemData>& bicycleData) {
    // Only looks the cover up and starts no load, so the factory must already hold it;
    // PlayerVideoWidgetMediator registers the covers it loads.
    CustomTexturePtr entry = bicycleData ? TextureFactory::Instance().GetTexture(bicycleData->GetCoverImage()) : nullptr;
    if (!entry || !entry->texture()) {
        ZVLogger::Error("[bicycle] 预览图获取错误 RideCompleteMediator ShowPreviewTexture");
        return;
    }
    if (FindWidget()) m_RideCompleteWidget->ShowPreviewImage(entry->GetTexture(true));
}

void RideCompleteMediator::BackToHomePageAction() {
    // Uses the cached panel without searching: if no earlier call found the summary, the two ride
    // panels are not closed here either.
    if (!m_RideCompleteWidget) return;
    m_RideCompleteWidget->Close();
    if (engine::Ref<BicycleUIManager> manager = BicycleUIManager::Instance())
        for (const EActionType type : {EActionType::PlayerVideoViewWidget, EActionType::RidingWidget})
            if (engine::Ref<IWidgetUI> panel = manager->GetWidgetPanel(type)) panel->Close();
}

void RideCompleteMediator::SendBackToHomePageMessage() {
    if (engine::Ref<BicycleCommon> common = BicycleCommon::Instance()) common->SwitchState(static_cast<std::uint32_t>(ProgressState::HomePage));
}

}  // namespace dirudu
