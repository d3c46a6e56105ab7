#pragma once

#include <memory>
#include <string>
#include <vector>

#include "android/ITouchHandlerProxy.h"

namespace dirudu {

class IDisplayProxy;
class WebDisplayProxySimulate;
class WebLaunchCallbackSimulate;

// A stand-in for the Android web service, for running web windows without the Android side: it opens
// in-memory displays (WebDisplayProxySimulate) numbered 1, 2, 3 … (never reused) and reports each at
// once as the real service's callback does. Touches are ignored. One per run, made on first use of
// Instance; nothing in the shipped application uses it. Main thread.
class WebLaunchManagerSimulate : public ITouchHandlerProxy {
public:
    static WebLaunchManagerSimulate& Instance();
    static std::shared_ptr<WebLaunchManagerSimulate> SharedInstance();

    void OpenWebView(const std::string& packageName, int width, int height);
    // Releases and removes every display opened with the key, newest first; nothing is reported.
    void CloseWebView(const std::string& packageName);
    void touch(int displayId, int x, int y, int action) override;
    std::shared_ptr<WebDisplayProxySimulate> GetDisplayProxy(int displayId) const;
    const std::vector<std::shared_ptr<IDisplayProxy>>& DisplayProxies() const { return m_DisplayProxies; }

    WebLaunchManagerSimulate();

private:
    std::shared_ptr<WebLaunchCallbackSimulate> m_Callback;
    // The ids this instance gave out so far (its display id generator).
    int m_DisplayIDGenerator = 0;
    std::vector<std::shared_ptr<IDisplayProxy>> m_DisplayProxies;
};

}  // namespace dirudu
