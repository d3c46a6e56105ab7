/*
 * Switches the highlight frame on and off; an item without one ignores both calls.
 */
#include "devtools/sdk_samples/display/FocusItem.h"

#include "engine/core/SceneObject.h"

namespace dirudu {

void FocusItem::OnEnter() {
    if (FrameObj) FrameObj->SetActive(true);
}

void FocusItem::OnOut() {
    if (FrameObj) FrameObj->SetActive(false);
}

}  // namespace dirudu
