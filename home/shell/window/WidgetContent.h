#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace phone {
class JavaObject;
}

namespace dirudu {

class AppInfo;
class MovableWidget;

// What one window shows and does. The window calls the hooks as it opens, closes, is picked up,
// dropped and collected; the base measures how long the application stays open for analytics.
// Every derived content is made from its entry alone, so the content registry can make it by name.
class WidgetContent {
public:
    static constexpr const char* EVENT_APP_OPEN = "vezaruvuzer_app_open";
    static constexpr const char* EVENT_APP_CLOSE = "vezaruvuzer_app_close";
    static constexpr const char* EVENT_APP_OPEN_START_PREFIX = "vezaruvuzer_app_open_";

    explicit WidgetContent(std::shared_ptr<AppInfo> appInfo);
    virtual ~WidgetContent();

    bool Inited = false;
    // Width, height and depth of the window body, metres.
    engine::Vector3 Size;
    // May be missing.
    std::shared_ptr<AppInfo> RelatedAppInfo;
    engine::Ref<MovableWidget> RelatedWidget;

    virtual void Init(const engine::Ref<MovableWidget>& widget);
    // Stores the size and, once there is a window, re-fits it.
    virtual void SetSize(const engine::Vector3& contentSize);
    virtual void OnOpen();
    virtual void OnClose();
    virtual void OnPickUp() {}
    virtual void OnDrop() {}
    virtual void OnCollect() {}
    // The window is back under the home centre after standing beside the theatre window.
    virtual void OnLeftTheater() {}
    // Whether the content shows its page in this Android web-view container.
    virtual bool ShowsWebViewContainer(const phone::JavaObject&) const { return false; }

    // Set by the shut-down path: the window manager then ends every open duration itself, so
    // contents closing on the way out send nothing.
    static bool IsAppClosed() { return s_IsAppClosed; }
    static void SetAppClosed(bool closed) { s_IsAppClosed = closed; }

private:
    static inline bool s_IsAppClosed = false;
};

}  // namespace dirudu
