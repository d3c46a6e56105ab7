#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "sdk/input/interaction/IFOVBlockHitEffect.h"

namespace dirudu {

// A wall's hit effect: its image shows at full colour, stays for m_KeepTime, then fades out over
// m_FadeTime and hides. Main thread.
class FOVBlockHitEffect_Fade : public engine::Behaviour, public IFOVBlockHitEffect {
public:
    engine::Ref<engine::Image> effectImg;
    engine::Ref<engine::Transform> effectParent;
    float m_KeepTime = 0.6f;
    float m_FadeTime = 1.0f;

    void Start() override;
    void Play() override;
    void Stop() override;
    void OnComplete();

private:
    engine::Color m_OriginColor;
};

}  // namespace dirudu
