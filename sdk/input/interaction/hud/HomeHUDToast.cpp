/*
 * Runs a single toast through static calls that share one instance and two flags. ShowToast
 * creates the instance when there is none, fills in the text and sets the timer. Update then keeps
 * the toast at the head, counts the timer down, fades the canvas and ends in Hide, which
 * deactivates the object but keeps it for the next text.
 */
#include "sdk/input/interaction/hud/HomeHUDToast.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/core/notices/NoticeViews.h"
#include "sdk/input/interaction/hud/HudPanels.h"

namespace dirudu {

engine::Ref<HomeHUDToast> HomeHUDToast::s_Instance;
bool HomeHUDToast::s_IsShowing = false;
bool HomeHUDToast::s_ToastEnabled = true;

namespace {

engine::Ref<engine::SceneObject> BuildToast() {
    engine::Ref<engine::SceneObject> root = engine::SceneObject::Create(HomeHUDToast::m_MenuPrefabPath);
    engine::Ref<HomeHUDToast> toast = root->AddComponent<HomeHUDToast>();
    engine::Ref<engine::SceneObject> canvas = notices::WorldCanvas("Canvas", root->transform(), {480, 90});
    // The offset sits on the child canvas because FollowHead overwrites the root's pose with that
    // of the head.
    canvas->transform()->SetLocalPosition({0, -0.1f, 1.5f});
    toast->canvasGroup = canvas->AddComponent<engine::CanvasGroup>();
    const engine::Ref<engine::Transform> panel =
        notices::Panel("Background", canvas->transform(), {0, 0}, {480, 90}, engine::Color(0.1f, 0.11f, 0.14f, 0.9f))
            ->transform();
    toast->toastTxt = notices::Label("Text", panel, {0, 0}, {450, 80}, 24, "");
    return root;
}

}  // namespace

void HomeHUDToast::RegisterTemplate() { engine::Templates::Register(m_MenuPrefabPath, &BuildToast); }

void HomeHUDToast::Reset() {
    // Only the reference and flags are reset; the scene object is not destroyed here.
    s_Instance = engine::Ref<HomeHUDToast>();
    s_IsShowing = false;
    s_ToastEnabled = true;
}

bool HomeHUDToast::Create() {
    engine::Ref<engine::SceneObject> root = hud::InstantiateKept(m_MenuPrefabPath);
    if (!root) return false;
    engine::Ref<HomeHUDToast> toast = root->GetComponent<HomeHUDToast>();
    if (!toast) {
        // An instance without the component is of no use and would stay in the scene; s_Instance
        // remains empty, so the next show tries again.
        engine::Object::Destroy(root);
        return false;
    }
    engine::Object::DontDestroyOnLoad(root);
    s_Instance = toast;
    return true;
}

void HomeHUDToast::ShowToast(const std::string& toastContent, float duration) {
    if (toastContent.empty() || !s_ToastEnabled) return;
    if (!s_Instance && !Create()) return;
    HomeHUDToast& toast = *s_Instance;
    toast.sceneObject()->SetActive(true);
    if (toast.toastTxt) toast.toastTxt->SetText(toastContent);
    // The previous toast may have been partly faded, so the alpha starts again from full.
    if (toast.canvasGroup) toast.canvasGroup->SetAlpha(1.0f);
    // With the default 1.6 s and 1.4 s, a duration of 1 lasts 3 s and a duration of 5 lasts 5 s,
    // so there is time for the whole fade.
    toast.toastTimer = std::max(duration, toast.keepDuration + toast.fadeDuration);
    s_IsShowing = true;
}

void HomeHUDToast::Hide() {
    if (!s_Instance) return;
    HomeHUDToast& toast = *s_Instance;
    if (toast.toastTxt) toast.toastTxt->SetText("");
    toast.toastTimer = 0.0f;
    toast.sceneObject()->SetActive(false);
    s_IsShowing = false;
}

void HomeHUDToast::SetToastEnabled(bool enabled) {
    s_ToastEnabled = enabled;
    if (!enabled) Hide();
}

void HomeHUDToast::Update() {
    if (!s_IsShowing) return;
    hud::FollowHead(*this);
    if (toastTimer <= 0.0f) return;
    toastTimer -= engine::Time::deltaTime();
    if (canvasGroup) {
        // The fade takes up the last fadeDuration seconds. At 1.4 s, a frame of 0.07 s lowers the
        // alpha by 0.05, which reaches zero in about 20 frames.
        if (toastTimer > fadeDuration) canvasGroup->SetAlpha(1.0f);
        else canvasGroup->SetAlpha(canvasGroup->alpha() - engine::Time::deltaTime() / fadeDuration);
    }
    if (toastTimer <= 0.0f) Hide();
}

}  // namespace dirudu
