#pragma once

#include "apps/browser/native/NativeZVWebViewContainer.h"

namespace dirudu {

// The online-video container ("ai.zelvo.webframe.YTWebViewContainer"): the same calls, its creation
// written to the log, and the texture calls ignored while it has no Android object.
class NativeZVWebViewContainerYoutube : public NativeZVWebViewContainer {
public:
    static constexpr const char* CLASS_NAME = "ai.zelvo.webframe.YTWebViewContainer";

    NativeZVWebViewContainerYoutube();

    void SetTextureId(int textureId) override;
    void UpdateTexture() override;
};

}  // namespace dirudu
