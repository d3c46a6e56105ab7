#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "home/frame/system/IElementState.h"

namespace dirudu {

// The pet frame's sky: a backdrop whose colour follows the local hour, white by day, orange in the
// evening and blue at night, refreshed once an hour of frame time. It takes no input. Main thread.
class SkyElement : public engine::Behaviour, public IElementState {
public:
    float m_UpdateInterval = 3600.0f;
    float m_Timer = 0.0f;
    engine::Ref<engine::MeshRenderer> skyRender;
    engine::Color blueBeginColor, blueEndColor, whiteBeginColor, whiteEndColor, orangeBeginColor, orangeEndColor;

    engine::Color GetLerpColor(int hour) const;
    void UpdateColor();

    void EnalbeInput() override {}
    void DisabelInput() override {}
    bool IsProcessInput() override { return false; }
    void ProcessLayoutInput(engine::Ref<LayoutRotation>) override {}

    void Start() override;
    void Update() override;
};

}  // namespace dirudu
