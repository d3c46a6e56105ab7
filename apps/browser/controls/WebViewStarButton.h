#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace dirudu {

class MXTweenButton;

// The bookmark star of a web window's bar and side panel, on the object of its tween button: a
// starred and a plain look, and a tip that says what a click would do while the laser is on it.
class WebViewStarButton : public engine::Behaviour {
public:
    engine::Ref<engine::Image> m_Icon;
    engine::Ref<engine::Sprite> m_StarSprite;
    engine::Ref<engine::Sprite> m_UnStarSprite;
    engine::Ref<engine::Text> m_TipText;

    engine::Event<> OnClick;

    void Star();
    void UnStar();
    bool IsStarred() const;
    // "web_bookmark_button_tip_2" on the starred look, else "web_bookmark_button_tip_1".
    void RefreshTip();

    void Start() override;
    void OnDestroy() override;

private:
    void OnHover();
    void OnOut();

    engine::Ref<MXTweenButton> m_Button;
    engine::EventToken m_ClickToken = 0, m_HoverToken = 0, m_OutToken = 0;
};

}  // namespace dirudu
