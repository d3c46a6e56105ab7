#pragma once

#include "framework/http/HttpHelperBase.h"

#include <functional>
#include <string>

namespace dirudu {

// The media centre's variant of HttpRequestor: no caller headers, and the callbacks also get
// the request's URL.
class HttpRequestorCategoryFilm : public HttpHelperBase<std::function<void(bool ok, const std::string& text, const std::string& url)>> {
public:
    explicit HttpRequestorCategoryFilm(std::string url);

    void DoRequest(CallBack callBack);

protected:
    void ImageDownloaded(engine::WebRequest& request, bool ok);
};

}  // namespace dirudu
