#pragma once

#include <string>

namespace dirudu {

class WebViewUtility {
public:
    // "webview." and a new random GUID (36 lower-case characters): every browser window gets an
    // entry of its own.
    static std::string GeneratePackageName();
};

}  // namespace dirudu
