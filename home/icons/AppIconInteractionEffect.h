#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/components/LayeredIconMotion.h"

namespace dirudu {

class AppIcon;

// The hover-and-press motion of an application icon on the icon pages.
class AppIconInteractionEffect : public LayeredIconMotion {
public:
    // Template setting: the icon whose pointer events drive the motion.
    engine::Ref<AppIcon> appIcon;

protected:
    void Subscribe() override;
    void Unsubscribe() override;
    bool IsCarried() const override;

private:
    engine::Ref<AppIcon> m_Subscribed;
    engine::EventToken m_HoverToken = 0, m_OutToken = 0, m_DownToken = 0, m_UpToken = 0;
};

}  // namespace dirudu
