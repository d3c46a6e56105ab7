#pragma once

#include <memory>

namespace dirudu {

class WebLaunchManagerSimulate;

// The simulated web service's display report: raises "WEBVIEW_DISPLAY_ADDED" at once, with itself as
// sender and the display (std::shared_ptr<IDisplayProxy>) as parameter, as the real callback does on
// the main thread.
class WebLaunchCallbackSimulate : public std::enable_shared_from_this<WebLaunchCallbackSimulate> {
public:
    explicit WebLaunchCallbackSimulate(WebLaunchManagerSimulate& manager) : m_Manager(manager) {}
    void onDisplayAdded(int displayId);

private:
    WebLaunchManagerSimulate& m_Manager;
};

}  // namespace dirudu
