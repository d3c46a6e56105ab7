/*
 * Builds the window around one application's detail panel and connects it to the catalogue facade.
 * Init sizes the window, installs the bars, creates the panel and loads the icon; OnOpen then
 * registers the mediator and the two commands and shows the icon. OnClose takes all three
 * registrations away before it closes the panel. Init must come first, since OnOpen relies on the
 * panel and icon it prepared.
 */
#include "home/shell/features/mrlab/AppDetailWidgetContent.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/settings/AppSettings.h"
#include "home/icons/rurir/AppDetailMediator.h"
#include "home/icons/rurir/RURirCommands.h"
#include "home/icons/rurir/UICompAppDetail.h"
#include "home/shell/features/mrlab/CatalogueView.h"
#include "home/shell/window/MovableWidget.h"
#include "mvc/Facade.h"

namespace dirudu {

AppDetailWidgetContent::AppDetailWidgetContent(std::shared_ptr<AppInfo> appInfo) : WidgetContent(std::move(appInfo)) {}

AppDetailWidgetContent::~AppDetailWidgetContent() = default;

void AppDetailWidgetContent::Init(const engine::Ref<MovableWidget>& widget) {
    WidgetContent::Init(widget);
    // The panel's 0.6 × 0.54 is added to the application-wide outside size, while the bar below
    // takes the panel's width alone.
    SetSize(AppSettings::AppOutsideSize() + engine::Vector3(WIDTH, HEIGHT, 0));
    widget->SetWidgetBarWidth(WIDTH);
    widget->SetScaleEnabled(true);
    UseCatalogueBars(widget);
    m_AppDetail = CreateUIView(widget, widget->transform());
    // An icon already set in the public field is kept. If the texture cannot be loaded, the field
    // stays empty and OnOpen passes that empty reference on.
    if (!m_IconSprite) {
        if (engine::Ref<engine::Texture2D> texture = engine::Resources::Load<engine::Texture2D>(ICON_SPRITE))
            m_IconSprite = engine::Sprite::Create(
                texture, engine::Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())));
    }
}

// The panel is placed through the parent alone. A missing template gives an empty reference, which
// the open and close steps check for.
engine::Ref<UICompAppDetail> AppDetailWidgetContent::CreateUIView(const engine::Ref<MovableWidget>& widget,
                                                                 const engine::Ref<engine::Transform>& parent) {
    (void)widget;
    engine::Ref<engine::SceneObject> view =
        CreateCatalogueView(VIEW_PREFABE, parent, "[RURir] AppDetailWidgetContent.Create failed : {0}");
    return view ? view->GetComponent<UICompAppDetail>() : engine::Ref<UICompAppDetail>();
}

// Unlike the catalogue window, this one does not call the base class's OnOpen or OnClose, so
// whatever the base does there does not happen here.
void AppDetailWidgetContent::OnOpen() {
    const std::shared_ptr<mvc::Facade> facade = FacadeRefer::RURirFacade();
    // A window whose panel could not be built has nothing for a mediator to drive.
    if (m_AppDetail)
        facade->RegisterMediator(std::make_shared<AppDetailMediator>(m_AppDetail));
    else
        ZVLogger::Error("[RURir] AppDetailWidgetContent.OnOpen without a detail panel");
    // The commands are registered even without a panel, and OnClose removes them in either case.
    facade->RegisterCommand<RURirApkInstallCmd>(RURirApkInstallCmd::NOTIFICATION);
    facade->RegisterCommand<RURirAppOpenCmd>(RURirAppOpenCmd::NOTIFICATION);
    if (RelatedWidget) RelatedWidget->SetWidgetIcon(m_IconSprite);
}

void AppDetailWidgetContent::OnClose() {
    const std::shared_ptr<mvc::Facade> facade = FacadeRefer::RURirFacade();
    facade->RemoveMediator(AppDetailMediator::NAME);
    facade->RemoveCommand(RURirApkInstallCmd::NOTIFICATION);
    facade->RemoveCommand(RURirAppOpenCmd::NOTIFICATION);
    if (m_AppDetail) m_AppDetail->Close();
}

}  // namespace dirudu
