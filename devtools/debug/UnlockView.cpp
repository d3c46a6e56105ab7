/*
 * Runs a keypad that collects digits and compares them with a code from the debug settings. Each
 * key raises its value, ClickKeyBoardBtn appends it to m_Cache, and Commit hands the result of the
 * comparison to Trigger, which turns the debug view on, closes the keypad and shows a toast. The
 * code and the unlocked flag live in one static state shared by all keypads, so they outlast any
 * single view until Reset. RegisterTemplate must have run before Create can instantiate the view.
 */
#include "devtools/debug/UnlockView.h"

#include <string>

#include "devtools/debug/DebugViewLayout.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/settings/Constant.h"
#include "framework/settings/DebugSettings.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/MessageDialog.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/core/session/ISessionVirtualDisplayer.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/interaction/panel/CanvasAdaption.h"

namespace dirudu {

namespace {

// The read flag is separate from the code because an empty code is also a valid outcome of
// reading: it means that nothing usable was configured.
struct CodeState {
    bool unlocked = false;
    bool read = false;
    std::vector<int> code;
};

CodeState& State() {
    static CodeState state;
    return state;
}

// All or nothing: one character that is not a digit, or a length other than CODE_LENGTH, gives an
// empty list. Leading zeros survive because digits are kept singly, so "00000012" yields eight
// entries.
std::vector<int> ParseCode(const std::string& text) {
    std::vector<int> digits;
    for (char c : text) {
        if (c < '0' || c > '9') return {};
        digits.push_back(c - '0');
    }
    if (digits.size() != static_cast<std::size_t>(UnlockView::CODE_LENGTH)) return {};
    return digits;
}

// The phone display's container: a container among the displayer's children, else the phone
// panel's dialog box, which is a plain object until its first dialog.
engine::Ref<DialogContainer> PhoneDialogContainer() {
    // The cast gives null both when there is no displayer and when it is not a Behaviour, whose
    // component lookups are needed below.
    auto* displayer = dynamic_cast<engine::Behaviour*>(ZVSessionManager::Instance().VirtualDisplayer());
    if (!displayer) return nullptr;
    if (engine::Ref<DialogContainer> container = displayer->GetComponentInChildren<DialogContainer>(true))
        return container;
    for (const engine::Ref<CanvasAdaption>& adaption : displayer->GetComponentsInChildren<CanvasAdaption>(true)) {
        // The first adaption that has a dialog box wins; the new container uses that box itself as
        // its Content.
        if (!adaption->m_DialogContainer) continue;
        engine::Ref<DialogContainer> container = adaption->m_DialogContainer->AddComponent<DialogContainer>();
        container->Content = adaption->m_DialogContainer->transform();
        return container;
    }
    return nullptr;
}

}  // namespace

// Sets the label from the value, so -2 shows "#", -1 shows "-" and 7 shows "7". The value is read
// again at each click.
void KeyBoardNumberButton::Start() {
    if (m_Text) {
        m_Text->SetText(m_Value == HASH ? "#" : m_Value == DASH ? "-" : std::to_string(m_Value));
    }
    if (m_Button) {
        const engine::Ref<KeyBoardNumberButton> self(this);
        m_Button->onClick().AddListener([self] {
            if (self) self->onClick.Invoke(self->m_Value);
        });
    }
}

bool& UnlockView::isUnlocked() { return State().unlocked; }

std::vector<int>& UnlockView::PassWords() {
    CodeState& state = State();
    if (!state.read) {
        // Marked before the attempt, so a failed read is neither repeated nor logged again until
        // Reset. A first call made while the settings are absent counts as that read too.
        state.read = true;
        const engine::Ref<DebugSettings> settings = DebugSettings::Instance();
        state.code = settings ? ParseCode(settings->developerAccessCode) : std::vector<int>{};
        if (state.code.empty())
            ZVLogger::Warning("[UnlockView] The debug configuration holds no eight-digit developerAccessCode");
    }
    return state.code;
}

void UnlockView::Reset() { State() = CodeState{}; }

// Null when the template cannot be instantiated or its object carries no UnlockView.
engine::Ref<UnlockView> UnlockView::Create(const engine::Ref<engine::Transform>& root) {
    const engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(TEMPLATE, root);
    if (!object) return nullptr;
    debugview::FillRoot(object, root);
    return object->GetComponent<UnlockView>();
}

void UnlockView::ShowUnlockToast(bool isfirst) {
    const engine::Ref<DialogContainer> container = PhoneDialogContainer();
    if (!container) return;
    MessageDialog::Builder builder;
    builder.SetMessage(isfirst ? FIRST_UNLOCK_TOAST : ALREADY_UNLOCKED_TOAST)
        .SetAliveTimeout(TOAST_SECONDS)
        .SetLeftAlignment(true);
    builder.Create(container);
}

void UnlockView::Start() {
    const engine::Ref<UnlockView> self(this);
    // The listeners hold a reference and test it when they fire, since the view may be destroyed
    // while a callback is still pending.
    if (m_ClearBtn) m_ClearBtn->onClick().AddListener([self] {
        if (self) self->Clear();
    });
    if (m_CommitBtn) m_CommitBtn->onClick().AddListener([self] {
        if (self) self->Commit();
    });
    m_NumberBtns = GetComponentsInChildren<KeyBoardNumberButton>(true);
    for (const engine::Ref<KeyBoardNumberButton>& key : m_NumberBtns) {
        key->onClick.Subscribe([self](int value) {
            if (self) self->ClickKeyBoardBtn(value);
        });
    }
    // The view can be closed by a correct code before this delay ends, so RegistCloseEvent may run
    // late or find nothing to do.
    Invoke("RegistCloseEvent", [self] {
        if (self) self->RegistCloseEvent();
    }, CLOSE_EVENT_DELAY);
}

void UnlockView::OnDestroy() {
    // A zero token means that the background was never subscribed, as when the view goes away
    // within the first second.
    if (m_BG && m_BGToken) m_BG->OnClick.Unsubscribe(m_BGToken);
}

void UnlockView::RegistCloseEvent() {
    // A token already held means a subscription exists; a second one would overwrite the token,
    // and OnDestroy could then remove only the later one.
    if (!m_BG || m_BGToken) return;
    const engine::Ref<UnlockView> self(this);
    m_BGToken = m_BG->OnClick.Subscribe([self] {
        if (self) engine::Object::Destroy(self->sceneObject());
    });
}

void UnlockView::ClickKeyBoardBtn(int value) {
    // Drops DASH and HASH, so m_Cache holds digits only. A ninth digit is ignored rather than
    // pushing out the first.
    if (value < 0) return;
    if (m_Cache.size() >= static_cast<std::size_t>(CODE_LENGTH)) return;
    m_Cache.push_back(value);
    RefreshText();
}

void UnlockView::RefreshText() {
    std::string text;
    // Each digit is followed by a space: 4 then 2 shows as "4 2 ".
    for (int digit : m_Cache) text += std::to_string(digit) + " ";
    if (m_Result) m_Result->SetText(text);
}

void UnlockView::Clear() {
    m_Cache.clear();
    RefreshText();
}

void UnlockView::Commit() {
    const std::vector<int>& code = PassWords();
    // Without the test for an empty code, committing with nothing typed would match a missing code
    // and unlock.
    Trigger(!code.empty() && m_Cache == code);
}

void UnlockView::Trigger(bool result) {
    // A wrong entry changes nothing and keeps its digits, so a full one has to be cleared before
    // another try. Once unlocked, even the right code leaves the keypad open.
    if (!result || isUnlocked()) return;
    Constant::UseDebugView() = true;
    engine::Object::Destroy(sceneObject());
    // The toast goes into the phone display's container, not under this view, so it does not
    // vanish with it. This call and the next are static and need nothing from the destroyed
    // object.
    ShowUnlockToast(true);
    isUnlocked() = true;
}

void UnlockView::RegisterTemplate() {
    engine::Templates::Register(TEMPLATE, [] {
        using engine::Vector2;
        engine::Ref<engine::SceneObject> root = engine::SceneObject::Create("UnlockView");
        engine::Ref<engine::RectTransform> rect = root->AddComponent<engine::RectTransform>();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        engine::Ref<UnlockView> view = root->AddComponent<UnlockView>();
        engine::Ref<engine::Image> background =
            debugview::Panel("Background", root->transform(), {0, 0}, {1080, 1920}, engine::Color(0.05f, 0.05f, 0.07f, 0.92f));
        debugview::Stretch(background->sceneObject());
        view->m_BG = background->sceneObject()->AddComponent<ARInteractiveItem>();
        engine::Ref<engine::Image> board =
            debugview::Panel("Board", root->transform(), {0, 0}, {840, 1320}, engine::Color(0.14f, 0.15f, 0.18f, 1));
        view->m_Result = debugview::Label("Result", board->transform(), {0, 540}, {760, 140}, 64, "");
        // 1 2 3 / 4 5 6 / 7 8 9 / - 0 #
        const int values[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, KeyBoardNumberButton::DASH, 0, KeyBoardNumberButton::HASH};
        for (int i = 0; i < 12; ++i) {
            // The remainder picks the column and the whole quotient the row: key 11, "#", gets x =
            // (2 - 1) * 260 = 260 and y = 330 - 3 * 190 = -240. The steps exceed the key size by
            // 30 both ways, which leaves even gaps.
            const float x = static_cast<float>(i % 3 - 1) * 260.0f;
            const float y = 330.0f - static_cast<float>(i / 3) * 190.0f;
            // Created without a caption, because KeyBoardNumberButton::Start writes it from
            // m_Value.
            engine::Ref<engine::Button> button =
                debugview::TextButton("Key" + std::to_string(i), board->transform(), {x, y}, {230, 160}, "", 56);
            engine::Ref<KeyBoardNumberButton> key = button->sceneObject()->AddComponent<KeyBoardNumberButton>();
            key->m_Button = button;
            key->m_Text = button->GetComponentInChildren<engine::Text>(true);
            key->m_Value = values[i];
        }
        view->m_ClearBtn = debugview::TextButton("Clear", board->transform(), {-195, -520}, {360, 150}, "Clear", 48);
        view->m_CommitBtn = debugview::TextButton("Commit", board->transform(), {195, -520}, {360, 150}, "Commit", 48);
        return root;
    });
}

}  // namespace dirudu
