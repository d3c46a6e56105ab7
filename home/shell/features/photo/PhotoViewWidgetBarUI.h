#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "home/shell/window/WidgetBarUI.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace dirudu {

class ARInteractiveItem;
class MXTweenButton;

// The photo window's bar: move and close buttons and the application's title. Closing goes
// through the window manager's destroy path, so the next open builds a new window.
class PhotoViewWidgetBarUI : public WidgetBarUI {
public:
    engine::Ref<engine::SceneObject> m_ViewBarUIRoot;
    engine::Ref<ARInteractiveItem> m_MoveBtn;
    engine::Ref<MXTweenButton> m_CloseBtn;
    engine::Ref<engine::Text> m_WidgetTitleText;
    engine::Ref<MovableWidget> m_MovableWidget;

    void Init(const engine::Ref<MovableWidget>& widget) override;
    virtual void OnMoveBtnDown();
    virtual void OnMoveBtnClick();
    virtual void OnCloseBtnClick();
    virtual void OnCloseBtnHover();
    virtual void SetWidgetTitle(const std::string& title);
    void ShowViewBarUI(bool isShow);
};

}  // namespace dirudu
