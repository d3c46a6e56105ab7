#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>

#include "framework/events/EventCenter.h"
#include "home/shell/window/IWidgetLayoutTarget.h"
#include "home/shell/window/WidgetContent.h"

namespace dirudu {

class BaseApplication2D;

// The content of a window that shows a phone application: it asks the launch service to run
// the package in a virtual display of the entry's pixel size, adopts the screen models of the
// package's displays into the window (the main one sized to the window, further ones at half a
// millimetre a pixel), follows rotations, hides removed displays, closes the window when the
// application closes, forwards back, turns the displays off and on while the home is paused and
// asks the service to close the application when the window closes. Main thread.
class NativeAppWidgetContent : public WidgetContent, public IWidgetLayoutTarget {
public:
    static constexpr const char* NATIVE_APP_CLOSED = "NATIVE_APP_CLOSED";
    static constexpr const char* NATIVE_APP_RESIZED = "NATIVE_APP_RESIZED";
    static constexpr const char* NATIVE_DISPLAY_ADDED = "NATIVE_DISPLAY_ADDED";
    static constexpr const char* NATIVE_DISPLAY_REMOVED = "NATIVE_DISPLAY_REMOVED";
    static constexpr const char* NATIVE_APP_OPENED = "NATIVE_APP_OPENED";
    static constexpr const char* APPLICATION_PAUSE = "Event_Orvik_OnApplicationPause";
    static constexpr const char* OPEN_FAILED_KEY = "dialog_open_native_app_failed_reason";
    static constexpr float OPEN_FAILED_SECONDS = 4.5f;
    // Metres a pixel of a further display.
    static constexpr float FURTHER_DISPLAY_METRES_PER_PIXEL = 0.0005f;

    explicit NativeAppWidgetContent(std::shared_ptr<AppInfo> appInfo);
    ~NativeAppWidgetContent() override;

    void Init(const engine::Ref<MovableWidget>& widget) override;
    void OnOpen() override;
    void OnClose() override;
    void OnPickUp() override;
    void OnDrop() override;
    void OnLayout() override {}

    // Body = screen + the design's margin, the screen's sides swapped for odd rotations; the bar
    // as wide as the screen.
    void CaculateWidgetSize(int appRotation);
    // False when the service refused; then the failure dialog shows.
    bool RequestLaunchApp();
    void RequestCloseApp();
    void RequestPressBackButton();
    void TurnOffAllApp2D();
    void TurnOnAllApp2D();
    void AddApplication2D(const std::shared_ptr<BaseApplication2D>& app2D, bool isMainDisplay);
    void ShowOpenAppFailedDialog();
    void OnExcuteBackEvent();
    const std::string& GetApp2DPackageName() const;

    void OnNativeAppClosed(const std::any& sender, const EventCenter::Args& args);
    void OnNativeAppResized(const std::any& sender, const EventCenter::Args& args);
    void OnNativeDisplayAdded(const std::any& sender, const EventCenter::Args& args);
    void OnNativeDisplayRemoved(const std::any& sender, const EventCenter::Args& args);
    void OnAppPause(const std::any& sender, const EventCenter::Args& args);

    float screenModelWidth() const { return m_ScreenModelWidth; }
    float screenModelHeight() const { return m_ScreenModelHeight; }
    const std::shared_ptr<BaseApplication2D>& mainApplication2D() const { return m_MainApplication2D; }
    const std::map<int, std::shared_ptr<BaseApplication2D>>& application2DDict() const { return m_Application2DDict; }
    bool ignoreOnCloseCallback() const { return m_IgnoreOnCloseCallback; }
    // The id of the last failure dialog, shared by every phone-application window.
    static int OpenNativeAppFailedDialogID() { return s_OpenNativeAppFailedDialogID; }

private:
    // The event's display when it belongs to this content's package.
    std::shared_ptr<BaseApplication2D> OwnDisplay(const EventCenter::Args& args) const;
    void SendAnalytics(const char* eventName, bool withType, const char* packageKey) const;

    std::shared_ptr<BaseApplication2D> m_MainApplication2D;
    std::map<int, std::shared_ptr<BaseApplication2D>> m_Application2DDict;
    int m_appWidth = 0;
    int m_appHeight = 0;
    float m_ScreenModelHeight = 0.0f;
    float m_ScreenModelWidth = 0.0f;
    bool m_IgnoreOnCloseCallback = false;
    bool m_Listening = false;
    static inline int s_OpenNativeAppFailedDialogID = 0;
};

}  // namespace dirudu
