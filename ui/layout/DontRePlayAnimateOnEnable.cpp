/*
 * Keeps the animator disabled while its object is hidden, records the first layer's normalized
 * time each frame, and on enable plays the current state again from that recorded time rather than
 * from zero.
 */
#include "ui/layout/DontRePlayAnimateOnEnable.h"

#include "engine/anim/Animator.h"

namespace dirudu {

void DontRePlayAnimateOnEnable::Awake() {
    mAnim = GetComponent<engine::Animator>();
    if (mAnim) mAnim->SetEnabled(false);
}

void DontRePlayAnimateOnEnable::OnEnable() {
    if (!mAnim) return;
    mAnim->SetEnabled(true);
    if (mAnim->layerCount() > 0) mAnim->Play(mAnim->GetCurrentAnimatorStateInfo(0).shortNameHash, 0, m_AnimateTime);
}

void DontRePlayAnimateOnEnable::LateUpdate() {
    if (mAnim) m_AnimateTime = mAnim->GetCurrentAnimatorStateInfo(0).normalizedTime;
}

void DontRePlayAnimateOnEnable::OnDisable() {
    if (mAnim) mAnim->SetEnabled(false);
}

}  // namespace dirudu
