/*
 * Builds the panels, controls and primitives of the sample scenes from the notices helpers and
 * engine components. Canvas comes first, since the other UI builders parent what they make to the
 * canvas passed in and place it by an offset there. Slider and Toggle make a panel image and add
 * the control to that same object, so the control and its background share one scene object. No
 * state is held here: the caller gets a reference and does any further wiring.
 */
#include "devtools/sdk_samples/tracking/SamplePanels.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "sdk/core/notices/NoticeViews.h"
#include "sdk/input/pointer/CanvasRaycastTarget.h"

namespace dirudu {

using engine::Ref;
using engine::Vector2;

Ref<engine::SceneObject> SamplePanels::Canvas(const std::string& name, const engine::Vector3& position, const Vector2& size) {
    Ref<engine::SceneObject> canvas = notices::WorldCanvas(name, {}, size);
    // The tips are built on WorldCanvas without this component; these panels carry controls, so
    // they need it for the pointer to reach them.
    canvas->AddComponent<CanvasRaycastTarget>();
    canvas->transform()->SetPosition(position);
    notices::Panel("Background", canvas->transform(), Vector2(0, 0), size, engine::Color(0.08f, 0.08f, 0.1f, 0.6f));
    return canvas;
}

// The label serves twice, as the object's name and as the text shown. Buttons are 220 wide, so a
// row needs steps of at least 220 to keep them from overlapping.
Ref<engine::Button> SamplePanels::Button(const Ref<engine::SceneObject>& canvas, const std::string& label, const Vector2& at,
                                         std::function<void()> click) {
    Ref<engine::Button> button = notices::TextButton(label, canvas->transform(), at, Vector2(220, 90), label);
    // Calling an empty std::function throws, so without a click no listener is added.
    if (click) button->onClick().AddListener(std::move(click));
    return button;
}

Ref<engine::Text> SamplePanels::Label(const Ref<engine::SceneObject>& canvas, const std::string& name, const Vector2& at,
                                      const Vector2& size, const std::string& text) {
    return notices::Label(name, canvas->transform(), at, size, 24, text);
}

Ref<engine::Slider> SamplePanels::Slider(const Ref<engine::SceneObject>& canvas, const std::string& name, const Vector2& at,
                                         float min, float max) {
    Ref<engine::Image> track = notices::Panel(name, canvas->transform(), at, Vector2(600, 40), engine::Color(0.25f, 0.27f, 0.32f, 1));
    Ref<engine::Image> fill = notices::Panel("Fill", track->transform(), Vector2(0, 0), Vector2(600, 40), engine::Color(0.3f, 0.7f, 1.0f, 1));
    Ref<engine::RectTransform> fillRect = fill->sceneObject()->GetComponent<engine::RectTransform>();
    // Anchors on the track's two opposite corners with a zero size delta stretch the fill over the
    // whole track, in place of the fixed 600 by 40 it was made with. The slider can then show its
    // value by moving the fill's anchors.
    fillRect->SetAnchorMin(Vector2(0, 0));
    fillRect->SetAnchorMax(Vector2(1, 1));
    fillRect->SetSizeDelta(Vector2(0, 0));
    Ref<engine::Slider> slider = track->sceneObject()->AddComponent<engine::Slider>();
    slider->SetFillRect(fillRect);
    slider->SetMinValue(min);
    slider->SetMaxValue(max);
    return slider;
}

Ref<engine::Toggle> SamplePanels::Toggle(const Ref<engine::SceneObject>& canvas, const std::string& name, const Vector2& at) {
    Ref<engine::Image> box = notices::Panel(name, canvas->transform(), at, Vector2(50, 50), engine::Color(0.25f, 0.27f, 0.32f, 1));
    // The mark is a child of the box and becomes the toggle's graphic, shown while the toggle is
    // on. At 30 inside 50 it leaves a border of 10 on each side.
    Ref<engine::Image> mark = notices::Panel("Checkmark", box->transform(), Vector2(0, 0), Vector2(30, 30), engine::Color(0.3f, 0.7f, 1.0f, 1));
    Ref<engine::Toggle> toggle = box->sceneObject()->AddComponent<engine::Toggle>();
    toggle->SetGraphic(mark);
    return toggle;
}

// The image comes back without a texture; the caller sets one.
Ref<engine::RawImage> SamplePanels::Picture(const Ref<engine::SceneObject>& canvas, const std::string& name, const Vector2& at,
                                            const Vector2& size) {
    Ref<engine::SceneObject> object = engine::SceneObject::Create(name, canvas->transform());
    Ref<engine::RectTransform> rect = object->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    return object->AddComponent<engine::RawImage>();
}

Ref<engine::SceneObject> SamplePanels::Shape(engine::PrimitiveType type, const std::string& name, const engine::Color& colour,
                                             float size, bool keepCollider) {
    Ref<engine::SceneObject> shape = engine::Primitives::CreatePrimitive(type);
    shape->SetName(name);
    // The size multiplies the primitive's own dimensions, so it is a width in metres only for a
    // primitive one unit wide.
    shape->transform()->SetLocalScale(engine::Vector3::one * size);
    if (Ref<engine::MeshRenderer> renderer = shape->GetComponent<engine::MeshRenderer>()) renderer->material()->SetColor(colour);
    // With keepCollider true, a primitive that already has a collider is left as it is. One
    // without gets a sphere collider if it is a sphere and a box for any other type, a capsule
    // included.
    Ref<engine::Collider> collider = shape->GetComponent<engine::Collider>();
    if (!keepCollider) {
        // Removed at once and not at the frame's end, so a ray cast later in the same frame does
        // not hit it.
        if (collider) engine::Object::DestroyImmediate(collider);
    } else if (!collider) {
        // Without physics set up the engine makes its primitives bare.
        if (type == engine::PrimitiveType::Sphere) shape->AddComponent<engine::SphereCollider>();
        else shape->AddComponent<engine::BoxCollider>();
    }
    return shape;
}

}  // namespace dirudu
