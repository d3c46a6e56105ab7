#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

class IconGroupPanel;
class IconMotionAnchor;

// One cell of an icon group's grid: the place an icon's motion anchor is drawn to. The anchor
// follows the cell's transform; a carried icon over the cell is placed at its index. Main thread.
class IconGrid : public engine::Behaviour {
public:
    // Its position among the layout's cells and its panel, set by the panel.
    int gridIndex = 0;
    engine::Ref<IconGroupPanel> iconGroupPanel;

    // A carried icon's anchor over this cell: its panel places it at this cell's index.
    void OnHovering(const engine::Ref<IconMotionAnchor>& motionAnchor);
};

}  // namespace dirudu
