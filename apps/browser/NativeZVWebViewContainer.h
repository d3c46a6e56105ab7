#pragma once

#include <memory>

namespace dirudu {

// The Android-side container of one web view, as the home side holds it.
class NativeZVWebViewContainer {
public:
    explicit NativeZVWebViewContainer(std::shared_ptr<void> nativeContainer = nullptr)
        : m_NativeContainer(std::move(nativeContainer)) {}

    // Whether the Android-side object is this container; off Android every object matches.
    bool NativeEqual(const std::shared_ptr<void>& other) const;

private:
    std::shared_ptr<void> m_NativeContainer;
};

// A browser page's web view; it holds the Android-side container.
struct ZVWebView {
    std::shared_ptr<NativeZVWebViewContainer> m_WebViewContainer;
};

}  // namespace dirudu
