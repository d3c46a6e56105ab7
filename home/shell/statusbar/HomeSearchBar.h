#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "home/shell/statusbar/WebViewWidgetOpenAnimationEnum.h"

namespace dirudu {

class ARInteractiveItem;

// The home's search field: a submitted text opens a web window on it (an address or a search)
// through the web browser module. Removed at start when the web-view feature is off. SearchUrl is
// also how the rest of the home opens a web window for a link. Main thread.
class HomeSearchBar : public engine::Behaviour {
public:
    static constexpr const char* WEB_VIEW_FACADE = "WebViewModule";
    static constexpr const char* PLACEHOLDER_KEY = "widget_search_hint";

    engine::Ref<engine::InputField> m_InputField;
    engine::Ref<ARInteractiveItem> m_Interactive;
    // The suggestions under the field; shown only while the field takes input.
    engine::Ref<engine::SceneObject> m_SuggestList;

    // Sends "Event_WebViewModule_SearchFromHome" with (url, animation) to the web browser's facade;
    // nothing for an empty text.
    static void SearchUrl(const std::string& url, WebViewWidgetOpenAnimationEnum animationEnum);
    void InputField_OnSubmit(const std::string& value);

    void Start() override;
    void Update() override;

private:
    bool m_LastFocused = false;
};

}  // namespace dirudu
