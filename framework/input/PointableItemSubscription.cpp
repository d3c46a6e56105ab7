/*
 * Ties four handlers to one item's pointer events and later removes them together, using the
 * stored tokens.
 */
#include "framework/input/PointableItemSubscription.h"

#include <utility>

#include "framework/input/PointableItem.h"

namespace dirudu {

// Holds one set of tokens, so unsubscribe before subscribing again.
void PointableItemSubscription::Subscribe(PointableItem& item, Handler hover, Handler out, Handler down, Handler up) {
    m_HoverToken = item.OnHover.Subscribe(std::move(hover));
    m_OutToken = item.OnOut.Subscribe(std::move(out));
    m_DownToken = item.OnDown.Subscribe(std::move(down));
    m_UpToken = item.OnUp.Subscribe(std::move(up));
    m_Subscribed = true;
}

void PointableItemSubscription::Unsubscribe(PointableItem& item) {
    // Makes a call before Subscribe, or a repeated one, do nothing. The item must be the one
    // subscribed to, since the tokens came from its events.
    if (!m_Subscribed) return;
    item.OnHover.Unsubscribe(m_HoverToken);
    item.OnOut.Unsubscribe(m_OutToken);
    item.OnDown.Unsubscribe(m_DownToken);
    item.OnUp.Unsubscribe(m_UpToken);
    m_Subscribed = false;
}

}  // namespace dirudu
