#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace dirudu {

class ScrollViewDepthVision;

// Fades a folding scroll item out: its group opacity is 1 minus the fold amount.
class ScrollViewItemAlpha : public engine::Behaviour {
public:
    engine::Ref<ScrollViewDepthVision> m_DepthVision;
    engine::Ref<engine::CanvasGroup> m_CanvasGroup;

    void OnFoldAction(float amount);

    void OnEnable() override;
    void OnDestroy() override;

private:
    bool m_Subscribed = false;
    bool m_FirstEnable = true;
    engine::EventToken m_Token = 0;
};

}  // namespace dirudu
