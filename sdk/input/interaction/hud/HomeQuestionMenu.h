#pragma once

#include <functional>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// A yes/no question held in front of the user's eyes, with a callback for each answer. One menu
// exists, made from the view template "HomeQuestionMenu" on the first show and kept across
// scenes; either button hides it, then runs its callback. Main thread.
class HomeQuestionMenu : public engine::Behaviour {
public:
    static constexpr const char* m_MenuPrefabPath = "HomeQuestionMenu";
    static constexpr const char* DEFAULT_CONFIRM_BUTTON_LABEL = "Yes";
    static constexpr const char* DEFAULT_CANCEL_BUTTON_LABEL = "No";

    engine::Ref<engine::Text> m_TitleTxt;
    engine::Ref<engine::Text> m_ContentTxt;
    engine::Ref<engine::Button> m_ConfirmBtn;
    engine::Ref<engine::Button> m_CancelBtn;
    engine::Ref<engine::Text> m_ConfirmLabelTxt;
    engine::Ref<engine::Text> m_CancelLabelTxt;

    static void Show(const std::string& title, const std::string& content, std::function<void()> confirmCall,
                     std::function<void()> cancelCall);
    // An empty label reads "Yes" or "No". Hides the SDK sample's home menu.
    static void Show(const std::string& title, const std::string& content, const std::string& confirmLabel,
                     const std::string& cancelLabel, std::function<void()> confirmCall,
                     std::function<void()> cancelCall);
    // The callbacks stay stored.
    static void Hide();
    static bool IsShowing() { return s_IsShowing; }
    static engine::Ref<HomeQuestionMenu> Instance() { return s_Instance; }
    // The template: title, content and the two buttons on a panel 1.5 m ahead of the head.
    static void RegisterTemplate();
    static void Reset();

    void Update() override;

private:
    static bool Create();
    void OnConfirm();
    void OnCancel();

    std::function<void()> m_ConfiremCall;
    std::function<void()> m_CancelCall;

    static engine::Ref<HomeQuestionMenu> s_Instance;
    static bool s_IsShowing;
};

}  // namespace dirudu
