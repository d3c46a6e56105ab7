#pragma once

#include <memory>
#include <string>

#include "android/ITouchHandlerProxy.h"
#include "phone/JavaObject.h"

namespace dirudu {

class WebDisplayProxy;
class WebLaunchCallback;

// The home's client of the Android web service, which shows web pages in off-screen displays: it
// opens and closes displays by a key (the web entry's) and a pixel size and forwards the touches of
// their windows. Reports come back through the WebLaunchCallback it registers.
//
// One per run, made on the first Instance (main thread) with the current activity; off Android it has
// no Android object and every request only logs. Dispose releases the Android object and forgets the
// manager; the next Instance makes a new one with a new callback. The home's shut-down and the window
// manager's disposal call Dispose.
class WebLaunchManager : public ITouchHandlerProxy {
public:
    static constexpr const char* NATIVE_CLASS_NAME = "ai.zelvo.chromiumdisplay.WebLaunchManager";

    static WebLaunchManager& Instance();
    static std::shared_ptr<WebLaunchManager> SharedInstance();
    static bool HasInstance();
    // Logs "[WebLaunchManager] Dispose"; releases and forgets the instance when there is one.
    static void Dispose();
    // The callback the current manager registered; nullptr without one.
    static std::shared_ptr<WebLaunchCallback> RegisteredCallback();

    // The package name of a web display is the key of the web entry that opened it.
    void OpenWebView(const std::string& packageName, int width, int height);
    void CloseWebView(const std::string& packageName);
    // A touch in display pixels; action 0 down, 1 up, 2 move.
    void touch(int displayId, int x, int y, int action) override;
    // The display the service holds under the id, nullptr for none.
    std::shared_ptr<WebDisplayProxy> getDisplay(int displayId);

    WebLaunchManager();

private:
    phone::JavaObject m_NativeObject;
};

}  // namespace dirudu
