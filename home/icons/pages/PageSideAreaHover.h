#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace dirudu {

// Tells a page side area on the object that a carried icon hovers it; false when there is none.
// Apart from the area's own header, whose side enumeration clashes with the group side area's.
bool HoverPageSideArea(const engine::Ref<engine::SceneObject>& object);

}  // namespace dirudu
