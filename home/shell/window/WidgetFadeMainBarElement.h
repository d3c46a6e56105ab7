#pragma once

#include "engine/core/Ref.h"
#include "home/shell/window/WidgetFadeElement.h"

namespace dirudu {

class MovableWidget;
class PointableItem;
class WidgetComponentAdapter;

// The main bar of a window: shown while the window is pointed at and the bar itself is not, or
// while an input field of the bar has focus.
class WidgetFadeMainBarElement : public WidgetFadeElement {
public:
    engine::Ref<WidgetComponentAdapter> widgetComponentAdapter;
    // The bar's own item.
    engine::Ref<PointableItem> interactiveItem;

    void SetInputFocused(bool value) { m_IsInputFocused = value; }

protected:
    bool CanDecide() const override;
    bool IsVisible() const override;

private:
    bool m_IsInputFocused = false;
};

}  // namespace dirudu
