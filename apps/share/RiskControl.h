#pragma once

#include <functional>
#include <string>

namespace dirudu {

class IVideoShareProvider;

// The check of a shared page's address against the share server's black list.
class RiskControl {
public:
    // Runs the callback; the check against the share server's black list is not built yet.
    static void ValidateBlacklist(const std::string& url, bool firstShare, const std::function<void()>& callback,
                                  const IVideoShareProvider* content);
};

}  // namespace dirudu
