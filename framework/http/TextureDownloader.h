#pragma once

#include "engine/core/Ref.h"
#include "framework/files/Disposable.h"
#include "framework/http/CallbackList.h"
#include "framework/http/HttpRequestCore.h"

#include <functional>
#include <string>

namespace engine {
class Texture2D;
}

namespace dirudu {

// A GET of an image into a texture (wrap mode clamp), without the services header. Starting
// while idle replaces the pending callbacks; a malformed URL is logged and sends nothing.
class TextureDownloader : public Disposable {
public:
    using CallBack = std::function<void(bool ok, const engine::Ref<engine::Texture2D>& texture)>;
    using Token = CallbackList<CallBack>::Token;

    explicit TextureDownloader(std::string url);

    // A time-out of 0 or less keeps the client's connect time-out.
    void DownloadImages(CallBack callBack, float connectTimeOutSceonds = 0.0f);
    Token AddCallBack(CallBack callBack) { return mCallBack.Add(std::move(callBack)); }
    void RemoveCallBack(Token token) { mCallBack.Remove(token); }

    const std::string& url() const { return mURL; }
    bool busy() const { return mRequest.busy(); }

protected:
    void DisposeManagedObjects() override;
    void ImageDownloaded(engine::WebRequest& request, bool ok);

private:
    std::string mURL;
    HttpRequestCore mRequest;
    CallbackList<CallBack> mCallBack;
};

}  // namespace dirudu
