#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/controls/ColorBlock.h"
#include "tween/Tween.h"

namespace dirudu {

class ARInteractiveItem;

// Fades the image of its own object between the normal and the highlighted colour while its item,
// or any of the extra items, is hovered. The hover flags are read once a frame.
class MXColorFadeImage : public engine::Behaviour {
public:
    engine::Ref<ARInteractiveItem> m_InteractiveItem;
    // Null entries are skipped.
    std::vector<engine::Ref<ARInteractiveItem>> m_ExtraInteractiveItems;
    engine::ColorBlock colors = engine::ColorBlock::defaultColorBlock;

    // Builds the paused fade; without an item it logs an error and the component never reacts.
    void Init();
    // Forward to the highlight for true, back for false; nothing before Init.
    void ChangeFadeState(bool isHighLight);

    bool isInited() const { return m_Inited; }
    bool isHovering() const { return m_IsHovering; }

    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Image> m_Img;
    tween::Tween m_ColorTween;
    bool m_Inited = false;
    bool m_IsHovering = false;
};

}  // namespace dirudu
