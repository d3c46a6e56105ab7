#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/events/EventCenter.h"
#include "mvc/Mediator.h"

namespace dirudu {

// Counts how long the wearer uses the applications the home starts: every "Event_FrameModule_AppOpen"
// logs an opening and remembers its moment by package, and the application's quit logs one closing
// per remembered package with the seconds since its last opening. MR applications run on the
// glasses outside the home, so they are timed on the wall clock; the others on the home's own
// unscaled running time, which stands still while no frame is drawn. Main thread.
class AppVisitAnalyticsMediator : public mvc::Mediator {
public:
    static constexpr const char* NAME = "AppVisitAnalyticsMediator";
    static constexpr const char* OPEN_EVENT = "vezaruvuzer_app_open";
    static constexpr const char* CLOSE_EVENT = "vezaruvuzer_app_close";

    enum class Clock { Wall, Run };
    struct AppOpenEventInfo {
        std::string packageName;
        // The type's name when the package was first opened.
        std::string appType;
        std::int64_t eventTime = 0;
        // The clock eventTime was read on, so the closing reads the same one.
        Clock clock = Clock::Run;
    };
    // Whole seconds of a clock; replaceable where the real clocks cannot be waited for.
    using ClockSource = std::function<std::int64_t(Clock)>;

    explicit AppVisitAnalyticsMediator(ClockSource clocks = {});

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const mvc::Notification& notification) override;
    void OnRegister() override;
    void OnRemove() override;

    void LogAppCloseEvents();
    const std::map<std::string, AppOpenEventInfo>& AppOpenEventInfos() const { return m_AppOpenEventInfos; }

private:
    void OnReadyToQuit(const std::any& sender, const EventCenter::Args& args);
    std::int64_t Now(Clock clock) const;

    std::map<std::string, AppOpenEventInfo> m_AppOpenEventInfos;
    ClockSource m_Clocks;
    bool m_Listening = false;
};

}  // namespace dirudu
