#pragma once

#include <memory>

namespace dirudu {

class NativeZVWebViewContainer;

// A browser page's web view; it holds the Android-side container.
struct ZVWebView {
    std::shared_ptr<NativeZVWebViewContainer> m_WebViewContainer;
};

}  // namespace dirudu
