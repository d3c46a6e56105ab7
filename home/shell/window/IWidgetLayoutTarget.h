#pragma once

namespace dirudu {

// A content that takes part in the surround and theatre layouts of the open windows.
class IWidgetLayoutTarget {
public:
    virtual ~IWidgetLayoutTarget() = default;
    virtual void OnLayout() = 0;
};

}  // namespace dirudu
