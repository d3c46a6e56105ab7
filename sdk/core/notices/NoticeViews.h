#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace dirudu::notices {

// The pieces the SDK's own notice and tip templates are made of: a world-space canvas one
// millimetre a unit, and panels, texts, icons and buttons laid out on it in millimetres.
engine::Ref<engine::SceneObject> WorldCanvas(const std::string& name, const engine::Ref<engine::Transform>& parent,
                                             const engine::Vector2& size);
engine::Ref<engine::Image> Panel(const std::string& name, const engine::Ref<engine::Transform>& parent,
                                 const engine::Vector2& position, const engine::Vector2& size,
                                 const engine::Color& colour);
engine::Ref<engine::Text> Label(const std::string& name, const engine::Ref<engine::Transform>& parent,
                                const engine::Vector2& position, const engine::Vector2& size, int fontSize,
                                const std::string& text);
engine::Ref<engine::Button> TextButton(const std::string& name, const engine::Ref<engine::Transform>& parent,
                                       const engine::Vector2& position, const engine::Vector2& size,
                                       const std::string& text);
// A round icon of one colour with a white mark ("!") drawn into it.
engine::Ref<engine::Sprite> RoundIcon(const engine::Color& colour);

}  // namespace dirudu::notices
