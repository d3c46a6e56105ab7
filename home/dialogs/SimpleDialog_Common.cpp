#include "home/dialogs/SimpleDialog_Common.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "home/dialogs/DialogIcon.h"
#include "home/dialogs/RectTransformChangeDetector.h"

namespace dirudu {

void SimpleDialog_Common::Awake() {
    if (m_MessageComponent) m_MessageComponent->onRectTransformDimensionsChange = [this] { Message_OnSizeChanged(); };
    if (engine::Ref<engine::RectTransform> view = rect()) m_InitialSizeY = view->sizeDelta().y;
    if (m_IconRawImage) m_IconRawImage->sceneObject()->SetActive(false);
}

void SimpleDialog_Common::SetIcon(const engine::Ref<engine::Texture>& texture) {
    if (!m_IconRawImage) return;
    m_IconRawImage->SetTexture(texture);
    m_IconRawImage->sceneObject()->SetActive(true);
}

void SimpleDialog_Common::SetIcon(const engine::Ref<engine::SceneObject>& icon) {
    if (m_IconObject && m_IconObject != icon) engine::Object::Destroy(m_IconObject);
    m_IconObject = icon;
    m_IconPath.clear();
    if (icon) icon->transform()->SetParent(m_IconAnchor, false);
}

void SimpleDialog_Common::SetIcon(const std::string& path) { DialogIcon::Load(m_IconAnchor, m_IconObject, m_IconPath, path); }

void SimpleDialog_Common::SetMessage(const std::string& message) {
    if (m_Message) m_Message->SetText(message);
}

void SimpleDialog_Common::Message_OnSizeChanged() {
    engine::Ref<engine::RectTransform> view = rect();
    engine::Ref<engine::RectTransform> text = m_Message ? m_Message->rectTransform() : nullptr;
    if (!view || !text) return;
    view->SetSizeDelta(engine::Vector2(view->sizeDelta().x, m_InitialSizeY + (text->sizeDelta().y - TEMPLATE_MESSAGE_HEIGHT)));
}

std::string SimpleDialog_Common::MessageText() const { return m_Message ? m_Message->text() : std::string(); }

engine::Ref<SimpleDialog_Common> SimpleDialog_Common::Builder::Create(engine::Ref<DialogContainer> container) {
    engine::Ref<SimpleDialog_Common> dialog = BaseDialogBuilder<SimpleDialog_Common>::Create(container, false);
    if (!dialog) return nullptr;
    if (!m_IconPath.empty()) dialog->SetIcon(m_IconPath);
    else if (m_IconObject) dialog->SetIcon(m_IconObject);
    else if (m_Texture) dialog->SetIcon(m_Texture);
    dialog->m_AliveTimeout = m_AliveTimeout;
    dialog->SetMessage(m_Message);
    dialog->SetPriority(m_Priority);
    dialog->SetLabel(m_Label);
    m_Container->Add(dialog);
    return dialog;
}

}  // namespace dirudu
