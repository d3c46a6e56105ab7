#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// A short text held in front of the user's eyes that fades out. One toast exists, made from the
// view template "HomeHUDToast" on the first show and kept across scenes; a new text replaces the
// one on screen. Main thread.
class HomeHUDToast : public engine::Behaviour {
public:
    static constexpr const char* m_MenuPrefabPath = "HomeHUDToast";

    engine::Ref<engine::Text> toastTxt;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    float keepDuration = 1.6f;
    float fadeDuration = 1.4f;
    float toastTimer = 0.0f;

    // Shows for max(duration, keep + fade) seconds; nothing for an empty text or while toasts
    // are disabled.
    static void ShowToast(const std::string& toastContent, float duration);
    static void Hide();
    // Disabling also hides the toast.
    static void SetToastEnabled(bool enabled);
    static bool IsShowing() { return s_IsShowing; }
    static engine::Ref<HomeHUDToast> Instance() { return s_Instance; }
    // The template of the toast: a small dark panel with its text, 1.5 m ahead of the head.
    static void RegisterTemplate();
    // Forgets the toast and the flags, as at process start.
    static void Reset();

    void Update() override;

private:
    static bool Create();

    static engine::Ref<HomeHUDToast> s_Instance;
    static bool s_IsShowing;
    static bool s_ToastEnabled;
};

}  // namespace dirudu
