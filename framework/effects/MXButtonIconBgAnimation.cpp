/*
 * Switches an icon's background object on at hover and off at Init and on leaving, provided the
 * type is Activation.
 */
#include "framework/effects/MXButtonIconBgAnimation.h"

namespace dirudu {

void MXButtonIconBgAnimation::SetShown(bool shown) {
    if (m_IconBgAnimationType == IconBgAnimationType::Activation && m_IconBg) m_IconBg->SetActive(shown);
}

void MXButtonIconBgAnimation::Init() { SetShown(false); }
void MXButtonIconBgAnimation::OnHover() { SetShown(true); }
void MXButtonIconBgAnimation::OnOut() { SetShown(false); }

}  // namespace dirudu
