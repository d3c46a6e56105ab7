/*
 * Downloads an image and hands one shared texture to the waiting callbacks. DownloadImages joins a
 * running request or starts a new one; ImageDownloaded then turns the answer into a texture and
 * empties the list.
 */
#include "framework/http/TextureDownloader.h"

#include "engine/app/Debug.h"
#include "engine/net/DownloadHandlerTexture.h"
#include "engine/net/Uri.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Texture2D.h"

namespace dirudu {

TextureDownloader::TextureDownloader(std::string url) : HttpHelperBase(std::move(url), OnDispose::KeepCallbacks) {}

void TextureDownloader::DownloadImages(CallBack callBack, float connectTimeOutSceonds) {
    if (mRequest.busy()) {
        if (callBack) mCallBack.Add(std::move(callBack));
        return;
    }
    mCallBack.Replace(std::move(callBack));
    if (!engine::Uri::TryParse(mURL)) {
        engine::Debug::Log("DownloadImages UriFormatException=" + mURL);
        return;
    }
    HttpRequestCore::Options options;
    options.serviceHeader = false;
    options.connectTimeout = connectTimeOutSceonds;
    // GetContent reads the texture from this handler at completion, so it has to be set before the
    // request starts.
    options.handler = std::make_unique<engine::DownloadHandlerTexture>();
    mRequest.Start(mURL, std::move(options),
                   [this](engine::WebRequest& request, bool ok) { ImageDownloaded(request, ok); });
}

void TextureDownloader::ImageDownloaded(engine::WebRequest& request, bool ok) {
    engine::Ref<engine::Texture2D> texture;
    if (ok) {
        texture = engine::DownloadHandlerTexture::GetContent(request);
        if (texture) texture->SetWrapMode(engine::TextureWrapMode::Clamp);
        // A success status is not enough: a 200 answer that yields no texture is reported as ok
        // false with an empty reference.
        ok = static_cast<bool>(texture);
    }
    for (auto& callBack : mCallBack.TakeAll())
        if (callBack) callBack(ok, texture);
}

}  // namespace dirudu
