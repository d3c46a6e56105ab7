#include "home/dialogs/tutorial/guides/WindowGuides.h"

#include "framework/analytics/DataAnalysisManager.h"
#include "framework/analytics/DataAnalysisSystem.h"

namespace dirudu {

void AddAppFromDrawer::OnEnable() {
    if (DataAnalysisSystem* analytics = DataAnalysisManager::System()) analytics->LogEvent("vezaruvuzer_tutorial_add_app");
}

void TutorialGroupPageOne::ReceiveParam(const std::map<std::string, std::string>& param) {
    // Without the base's logging: the page only takes its package.
    if (const auto found = param.find("param"); found != param.end()) focusPackageName = found->second;
}

}  // namespace dirudu
