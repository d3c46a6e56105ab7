#pragma once

#include "engine/core/Ref.h"
#include "home/icons/IconPointerMotion.h"

namespace dirudu {

class AppIcon;

// The hover-and-press motion of an application icon on the icon pages.
class AppIconInteractionEffect : public IconPointerMotion {
public:
    // Template setting: the icon whose pointer events drive the motion.
    engine::Ref<AppIcon> appIcon;

protected:
    void Subscribe() override;
    bool IsCarried() const override;
};

}  // namespace dirudu
