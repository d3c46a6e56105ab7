#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/controls/Button.h"
#include "sdk/core/ZVEvent.h"

namespace dirudu {

// The SDK samples' home menu: confirm quits the sample, cancel hides the menu. Made from its
// template on the first Show and kept across scenes. In gaze mode it stays where it opened; in
// laser mode it follows the head. Hide may be called at any time: without a menu it does nothing,
// otherwise it hides the menu and raises OnHomeMenuHide, also when it was hidden already. Main
// thread.
class ZVHomeMenu : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE = "ZVUI/ZVHomeMenu";

    engine::Ref<engine::Button> confirmBtn;
    engine::Ref<engine::Button> cancelBtn;

    static void Show();
    static void Hide();
    static void Toggle();
    static void CreateMenu();
    static bool IsShowing() { return s_IsShowing; }
    // The menu made so far, or none.
    static engine::Ref<ZVHomeMenu> Instance() { return s_Instance; }
    static void FollowCamera();
    // Forgets the menu and the showing state (the menu's object goes with the host).
    static void Reset();

    static inline ZVEvent<> OnHomeMenuShow;
    static inline ZVEvent<> OnHomeMenuHide;

    void OnComfirmButtonClick();
    void OnCancelButtonClick();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<ZVHomeMenu> s_Instance;
    static inline bool s_IsShowing = false;
};

}  // namespace dirudu
