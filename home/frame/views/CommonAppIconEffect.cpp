#include "home/frame/views/CommonAppIconEffect.h"

#include <memory>

#include "framework/modules/FacadeRefer.h"
#include "home/frame/FrameMediator.h"
#include "home/frame/views/FrameViewBase.h"
#include "mvc/Facade.h"

namespace dirudu {

void CommonAppIconEffect::Subscribe() {
    if (!appIcon) return;
    m_Subscribed = appIcon;
    m_DownToken = appIcon->OnDown.Subscribe([this] { OnPressDown(); });
    m_UpToken = appIcon->OnUp.Subscribe([this] { OnPressUp(); });
    m_HoverToken = appIcon->OnHover.Subscribe([this] { OnHover(); });
    m_OutToken = appIcon->OnOut.Subscribe([this] { OnOut(); });
}

void CommonAppIconEffect::Unsubscribe() {
    if (!m_Subscribed) return;
    m_Subscribed->OnDown.Unsubscribe(m_DownToken);
    m_Subscribed->OnUp.Unsubscribe(m_UpToken);
    m_Subscribed->OnHover.Unsubscribe(m_HoverToken);
    m_Subscribed->OnOut.Unsubscribe(m_OutToken);
}

bool CommonAppIconEffect::IsCarried() const { return appIcon && appIcon->IsPickedUp(); }

bool CommonAppIconEffect::HoldsStill() const {
    // Another frame being carried.
    if (!mvc::Facade::HasCore("FrameModule")) return false;
    std::shared_ptr<FrameMediator> mediator =
        FacadeRefer::FrameFacade()->RetrieveMediator<FrameMediator>(FrameMediator::NAME);
    return mediator && mediator->AnyPicked();
}

}  // namespace dirudu
