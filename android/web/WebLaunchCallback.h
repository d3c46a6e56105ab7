#pragma once

#include <any>

#include "phone/JavaProxy.h"

namespace dirudu {

// The home side of the web service's display reports ("ai.zelvo.chromiumdisplay.WebLaunchCallback").
// Each report is logged on the Android thread and queued as a run-once call of CallbackUtil; on the
// main thread a new display raises "WEBVIEW_DISPLAY_ADDED" with its WebDisplayProxy (as a
// std::shared_ptr<IDisplayProxy>, as the simulated service raises its own), and a removed one
// "WEBVIEW_DISPLAY_REMOVED" with its window when the window manager has one, both with the callback as
// sender. A display the service cannot return fails that step with "Can't find display: " and the id,
// which the queue logs. Reports that reach a callback the manager no longer holds are dropped.
class WebLaunchCallback : public phone::JavaProxy {
public:
    static constexpr const char* INTERFACE_NAME = "ai.zelvo.chromiumdisplay.WebLaunchCallback";
    static constexpr const char* WEBVIEW_DISPLAY_ADDED = "WEBVIEW_DISPLAY_ADDED";
    static constexpr const char* WEBVIEW_DISPLAY_REMOVED = "WEBVIEW_DISPLAY_REMOVED";

    WebLaunchCallback();

    void onDisplayAdded(int displayId);
    void onDisplayRemoved(int displayId);

private:
    template <class Step>
    void OnMainThread(Step step);
    std::any Sender();
    void DisplayAdded(int displayId);
    void DisplayRemoved(int displayId);
};

}  // namespace dirudu
