/*
 * Shows a wall's hit image and lets a delayed tween fade it out. Start has to run before Play,
 * because it stores the colour that Play restores after an earlier fade has taken the alpha to
 * zero.
 */
#include "sdk/input/interaction/FOVBlockHitEffect_Fade.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "tween/TweenManager.h"
#include "tween/UITweens.h"

namespace dirudu {

void FOVBlockHitEffect_Fade::Start() {
    if (!effectImg) return;
    m_OriginColor = effectImg->color();
    if (effectParent) {
        effectImg->transform()->SetParent(effectParent, true);
        effectImg->transform()->SetLocalPosition(engine::Vector3::zero);
    }
    OnComplete();
}

void FOVBlockHitEffect_Fade::Play() {
    if (!effectImg) return;
    effectImg->sceneObject()->SetActive(true);
    effectImg->SetColor(m_OriginColor);
    // With the default times the image is hidden 1.6 seconds after Play: 0.6 waiting and 1.0
    // fading.
    tween::Fade(effectImg, 0.0f, m_FadeTime).SetDelay(m_KeepTime).OnComplete([this] { OnComplete(); });
}

void FOVBlockHitEffect_Fade::Stop() {
    if (effectImg) tween::TweenManager::Kill(effectImg, false);
    OnComplete();
}

void FOVBlockHitEffect_Fade::OnComplete() {
    if (effectImg) effectImg->sceneObject()->SetActive(false);
}

}  // namespace dirudu
