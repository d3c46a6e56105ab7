#pragma once

#include "phone/JavaProxy.h"
#include "phone/JavaValue.h"
#include "sdk/extensions/webbridge/WebViewCallbackArgs.h"

namespace dirudu::webbridge {

// The phone's "ai.zelvo.webframe.IDrawListener": its calls onPreparePose(nanos, index),
// onDrawBegin(nanos) and onDrawEnd(nanos) go to the listener's functions of those names.
template <class Listener>
class DrawListenerProxy : public phone::JavaProxy {
protected:
    DrawListenerProxy() : JavaProxy("ai.zelvo.webframe.IDrawListener") {
        On("onPreparePose", [this](const phone::JavaArgs& args) {
            Self().onPreparePose(LongArg(args, 0), IntArg(args, 1));
            return phone::JavaValue();
        });
        On("onDrawBegin", [this](const phone::JavaArgs& args) {
            Self().onDrawBegin(LongArg(args, 0));
            return phone::JavaValue();
        });
        On("onDrawEnd", [this](const phone::JavaArgs& args) {
            Self().onDrawEnd(LongArg(args, 0));
            return phone::JavaValue();
        });
    }

private:
    Listener& Self() { return static_cast<Listener&>(*this); }
};

}  // namespace dirudu::webbridge
