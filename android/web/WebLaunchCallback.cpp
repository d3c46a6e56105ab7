/*
 * Carries display reports from Java to the event centre. The handlers registered by name in the
 * constructor check the arguments and call the public methods, which log and queue a step through
 * OnMainThread. The lookup of the display or window happens in that step, so it sees the state at
 * the time the step runs and not when the report came.
 */
#include "android/web/WebLaunchCallback.h"

#include <memory>
#include <stdexcept>

#include "android/Application2DManager.h"
#include "android/web/WebDisplayProxy.h"
#include "android/web/WebLaunchManager.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/events/CallbackUtil.h"
#include "framework/events/EventCenter.h"
#include "phone/JavaException.h"

namespace dirudu {

namespace {

// Anything but exactly one Java int is refused here, before the report is logged or queued.
int DisplayOf(const phone::JavaArgs& args) {
    if (args.size() != 1 || args[0].Kind() != phone::JavaKind::Int)
        throw phone::JavaException::IllegalArgument("the report takes a display id");
    return args[0].AsInt();
}

}  // namespace

// The handlers capture plain this because shared_from_this cannot work inside a constructor, where
// no shared_ptr owns the object yet.
WebLaunchCallback::WebLaunchCallback() : JavaProxy(INTERFACE_NAME) {
    On("onDisplayAdded", [this](const phone::JavaArgs& args) {
        onDisplayAdded(DisplayOf(args));
        return phone::JavaValue();
    });
    On("onDisplayRemoved", [this](const phone::JavaArgs& args) {
        onDisplayRemoved(DisplayOf(args));
        return phone::JavaValue();
    });
}

template <class Step>
void WebLaunchCallback::OnMainThread(Step step) {
    // The queued call holds this pointer, which keeps the callback alive until the step has run.
    auto self = std::static_pointer_cast<WebLaunchCallback>(shared_from_this());
    CallbackUtil::MainThreadCall(Action([self, step = std::move(step)] {
        // Compared when the step runs, not when it is queued: a report still waiting when the
        // manager is disposed or replaced is dropped.
        if (WebLaunchManager::RegisteredCallback() == self) step(*self);
    }));
}

std::any WebLaunchCallback::Sender() { return std::static_pointer_cast<WebLaunchCallback>(shared_from_this()); }

void WebLaunchCallback::onDisplayAdded(int displayId) {
    ZVLogger::Info("[WebLaunchCallback] onDisplayAdded: " + std::to_string(displayId));
    OnMainThread([displayId](WebLaunchCallback& self) { self.DisplayAdded(displayId); });
}

void WebLaunchCallback::onDisplayRemoved(int displayId) {
    ZVLogger::Info("[WebLaunchCallback] onDisplayRemoved: " + std::to_string(displayId));
    OnMainThread([displayId](WebLaunchCallback& self) { self.DisplayRemoved(displayId); });
}

void WebLaunchCallback::DisplayAdded(int displayId) {
    std::shared_ptr<WebDisplayProxy> display = WebLaunchManager::Instance().getDisplay(displayId);
    if (!display) throw std::runtime_error("Can't find display: " + std::to_string(displayId));
    // The pointer is converted to the base type before it goes into std::any, because any_cast
    // matches the exact type: a listener asking for std::shared_ptr<IDisplayProxy> would not find
    // a std::shared_ptr<WebDisplayProxy>.
    EventCenter::Instance()->DispatchEvent(WEBVIEW_DISPLAY_ADDED, Sender(),
                                           std::any(std::shared_ptr<IDisplayProxy>(display)));
}

void WebLaunchCallback::DisplayRemoved(int displayId) {
    engine::Ref<Application2DManager> windows = Application2DManager::Instance();
    if (!windows) return;
    // The window is looked up by display id. A display without a window raises no event.
    if (std::shared_ptr<BaseApplication2D> window = windows->getApplicationByName(displayId))
        EventCenter::Instance()->DispatchEvent(WEBVIEW_DISPLAY_REMOVED, Sender(), std::any(window));
}

}  // namespace dirudu
