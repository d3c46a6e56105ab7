#pragma once

#include "framework/http/HttpHelperBase.h"

#include <functional>
#include <string>

namespace dirudu {

// One GET of the maker's services for one URL, with the header "Application: dirudu-space"
// and the caller's headers. At most one request is in flight: a call while one runs adds its
// callback, and every pending callback gets that one result (ok, body text; empty on failure).
class HttpRequestor : public HttpHelperBase<std::function<void(bool ok, const std::string& text)>> {
public:
    static constexpr const char* DEFAULT_HEADER_KEY = HttpRequestCore::DEFAULT_HEADER_KEY;
    static constexpr const char* DEFAULT_HEADER_VALUE = HttpRequestCore::DEFAULT_HEADER_VALUE;

    explicit HttpRequestor(std::string url);

    void DoRequest(CallBack callBack, const HttpHeaders& headers = {});

protected:
    void OnRequestFinished(engine::WebRequest& request, bool ok);
};

}  // namespace dirudu
