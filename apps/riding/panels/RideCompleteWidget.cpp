/*
 * Presents the result of an ended ride and handles the button that leaves it. The first Update
 * looks up the mediator and wires the button; later frames do nothing. Calories, seconds and the
 * cover come in through separate calls and become text or a picture here. m_Shown keeps the cover
 * in use, which goes back to the texture factory when another replaces it or the widget is
 * destroyed.
 */
#include "apps/riding/panels/RideCompleteWidget.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "apps/riding/BicycleFacade.h"
#include "apps/riding/BicycleUIManager.h"
#include "apps/riding/behaviours/ButtonInteractive.h"
#include "apps/riding/panels/RideCompleteMediator.h"
#include "apps/share/ScreenShareMediator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "foundation/logging/ZVLogger.h"
#include "foundation/textures/TextureFactory.h"
#include "framework/modules/FacadeRefer.h"
#include "home/shell/features/riding/RidingApp.h"
#include "mvc/Facade.h"

namespace dirudu {

namespace {

// Rounds to one digit after the point: 12.34 gives "12.3".
std::string OneDecimal(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return text;
}

}  // namespace

void RideCompleteWidget::Awake() { OnAwake(*this); }

void RideCompleteWidget::OnDestroy() {
    if (m_Shown) TextureFactory::Instance().ReleaseTexture(m_Shown);
    if (engine::Ref<BicycleUIManager> manager = BicycleUIManager::Instance()) manager->UnRegisterWidget(*this);
}

void RideCompleteWidget::Update() {
    if (m_Wired) return;
    // Set before the lookup, so a missing mediator is logged once and not looked for again on
    // every frame.
    m_Wired = true;
    std::shared_ptr<BicycleFacade> facade = BicycleFacade::GetInstance();
    m_RideCompleteMediator = facade ? facade->RetrieveMediator<RideCompleteMediator>(RideCompleteMediator::NAME) : nullptr;
    if (!m_RideCompleteMediator) ZVLogger::Error("[bicycle] RideCompleteWidget Start m_RideCompleteMediator ==null!");
    const engine::Ref<RideCompleteWidget> self(this);
    if (m_BackHomeBtn) m_BackHomeBtn->ClickEvent = [self] {
        if (self) self.Get()->OnBackHomeClick();
    };
}

void RideCompleteWidget::OnBackHomeClick() {
    RidingShareChannel* channel = RidingShareChannel::Current();
    if (channel != nullptr && channel->InRoom()) {
        std::shared_ptr<ScreenShareMediator> share;
        if (mvc::Facade::HasCore("ScreenShareModule"))
            share = FacadeRefer::ScreenShareFacade()->RetrieveMediator<ScreenShareMediator>(ScreenShareMediator::NAME);
        // A guest's exit also closes what the share shows; the owner's keeps it.
        if (share) share->OpenExitPanel(!channel->IsChannelOwner(), {}, "");
        // In a room the click ends here, whether or not a share mediator was found; the direct way
        // home is for a ride outside a room.
        return;
    }
    if (m_RideCompleteMediator) m_RideCompleteMediator->SendBackToHomePageMessage();
}

void RideCompleteWidget::Open() {
    // The scale has to be zero before the base class opens the panel, so that opening starts from
    // nothing.
    transform()->SetLocalScale(engine::Vector3::zero);
    TweenScaleWidget::Open();
}

void RideCompleteWidget::Close() {
    if (sceneObject()->activeSelf()) sceneObject()->SetActive(false);
    TweenScaleWidget::Close();
}

void RideCompleteWidget::UpdateCalories(float calories) {
    if (m_BurnCalorieText) m_BurnCalorieText->SetText(OneDecimal(std::max(calories, 0.0f)));
}

void RideCompleteWidget::UpdateTime(float time) {
    // Takes seconds and shows minutes: 90 gives "1.5", and a negative time shows "0.0".
    if (m_CostTimeText) m_CostTimeText->SetText(OneDecimal(std::max(time, 0.0f) / 60.0f));
}

void RideCompleteWidget::ShowPreviewImage(const engine::Ref<engine::Texture2D>& texture) {
    if (m_Shown) TextureFactory::Instance().ReleaseTexture(m_Shown);
    m_Shown = texture;
    if (m_PreviewImage) m_PreviewImage->SetTexture(texture);
}

}  // namespace dirudu
