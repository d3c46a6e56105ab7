/*
 * Runs the callback before returning, whatever the address, and passes over an empty one.
 */
#include "apps/share/RiskControl.h"

namespace dirudu {

void RiskControl::ValidateBlacklist(const std::string& url, bool firstShare, const std::function<void()>& callback,
                                    const IVideoShareProvider* content) {
    (void)url;
    (void)firstShare;
    (void)content;
    if (callback) callback();
}

}  // namespace dirudu
