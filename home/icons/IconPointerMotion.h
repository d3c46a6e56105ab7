#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/components/LayeredIconMotion.h"

namespace dirudu {

class ARInteractiveItem;

// The layered hover and press motion of an icon, driven by one pointable item's events.
class IconPointerMotion : public LayeredIconMotion {
protected:
    // Follows the item's hover and press events (nothing for a null item) until Unsubscribe.
    void SubscribeTo(const engine::Ref<ARInteractiveItem>& item);
    void Unsubscribe() override;

private:
    engine::Ref<ARInteractiveItem> m_Subscribed;
    engine::EventToken m_HoverToken = 0, m_OutToken = 0, m_DownToken = 0, m_UpToken = 0;
};

}  // namespace dirudu
