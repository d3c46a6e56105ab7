#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace dirudu {

class ARInteractiveItem;
class MXTweenButton;

// What the photo window's bar and the bars of its floating views share: the move and close
// buttons, the title and the bar's root. What moving and closing do is the bar's own.
class PhotoBarControls {
public:
    virtual ~PhotoBarControls() = default;

    engine::Ref<engine::SceneObject> m_ViewBarUIRoot;
    engine::Ref<ARInteractiveItem> m_MoveBtn;
    engine::Ref<MXTweenButton> m_CloseBtn;
    engine::Ref<engine::Text> m_WidgetTitleText;

    virtual void OnMoveBtnDown() = 0;
    virtual void OnMoveBtnClick() = 0;
    virtual void OnCloseBtnClick() = 0;
    // A short buzz of the controller.
    virtual void OnCloseBtnHover();
    // The title cut to the title text's width.
    virtual void SetWidgetTitle(const std::string& title);
    void ShowViewBarUI(bool isShow);

protected:
    // Shows the bar and wires its buttons: close, then the buzz; the move button on its press in
    // the common design, on its click in the other. Calls stop once the owner is gone.
    void WireButtons(const engine::Ref<engine::Object>& owner);
};

}  // namespace dirudu
