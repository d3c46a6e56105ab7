/*
 * Forwards the engine's size-change call to the callback, if set.
 */
#include "home/dialogs/RectTransformChangeDetector.h"

namespace dirudu {

void RectTransformChangeDetector::OnRectTransformDimensionsChange() {
    if (onRectTransformDimensionsChange) onRectTransformDimensionsChange();
}

}  // namespace dirudu
