#pragma once

#include <functional>
#include <string>

namespace dirudu {

class IVideoShareProvider;

// The check of a shared page's address against the share server's black list.
class RiskControl {
public:
    // Outside a share of this content there is nothing to check: only the callback runs. The
    // engine never joins a channel, so that is every case.
    static void ValidateBlacklist(const std::string& url, bool firstShare, const std::function<void()>& callback,
                                  const IVideoShareProvider* content);
};

}  // namespace dirudu
