#pragma once

#include <any>

#include "apps/browser/WebBrowserState.h"
#include "framework/events/EventCenter.h"

namespace dirudu {

// The browser's state that the home shell reads, and the restore of a maximised page when the
// home asks for it ("Event_WebViewModule_BackFromMax"). Main thread.
class WebViewMediator {
public:
    static constexpr const char* Event_WebViewModule_BackFromMax = "Event_WebViewModule_BackFromMax";

    static inline WebBrowserState CurrentWebBrowserState = WebBrowserState::Freestyle;
    // One web window is maximised.
    static inline bool isOneWebMax = false;

    // Listens on the event bus while registered.
    void OnRegister();
    void OnRemove();

private:
    void OnBackFromMax(const std::any& sender, const EventCenter::Args& args);

    bool m_Listening = false;
};

}  // namespace dirudu
