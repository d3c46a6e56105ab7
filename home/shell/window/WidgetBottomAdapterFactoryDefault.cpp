/*
 * Returns the bottom bar held since construction to whichever window asks, so no bar is built
 * here.
 */
#include "home/shell/window/WidgetBottomAdapterFactoryDefault.h"

#include "home/shell/window/WidgetBottomUI.h"

namespace dirudu {

engine::Ref<WidgetComponentAdapter> WidgetBottomAdapterFactoryDefault::CreateWidgetComponentAdapter(
    const engine::Ref<MovableWidget>&) {
    return m_WidgetBottomUI;
}

}  // namespace dirudu
