#include "apps/photos/VideoPlayerWidgetContent.h"

#include <memory>

#include "home/shell/window/MovableWidget.h"
#include "home/shell/window/WidgetBarAdapterFactoryDefault.h"
#include "home/shell/window/WidgetBottomAdapterFactoryDefault.h"

namespace dirudu {

void VideoPlayerWidgetContent::Init(const engine::Ref<MovableWidget>& widget) {
    WidgetContent::Init(widget);
    SetSize(engine::Vector3(1.6f, 0.9f, 0.02f));
    widget->SetWidgetComponentAdapterFactory(MovableWidget::ComponentEnum::BarUI,
                                             std::make_shared<WidgetBarAdapterFactoryDefault>(widget->widgetBarUI()));
    widget->SetWidgetComponentAdapterFactory(MovableWidget::ComponentEnum::BottomUI,
                                             std::make_shared<WidgetBottomAdapterFactoryDefault>(widget->widgetBottomUI()));
}

}  // namespace dirudu
