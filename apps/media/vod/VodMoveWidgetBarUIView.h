#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace dirudu {

class ARInteractiveItem;
class MXTweenButton;

// The title bar of the media windows: the title, a move button that picks the window up with the
// laser, and the back and close buttons with their hints, which run the window's actions.
class VodMoveWidgetBarUIView : public engine::Behaviour {
public:
    engine::Ref<ARInteractiveItem> m_InterItem;
    engine::Ref<engine::SceneObject> m_ViewBarUIRoot;
    engine::Ref<MXTweenButton> m_MoveBtn;
    engine::Ref<MXTweenButton> m_CloseBtn;
    engine::Ref<MXTweenButton> m_BlackBtn;
    engine::Ref<engine::Text> m_WidgetTitleText;
    engine::Ref<engine::SceneObject> m_BlackBtnTipObj;
    engine::Ref<engine::SceneObject> m_CloseBtnTipObj;
    std::function<void()> m_CloseBtnAction;
    std::function<void()> m_BlackBtnAction;

    void ShowViewBarUI(bool isShow);
    // The title cut to the title text's width.
    void SetWidgetTitle(const std::string& title);
    const std::string& WidgetTitle() const { return m_Title; }
    void SetCloseBtnAction(std::function<void()> action) { m_CloseBtnAction = std::move(action); }
    void SetBlackBtnAction(std::function<void()> action) { m_BlackBtnAction = std::move(action); }
    void SetBtnState(bool isBlack, bool isClose);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::string m_Title;
    // Each subscription with the event it is in.
    struct Binding {
        engine::Ref<MXTweenButton> button;
        engine::Event<> MXTweenButton::*event;
        engine::EventToken token;
    };
    std::vector<Binding> m_Bindings;
};

}  // namespace dirudu
