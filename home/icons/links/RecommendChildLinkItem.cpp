/*
 * Shows one secondary link and turns a click on it into a jump message for the icon facade.
 * Refresh stores the link, Start hooks the button, and a click reads whichever link was stored
 * last, so an item can be refilled without subscribing again.
 */
#include "home/icons/links/RecommendChildLinkItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "home/icons/links/RecommendLinkInfo.h"
#include "home/icons/links/RecommendLinkMediator.h"
#include "home/icons/links/RecommendLinksDisplayView.h"
#include "tween/TransformTweens.h"
#include "ui/buttons/MXTweenButton.h"

namespace dirudu {

void RecommendChildLinkItem::Start() {
    // A token of 0 means not subscribed, so a second Start adds no second click handler.
    if (!linkBtn || m_ClickToken != 0) return;
    // The button grows a little while pointed at.
    if (!linkBtn->hoverInTween())
        linkBtn->SetHoverTween(tween::Scale(linkBtn->transform(), HOVER_SCALE, HOVER_DURATION).SetAutoKill(false).Pause());
    engine::Ref<RecommendChildLinkItem> self(this);
    m_ClickToken = linkBtn->OnClick.Subscribe([self] {
        if (self) self->OnLinkButtonClick();
    });
}

void RecommendChildLinkItem::OnDestroy() {
    if (linkBtn && m_ClickToken != 0) linkBtn->OnClick.Unsubscribe(m_ClickToken);
    m_ClickToken = 0;
}

void RecommendChildLinkItem::Refresh(const std::shared_ptr<RecommendChildLinkInfo>& childLinkInfo) {
    m_RecommendChildLinkInfo = childLinkInfo;
    if (titleTMPTxt) titleTMPTxt->SetText(childLinkInfo ? childLinkInfo->title : std::string());
    sceneObject()->SetActive(childLinkInfo != nullptr);
}

void RecommendChildLinkItem::OnLinkButtonClick() {
    // After a Refresh with no link, a click does nothing.
    if (!m_RecommendChildLinkInfo) return;
    RecommendLinksDisplayView::SendToIconFacade(
        RecommendLinkMediator::EVENT_RECOMMEND_JUMP_MESSAGE_EXCUTE,
        std::make_shared<RecommendJumpMessage>(m_RecommendChildLinkInfo->jumpMessage));
}

}  // namespace dirudu
