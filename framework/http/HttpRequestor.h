#pragma once

#include "framework/files/Disposable.h"
#include "framework/http/CallbackList.h"
#include "framework/http/HttpRequestCore.h"

#include <functional>
#include <string>

namespace dirudu {

// One GET of the maker's services for one URL, with the header "Application: dirudu-space"
// and the caller's headers. At most one request is in flight: a call while one runs adds its
// callback, and every pending callback gets that one result (ok, body text; empty on failure).
class HttpRequestor : public Disposable {
public:
    using CallBack = std::function<void(bool ok, const std::string& text)>;
    using Token = CallbackList<CallBack>::Token;

    static constexpr const char* DEFAULT_HEADER_KEY = HttpRequestCore::DEFAULT_HEADER_KEY;
    static constexpr const char* DEFAULT_HEADER_VALUE = HttpRequestCore::DEFAULT_HEADER_VALUE;

    explicit HttpRequestor(std::string url);

    void DoRequest(CallBack callBack, const HttpHeaders& headers = {});
    Token AddCallBack(CallBack callBack) { return mCallBack.Add(std::move(callBack)); }
    void RemoveCallBack(Token token) { mCallBack.Remove(token); }

    const std::string& url() const { return mURL; }
    bool busy() const { return mRequest.busy(); }

protected:
    void DisposeManagedObjects() override;
    void OnRequestFinished(engine::WebRequest& request, bool ok);

private:
    std::string mURL;
    HttpRequestCore mRequest;
    CallbackList<CallBack> mCallBack;
};

}  // namespace dirudu
