/*
 * Fetches a URL's text, letting callers who arrive during a request share its answer.
 */
#include "framework/http/StringDownloader.h"

#include "engine/net/DownloadHandler.h"
#include "engine/net/WebRequest.h"

namespace dirudu {

// With KeepCallbacks the list survives disposal, so the aborted request's completion still reaches
// the callbacks, with ok false and an empty text.
StringDownloader::StringDownloader(std::string url) : HttpHelperBase(std::move(url), OnDispose::KeepCallbacks) {}

void StringDownloader::DownLoadString(CallBack callBack) {
    if (mRequest.busy()) {
        if (callBack) mCallBack.Add(std::move(callBack));
        return;
    }
    // Callbacks left by an aborted request are dropped here. An empty callback is stored too,
    // which is why delivery tests each one.
    mCallBack.Replace(std::move(callBack));
    HttpRequestCore::Options options;
    options.serviceHeader = false;
    options.logPrefix = "[StringDownloader] ";
    mRequest.Start(mURL, std::move(options),
                   [this](engine::WebRequest& request, bool ok) { StringDownloaded(request, ok); });
}

void StringDownloader::StringDownloaded(engine::WebRequest& request, bool ok) {
    const std::string text = AnswerText(request, ok);
    for (auto& callBack : mCallBack.TakeAll())
        if (callBack) callBack(ok, text);
}

}  // namespace dirudu
