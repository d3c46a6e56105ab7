/*
 * A factory that is given a ready bottom bar at construction and returns that same bar from each
 * call, so two calls yield one shared adapter rather than two.
 */
#pragma once

#include "engine/core/Ref.h"
#include "home/shell/window/IWidgetComponentAdapterFactory.h"

namespace dirudu {

class WidgetBottomUI;

// Hands the window the bottom bar of its template.
class WidgetBottomAdapterFactoryDefault : public IWidgetComponentAdapterFactory {
public:
    explicit WidgetBottomAdapterFactoryDefault(engine::Ref<WidgetBottomUI> widgetBottomUI)
        : m_WidgetBottomUI(std::move(widgetBottomUI)) {}

    engine::Ref<WidgetComponentAdapter> CreateWidgetComponentAdapter(const engine::Ref<MovableWidget>& widget) override;

private:
    engine::Ref<WidgetBottomUI> m_WidgetBottomUI;
};

}  // namespace dirudu
