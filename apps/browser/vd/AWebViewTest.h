#pragma once

#include "apps/browser/vd/AWebView.h"
#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"

namespace dirudu {

// The display web view's test scene: one view for "webview.1" at 1920 x 1080 that searches "hello"
// once its display has come, and logs its pages' start and finish.
class AWebViewTest : public engine::Behaviour, public AWebView::IWebEventListener {
public:
    static constexpr const char* SCENE_NAME = "AWebViewTest";

    engine::Ref<AWebView> m_WebView;

    static void BuildScene();

    void Start() override;
    void OnPageStarted(const std::string& url) override;
    void OnPageFinished(const std::string& url) override;

private:
    engine::Routine Run();
};

}  // namespace dirudu
