#pragma once

#include "engine/Forward.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/controls/ColorBlock.h"
#include "ui/themes/ARThemeUIBase.h"

namespace dirudu {

class ARInteractiveItem;

// A themed button background: the icon background takes the highlighted colour of the theme's
// colour set while the item of its own object is hovered, the normal colour otherwise. A theme
// switch takes effect at the next hover, out or enable.
class MXColorButton : public ARThemeUIBase {
public:
    engine::Ref<ARInteractiveItem> interactiveItem;
    engine::Ref<engine::Image> m_IconBg;
    engine::ColorBlock colors = engine::ColorBlock::defaultColorBlock;

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    // Copies the colour set of the element's theme entry.
    void UpdateUI() override;

private:
    void Apply(const engine::Color& color);

    engine::EventToken m_HoverToken = 0;
    engine::EventToken m_OutToken = 0;
};

}  // namespace dirudu
