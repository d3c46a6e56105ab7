/*
 * Forwards the text of a finished edit to OnSubmit, and polls the field's focus on each update to
 * switch the placeholder.
 */
#include "home/icons/rurir/UICompRURirSearchBar.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/controls/InputField.h"

namespace dirudu {

void UICompRURirSearchBar::OnCreate() {
    if (!m_InputField) return;
    engine::Ref<UICompRURirSearchBar> self(this);
    m_InputField->onEndEdit().AddListener([self](const std::string& text) {
        if (self) self->InputField_OnSubmit(text);
    });
}

void UICompRURirSearchBar::InputField_OnSubmit(const std::string& text) {
    if (!text.empty()) OnSubmit.Invoke(text);
}

void UICompRURirSearchBar::Update() {
    if (!m_InputField) return;
    const bool focused = m_InputField->isFocused();
    // Acts on a change of focus alone and leaves the placeholder untouched in between; as
    // m_LastFocused starts false, a field that begins unfocused changes nothing.
    if (focused != m_LastFocused) {
        if (const engine::Ref<engine::Graphic>& placeholder = m_InputField->placeholder())
            placeholder->sceneObject()->SetActive(!focused);
    }
    m_LastFocused = focused;
}

}  // namespace dirudu
