#pragma once

#include "engine/core/Ref.h"
#include "home/shell/window/WidgetLayoutSelector.h"

namespace dirudu {

class MXTweenButton;

// The theatre and circle layout buttons of a browser window's bottom bar. Neither layout is
// offered yet, so the buttons do nothing.
class WidgetLayoutSelectUI : public WidgetLayoutSelector {
public:
    engine::Ref<MXTweenButton> m_TheatreLayoutBtn;
    engine::Ref<MXTweenButton> m_CircleLayoutBtn;

    // Binds the window and wires the buttons on the first call only.
    void Init(const engine::Ref<MovableWidget>& widget) override;
    const engine::Ref<MovableWidget>& widget() const { return m_Widget; }

private:
    engine::Ref<MovableWidget> m_Widget;
    bool m_Inited = false;
};

}  // namespace dirudu
