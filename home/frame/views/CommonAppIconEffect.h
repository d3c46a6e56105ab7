#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/components/LayeredIconMotion.h"

namespace dirudu {

class FrameViewBase;

// The layered hover and press motion of an application frame's icon; it holds still while another
// frame is carried.
class CommonAppIconEffect : public LayeredIconMotion {
public:
    // Template setting: the frame whose pointer events drive the motion.
    engine::Ref<FrameViewBase> appIcon;

protected:
    void Subscribe() override;
    void Unsubscribe() override;
    bool IsCarried() const override;
    bool HoldsStill() const override;

private:
    engine::Ref<FrameViewBase> m_Subscribed;
    engine::EventToken m_HoverToken = 0, m_OutToken = 0, m_DownToken = 0, m_UpToken = 0;
};

}  // namespace dirudu
