#pragma once

// What the browser's templates build their views of: pictures and texts on new rects.
#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"

namespace dirudu::browser_templates {

// An image on a new rect, showing the picture of the table (ui/pictures) unless it is empty.
engine::Ref<engine::Image> ImageAt(const std::string& name, const engine::Ref<engine::Transform>& parent,
                                   const engine::Vector2& position, const engine::Vector2& size, const std::string& picture);
// A text on a new rect that lets the laser through.
engine::Ref<engine::Text> TextAt(const std::string& name, const engine::Ref<engine::Transform>& parent,
                                 const engine::Vector2& position, const engine::Vector2& size, int fontSize,
                                 engine::TextAnchor alignment);

}  // namespace dirudu::browser_templates
