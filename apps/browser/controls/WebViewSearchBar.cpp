/*
 * Polls the input field's focus each frame and turns its changes into events, hiding the
 * placeholder during editing. The end of an edit arrives separately through the field's own
 * listener, which submits the text.
 */
#include "apps/browser/controls/WebViewSearchBar.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/controls/InputField.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/effects/MXButtonTweenAnimation.h"

namespace dirudu {

void WebViewSearchBar::Start() {
    if (!m_InputField) return;
    m_EndEditToken = m_InputField->onEndEdit().AddListener([this](const std::string& text) { OnEndEdit(text); });
    // The field does not sink when it is clicked.
    if (engine::Ref<MXButtonTweenAnimation> animation = m_InputField->GetComponent<MXButtonTweenAnimation>())
        animation->SetPressDownTween(tween::Tween());
}

void WebViewSearchBar::OnDestroy() {
    // Uses the token kept from Start, so just this object's listener is removed.
    if (m_InputField) m_InputField->onEndEdit().RemoveListener(m_EndEditToken);
}

bool WebViewSearchBar::IsFocused() const { return m_InputField && m_InputField->isFocused(); }

void WebViewSearchBar::Update() {
    const bool focused = IsFocused();
    // Comparing with the previous frame raises one event per change, however long the focus lasts.
    if (focused && !m_LastFocused) {
        ZVLogger::Info("[WebViewSearchBar] OnFocus");
        if (m_InputField->placeholder()) m_InputField->placeholder()->SetEnabled(false);
        m_InputField->MoveTextEnd(false);
        OnFocus.Invoke();
    } else if (!focused && m_LastFocused) {
        ZVLogger::Info("[WebViewSearchBar] OnLostFocus");
        // The field is checked again because a missing field also counts as unfocused and can lead
        // here.
        if (m_InputField && m_InputField->placeholder()) m_InputField->placeholder()->SetEnabled(true);
        OnLostFocus.Invoke();
    }
    m_LastFocused = focused;
}

void WebViewSearchBar::OnEndEdit(const std::string& text) {
    // An empty edit submits nothing, which also covers ending an edit on a cleared field.
    if (text.empty()) return;
    // A copy: the field's own text is emptied below.
    const std::string submitted = text;
    OnSubmit.Invoke(submitted);
    if (m_InputField) m_InputField->SetText(std::string());
}

void WebViewSearchBar::SetSearchText(const std::string& text) {
    if (m_InputField) m_InputField->SetText(text);
}

}  // namespace dirudu
