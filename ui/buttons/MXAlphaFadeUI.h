#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "tween/Tween.h"

namespace dirudu {

class ARInteractiveItem;

// Fades the canvas group of its own object between two alphas while its item is hovered. The
// hover flag is read once a frame.
class MXAlphaFadeUI : public engine::Behaviour {
public:
    engine::Ref<ARInteractiveItem> m_InteractiveItem;
    float m_NormalAlpha = 0.0f;
    float m_HighlightedAlpha = 1.0f;
    float m_FadeDuration = 0.2f;

    // Builds the paused fade; without an item it logs an error and the component never reacts.
    void Init();
    // Forward to the highlight for true, back for false; nothing before Init.
    void ChangeFadeState(bool isHighLight);

    bool isInited() const { return m_Inited; }

    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::CanvasGroup> m_CanvasGroup;
    tween::Tween m_AlphaTween;
    bool m_Inited = false;
    bool m_IsHovering = false;
};

}  // namespace dirudu
