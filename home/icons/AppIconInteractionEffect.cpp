#include "home/icons/AppIconInteractionEffect.h"

#include "home/icons/AppIcon.h"

namespace dirudu {

void AppIconInteractionEffect::Subscribe() {
    if (!appIcon) return;
    m_Subscribed = appIcon;
    m_DownToken = appIcon->OnDown.Subscribe([this] { OnPressDown(); });
    m_UpToken = appIcon->OnUp.Subscribe([this] { OnPressUp(); });
    m_HoverToken = appIcon->OnHover.Subscribe([this] { OnHover(); });
    m_OutToken = appIcon->OnOut.Subscribe([this] { OnOut(); });
}

void AppIconInteractionEffect::Unsubscribe() {
    if (!m_Subscribed) return;
    m_Subscribed->OnDown.Unsubscribe(m_DownToken);
    m_Subscribed->OnUp.Unsubscribe(m_UpToken);
    m_Subscribed->OnHover.Unsubscribe(m_HoverToken);
    m_Subscribed->OnOut.Unsubscribe(m_OutToken);
}

bool AppIconInteractionEffect::IsCarried() const { return appIcon && appIcon->IsPickedUp(); }

}  // namespace dirudu
