#pragma once

#include <functional>
#include <string>

#include "phone/JavaProxy.h"

namespace dirudu {

// A home-side object that implements one Android listener interface: each method the Android side
// calls runs its handler on the calling Android thread.
class BridgeProxy : public phone::JavaProxy {
public:
    explicit BridgeProxy(std::string interfaceName) : JavaProxy(std::move(interfaceName)) {}

    void Handle(std::string method, std::function<void(const phone::JavaArgs&)> handler) {
        On(std::move(method), [handler = std::move(handler)](const phone::JavaArgs& args) {
            handler(args);
            return phone::JavaValue();
        });
    }
};

}  // namespace dirudu
