#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "tween/Tween.h"

namespace dirudu {

class ARInteractiveItem;

// An element that lights up while the laser is on its pointable item: its image (or, with
// isCanvasGroup, its canvas group) goes from normalAlpha to 1 and a tip text in the current
// language shows; out, both go back. With hasTween the alpha fades in tweenDuration, else it
// changes at once.
class UIElementInOutEffect : public engine::Behaviour {
public:
    float normalAlpha = 1.0f;
    engine::Ref<engine::Text> tipTMPTxt;
    std::string languageKey;
    bool hasTween = true;
    float tweenDuration = 0.5f;
    bool isCanvasGroup = false;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    void OnHover();
    void OnOut();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void AlphaTo(float alpha);

    engine::Ref<engine::Image> m_ARImage;
    engine::Ref<ARInteractiveItem> m_ARItem;
    engine::EventToken m_HoverToken = 0, m_OutToken = 0;
    tween::Tween m_Fade;
};

}  // namespace dirudu
