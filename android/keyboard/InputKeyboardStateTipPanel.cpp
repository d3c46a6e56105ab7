/*
 * Builds the keyboard notice as a world-space panel in code, registers it as a template, and shows
 * or hides the one instance made from it. Show and Hide both go through Tip(), which returns the
 * component it keeps or instantiates the template, so RegisterTemplates has to run first for there
 * to be something to instantiate. When there is neither a component nor a running host, both calls
 * do nothing.
 */
#include "android/keyboard/InputKeyboardStateTipPanel.h"

#include "android/keyboard/InputKeyboardStateTip.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/input/ZVInput.h"

namespace dirudu {

void InputKeyboardStateTipPanel::RegisterTemplates() {
    engine::Templates::Register(TEMPLATE, [] {
        engine::Ref<engine::SceneObject> panel = engine::SceneObject::Create(TEMPLATE);
        engine::Ref<engine::SceneObject> root = engine::SceneObject::Create("Root", panel->transform());
        engine::Ref<engine::RectTransform> rect = root->AddComponent<engine::RectTransform>();
        root->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
        rect->SetSizeDelta({520.0f, 90.0f});
        // The canvas is laid out in large units and shrunk: 520 by 90 at 0.001 gives a panel of
        // 0.52 by 0.09 world units.
        rect->SetLocalScale(engine::Vector3(0.001f, 0.001f, 0.001f));
        root->AddComponent<engine::Image>()->SetColor(engine::Color(0.08f, 0.08f, 0.1f, 0.85f));
        engine::Ref<engine::SceneObject> label = engine::SceneObject::Create("Text", root->transform());
        engine::Ref<engine::RectTransform> labelRect = label->AddComponent<engine::RectTransform>();
        labelRect->SetAnchorMin({0.0f, 0.0f});
        labelRect->SetAnchorMax({1.0f, 1.0f});
        // With the anchors at opposite corners of the root, a zero size delta makes the label
        // exactly as large as the root.
        labelRect->SetSizeDelta({0.0f, 0.0f});
        engine::Ref<engine::Text> text = label->AddComponent<engine::Text>();
        text->SetFontSize(32);
        text->SetAlignment(engine::TextAnchor::MiddleCenter);
        text->SetText("Typing on the phone: the pointer is off");
        // The component sits on the panel itself and is handed the root, because Tip() looks for
        // it on the instantiated panel.
        panel->AddComponent<InputKeyboardStateTip>()->root = root;
        return panel;
    });
}

engine::Ref<InputKeyboardStateTip> InputKeyboardStateTipPanel::Tip() {
    if (m_Tip || engine::Host::Current() == nullptr) return m_Tip;
    engine::Ref<engine::SceneObject> panel = engine::Templates::Instantiate(TEMPLATE);
    if (!panel) return {};
    engine::Object::DontDestroyOnLoad(panel);
    // Without a camera centre the panel stays unparented, where the template placed it.
    if (engine::Ref<engine::Transform> head = ZVInput::CameraCenter()) {
        panel->transform()->SetParent(head, false);
        panel->transform()->SetLocalPosition(engine::Vector3(0.0f, -0.25f, 1.2f));
    }
    m_Tip = panel->GetComponent<InputKeyboardStateTip>();
    // Made on demand, the panel must start hidden before the request that made it shows it.
    if (m_Tip) m_Tip->Init();
    return m_Tip;
}

void InputKeyboardStateTipPanel::Show() {
    if (engine::Ref<InputKeyboardStateTip> tip = Tip()) tip->Show();
}

void InputKeyboardStateTipPanel::Hide() {
    // A Hide before any Show makes the panel as well, and Init leaves it hidden.
    if (engine::Ref<InputKeyboardStateTip> tip = Tip()) tip->Hide();
}

}  // namespace dirudu
