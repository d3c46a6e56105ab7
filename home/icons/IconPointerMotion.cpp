/*
 * Ties one pointable item's down, up, hover and out events to the motion's handlers, keeping the
 * item and its four tokens so that Unsubscribe can undo those subscriptions.
 */
#include "home/icons/IconPointerMotion.h"

#include "sdk/input/ARInteractiveItem.h"

namespace dirudu {

// One set of tokens is kept, so Unsubscribe must come before another item is followed.
void IconPointerMotion::SubscribeTo(const engine::Ref<ARInteractiveItem>& item) {
    if (!item) return;
    m_Subscribed = item;
    m_DownToken = item->OnDown.Subscribe([this] { OnPressDown(); });
    m_UpToken = item->OnUp.Subscribe([this] { OnPressUp(); });
    m_HoverToken = item->OnHover.Subscribe([this] { OnHover(); });
    m_OutToken = item->OnOut.Subscribe([this] { OnOut(); });
}

void IconPointerMotion::Unsubscribe() {
    if (!m_Subscribed) return;
    m_Subscribed->OnDown.Unsubscribe(m_DownToken);
    m_Subscribed->OnUp.Unsubscribe(m_UpToken);
    m_Subscribed->OnHover.Unsubscribe(m_HoverToken);
    m_Subscribed->OnOut.Unsubscribe(m_OutToken);
}

}  // namespace dirudu
