#pragma once

#include "engine/core/Behaviour.h"

namespace dirudu {

// Marks the collider of an empty page's background as the drop target that makes a new group.
class EmptyPageArea : public engine::Behaviour {};

}  // namespace dirudu
