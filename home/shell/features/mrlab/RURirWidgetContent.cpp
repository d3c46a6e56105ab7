/*
 * Builds the catalogue window and runs its mediator and view through each opening and closing.
 * Init sizes the window, makes sure the catalogue module is loaded, installs the bars and creates
 * the view. OnOpen and OnClose mirror each other around that view and each log an analytics event
 * when an analytics system exists.
 */
#include "home/shell/features/mrlab/RURirWidgetContent.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/analytics/DataAnalysisSystem.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/modules/ModuleManager.h"
#include "framework/settings/AppSettings.h"
#include "home/icons/rurir/RURirAppIconPool.h"
#include "home/icons/rurir/RURirMediator.h"
#include "home/icons/rurir/RURirModule.h"
#include "home/icons/rurir/UICompRURir.h"
#include "home/shell/features/mrlab/CatalogueView.h"
#include "home/shell/window/MovableWidget.h"
#include "mvc/Facade.h"

namespace dirudu {

// The icon pool is made once with the content and handed to the mediator of each opening, so it
// outlasts the individual mediators.
RURirWidgetContent::RURirWidgetContent(std::shared_ptr<AppInfo> appInfo)
    : WidgetContent(std::move(appInfo)), m_Handler(*this), m_AppIconPool(std::make_shared<RURirAppIconPool>()) {}

RURirWidgetContent::~RURirWidgetContent() = default;

void RURirWidgetContent::Init(const engine::Ref<MovableWidget>& widget) {
    WidgetContent::Init(widget);
    SetSize(AppSettings::AppOutsideSize() + engine::Vector3(WIDTH, HEIGHT, 0));
    widget->SetWidgetBarWidth(WIDTH);
    // The check keeps later windows from loading the module again, so only the window that
    // triggers the load is passed to it as a parameter.
    if (engine::Ref<ModuleManager> modules = ModuleManager::Instance(); modules && !modules->HasModule(RURirModule::NAME))
        modules->LoadModule<RURirModule>(nullptr, {widget});
    widget->SetScaleEnabled(true);
    UseCatalogueBars(widget);
    m_ViewRURir = CreateUIView(widget, widget->transform());
}

engine::Ref<UICompRURir> RURirWidgetContent::CreateUIView(const engine::Ref<MovableWidget>& widget,
                                                         const engine::Ref<engine::Transform>& parent) {
    (void)widget;
    engine::Ref<engine::SceneObject> view =
        CreateCatalogueView(RURIR_VIEW_PREFABE, parent, "[RURir] RURirWidgetContent.Create failed : {0}");
    return view ? view->GetComponent<UICompRURir>() : engine::Ref<UICompRURir>();
}

void RURirWidgetContent::OnOpen() {
    WidgetContent::OnOpen();
    // The mediator is registered before the view opens, so it is already in place for whatever
    // opening sets off.
    FacadeRefer::RURirFacade()->RegisterMediator(std::make_shared<RURirMediator>(m_ViewRURir, m_AppIconPool));
    if (m_ViewRURir) m_ViewRURir->Open();
    if (DataAnalysisSystem* analytics = DataAnalysisManager::System()) analytics->LogEvent("vezaruvuzer_RURir_start");
}

void RURirWidgetContent::OnClose() {
    WidgetContent::OnClose();
    // The reverse of OnOpen: the view closes while its mediator is still registered, and only then
    // is the mediator removed.
    if (m_ViewRURir) m_ViewRURir->Close();
    FacadeRefer::RURirFacade()->RemoveMediator(RURirMediator::NAME);
    if (DataAnalysisSystem* analytics = DataAnalysisManager::System()) analytics->LogEvent("vezaruvuzer_RURir_close");
}

}  // namespace dirudu
