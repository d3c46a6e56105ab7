#pragma once

#include <memory>

#include "phone/JavaProxy.h"

namespace dirudu {

class IWebPresentationListener;

// One window's page callback ("ai.zelvo.chromiumdisplay.WebPresentation$Callback"): each report of the
// web service is queued once on the main thread, in arrival order, and there calls the listener (a
// listener that is gone by then hears nothing). An icon's bitmap becomes a Favicon first.
class NativeWebPresentationCallback : public phone::JavaProxy {
public:
    static constexpr const char* INTERFACE_NAME = "ai.zelvo.chromiumdisplay.WebPresentation$Callback";

    explicit NativeWebPresentationCallback(std::weak_ptr<IWebPresentationListener> listener);

private:
    template <class Step>
    void OnMainThread(Step step);

    std::weak_ptr<IWebPresentationListener> m_Listener;
};

}  // namespace dirudu
