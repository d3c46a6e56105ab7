#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/controls/ColorBlock.h"

namespace dirudu {

class AppIconRecycleButton;

// Lights a recycle button and shows its label only while a dragged icon is held over it.
class HomeWebViewIconRecycleButtonHoverEffect : public engine::Behaviour {
public:
    engine::Ref<AppIconRecycleButton> m_RecycleButton;
    engine::Ref<engine::Text> buttonTxt;
    engine::Ref<engine::Graphic> m_TargetGraphic;
    engine::ColorBlock m_Colors;

    void OnHoverByAppIcon();
    void OnOutByAppIcon();

    void Start() override;
    void Update() override;

private:
    bool m_IsLastHoveringByAppIcon = false;
};

}  // namespace dirudu
