#pragma once

#include <functional>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace dirudu {
class InputTextFilter;
}

namespace dirudu::dialog_views {

// The pieces the dialogs' views are made of, in canvas units (a millimetre under the container's
// content). Views that take the laser have answers: only those reach the pointer, so that a
// passing message never catches it.

// The view's root: a world-space canvas of the size with its rounded panel stretched over it.
engine::Ref<engine::SceneObject> Root(const std::string& name, const engine::Vector2& size, bool answers);
// An outline over the whole view.
engine::Ref<engine::SceneObject> Outline(const engine::Ref<engine::SceneObject>& root, const std::string& name);
// A text that takes no laser.
engine::Ref<engine::Text> Text(const engine::Ref<engine::Transform>& parent, const std::string& name,
                               const engine::Vector2& position, const engine::Vector2& size, int fontSize,
                               const std::string& text);
// A button with a text child named "Text"; pressing it runs the action.
engine::Ref<engine::Button> Button(const engine::Ref<engine::Transform>& parent, const std::string& name,
                                   const engine::Vector2& position, const std::string& text, std::function<void()> onClick);
// An empty object to hang an icon on.
engine::Ref<engine::Transform> Anchor(const engine::Ref<engine::Transform>& parent, const std::string& name,
                                      const engine::Vector2& position);
// The button's text.
engine::Ref<engine::Text> TextOf(const engine::Ref<engine::Button>& button);
// A check box with its text to the right, named "Label".
engine::Ref<engine::Toggle> CheckBox(const engine::Ref<engine::Transform>& parent, const std::string& name,
                                     const engine::Vector2& position, engine::Ref<engine::Text>& label);
// A one-line text input whose typing the filter limits; the filter shows what it accepted.
engine::Ref<InputTextFilter> Input(const engine::Ref<engine::Transform>& parent, const std::string& name,
                                   const engine::Vector2& position, const engine::Vector2& size);
// An image of the size, taking no laser.
engine::Ref<engine::Image> IconImage(const engine::Ref<engine::Transform>& parent, const std::string& name,
                                   const engine::Vector2& position, const engine::Vector2& size);

}  // namespace dirudu::dialog_views
