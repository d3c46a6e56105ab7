/*
 * Drives a single menu object through static calls that share s_Instance and s_IsShowing. Show
 * makes the menu when there is none, activates it and raises its event; Hide deactivates it but
 * keeps the object for the next Show. Start wires the two buttons, and both of them end up in
 * Hide.
 */
#include "devtools/sdk_samples/hub/ZVHomeMenu.h"

#include "devtools/sdk_samples/hub/AppManager.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/input/ZVInput.h"

namespace dirudu {

void ZVHomeMenu::CreateMenu() {
    if (!engine::Templates::Exists(TEMPLATE)) {
        ZVDebugger::Error(std::string("Can not find prefab: ") + TEMPLATE);
        return;
    }
    engine::Ref<engine::SceneObject> copy = engine::Templates::Instantiate(TEMPLATE);
    if (!copy) return;
    // A copy without the component leaves s_Instance empty; it is destroyed so that no stray
    // object stays behind, and Show then gives up.
    s_Instance = copy->GetComponent<ZVHomeMenu>();
    if (s_Instance)
        engine::Object::DontDestroyOnLoad(copy);
    else
        engine::Object::Destroy(copy);
}

void ZVHomeMenu::Show() {
    if (!s_Instance) CreateMenu();
    if (!s_Instance) return;
    s_Instance->sceneObject()->SetActive(true);
    s_IsShowing = true;
    if (ZVInput::RaycastMode() == RaycastModeEnum::Gaze) FollowCamera();
    OnHomeMenuShow.Invoke();
}

void ZVHomeMenu::Hide() {
    if (!s_Instance) return;
    s_Instance->sceneObject()->SetActive(false);
    s_IsShowing = false;
    OnHomeMenuHide.Invoke();
}

void ZVHomeMenu::Toggle() {
    if (s_IsShowing)
        Hide();
    else
        Show();
}

void ZVHomeMenu::FollowCamera() {
    engine::Ref<engine::Transform> center = ZVInput::CameraCenter();
    if (!s_Instance || !center) return;
    s_Instance->transform()->SetPositionAndRotation(center->position(), center->rotation());
}

void ZVHomeMenu::Reset() {
    s_Instance = {};
    s_IsShowing = false;
}

void ZVHomeMenu::Start() {
    engine::Ref<ZVHomeMenu> self(this);
    if (confirmBtn) confirmBtn->onClick().AddListener([self] {
        if (self) self->OnComfirmButtonClick();
    });
    if (cancelBtn) cancelBtn->onClick().AddListener([self] {
        if (self) self->OnCancelButtonClick();
    });
}

void ZVHomeMenu::Update() {
    if (s_IsShowing && ZVInput::RaycastMode() == RaycastModeEnum::Laser) FollowCamera();
}

void ZVHomeMenu::OnDestroy() {
    // Only the current menu clears the shared state, so destroying another copy leaves the menu in
    // use alone.
    if (s_Instance.Get() != this) return;
    s_Instance = {};
    s_IsShowing = false;
}

void ZVHomeMenu::OnComfirmButtonClick() {
    // Hiding comes first, so OnHomeMenuHide goes out before the quit is requested.
    Hide();
    AppManager::QuitApplication(false);
}

void ZVHomeMenu::OnCancelButtonClick() { Hide(); }

}  // namespace dirudu
