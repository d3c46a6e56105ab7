#pragma once

#include <memory>
#include <string>

namespace dirudu {

class WebFavicon;

// Told of a web page's load: its title, icon, start, end and progress (0 to 100). Main thread.
class IWebPresentationListener {
public:
    virtual ~IWebPresentationListener() = default;
    virtual void OnReceiveTitle(const std::string& url, const std::string& title) = 0;
    virtual void OnReceiveIcon(const std::string& url, const std::shared_ptr<WebFavicon>& icon) = 0;
    virtual void OnPageStarted(const std::string& url) = 0;
    virtual void OnPageFinished(const std::string& url) = 0;
    virtual void OnProgressChanged(int newProgress) = 0;
};

}  // namespace dirudu
