#pragma once

namespace dirudu {

// Where the touches of a window's screen go: the launch service of phone applications (or the web
// launch service of web pages). x and y are display pixels; action 0 down, 1 up, 2 move.
class ITouchHandlerProxy {
public:
    virtual ~ITouchHandlerProxy() = default;
    virtual void touch(int displayId, int x, int y, int action) = 0;
};

}  // namespace dirudu
