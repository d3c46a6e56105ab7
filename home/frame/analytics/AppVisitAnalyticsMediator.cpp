#include "home/frame/analytics/AppVisitAnalyticsMediator.h"

#include <memory>
#include <utility>

#include "framework/analytics/AnalysisTools.h"
#include "framework/analytics/Bundle.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/applist/APPType.h"
#include "framework/applist/AppInfo.h"
#include "framework/settings/Constant.h"
#include "framework/time/DateTime.h"
#include "framework/time/TimeUtility.h"
#include "mvc/Notification.h"

namespace dirudu {

AppVisitAnalyticsMediator::AppVisitAnalyticsMediator(ClockSource clocks)
    : mvc::Mediator(NAME), m_Clocks(std::move(clocks)) {}

std::vector<std::string> AppVisitAnalyticsMediator::ListNotificationInterests() const {
    return {Constant::Event_FrameModule_AppOpen};
}

void AppVisitAnalyticsMediator::OnRegister() {
    mvc::Mediator::OnRegister();
    if (engine::Ref<EventCenter> bus = EventCenter::Instance()) {
        bus->AddEventListener(Constant::Event_Application_ReadyToQuit,
                              EventCenter::Handler(this, &AppVisitAnalyticsMediator::OnReadyToQuit));
        m_Listening = true;
    }
}

void AppVisitAnalyticsMediator::OnRemove() {
    if (m_Listening) {
        m_Listening = false;
        if (engine::Ref<EventCenter> bus = EventCenter::Instance())
            bus->RemoveEventListener(Constant::Event_Application_ReadyToQuit,
                                     EventCenter::Handler(this, &AppVisitAnalyticsMediator::OnReadyToQuit));
    }
    mvc::Mediator::OnRemove();
}

void AppVisitAnalyticsMediator::OnReadyToQuit(const std::any&, const EventCenter::Args&) { LogAppCloseEvents(); }

std::int64_t AppVisitAnalyticsMediator::Now(Clock clock) const {
    if (m_Clocks) return m_Clocks(clock);
    if (clock == Clock::Wall) return TimeUtility::ConvertDateTimeToUnixTime(DateTime::UtcNow());
    return TimeUtility::UnscaledTimeL();
}

void AppVisitAnalyticsMediator::HandleNotification(const mvc::Notification& notification) {
    mvc::Mediator::HandleNotification(notification);
    if (notification.Name() != Constant::Event_FrameModule_AppOpen) return;
    const auto* body = notification.BodyAs<std::shared_ptr<AppInfo>>();
    if (!body || !*body || (*body)->packageName.empty()) return;
    const AppInfo& entry = **body;
    const std::string typeName = APPTypeName(entry.appType());
    auto [found, added] = m_AppOpenEventInfos.try_emplace(entry.packageName);
    AppOpenEventInfo& info = found->second;
    if (added) {
        info.packageName = entry.packageName;
        info.appType = typeName;
    }
    info.clock = entry.appType() == APPType::MRStandalone ? Clock::Wall : Clock::Run;
    info.eventTime = Now(info.clock);
    if (DataAnalysisSystem* analytics = DataAnalysisManager::System()) {
        Bundle bundle = AnalysisTools::BuildTimeStampParam();
        bundle.SetValue("packagename", entry.packageName).SetValue("apptype", typeName);
        analytics->LogEvent(OPEN_EVENT, &bundle);
    }
}

void AppVisitAnalyticsMediator::LogAppCloseEvents() {
    DataAnalysisSystem* analytics = DataAnalysisManager::System();
    for (const auto& [package, info] : m_AppOpenEventInfos) {
        const std::int64_t duration = Now(info.clock) - info.eventTime;
        if (!analytics) continue;
        Bundle bundle = AnalysisTools::BuildTimeStampParam();
        bundle.SetValue("packagename", info.packageName)
            .SetValue("apptype", info.appType)
            .SetValue("event_duration", duration);
        analytics->LogEvent(CLOSE_EVENT, &bundle);
    }
    m_AppOpenEventInfos.clear();
}

}  // namespace dirudu
