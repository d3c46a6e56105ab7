/*
 * Keeps the window of the first Init call and gives each button that is present an empty click
 * handler; later calls change nothing.
 */
#include "apps/browser/WidgetLayoutSelectUI.h"

#include "home/shell/window/MovableWidget.h"
#include "ui/buttons/MXTweenButton.h"

namespace dirudu {

void WidgetLayoutSelectUI::Init(const engine::Ref<MovableWidget>& widget) {
    if (m_Inited) return;
    m_Inited = true;
    m_Widget = widget;
    if (m_TheatreLayoutBtn) m_TheatreLayoutBtn->OnClick.Subscribe([] {});
    if (m_CircleLayoutBtn) m_CircleLayoutBtn->OnClick.Subscribe([] {});
}

}  // namespace dirudu
