#pragma once

#include "sdk/extensions/streaming/NetWorkBehaviour.h"

namespace dirudu {

class ObserverViewFrameCaptureContext;

// The observer view's server link: the camera parameters the server sends set the capture
// camera's field of view at once, and a lost link stops the capture, so no picture goes to a
// server that is gone. Main thread only.
class ObserverViewNetWorker : public NetWorkBehaviour {
public:
    explicit ObserverViewNetWorker(ObserverViewFrameCaptureContext* context) : m_Context(context) {}
    void Listen() override;

private:
    ObserverViewFrameCaptureContext* m_Context;
};

}  // namespace dirudu
