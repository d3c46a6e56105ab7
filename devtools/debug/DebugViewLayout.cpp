/*
 * Makes simple controls in code, without prepared assets, and fits existing objects to their
 * parents. The control makers stack Panel and Label under the given parent and return the control
 * itself, to which the caller adds its listeners. The background, the control and its target
 * graphic share one object, so a caller can reach the image from the control.
 */
#include "devtools/debug/DebugViewLayout.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"

namespace dirudu::debugview {

engine::Ref<engine::Button> TextButton(const std::string& name, const engine::Ref<engine::Transform>& parent,
                                       const engine::Vector2& position, const engine::Vector2& size,
                                       const std::string& text, int fontSize) {
    engine::Ref<engine::Image> background = Panel(name, parent, position, size, engine::Color(0.2f, 0.45f, 0.9f, 1));
    engine::Ref<engine::Button> button = background->sceneObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(background);
    // Centred on the background and of the same size, so the text has the whole button to lie in.
    Label("Text", background->transform(), engine::Vector2(0, 0), size, fontSize, text);
    return button;
}

engine::Ref<engine::Toggle> LabelledToggle(const std::string& name, const engine::Ref<engine::Transform>& parent,
                                           const engine::Vector2& position, const std::string& text) {
    // The position is that of the 48 x 48 box, not of box and text together. The label, 260 wide
    // and centred 170 to the right, spans 40 to 300 from the box's centre, which leaves a gap of
    // 16 after its edge at 24.
    engine::Ref<engine::Image> box = Panel(name, parent, position, {48, 48}, engine::Color(0.25f, 0.27f, 0.32f, 1));
    engine::Ref<engine::Image> check = Panel("Checkmark", box->transform(), {0, 0}, {32, 32}, engine::Color(0.3f, 0.8f, 0.4f, 1));
    engine::Ref<engine::Toggle> toggle = box->sceneObject()->AddComponent<engine::Toggle>();
    toggle->SetTargetGraphic(box);
    // The check mark is the graphic that the toggle shows and hides with its value.
    toggle->SetGraphic(check);
    engine::Ref<engine::Text> label = Label("Label", box->transform(), {170, 0}, {260, 48}, 24, text);
    label->SetAlignment(engine::TextAnchor::MiddleLeft);
    return toggle;
}

engine::Ref<engine::Slider> FillSlider(const std::string& name, const engine::Ref<engine::Transform>& parent,
                                       const engine::Vector2& position, const engine::Vector2& size, float min,
                                       float max) {
    engine::Ref<engine::Image> track = Panel(name, parent, position, size, engine::Color(0.25f, 0.27f, 0.32f, 1));
    engine::Ref<engine::Image> fill = Panel("Fill", track->transform(), {0, 0}, size, engine::Color(0.3f, 0.7f, 1.0f, 1));
    engine::Ref<engine::RectTransform> fillRect = fill->sceneObject()->GetComponent<engine::RectTransform>();
    // The fill is made at the track's full size and then stretched between its corners. A size
    // delta adds to the stretched size, so it must go back to zero: on a track 480 wide, a delta
    // left at 480 would make the fill 960.
    fillRect->SetAnchorMin({0, 0});
    fillRect->SetAnchorMax({1, 1});
    fillRect->SetSizeDelta({0, 0});
    engine::Ref<engine::Slider> slider = track->sceneObject()->AddComponent<engine::Slider>();
    slider->SetFillRect(fillRect);
    // The range is set but no value; that is left to the caller, as page one does with the frame
    // rate.
    slider->SetMinValue(min);
    slider->SetMaxValue(max);
    return slider;
}

engine::Ref<engine::Sprite> ColourSprite(const engine::Color& colour) {
    constexpr int size = 4;
    engine::Ref<engine::Texture2D> texture = engine::Object::New<engine::Texture2D>(size, size);
    texture->SetPixels(std::vector<engine::Color>(size * size, colour));
    // The pixels take effect with Apply, so it comes before the sprite is cut from the whole 4 x 4
    // texture.
    texture->Apply();
    return engine::Sprite::Create(texture, engine::Rect(0, 0, size, size));
}

// With the anchors on the parent's corners, a size delta of zero means exactly the parent's size,
// and the object follows when that changes. An object without a RectTransform is left as it is.
void Stretch(const engine::Ref<engine::SceneObject>& object) {
    engine::Ref<engine::RectTransform> rect = object->GetComponent<engine::RectTransform>();
    if (!rect) return;
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
}

void FillRoot(const engine::Ref<engine::SceneObject>& object, const engine::Ref<engine::Transform>& root) {
    if (!object) return;
    const engine::Ref<engine::Transform> transform = object->transform();
    // The pose is reset for any object, so one with a plain transform still lands on its parent's
    // origin; the sizing below needs a RectTransform.
    transform->SetLocalPosition(engine::Vector3::zero);
    transform->SetLocalRotation(engine::Quaternion::identity);
    transform->SetLocalScale(engine::Vector3::one);
    const engine::Ref<engine::RectTransform> rect = object->GetComponent<engine::RectTransform>();
    if (!rect) return;
    // A null root, or one without a RectTransform, gives no size to copy, and this step is
    // skipped.
    if (const engine::Ref<engine::RectTransform> rootRect = root ? root->sceneObject()->GetComponent<engine::RectTransform>() : nullptr)
        rect->SetSizeDelta({rootRect->rect().width, rootRect->rect().height});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
}

}  // namespace dirudu::debugview
