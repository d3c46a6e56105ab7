#include "framework/http/HttpRequestor.h"

#include "engine/net/DownloadHandler.h"
#include "engine/net/WebRequest.h"

namespace dirudu {

HttpRequestor::HttpRequestor(std::string url) : HttpHelperBase(std::move(url), OnDispose::DropCallbacks) {}

void HttpRequestor::DoRequest(CallBack callBack, const HttpHeaders& headers) {
    if (callBack) mCallBack.Add(std::move(callBack));
    if (mRequest.busy()) return;
    HttpRequestCore::Options options;
    options.headers = headers;
    options.connectTimeoutIsError = false;
    mRequest.Start(mURL, std::move(options),
                   [this](engine::WebRequest& request, bool ok) { OnRequestFinished(request, ok); });
}

void HttpRequestor::OnRequestFinished(engine::WebRequest& request, bool ok) {
    const std::string text = AnswerText(request, ok);
    // The list is taken before the calls, so a callback that asks again waits for the next answer.
    for (auto& callBack : mCallBack.TakeAll())
        if (callBack) callBack(ok, text);
}

}  // namespace dirudu
