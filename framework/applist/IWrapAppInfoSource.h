#pragma once

#include <memory>
#include <string>

namespace dirudu {

class AppInfo;

// What lower layers ask of the home frame's table ("FrameInfoProxy" in the frame facade): the
// entry that wraps an installed application, found by casting the registered proxy.
class IWrapAppInfoSource {
public:
    virtual ~IWrapAppInfoSource() = default;
    // The entry of the installed application with the package name, or none.
    virtual std::shared_ptr<AppInfo> GetWrapAppInfo(const std::string& packageName) const = 0;
};

}  // namespace dirudu
