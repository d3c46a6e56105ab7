#pragma once

#include <functional>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Primitives.h"

namespace dirudu {

// The pieces the small sample scenes are built of: a panel in the world that the laser reaches,
// with buttons, texts, sliders and toggles laid out on it in millimetres, and plain shapes.
class SamplePanels {
public:
    // A panel of `size` millimetres at a place of the world, facing the wearer's start.
    static engine::Ref<engine::SceneObject> Canvas(const std::string& name, const engine::Vector3& position,
                                                   const engine::Vector2& size);
    static engine::Ref<engine::Button> Button(const engine::Ref<engine::SceneObject>& canvas, const std::string& label,
                                              const engine::Vector2& at, std::function<void()> click);
    static engine::Ref<engine::Text> Label(const engine::Ref<engine::SceneObject>& canvas, const std::string& name,
                                           const engine::Vector2& at, const engine::Vector2& size, const std::string& text);
    static engine::Ref<engine::Slider> Slider(const engine::Ref<engine::SceneObject>& canvas, const std::string& name,
                                              const engine::Vector2& at, float min, float max);
    static engine::Ref<engine::Toggle> Toggle(const engine::Ref<engine::SceneObject>& canvas, const std::string& name,
                                              const engine::Vector2& at);
    static engine::Ref<engine::RawImage> Picture(const engine::Ref<engine::SceneObject>& canvas, const std::string& name,
                                                 const engine::Vector2& at, const engine::Vector2& size);
    // A primitive of one colour, `size` metres across; keepCollider false takes its collider off.
    static engine::Ref<engine::SceneObject> Shape(engine::PrimitiveType type, const std::string& name,
                                                  const engine::Color& colour, float size, bool keepCollider = true);
};

}  // namespace dirudu
