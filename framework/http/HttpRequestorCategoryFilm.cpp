#include "framework/http/HttpRequestorCategoryFilm.h"

#include "engine/net/DownloadHandler.h"
#include "engine/net/WebRequest.h"

namespace dirudu {

HttpRequestorCategoryFilm::HttpRequestorCategoryFilm(std::string url) : mURL(std::move(url)) {}

void HttpRequestorCategoryFilm::DoRequest(CallBack callBack) {
    if (callBack) mCallBack.Add(std::move(callBack));
    if (mRequest.busy()) return;
    mRequest.Start(mURL, HttpRequestCore::Options{},
                   [this](engine::WebRequest& request, bool ok) { ImageDownloaded(request, ok); });
}

void HttpRequestorCategoryFilm::ImageDownloaded(engine::WebRequest& request, bool ok) {
    const std::string text = ok && request.downloadHandler() ? request.downloadHandler()->text() : std::string();
    const std::string url = request.url();
    for (auto& callBack : mCallBack.TakeAll())
        if (callBack) callBack(ok, text, url);
}

void HttpRequestorCategoryFilm::DisposeManagedObjects() {
    mCallBack.Clear();
    mRequest.Abort();
    mURL.clear();
}

}  // namespace dirudu
