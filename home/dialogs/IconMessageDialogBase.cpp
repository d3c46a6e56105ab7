/*
 * Makes an icon dialog's height follow its message: Awake hooks the message's size events and
 * records the view's starting height, and each event then sets the height from that record.
 */
#include "home/dialogs/IconMessageDialogBase.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "home/dialogs/DialogIcon.h"
#include "home/dialogs/RectTransformChangeDetector.h"

namespace dirudu {

void IconMessageDialogBase::Awake() {
    if (m_MessageComponent) m_MessageComponent->onRectTransformDimensionsChange = [this] { Message_OnSizeChanged(); };
    if (engine::Ref<engine::RectTransform> view = rect()) m_InitialSizeY = view->sizeDelta().y;
}

void IconMessageDialogBase::SetIcon(const std::string& path) { DialogIcon::Load(m_IconAnchor, m_IconObject, m_IconPath, path); }

void IconMessageDialogBase::Message_OnSizeChanged() {
    engine::Ref<engine::RectTransform> view = rect();
    engine::Ref<engine::RectTransform> text = m_Message ? m_Message->rectTransform() : nullptr;
    if (!view || !text) return;
    // Starting from the recorded height keeps repeated events from adding up: with 200 recorded, a
    // message 66 high always gives 200 + (66 − 26) = 240.
    view->SetSizeDelta(engine::Vector2(view->sizeDelta().x, m_InitialSizeY + (text->sizeDelta().y - TEMPLATE_MESSAGE_HEIGHT)));
}

std::string IconMessageDialogBase::MessageText() const { return m_Message ? m_Message->text() : std::string(); }

}  // namespace dirudu
