#pragma once

#include <memory>
#include <string>

#include "apps/browser/XRWebViewBase.h"

namespace dirudu {

class NativeZVWebViewContainer;

// The browser's web view: a page in a "ai.zelvo.webframe.ZVWebViewContainer", shown in the space.
class VODodIvor : public XRWebViewBase {
public:
    static constexpr const char* TEMPLATE = "WebView/VODodIvor_Screen";
    static constexpr const char* TAG = "[VODodIvor]";

    VODodIvor();

    // The view made from its template, named "Screen" under parent and initialised; none without the template.
    static engine::Ref<VODodIvor> Create(const engine::Ref<engine::Transform>& parent, int surfaceWidth, int surfaceHeight,
                                         bool useMobileAgent);

    std::shared_ptr<NativeZVWebViewContainer> webViewContainer() const { return container(); }

protected:
    std::function<std::shared_ptr<NativeZVWebViewContainer>()> ContainerFactory() const override;
};

}  // namespace dirudu
