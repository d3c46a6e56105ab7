#pragma once

#include "phone/JavaProxy.h"

namespace dirudu {

// What a controller view's debug dialog asks, on the Android side's thread: "getVersion",
// "getExtraInfo" and "open", answered by Proxy's static getVersion, getExtraInfo and open.
template <class Proxy>
class DebugInfoProxyBase : public phone::JavaProxy {
protected:
    explicit DebugInfoProxyBase(const char* interface) : phone::JavaProxy(interface) {
        On("getVersion", [](const phone::JavaArgs&) { return phone::JavaValue(Proxy::getVersion()); });
        On("getExtraInfo", [](const phone::JavaArgs&) { return phone::JavaValue(Proxy::getExtraInfo()); });
        On("open", [](const phone::JavaArgs&) {
            Proxy::open();
            return phone::JavaValue();
        });
    }
};

}  // namespace dirudu
