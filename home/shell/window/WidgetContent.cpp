/*
 * Brackets the time an application's window stays open with a start and an end analytics event,
 * and keeps the link between content and window. OnOpen and OnClose pass the same key, so the end
 * can be matched to its start. Both send nothing without an entry, a package name or an analytics
 * system.
 */
#include "home/shell/window/WidgetContent.h"

#include "framework/analytics/AnalysisTools.h"
#include "framework/analytics/Bundle.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/analytics/DataAnalysisSystem.h"
#include "framework/applist/AppInfo.h"
#include "home/shell/window/MovableWidget.h"

namespace dirudu {

namespace {

// Shared by both events so that they carry the same fields on top of the timestamp.
Bundle DurationParameters(const AppInfo& info) {
    Bundle bundle = AnalysisTools::BuildTimeStampParam();
    bundle.SetValue("packagename", info.packageName);
    bundle.SetValue("apptype", std::string(APPTypeName(info.appType())));
    return bundle;
}

}  // namespace

WidgetContent::WidgetContent(std::shared_ptr<AppInfo> appInfo) : RelatedAppInfo(std::move(appInfo)) {}

WidgetContent::~WidgetContent() = default;

// A size set before this call stays in Size; it is not sent to the window from here.
void WidgetContent::Init(const engine::Ref<MovableWidget>& widget) {
    RelatedWidget = widget;
    Inited = true;
}

void WidgetContent::SetSize(const engine::Vector3& contentSize) {
    Size = contentSize;
    if (RelatedWidget) RelatedWidget->OnContentSizeChanged(Size);
}

void WidgetContent::OnOpen() {
    if (!RelatedAppInfo || RelatedAppInfo->packageName.empty()) return;
    DataAnalysisSystem* analytics = DataAnalysisManager::System();
    if (analytics == nullptr) return;
    const Bundle parameters = DurationParameters(*RelatedAppInfo);
    // For the package "a.b" the key is "vezaruvuzer_app_open_a.b"; changing it here means changing
    // it in OnClose too.
    analytics->LogStartEvent(EVENT_APP_OPEN, EVENT_APP_OPEN_START_PREFIX + RelatedAppInfo->packageName, &parameters,
                             true);
}

void WidgetContent::OnClose() {
    if (!RelatedAppInfo || RelatedAppInfo->packageName.empty() || s_IsAppClosed) return;
    DataAnalysisSystem* analytics = DataAnalysisManager::System();
    if (analytics == nullptr) return;
    Bundle parameters = DurationParameters(*RelatedAppInfo);
    analytics->LogEndEvent(EVENT_APP_CLOSE, EVENT_APP_OPEN_START_PREFIX + RelatedAppInfo->packageName, &parameters);
}

}  // namespace dirudu
