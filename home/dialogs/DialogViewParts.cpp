/*
 * Makes the parts the dialogs' views are built from, on top of the plain panels, labels and
 * buttons of the notices. Root comes first, as the other parts are placed under a parent the
 * caller gives, and they are returned in the form a dialog keeps. Parts that are only looked at
 * turn raycasts off, which leaves the pointer to the panel, the buttons, the toggle's box and the
 * input field.
 */
#include "home/dialogs/DialogViewParts.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "framework/input/InputTextFilter.h"
#include "sdk/core/notices/NoticeViews.h"
#include "sdk/input/pointer/CanvasRaycastTarget.h"
#include "ui/pictures/Picture.h"

namespace dirudu::dialog_views {

namespace {

// The inset is added to the parent's size: 0 matches it, and the 4 used by Outline turns 600 x 168
// into 604 x 172, 2 units over each edge. The object must already have a RectTransform.
void Stretch(const engine::Ref<engine::SceneObject>& object, const engine::Vector2& inset = engine::Vector2(0, 0)) {
    engine::Ref<engine::RectTransform> rect = object->GetComponent<engine::RectTransform>();
    rect->SetAnchorMin(engine::Vector2(0, 0));
    rect->SetAnchorMax(engine::Vector2(1, 1));
    rect->SetAnchoredPosition(engine::Vector2(0, 0));
    rect->SetSizeDelta(inset);
}

}  // namespace

engine::Ref<engine::SceneObject> Root(const std::string& name, const engine::Vector2& size, bool answers) {
    engine::Ref<engine::SceneObject> root = engine::SceneObject::Create(name);
    root->AddComponent<engine::RectTransform>()->SetSizeDelta(size);
    root->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    engine::Ref<engine::Image> panel =
        notices::Panel("Background", root->transform(), engine::Vector2(0, 0), size, engine::Color(0.1f, 0.1f, 0.12f, 0.9f));
    // Replaces the fixed size by one tied to the root, so that the background follows a view that
    // grows with its message.
    Stretch(panel->sceneObject());
    panel->SetRaycastTarget(answers);
    Picture::Show(panel, "dialog_panel");
    // Without answers the root gets neither component and its panel takes no raycasts, so the
    // dialog offers the pointer nothing to hit.
    if (answers) {
        root->AddComponent<engine::GraphicRaycaster>();
        root->AddComponent<CanvasRaycastTarget>();
    }
    return root;
}

engine::Ref<engine::SceneObject> Outline(const engine::Ref<engine::SceneObject>& root, const std::string& name) {
    engine::Ref<engine::Image> outline =
        notices::Panel(name, root->transform(), engine::Vector2(0, 0), engine::Vector2(0, 0), engine::Color(1, 1, 1, 0.08f));
    Stretch(outline->sceneObject(), engine::Vector2(4, 4));
    outline->SetRaycastTarget(false);
    return outline->sceneObject();
}

engine::Ref<engine::Text> Text(const engine::Ref<engine::Transform>& parent, const std::string& name,
                               const engine::Vector2& position, const engine::Vector2& size, int fontSize,
                               const std::string& text) {
    engine::Ref<engine::Text> label = notices::Label(name, parent, position, size, fontSize, text);
    label->SetRaycastTarget(false);
    return label;
}

engine::Ref<engine::Button> Button(const engine::Ref<engine::Transform>& parent, const std::string& name,
                                   const engine::Vector2& position, const std::string& text, std::function<void()> onClick) {
    // The size is fixed at 200 x 60 and the views space their buttons by it: centres at -120 and
    // 120 leave 40 between.
    engine::Ref<engine::Button> button = notices::TextButton(name, parent, position, engine::Vector2(200, 60), text);
    button->onClick().AddPersistentListener(std::move(onClick));
    return button;
}

engine::Ref<engine::Transform> Anchor(const engine::Ref<engine::Transform>& parent, const std::string& name,
                                      const engine::Vector2& position) {
    engine::Ref<engine::SceneObject> anchor = engine::SceneObject::Create(name, parent);
    engine::Ref<engine::RectTransform> rect = anchor->AddComponent<engine::RectTransform>();
    // With no size the anchor is a mere point, and what is put under it is placed around that
    // position.
    rect->SetSizeDelta(engine::Vector2(0, 0));
    rect->SetAnchoredPosition(position);
    return anchor->transform();
}

engine::Ref<engine::Text> TextOf(const engine::Ref<engine::Button>& button) {
    // The button must have a child named "Text" that carries the text component.
    return button->transform()->Find("Text")->sceneObject()->GetComponent<engine::Text>();
}

engine::Ref<engine::Toggle> CheckBox(const engine::Ref<engine::Transform>& parent, const std::string& name,
                                     const engine::Vector2& position, engine::Ref<engine::Text>& label) {
    engine::Ref<engine::Image> box = notices::Panel(name, parent, position, engine::Vector2(40, 40), engine::Color(1, 1, 1, 0.15f));
    engine::Ref<engine::Toggle> toggle = box->sceneObject()->AddComponent<engine::Toggle>();
    engine::Ref<engine::Image> check =
        notices::Panel("Checkmark", box->transform(), engine::Vector2(0, 0), engine::Vector2(26, 26), engine::Color(0.3f, 0.8f, 0.45f, 1));
    check->SetRaycastTarget(false);
    toggle->SetGraphic(check);
    // In the box's coordinates its right edge is at 20 and the label spans 30 to 310, a gap of 10.
    // The label goes out by reference because the toggle is the result.
    label = Text(box->transform(), "Label", engine::Vector2(170, 0), engine::Vector2(280, 40), 22, "");
    return toggle;
}

engine::Ref<InputTextFilter> Input(const engine::Ref<engine::Transform>& parent, const std::string& name,
                                   const engine::Vector2& position, const engine::Vector2& size) {
    engine::Ref<engine::Image> field = notices::Panel(name, parent, position, size, engine::Color(1, 1, 1, 0.12f));
    engine::Ref<engine::SceneObject> object = field->sceneObject();
    // The field's own text is what is typed; the display text over it shows what the filter kept.
    engine::Ref<engine::Text> typed = Text(field->transform(), "Text", engine::Vector2(0, 0), size, 26, "");
    typed->SetColor(engine::Color(0, 0, 0, 0));
    engine::Ref<engine::Text> shown = Text(field->transform(), "Display", engine::Vector2(0, 0), size, 26, "");
    engine::Ref<engine::InputField> input = object->AddComponent<engine::InputField>();
    // The field works on the transparent text, while the filter is given both the field and the
    // display text. The filter is returned, not the field, because it is what the rename dialogs
    // keep as m_InputField.
    input->SetTextComponent(typed);
    engine::Ref<InputTextFilter> filter = object->AddComponent<InputTextFilter>();
    filter->m_InputField = input;
    filter->m_DisplayText = shown;
    return filter;
}

engine::Ref<engine::Image> IconImage(const engine::Ref<engine::Transform>& parent, const std::string& name,
                                   const engine::Vector2& position, const engine::Vector2& size) {
    engine::Ref<engine::Image> image = notices::Panel(name, parent, position, size, engine::Color(1, 1, 1, 1));
    image->SetRaycastTarget(false);
    return image;
}

}  // namespace dirudu::dialog_views
