/*
 * Queues each caller's callback, starts a GET only when none is running, and gives that one answer
 * to everyone waiting.
 */
#include "framework/http/HttpRequestorCategoryFilm.h"

#include "engine/net/DownloadHandler.h"
#include "engine/net/WebRequest.h"

namespace dirudu {

// DropCallbacks empties the list before the abort on disposal, so the aborted request's completion
// finds nobody to call.
HttpRequestorCategoryFilm::HttpRequestorCategoryFilm(std::string url) : HttpHelperBase(std::move(url), OnDispose::DropCallbacks) {}

void HttpRequestorCategoryFilm::DoRequest(CallBack callBack) {
    if (callBack) mCallBack.Add(std::move(callBack));
    if (mRequest.busy()) return;
    mRequest.Start(mURL, HttpRequestCore::Options{},
                   [this](engine::WebRequest& request, bool ok) { ImageDownloaded(request, ok); });
}

void HttpRequestorCategoryFilm::ImageDownloaded(engine::WebRequest& request, bool ok) {
    const std::string text = AnswerText(request, ok);
    const std::string url = request.url();
    // TakeAll empties the list first, so a callback that asks again waits for the next answer.
    for (auto& callBack : mCallBack.TakeAll())
        if (callBack) callBack(ok, text, url);
}

}  // namespace dirudu
