#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "framework/http/HttpHelperBase.h"

#include <functional>
#include <string>

namespace dirudu {

// A GET of an image into a texture (wrap mode clamp), without the services header. Starting
// while idle replaces the pending callbacks; a malformed URL is logged and sends nothing.
class TextureDownloader : public HttpHelperBase<std::function<void(bool ok, const engine::Ref<engine::Texture2D>& texture)>> {
public:
    explicit TextureDownloader(std::string url);

    // A time-out of 0 or less keeps the client's connect time-out.
    void DownloadImages(CallBack callBack, float connectTimeOutSceonds = 0.0f);

protected:
    void ImageDownloaded(engine::WebRequest& request, bool ok);
};

}  // namespace dirudu
