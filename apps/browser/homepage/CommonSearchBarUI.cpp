/*
 * Offers a search field's finished text through OnSubmit and hides the placeholder while the field
 * has focus. OnEnable attaches the listener and OnDestroy removes it.
 */
#include "apps/browser/homepage/CommonSearchBarUI.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/controls/InputField.h"

namespace dirudu {

void CommonSearchBarUI::OnEnable() {
    // OnEnable can run again after a disable; the flag prevents a second listener, which would
    // submit each text twice.
    if (m_Listening || !m_InputField) return;
    m_EndEditToken = m_InputField->onEndEdit().AddListener([this](const std::string& text) { InputField_OnSubmit(text); });
    m_Listening = true;
}

void CommonSearchBarUI::OnDestroy() {
    if (m_Listening && m_InputField) m_InputField->onEndEdit().RemoveListener(m_EndEditToken);
    m_Listening = false;
}

void CommonSearchBarUI::Update() {
    if (!m_InputField) return;
    const bool focused = m_InputField->isFocused();
    // The placeholder is switched only when focus changes, and goes even if nothing has been typed
    // yet.
    if (focused != m_LastFocused) {
        if (const engine::Ref<engine::Graphic>& placeholder = m_InputField->placeholder())
            placeholder->sceneObject()->SetActive(!focused);
    }
    m_LastFocused = focused;
}

void CommonSearchBarUI::InputField_OnSubmit(const std::string& text) {
    // Ending an edit with nothing typed is not a search.
    if (text.empty()) return;
    // A copy: the field is emptied first, as the wearer sees it.
    const std::string submitted = text;
    m_InputField->SetText(std::string());
    OnSubmit.Invoke(submitted);
}

}  // namespace dirudu
