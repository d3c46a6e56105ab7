/*
 * Forwards the status bar's named events to the analytics system, which is looked up afresh on
 * each call, so a system that appears later receives later events but not the earlier ones.
 */
#include "home/shell/statusbar/StatusBarAnalytics.h"

#include "framework/analytics/DataAnalysisManager.h"

namespace dirudu {

void StatusBarAnalytics::Log(const std::string& name) {
    if (DataAnalysisSystem* system = DataAnalysisManager::System()) system->LogEvent(name);
}

void StatusBarAnalytics::LogStart(const std::string& name) {
    if (DataAnalysisSystem* system = DataAnalysisManager::System()) system->LogStartEvent(name);
}

void StatusBarAnalytics::LogEnd(const std::string& name, const std::string& startName) {
    if (DataAnalysisSystem* system = DataAnalysisManager::System()) system->LogEndEvent(name, startName);
}

}  // namespace dirudu
