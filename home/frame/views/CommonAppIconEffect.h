#pragma once

#include "engine/core/Ref.h"
#include "home/icons/IconPointerMotion.h"

namespace dirudu {

class FrameViewBase;

// The layered hover and press motion of an application frame's icon; it holds still while another
// frame is carried.
class CommonAppIconEffect : public IconPointerMotion {
public:
    // Template setting: the frame whose pointer events drive the motion.
    engine::Ref<FrameViewBase> appIcon;

protected:
    void Subscribe() override;
    bool IsCarried() const override;
    bool HoldsStill() const override;
};

}  // namespace dirudu
