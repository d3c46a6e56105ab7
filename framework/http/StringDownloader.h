#pragma once

#include "framework/http/HttpHelperBase.h"

#include <functional>
#include <string>

namespace dirudu {

// A GET of plain text without the services header. Starting while idle replaces the pending
// callbacks; its log lines begin with "[StringDownloader] ".
class StringDownloader : public HttpHelperBase<std::function<void(bool ok, const std::string& text)>> {
public:
    explicit StringDownloader(std::string url);

    void DownLoadString(CallBack callBack);

protected:
    void StringDownloaded(engine::WebRequest& request, bool ok);
};

}  // namespace dirudu
