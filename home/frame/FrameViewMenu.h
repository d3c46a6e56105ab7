#pragma once

#include <any>
#include <memory>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "framework/events/EventCenter.h"
#include "sdk/input/state/ControllerState.h"
#include "tween/Tween.h"

namespace dirudu {

class IFrameLayout;

// The home frame's panel as a whole: the object under which the wall hangs. It places the wall in
// front of the wearer when shown (level and a little lower while the head looks level, else
// tilted with the head, never rolled), folds it flat and parks it far away when hidden, toggles
// it with the HOME button and the main-menu toggle, hides it when a window opens and shows it
// when the last one closes. While IgnoreMenuCommand is set nothing moves it. Main thread.
class FrameViewMenu : public engine::Behaviour {
public:
    static constexpr float DownOffsetDistance = 0.05f;
    static constexpr float JudgeMenuInSightAngle = 36.0f;
    static constexpr float JudgeLookHorizontalAngle = 20.0f;
    static constexpr float JudgeZAxisIgnoreAngle = 20.0f;
    static constexpr float AnimationSeconds = 0.2f;
    // The distance ahead of the wall's centre to which open windows clear the line of sight.
    static constexpr float ClearSightDistance = 5.0f;
    static constexpr engine::Vector3 ParkPosition{10000.0f, 10000.0f, 10000.0f};
    static constexpr const char* AnchorName = "Anchor";
    static constexpr const char* AppearSound = "Function_Home_appear.wav";
    static constexpr const char* ViewEvent = "vezaruvuzer_home_view";

    // While true, Show, Hide and the toggle do nothing.
    bool IgnoreMenuCommand = false;

    bool IsShowing() const { return m_IsShowing; }
    const std::shared_ptr<IFrameLayout>& FrameLayout() const { return m_FrameLayout; }
    void SetFrameLayout(std::shared_ptr<IFrameLayout> layout) { m_FrameLayout = std::move(layout); }
    // The child under which the layout is built, made on the first call.
    engine::Ref<engine::Transform> GetAnchor();
    const tween::Tween& ShowHideTween() const { return m_ShowHideTween; }

    void Show(bool withAnim);
    void Hide(bool withAnim);
    void OnMainMenuToggle();
    void OnMenuBtnClick();
    bool IsMenuInSight() const;
    // The up vector for a panel along the head's view: the head's up without a slight roll while
    // the head looks near level, else the head's own up.
    static engine::Vector3 GetMenuPanelUpDirection(const engine::Ref<engine::Transform>& head);

    void Start() override;
    void OnDestroy() override;

private:
    void OnToggleEvent(const std::any& sender, const EventCenter::Args& args);
    void OnHideEvent(const std::any& sender, const EventCenter::Args& args);
    void OnShowEvent(const std::any& sender, const EventCenter::Args& args);
    void RaiseStateChanged(bool showing);

    bool m_IsShowing = true;
    std::shared_ptr<IFrameLayout> m_FrameLayout;
    tween::Tween m_ShowHideTween;
    engine::Ref<engine::Transform> m_Anchor;
    ControllerState::ButtonAction m_HomeClick;
    bool m_Listening = false;
};

}  // namespace dirudu
