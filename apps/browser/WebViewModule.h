#pragma once

#include "apps/browser/WebViewMediator.h"
#include "framework/modules/Module.h"

namespace dirudu {

// The web browser's feature module; the home module loads it by name when the web feature is on.
// Its facade "WebViewModule" holds the desktop-agent hosts and the browsing history.
class WebViewModule : public Module {
public:
    static constexpr const char* NAME = "WebViewModule";

protected:
    void OnLoad() override;
    void OnUnload() override;
};

}  // namespace dirudu
