#pragma once

#include <any>
#include <string>

#include "phone/JavaProxy.h"

namespace dirudu {

// The home side of the launch service's callback. The service reports on its own threads; only the
// log lines are written there. Every other effect is queued as a run-once call of CallbackUtil and runs
// on the main thread at the next frame step, in the order of the reports: a window is made for a new
// display, and the "NATIVE_*" events are raised. A launch that failed is only logged, a display update
// does nothing. Reports that reach a callback the launch manager no longer holds are dropped.
class LaunchCallback : public phone::JavaProxy {
public:
    static constexpr const char* INTERFACE_NAME = "ai.zelvo.dirudu.service.LaunchCallback";
    // The events, raised with the callback as sender: the window (BaseApplication2D) of a display that
    // was added (also again for a window that exists), removed or resized; the package of an
    // application that closed (std::string).
    static constexpr const char* NATIVE_DISPLAY_ADDED = "NATIVE_DISPLAY_ADDED";
    static constexpr const char* NATIVE_DISPLAY_REMOVED = "NATIVE_DISPLAY_REMOVED";
    static constexpr const char* NATIVE_APP_RESIZED = "NATIVE_APP_RESIZED";
    static constexpr const char* NATIVE_APP_CLOSED = "NATIVE_APP_CLOSED";

    LaunchCallback();

    void onAppLaunched(const std::string& packageName);
    void onAppLaunchFailed(const std::string& packageName);
    void onAppClosed(const std::string& packageName);
    void onDisplayAdded(int displayId);
    void onDisplayRemoved(int displayId);
    void onDisplayUpdate(int displayId);
    void onDisplaySizeChanged(int displayId);

private:
    template <class Step>
    void OnMainThread(Step step);
    bool IsCurrent() const;
    std::any Sender();

    void AppLaunched(const std::string& packageName);
    void AppClosed(const std::string& packageName);
    void DisplayAdded(int displayId);
    void DisplayRemoved(int displayId);
    void DisplaySizeChanged(int displayId);
};

}  // namespace dirudu
