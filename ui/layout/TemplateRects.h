#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace dirudu {

// Rectangles for templates built in code, each on a new object under the parent.
engine::Ref<engine::RectTransform> NewRect(const std::string& name, const engine::Ref<engine::Transform>& parent);
// Spread over the whole parent.
engine::Ref<engine::RectTransform> NewStretchedRect(const std::string& name, const engine::Ref<engine::Transform>& parent);
// A box of the size whose pivot sits on the parent's point (0 to 1 from the lower left).
engine::Ref<engine::RectTransform> NewPinnedRect(const std::string& name, const engine::Ref<engine::Transform>& parent,
                                                 engine::Vector2 point, engine::Vector2 position, engine::Vector2 size);
// A world-space canvas of the size in canvas units, each unit this many metres, that the laser
// points at.
engine::Ref<engine::RectTransform> NewWorldCanvas(const std::string& name, const engine::Ref<engine::Transform>& parent,
                                                  engine::Vector2 size, float unit);

}  // namespace dirudu
