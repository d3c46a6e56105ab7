/*
 * Lets the base class handle the size change first, then rebuilds the target's layout immediately;
 * with no target set, nothing is rebuilt.
 */
#include "ui/layout/RectTransformForceRebuildOnChange.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace dirudu {

void RectTransformForceRebuildOnChange::OnRectTransformDimensionsChange() {
    engine::UIBehaviour::OnRectTransformDimensionsChange();
    if (forceRebuildTarget) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(forceRebuildTarget);
}

}  // namespace dirudu
