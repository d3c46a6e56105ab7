#pragma once

#include "framework/effects/MXButtonIconBgAnimationSnapShot.h"
#include "framework/effects/MXButtonTweenAnimation.h"

namespace dirudu {

// The snapshot button: the same motion, with an icon background that also shows a hint.
class MXButtonTweenAnimationSnapShot : public MXButtonTweenAnimation {
public:
    MXButtonIconBgAnimation& IconBgAnimation() override { return m_IconBgAnimation; }

    MXButtonIconBgAnimationSnapShot m_IconBgAnimation;
};

}  // namespace dirudu
