#pragma once

#include <memory>

#include "phone/JavaProxy.h"

namespace dirudu {

class IVolumeKeyListener;

// The volume keys of a web page ("ai.zelvo.chromiumdisplay.WebVolumeChangeListener"): logged on the
// Android thread, then the listener hears them on the main thread, unless it is gone by then.
class NativeWebVolumeChangeListener : public phone::JavaProxy {
public:
    static constexpr const char* INTERFACE_NAME = "ai.zelvo.chromiumdisplay.WebVolumeChangeListener";

    explicit NativeWebVolumeChangeListener(std::weak_ptr<IVolumeKeyListener> listener);

    void onVolumeUp();
    void onVolumeDown();

private:
    std::weak_ptr<IVolumeKeyListener> m_Listener;
};

}  // namespace dirudu
