/*
 * Turns text submitted in the search field into a notification for the web browser module, and
 * keeps the placeholder and suggestions in step with the field's focus. Start hooks up the submit
 * handler, Update watches for focus changes, and a submitted text goes through SearchUrl before
 * the field is cleared.
 */
#include "home/shell/statusbar/HomeSearchBar.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/Constant.h"
#include "mvc/Facade.h"
#include "ui/localization/Localization.h"

namespace dirudu {

void HomeSearchBar::SearchUrl(const std::string& url, WebViewWidgetOpenAnimationEnum animationEnum) {
    if (url.empty()) return;
    mvc::Facade::GetInstance(WEB_VIEW_FACADE)
        ->SendNotification(Constant::Event_WebViewModule_SearchFromHome, WebViewSearchBody{url, animationEnum});
}

void HomeSearchBar::Start() {
    if (!AppSettings::HasFeature(AppFeature::WebView)) {
        engine::Object::Destroy(sceneObject());
        return;
    }
    // Set once here because Update acts only on a change of focus, and an unfocused field at start
    // is no change.
    if (m_SuggestList) m_SuggestList->SetActive(m_InputField && m_InputField->isFocused());
    if (!m_InputField) return;
    engine::Ref<HomeSearchBar> self(this);
    m_InputField->onEndEdit().AddListener([self](const std::string& value) {
        if (self) self->InputField_OnSubmit(value);
    });
    if (engine::Ref<engine::Text> placeholder = m_InputField->placeholder().As<engine::Text>())
        placeholder->SetText(Localization::GetText(PLACEHOLDER_KEY));
}

void HomeSearchBar::Update() {
    if (!m_InputField) return;
    const bool focused = m_InputField->isFocused();
    // The objects are switched only on the frame where focus changes, not on every frame.
    if (focused == m_LastFocused) return;
    // Hidden while the user types, shown again when the field lets go.
    if (m_InputField->placeholder()) m_InputField->placeholder()->sceneObject()->SetActive(!focused);
    // Left listed, the suggestions would stand over whatever window is below the field.
    if (m_SuggestList) m_SuggestList->SetActive(focused);
    m_LastFocused = focused;
}

void HomeSearchBar::InputField_OnSubmit(const std::string& value) {
    ZVLogger::Info("[HomeSearchBar] InputField_OnSubmit: " + value);
    if (value.empty()) return;
    SearchUrl(value, WebViewWidgetOpenAnimationEnum::FlyIn);
    // A later end of editing on the cleared field stops at the empty check, so the same text does
    // not open a second window.
    if (m_InputField) m_InputField->SetText("");
}

}  // namespace dirudu
