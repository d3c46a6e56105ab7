#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "sdk/core/notices/NoticeViews.h"

// The pieces the developer pages' templates are laid out with, in canvas units.
namespace dirudu::debugview {

// The SDK notices' panel (an image of one colour) and label (a centred light text).
using notices::Label;
using notices::Panel;
engine::Ref<engine::Button> TextButton(const std::string& name, const engine::Ref<engine::Transform>& parent,
                                       const engine::Vector2& position, const engine::Vector2& size,
                                       const std::string& text, int fontSize);
// A labelled switch: a box whose check mark shows while on.
engine::Ref<engine::Toggle> LabelledToggle(const std::string& name, const engine::Ref<engine::Transform>& parent,
                                           const engine::Vector2& position, const std::string& text);
engine::Ref<engine::Slider> FillSlider(const std::string& name, const engine::Ref<engine::Transform>& parent,
                                       const engine::Vector2& position, const engine::Vector2& size, float min,
                                       float max);
// A plain sprite of one colour (tab and axis pictures).
engine::Ref<engine::Sprite> ColourSprite(const engine::Color& colour);
// Anchors the object's rectangle to its parent's edges.
void Stretch(const engine::Ref<engine::SceneObject>& object);
// Under root, at its origin, unturned and unscaled, the size of root's rectangle with zero offsets.
void FillRoot(const engine::Ref<engine::SceneObject>& object, const engine::Ref<engine::Transform>& root);

}  // namespace dirudu::debugview
