#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// The tutorial's panel: the step line and the close, next (or finish) and back buttons. Each
// button raises its request on the event bus; next and back first drop a pending automatic move.
class TutorialView : public engine::Behaviour {
public:
    engine::Ref<engine::Text> tips;
    engine::Ref<engine::SceneObject> m_CloseButton;
    engine::Ref<engine::SceneObject> m_StepDownButton;
    engine::Ref<engine::SceneObject> m_StepUpButton;
    engine::Ref<engine::SceneObject> m_IconObj;
    engine::Ref<engine::SceneObject> m_StepFinishBtn;
    bool m_IsFinish = false;

    void UpdateStepInfo(int node, int step);

    void OnCloseClick();
    void OnStepDownClick();
    void OnStepUpClick();
    void OnFinishClick();

    void Start() override;
};

}  // namespace dirudu
