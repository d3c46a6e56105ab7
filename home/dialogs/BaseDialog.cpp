#include "home/dialogs/BaseDialog.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/templates/Templates.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/settings/AppSettings.h"
#include "framework/utilities/CacheTransform.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/DialogUtility.h"
#include "sdk/core/notices/NoticeViews.h"
#include "sdk/input/pointer/CanvasRaycastTarget.h"
#include "ui/audio/SEManager.h"
#include "ui/pictures/Picture.h"

namespace dirudu {

BaseDialog::~BaseDialog() { Hide(); }

void BaseDialog::Show(const engine::Ref<engine::Transform>& anchor) {
    if (m_Panel) return;
    m_ShownSeconds = 0.0f;
    m_Visible = false;
    m_Exiting = false;
    Build(anchor);
    // Active from the start, so that the colours are seen to come in.
    DialogUtility::FadeIn(m_Panel, [self = weak_from_this()] {
        std::shared_ptr<BaseDialog> dialog = self.lock();
        if (!dialog || dialog->m_Exiting || !dialog->m_Panel) return;
        dialog->m_Visible = true;
        if (engine::Ref<SEManager> sounds = SEManager::Instance()) sounds->Play(POPUP_SOUND);
        if (dialog->OnShow) dialog->OnShow();
    });
}

void BaseDialog::Exit() {
    if (!m_Panel || m_Exiting) return;
    m_Exiting = true;
    // The dialog lives on in the fade's callback until its panel is gone.
    DialogUtility::FadeOut(m_Panel, [self = shared_from_this()] {
        self->Hide();
        if (self->OnClose) self->OnClose();
    });
}

void BaseDialog::Build(const engine::Ref<engine::Transform>& anchor) {
    const std::vector<Answer> answers = Answers();
    const float width = PanelWidth();
    const float buttonsHeight = answers.empty() ? 0.0f : 90.0f;
    const float height = PanelHeight() + buttonsHeight;
    // The message and icon sit above the row of buttons.
    const float top = buttonsHeight / 2.0f;
    engine::Ref<engine::Transform> parent = anchor ? anchor : CacheTransform::headCenter();
    m_Panel = notices::WorldCanvas("Dialog_" + (label.empty() ? std::to_string(id) : label), parent,
                                   engine::Vector2(width, height));
    m_Panel->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, anchor ? 0.0f : PANEL_DISTANCE));
    m_Panel->transform()->SetLocalScale(m_Panel->transform()->localScale() * GetScale());
    Picture::Show(notices::Panel("Background", m_Panel->transform(), engine::Vector2(0, 0),
                                 engine::Vector2(width, height), engine::Color(0.1f, 0.1f, 0.12f, 0.9f)),
                  "dialog_panel");
    // A missing icon is said once and the panel goes on without it.
    if (!iconPath.empty() && !engine::Templates::Exists(iconPath))
        ZVLogger::Error("[BaseDialog] missing dialog template " + iconPath);
    else if (!iconPath.empty()) {
        engine::Ref<engine::SceneObject> icon = engine::Templates::Instantiate(iconPath, m_Panel->transform());
        if (icon) icon->transform()->SetLocalPosition(engine::Vector3(0.0f, top + 55.0f, 0.0f));
    }
    engine::Ref<engine::Text> text =
        notices::Label("Message", m_Panel->transform(), engine::Vector2(0, top + (iconPath.empty() ? 0.0f : -60.0f)),
                       engine::Vector2(width - 40.0f, 120.0f), 28, message);
    text->SetRaycastTarget(false);
    OnPanelBuilt(*text);
    if (answers.empty()) return;
    // Only a panel with answers takes the laser, so a passing tip never catches it.
    m_Panel->AddComponent<engine::GraphicRaycaster>();
    m_Panel->AddComponent<CanvasRaycastTarget>();
    constexpr float buttonWidth = 200.0f, gap = 40.0f;
    const float rowWidth = static_cast<float>(answers.size()) * buttonWidth + static_cast<float>(answers.size() - 1) * gap;
    float x = -rowWidth / 2.0f + buttonWidth / 2.0f;
    for (const Answer& answer : answers) {
        engine::Ref<engine::Button> button = notices::TextButton(answer.name, m_Panel->transform(),
                                                                 engine::Vector2(x, -height / 2.0f + 50.0f),
                                                                 engine::Vector2(buttonWidth, 60.0f), answer.text);
        // The panel can outlive its dialog until the end of the frame.
        button->onClick().AddPersistentListener([self = weak_from_this(), press = answer.onPress] {
            if (std::shared_ptr<BaseDialog> dialog = self.lock()) press(*dialog);
        });
        x += buttonWidth + gap;
    }
}

void BaseDialog::Hide() {
    if (m_Panel) engine::Object::Destroy(m_Panel);
    m_Panel = nullptr;
}

float BaseDialog::GetScale() { return AppSettings::UseCommonDesign() ? 0.85f : 1.0f; }

void BaseDialog::Close() {
    engine::Ref<DialogContainer> container = m_Container ? m_Container : DialogContainer::Instance();
    if (container) container->Close(id);
}

bool BaseDialog::Tick(float seconds) {
    if (!IsVisible()) return false;
    m_ShownSeconds += seconds;
    return aliveTimeout > 0.0f && m_ShownSeconds >= aliveTimeout;
}

bool AddToDialogContainer(const std::shared_ptr<BaseDialog>& dialog, engine::Ref<DialogContainer> container) {
    if (!container) container = DialogContainer::Instance();
    if (!container) {
        ZVLogger::Error("dialog container is null");
        return false;
    }
    container->Add(dialog);
    return true;
}

}  // namespace dirudu
