/*
 * Builds the wheel's object tree in code and registers the builder under the template name that
 * WheelModule instantiates. Build creates the root with its view, a world-space canvas, the
 * buttons and the cursor, then sets the view's layout values. BuildButton equips each button with
 * the parts that WheelButton and ItemShakeEffect expect, so its names, parents and starting values
 * have to agree with those classes.
 */
#include "home/shell/wheel/WheelTemplates.h"

#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/shell/wheel/Cursor.h"
#include "home/shell/wheel/ItemShakeEffect.h"
#include "home/shell/wheel/PinWheelButton.h"
#include "home/shell/wheel/WheelModule.h"
#include "ui/localization/TextLocalizationTarget.h"
#include "home/shell/wheel/WheelView.h"

namespace dirudu {

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Transform;

// The buttons' tips, by their keys in the language tables.
constexpr std::array<const char*, 8> kLabels = {"wheel_recenter", "wheel_pin",  "wheel_collect", "controller_snapshot",
                                                "wheel_home",     "panel_close_all_confirm", "wheel_back", "wheel_record"};
// The view's own unit is a millimetre of the head-locked space.
constexpr float kUnit = 0.001f;

Ref<engine::Image> MakeImage(const std::string& name, const Ref<Transform>& parent, const engine::Color& colour) {
    Ref<SceneObject> object = SceneObject::Create(name, parent);
    Ref<engine::Image> image = object->AddComponent<engine::Image>();
    image->SetColor(colour);
    return image;
}

Ref<engine::Texture2D> StateTexture(const engine::Color& colour) {
    Ref<engine::Texture2D> texture = engine::Object::New<engine::Texture2D>(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) texture->SetPixel(x, y, colour);
    // Commits all the pixels at once, after the loops have written them.
    texture->Apply();
    return texture;
}

// The index selects both the tip in kLabels and the kind of button, so it must be below 8, and the
// pin's label must stay at index 1.
void BuildButton(std::size_t index, const Ref<Transform>& parent) {
    Ref<SceneObject> object = SceneObject::Create("WheelButton" + std::to_string(index), parent);
    Ref<WheelButton> button;
    if (index == 1) {
        Ref<PinWheelButton> pin = object->AddComponent<PinWheelButton>();
        Ref<SceneObject> icon = SceneObject::Create("PinIcon", object->transform());
        // 40 units of a millimetre each give a scale of 0.04.
        icon->transform()->SetLocalScale(engine::Vector3::one * 40.0f * kUnit);
        pin->image = icon->AddComponent<engine::MeshRenderer>();
        if (Ref<engine::Shader> shader = engine::Shader::Find("Unlit/Texture"))
            pin->image->SetSharedMaterial(engine::Object::New<engine::Material>(shader));
        pin->StateOne = StateTexture(engine::Color(0.9f, 0.9f, 0.9f, 1.0f));
        pin->StateTwo = StateTexture(engine::Color(0.3f, 0.6f, 1.0f, 1.0f));
        pin->StateThree = StateTexture(engine::Color(1.0f, 0.6f, 0.2f, 1.0f));
        // Comes after the material and the three textures are set, because UpdateState puts the
        // picture on the material at once. Passing true also stores state 0.
        pin->UpdateState(0, true);
        button = pin;
    } else {
        button = object->AddComponent<WheelButton>();
    }
    // The effect sits on a child of its own, so the wobble moves Shake and the Icon below it but
    // not the button or its highlight.
    Ref<SceneObject> shake = SceneObject::Create("Shake", object->transform());
    Ref<ItemShakeEffect> effect = shake->AddComponent<ItemShakeEffect>();
    effect->childTran = SceneObject::Create("Icon", shake->transform())->transform();
    // Alpha 0 and scale 0 are the deselected look; OnSelect brings both to 1.
    button->IconState = MakeImage("IconState", object->transform(), engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    button->IconState->transform()->SetLocalScale(engine::Vector3::zero);
    // The tip is a sibling of the button and not its child, so moving or scaling the button does
    // not carry the text along.
    Ref<SceneObject> tips = SceneObject::Create("Tips", parent);
    button->Tips = tips->AddComponent<engine::Text>();
    TextLocalizationTarget::Bind(button->Tips, kLabels[index]);
    Ref<engine::AnimatorController> controller = engine::Object::New<engine::AnimatorController>();
    const int layer = controller->AddLayer("Base Layer");
    controller->AddState(layer, "Idle");
    // The name must stay the same as the one WheelButton sets in OnSelect and OnDeselect.
    controller->AddParameter("pressed", engine::AnimatorControllerParameterType::Bool);
    object->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(controller);
}

Ref<SceneObject> Build() {
    Ref<SceneObject> root = SceneObject::Create(WheelModule::VIEW_TEMPLATE);
    Ref<WheelView> view = root->AddComponent<WheelView>();
    // In front of the eyes, a little below the line of sight.
    root->transform()->SetLocalPosition({0.0f, -0.05f, 0.8f});

    Ref<SceneObject> viewRoot = SceneObject::Create("ViewRoot", root->transform());
    // World space places the canvas in the scene by its transform, not on the screen.
    viewRoot->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    view->ViewRoot = viewRoot->transform();
    view->m_ButtonRoot = SceneObject::Create("Ring", viewRoot->transform())->transform();
    // The labels set the number of buttons, so each button has a tip.
    for (std::size_t i = 0; i < kLabels.size(); ++i) BuildButton(i, viewRoot->transform());

    Ref<SceneObject> cursorSpace = SceneObject::Create("CursorSpace", viewRoot->transform());
    // The millimetre scale sits on a parent because ShowCursor sets the cursor's own local scale
    // to one. Put on the cursor itself, it would be overwritten there and the cursor would appear
    // 1000 times too large.
    cursorSpace->transform()->SetLocalScale(engine::Vector3::one * kUnit);
    Ref<SceneObject> cursorObject = SceneObject::Create("Cursor", cursorSpace->transform());
    Ref<Cursor> cursor = cursorObject->AddComponent<Cursor>();
    // The 0.3 alpha lasts only until ShowCursor makes both images opaque.
    cursor->bg = MakeImage("CursorBg", cursorObject->transform(), engine::Color(1.0f, 1.0f, 1.0f, 0.3f));
    cursor->cursor = MakeImage("CursorDot", cursorObject->transform(), engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    view->m_Cursor = cursor;

    // Eight buttons at 45 degrees fill the circle: 8 * 45 = 360. A different number of labels
    // needs a different angle.
    view->m_IconAngleSpace = 45.0f;
    view->m_IconCircleRadius = 0.12f;
    // Larger than the icon radius, which puts the tips 0.05 outside the icons.
    view->m_IconTipsRadius = 0.17f;
    view->m_CursorMoveFactor = 15.0f;
    view->m_ButtonDisActiveRadius = 0.01f;
    return root;
}

}  // namespace

// Stores the builder without running it. This has to happen before WheelModule loads, since OnLoad
// instantiates the template by this name.
void WheelTemplates::Register() { engine::Templates::Register(WheelModule::VIEW_TEMPLATE, Build); }

}  // namespace dirudu
