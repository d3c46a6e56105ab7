/*
 * Small helpers shared by the monitors, which wrap the analytics, dialog container and text
 * lookups so that callers need no null checks of their own.
 */
#include "home/dialogs/monitors/MonitorSupport.h"

#include "framework/analytics/DataAnalysisManager.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/DialogTexts.h"

namespace dirudu::monitors {

void LogEvent(const std::string& name) {
    if (DataAnalysisSystem* analytics = DataAnalysisManager::System()) analytics->LogEvent(name);
}

bool IsDialogOpen(int id) {
    // Zero is the monitors' starting value for "no dialog opened yet".
    if (id == 0) return false;
    engine::Ref<DialogContainer> container = DialogContainer::Default();
    return container && container->GetDialog(id);
}

std::string Text(const std::string& key) { return DialogTexts::Resolve(key, true); }

}  // namespace dirudu::monitors
