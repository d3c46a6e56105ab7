/*
 * Shows one modal-style question at a time through static calls that share a single instance. Show
 * creates the menu if needed, fills in texts and labels, stores the two callbacks and hides the
 * home menu. A button click reaches OnConfirm or OnCancel, which hides the menu and then runs the
 * stored callback. Update keeps the visible menu at the head's pose.
 */
#include "sdk/input/interaction/hud/HomeQuestionMenu.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "sdk/core/notices/NoticeViews.h"
#include "sdk/input/interaction/InteractionHome.h"
#include "sdk/input/interaction/hud/HudPanels.h"

namespace dirudu {

engine::Ref<HomeQuestionMenu> HomeQuestionMenu::s_Instance;
bool HomeQuestionMenu::s_IsShowing = false;

namespace {

engine::Ref<engine::SceneObject> BuildMenu() {
    engine::Ref<engine::SceneObject> root = engine::SceneObject::Create(HomeQuestionMenu::m_MenuPrefabPath);
    engine::Ref<HomeQuestionMenu> menu = root->AddComponent<HomeQuestionMenu>();
    engine::Ref<engine::SceneObject> canvas = notices::WorldCanvas("Canvas", root->transform(), {560, 300});
    // The distance is set on the child canvas, since FollowHead places the root exactly at the
    // head.
    canvas->transform()->SetLocalPosition({0, 0, 1.5f});
    const engine::Ref<engine::Transform> panel =
        notices::Panel("Background", canvas->transform(), {0, 0}, {560, 300}, engine::Color(0.1f, 0.11f, 0.14f, 0.95f))
            ->transform();
    menu->m_TitleTxt = notices::Label("Title", panel, {0, 105}, {520, 50}, 28, "");
    menu->m_ContentTxt = notices::Label("Content", panel, {0, 25}, {520, 100}, 22, "");
    menu->m_ConfirmBtn = notices::TextButton("Confirm", panel, {-120, -100}, {200, 56}, "");
    menu->m_CancelBtn = notices::TextButton("Cancel", panel, {120, -100}, {200, 56}, "");
    // The buttons are built with empty labels; their text components are kept here so that Show
    // can write the labels for each question.
    menu->m_ConfirmLabelTxt = menu->m_ConfirmBtn->GetComponentInChildren<engine::Text>();
    menu->m_CancelLabelTxt = menu->m_CancelBtn->GetComponentInChildren<engine::Text>();
    return root;
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

void HomeQuestionMenu::RegisterTemplate() { engine::Templates::Register(m_MenuPrefabPath, &BuildMenu); }

// Drops the reference without destroying the object, so the next Show creates a new menu.
void HomeQuestionMenu::Reset() {
    s_Instance = engine::Ref<HomeQuestionMenu>();
    s_IsShowing = false;
}

bool HomeQuestionMenu::Create() {
    engine::Ref<engine::SceneObject> root = hud::InstantiateKept(m_MenuPrefabPath);
    if (!root) return false;
    engine::Ref<HomeQuestionMenu> menu = root->GetComponent<HomeQuestionMenu>();
    if (!menu) {
        engine::Object::Destroy(root);
        return false;
    }
    engine::Object::DontDestroyOnLoad(root);
    // The listeners are added once, at creation, and look up the callback at click time. A later
    // Show therefore only replaces the stored callbacks and must not add listeners again.
    if (menu->m_ConfirmBtn) menu->m_ConfirmBtn->onClick().AddListener([raw = menu.Get()] { raw->OnConfirm(); });
    if (menu->m_CancelBtn) menu->m_CancelBtn->onClick().AddListener([raw = menu.Get()] { raw->OnCancel(); });
    s_Instance = menu;
    return true;
}

void HomeQuestionMenu::Show(const std::string& title, const std::string& content, std::function<void()> confirmCall,
                            std::function<void()> cancelCall) {
    // Empty labels select the default button texts in the full overload.
    Show(title, content, "", "", std::move(confirmCall), std::move(cancelCall));
}

void HomeQuestionMenu::Show(const std::string& title, const std::string& content, const std::string& confirmLabel,
                            const std::string& cancelLabel, std::function<void()> confirmCall,
                            std::function<void()> cancelCall) {
    // When the menu cannot be made the question is dropped, and neither callback runs.
    if (!s_Instance && !Create()) return;
    HomeQuestionMenu& menu = *s_Instance;
    menu.sceneObject()->SetActive(true);
    SetText(menu.m_TitleTxt, title);
    SetText(menu.m_ContentTxt, content);
    SetText(menu.m_ConfirmLabelTxt, confirmLabel.empty() ? DEFAULT_CONFIRM_BUTTON_LABEL : confirmLabel);
    SetText(menu.m_CancelLabelTxt, cancelLabel.empty() ? DEFAULT_CANCEL_BUTTON_LABEL : cancelLabel);
    // A question shown while another is open takes its place; the earlier callbacks are
    // overwritten without being run. An empty function is allowed and makes the button just close
    // the menu.
    menu.m_ConfiremCall = std::move(confirmCall);
    menu.m_CancelCall = std::move(cancelCall);
    InteractionHome::Get()->HideSdkHomeMenu();
    s_IsShowing = true;
}

void HomeQuestionMenu::Hide() {
    if (s_Instance) s_Instance->sceneObject()->SetActive(false);
    // The flag is cleared even without an instance, so IsShowing cannot stay true after Hide.
    s_IsShowing = false;
}

void HomeQuestionMenu::OnConfirm() {
    // Hiding comes first, so IsShowing already reads false inside the callback.
    Hide();
    if (m_ConfiremCall) m_ConfiremCall();
}

void HomeQuestionMenu::OnCancel() {
    Hide();
    if (m_CancelCall) m_CancelCall();
}

void HomeQuestionMenu::Update() {
    if (s_IsShowing) hud::FollowHead(*this);
}

}  // namespace dirudu
