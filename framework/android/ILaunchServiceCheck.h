#pragma once

namespace dirudu {

// Whether the Android launch service that runs phone applications in virtual displays is there.
class ILaunchServiceCheck {
public:
    virtual ~ILaunchServiceCheck() = default;

    // Whether the launch manager of this run has been made.
    virtual bool HasInstance() = 0;
    // Asks the launch manager (making it on first use) whether its Android service is installed;
    // false off Android or when it cannot be asked.
    virtual bool isServiceInstalled() = 0;
};

}  // namespace dirudu
