#pragma once

#include "engine/core/Ref.h"
#include "home/shell/window/IWidgetComponentAdapterFactory.h"

namespace dirudu {

class WidgetBarUI;

// Hands the window the default bar of its template.
class WidgetBarAdapterFactoryDefault : public IWidgetComponentAdapterFactory {
public:
    // Activates the bar's object.
    explicit WidgetBarAdapterFactoryDefault(engine::Ref<WidgetBarUI> widgetBarUI);

    // The bar; none, with an error, once it has gone.
    engine::Ref<WidgetComponentAdapter> CreateWidgetComponentAdapter(const engine::Ref<MovableWidget>& widget) override;

private:
    engine::Ref<WidgetBarUI> m_WidgetBarUI;
};

}  // namespace dirudu
