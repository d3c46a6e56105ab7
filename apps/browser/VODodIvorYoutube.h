#pragma once

#include <memory>
#include <string>

#include "apps/browser/XRWebViewBase.h"

namespace dirudu {

class NativeZVWebViewContainer;
class NativeZVWebViewContainerYoutube;

// The media centre's online-video web view: the browser's web view over the online-video container
// "ai.zelvo.webframe.YTWebViewContainer", with an explicit pause and resume for the player's window.
class VODodIvorYoutube : public XRWebViewBase {
public:
    static constexpr const char* TEMPLATE = "WebView/VODodIvor_ScreenYoutube";
    static constexpr const char* TAG = "[VODodIvorYoutube]";

    VODodIvorYoutube();

    // The view made from its template, named "Screen" under parent and initialised; none without the template.
    static engine::Ref<VODodIvorYoutube> Create(const engine::Ref<engine::Transform>& parent, int surfaceWidth,
                                                int surfaceHeight, bool useMobileAgent);

    std::shared_ptr<NativeZVWebViewContainerYoutube> webViewContainer() const;

    // Posted to the Android main thread after any earlier posted step.
    void Pause() { PostContainerPause(); }
    void Resume() { PostContainerResume(); }

protected:
    std::function<std::shared_ptr<NativeZVWebViewContainer>()> ContainerFactory() const override;
};

}  // namespace dirudu
