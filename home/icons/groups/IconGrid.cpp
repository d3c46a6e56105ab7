/*
 * Forwards a hovering anchor to the cell's panel with the cell's index, or ignores it without a
 * panel.
 */
#include "home/icons/groups/IconGrid.h"

#include "home/icons/IconMotionAnchor.h"
#include "home/icons/groups/IconGroupPanel.h"

namespace dirudu {

void IconGrid::OnHovering(const engine::Ref<IconMotionAnchor>& motionAnchor) {
    if (iconGroupPanel) iconGroupPanel->PlaceMotionAnchor(motionAnchor, gridIndex);
}

}  // namespace dirudu
