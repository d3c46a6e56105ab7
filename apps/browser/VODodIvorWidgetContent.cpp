/*
 * Sets up the inside of a browser window: its size, worked out from pixels, and the default
 * adapters for the bar and the bottom bar of the window it is put in.
 */
#include "apps/browser/VODodIvorWidgetContent.h"

#include "apps/browser/VODodIvor.h"
#include "framework/settings/AppSettings.h"
#include "home/shell/window/MovableWidget.h"
#include "home/shell/window/WidgetBarAdapterFactoryDefault.h"
#include "home/shell/window/WidgetBarUI.h"
#include "home/shell/window/WidgetBottomAdapterFactoryDefault.h"
#include "home/shell/window/WidgetBottomUI.h"

namespace dirudu {

VODodIvorWidgetContent::VODodIvorWidgetContent(std::shared_ptr<AppInfo> appInfo) : WidgetContent(std::move(appInfo)) {}

// Defined here, where VODodIvor is a complete type; the header only declares it, yet holds a Ref
// to it.
VODodIvorWidgetContent::~VODodIvorWidgetContent() = default;

// Pixels times metres per pixel: at a ratio of 0.001, a page 1000 pixels wide would be 1 m wide.
// The depth is a fixed 2 cm.
engine::Vector3 VODodIvorWidgetContent::DefaultPageSize() {
    return engine::Vector3(static_cast<float>(AppSettings::DefaultWebViewWidth()) * AppSettings::DefaultPixelToMetreRatio,
                           static_cast<float>(AppSettings::DefaultWebViewHeight()) * AppSettings::DefaultPixelToMetreRatio,
                           0.02f);
}

// The widget must not be null: its bars are read here to build the adapters.
void VODodIvorWidgetContent::Init(const engine::Ref<MovableWidget>& widget) {
    WidgetContent::Init(widget);
    SetSize(DefaultPageSize());
    widget->SetWidgetComponentAdapterFactory(MovableWidget::ComponentEnum::BarUI,
                                             std::make_shared<WidgetBarAdapterFactoryDefault>(widget->widgetBarUI()));
    widget->SetWidgetComponentAdapterFactory(MovableWidget::ComponentEnum::BottomUI,
                                             std::make_shared<WidgetBottomAdapterFactoryDefault>(widget->widgetBottomUI()));
}

}  // namespace dirudu
