#pragma once

#include <functional>
#include <string>

namespace dirudu {

// The panel the session shows when it fails: a component of the error tip's view template.
// Main thread.
class IGlassesErrorTip {
public:
    virtual ~IGlassesErrorTip() = default;
    // Shows the text; `confirm` runs when the wearer confirms.
    virtual void Init(std::string msg, std::function<void()> confirm) = 0;
};

}  // namespace dirudu
