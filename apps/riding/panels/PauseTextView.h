#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

class ButtonPopText;

// The hover text of the ride screen's pause and play buttons: "pause" while the route video
// plays, "resume" otherwise.
class PauseTextView : public engine::Behaviour {
public:
    engine::Ref<ButtonPopText> m_BtnPopText;
    engine::Ref<engine::Text> m_TargetText;

    void OnEnterAction();

protected:
    void Start() override;
};

}  // namespace dirudu
