/*
 * Builds a small text panel that shows the current debug settings. The registered template creates
 * the panel and its label and hands the label to the view component, which rebuilds the whole list
 * and puts it in the label on enable. The text is a snapshot, so a setting changed while the page
 * stays enabled shows only after the next enable.
 */
#include "devtools/DebugSettingPageView.h"

#include "engine/core/SceneObject.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/text/StringUtility.h"
#include "framework/settings/Constant.h"
#include "framework/settings/DebugSettings.h"

namespace dirudu {

namespace {

std::string Line(const std::string& name, const std::string& value) { return name + ": " + value + "\n"; }

std::string Flag(bool value) { return value ? "true" : "false"; }

}  // namespace

std::string DebugSettingPageView::ListSettings() {
    std::string text;
    text += Line("UseDebugView", Flag(Constant::UseDebugView()));
    text += Line("disableLowBatteryQuit", Flag(DebugSettings::disableLowBatteryQuit()));
    // Three states are shown: an empty optional prints "unset", which keeps it apart from an
    // explicit false.
    const std::optional<bool>& mobileAgent = DebugSettings::webViewUseMobileUserAgent();
    text += Line("webViewUseMobileUserAgent", mobileAgent ? Flag(*mobileAgent) : "unset");
    text += Line("WebContentVirtualDisplay", Flag(DebugSettings::webContentVirtualDisplay()));
    // Without a settings instance the list simply ends after the four static settings above.
    if (engine::Ref<DebugSettings> settings = DebugSettings::Instance()) {
        text += Line("antiAliasing", std::to_string(settings->antiAliasing));
        text += Line("renderResolutionScale", StringUtility::Format("{0}", settings->renderResolutionScale));
        text += Line("displayRenderFrameRate", std::to_string(settings->displayRenderFrameRate));
        text += Line("displayResolutionScale", StringUtility::Format("{0}", settings->displayResolutionScale));
        text += Line("enableProfiler", Flag(settings->enableProfiler));
        text += Line("enableDebugView", Flag(settings->enableDebugView));
        text += Line("forceStartTutorial", Flag(settings->forceStartTutorial));
        text += Line("enableVideoPlayer", Flag(settings->enableVideoPlayer));
    }
    return text;
}

void DebugSettingPageView::OnEnable() {
    // The template assigns the label only after AddComponent returns, so an enable that comes
    // earlier finds it null and does nothing.
    if (m_SettingsText) m_SettingsText->SetText(ListSettings());
}

void DebugSettingPageView::RegisterTemplate() {
    engine::Templates::Register(TEMPLATE, [] {
        engine::Ref<engine::SceneObject> page = engine::SceneObject::Create(TEMPLATE);
        engine::Ref<engine::RectTransform> rect = page->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({600.0f, 400.0f});
        page->AddComponent<engine::Image>()->SetColor(engine::Color(0.1f, 0.1f, 0.12f, 0.9f));
        engine::Ref<engine::SceneObject> label = engine::SceneObject::Create("Settings", page->transform());
        // 560 x 360 inside the 600 x 400 page leaves a margin of 20 on each side when centred.
        label->AddComponent<engine::RectTransform>()->SetSizeDelta({560.0f, 360.0f});
        engine::Ref<engine::Text> text = label->AddComponent<engine::Text>();
        text->SetFontSize(20);
        page->AddComponent<DebugSettingPageView>()->m_SettingsText = text;
        return page;
    });
}

}  // namespace dirudu
