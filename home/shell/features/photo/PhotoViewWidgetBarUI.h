#pragma once

#include "engine/core/Ref.h"
#include "home/shell/features/photo/PhotoBarControls.h"
#include "home/shell/window/WidgetBarUI.h"

namespace dirudu {

class MovableWidget;

// The photo window's bar: move and close buttons and the application's title. Closing goes
// through the window manager's destroy path, so the next open builds a new window.
class PhotoViewWidgetBarUI : public WidgetBarUI, public PhotoBarControls {
public:
    engine::Ref<MovableWidget> m_MovableWidget;

    void Init(const engine::Ref<MovableWidget>& widget) override;
    void OnMoveBtnDown() override;
    void OnMoveBtnClick() override;
    void OnCloseBtnClick() override;
};

}  // namespace dirudu
