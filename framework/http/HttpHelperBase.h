#pragma once

#include "engine/Forward.h"
#include "framework/files/Disposable.h"
#include "framework/http/CallbackList.h"
#include "framework/http/HttpRequestCore.h"

#include <string>
#include <utility>

namespace dirudu {

// What the HTTP helpers share: the URL they fetch, the one request in flight and the pending
// callbacks of its answer. Disposing aborts the request and forgets the URL; the pending
// callbacks go too, unless the helper keeps them to hear of the abort.
template <class Callback>
class HttpHelperBase : public Disposable {
public:
    using CallBack = Callback;
    using Token = typename CallbackList<CallBack>::Token;

    Token AddCallBack(CallBack callBack) { return mCallBack.Add(std::move(callBack)); }
    void RemoveCallBack(Token token) { mCallBack.Remove(token); }

    const std::string& url() const { return mURL; }
    bool busy() const { return mRequest.busy(); }

protected:
    enum class OnDispose { DropCallbacks, KeepCallbacks };

    HttpHelperBase(std::string url, OnDispose onDispose) : mURL(std::move(url)), m_OnDispose(onDispose) {}

    void DisposeManagedObjects() override {
        if (m_OnDispose == OnDispose::DropCallbacks) mCallBack.Clear();
        mRequest.Abort();
        mURL.clear();
    }

    std::string mURL;
    HttpRequestCore mRequest;
    CallbackList<CallBack> mCallBack;

private:
    OnDispose m_OnDispose;
};

// The answer's body as text when the request succeeded, else empty.
std::string AnswerText(engine::WebRequest& request, bool ok);

}  // namespace dirudu
