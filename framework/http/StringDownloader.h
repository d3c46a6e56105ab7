#pragma once

#include "framework/files/Disposable.h"
#include "framework/http/CallbackList.h"
#include "framework/http/HttpRequestCore.h"

#include <functional>
#include <string>

namespace dirudu {

// A GET of plain text without the services header. Starting while idle replaces the pending
// callbacks; its log lines begin with "[StringDownloader] ".
class StringDownloader : public Disposable {
public:
    using CallBack = std::function<void(bool ok, const std::string& text)>;
    using Token = CallbackList<CallBack>::Token;

    explicit StringDownloader(std::string url);

    void DownLoadString(CallBack callBack);
    Token AddCallBack(CallBack callBack) { return mCallBack.Add(std::move(callBack)); }
    void RemoveCallBack(Token token) { mCallBack.Remove(token); }

    const std::string& url() const { return mURL; }
    bool busy() const { return mRequest.busy(); }

protected:
    void DisposeManagedObjects() override;
    void StringDownloaded(engine::WebRequest& request, bool ok);

private:
    std::string mURL;
    HttpRequestCore mRequest;
    CallbackList<CallBack> mCallBack;
};

}  // namespace dirudu
