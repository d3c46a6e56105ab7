#pragma once

#include "framework/files/Disposable.h"
#include "framework/http/CallbackList.h"
#include "framework/http/HttpRequestCore.h"

#include <functional>
#include <string>

namespace dirudu {

// The media centre's variant of HttpRequestor: no caller headers, and the callbacks also get
// the request's URL.
class HttpRequestorCategoryFilm : public Disposable {
public:
    using CallBack = std::function<void(bool ok, const std::string& text, const std::string& url)>;
    using Token = CallbackList<CallBack>::Token;

    explicit HttpRequestorCategoryFilm(std::string url);

    void DoRequest(CallBack callBack);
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
